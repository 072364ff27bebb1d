// Counts every call a page makes on a WebGL context, in window.__glCalls: handed to
// addInitScript, it wraps the context prototypes' methods before the page's own script runs.
export function countWebGlCalls() {
  window.__glCalls = 0;
  for (const C of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!C) continue;
    for (const name of Object.getOwnPropertyNames(C.prototype)) {
      const d = Object.getOwnPropertyDescriptor(C.prototype, name);
      if (!d || typeof d.value !== "function" || name === "constructor") continue;
      const real = d.value;
      C.prototype[name] = function (...args) {
        window.__glCalls++;
        return real.apply(this, args);
      };
    }
  }
}
