// The first download, watched: a bar with the bytes fetched and to fetch over the files the
// build lists in the page (#download-files: each name and size), counted as they arrive
// whoever fetches them (the game's script, its WebAssembly, its data); the bar gives way
// once every byte is in and the game runs (a strip along the top while the game runs on its
// first files and the rest is on its way). A file that cannot be had (no connection, a file
// missing, a server error) stops it with a message that says so and a Retry button. A visit
// served by the service worker downloads nothing, and shows no bar.
"use strict";

(function () {
  const box = document.getElementById("download");
  const fill = box.querySelector(".fill");
  const words = box.querySelector(".bytes");
  const failedBox = document.getElementById("download-failed");
  const files = JSON.parse(document.getElementById("download-files").textContent);
  const sizes = new Map(files.map(function (f) { return [f.name, f.size]; }));
  // An optional file (the denser art, which only some screens fetch) counts once asked for;
  // one that cannot be had is done without.
  const optional = new Set(files.filter(function (f) { return f.optional; }).map(function (f) { return f.name; }));
  const asked = new Set();
  let total = files.reduce(function (sum, f) { return f.optional ? sum : sum + f.size; }, 0);
  const got = new Map(files.map(function (f) { return [f.name, 0]; }));
  const folder = location.pathname.substring(0, location.pathname.lastIndexOf("/") + 1);
  const watching = !(navigator.serviceWorker && navigator.serviceWorker.controller);
  let failed = false;
  let finished = false;

  // The listed file an address names, or null.
  function listed(url) {
    let u;
    try {
      u = new URL(url, location.href);
    } catch (e) {
      return null;
    }
    if (u.origin !== location.origin || !u.pathname.startsWith(folder)) return null;
    const name = decodeURIComponent(u.pathname.substring(folder.length));
    if (!sizes.has(name)) return null;
    if (optional.has(name) && !asked.has(name)) {
      asked.add(name);
      total += sizes.get(name);
    }
    return name;
  }

  const mb = function (bytes) { return (bytes / 1e6).toFixed(1); };
  function draw() {
    if (!watching || failed || finished) return;
    let sum = 0;
    got.forEach(function (n) { sum += n; });
    fill.style.width = (100 * sum / total).toFixed(2) + "%";
    box.setAttribute("aria-valuenow", String(sum));
    box.setAttribute("aria-valuemax", String(total));
    words.textContent = "Downloading parlour: " + mb(sum) + " of " + mb(total) + " MB";
  }
  function add(name, bytes) {
    got.set(name, Math.min(sizes.get(name), got.get(name) + Math.max(0, bytes)));
    draw();
  }
  function whole(name) {
    got.set(name, sizes.get(name));
    draw();
  }
  // The game may start before every byte is in (on its first files, the rest arriving while
  // its loading screen shows): the bar then moves to a thin strip along the top of the screen.
  // Every byte in, it goes once the game runs.
  const running = function () {
    const p = window.parlour;
    return !!(p && typeof p.frames === "function" && p.frames() > 0);
  };
  function follow() {
    if (box.hidden || failed) return;  // the page said something else instead
    if (running()) box.classList.add("behind");
    let sum = 0;
    got.forEach(function (n) { sum += n; });
    if (sum >= total && running()) {
      finished = true;
      box.hidden = true;
    } else {
      setTimeout(follow, 100);
    }
  }


  function fail(name, why) {
    if (optional.has(name)) {
      if (sizes.get(name) > 0) total -= sizes.get(name) - got.get(name);
      sizes.set(name, got.get(name));
      draw();
      return;
    }
    if (failed) return;
    failed = true;
    box.hidden = true;
    document.documentElement.classList.add("download-failed");
    failedBox.querySelector("p").textContent =
      "parlour could not download its game: " + name + " " + why + ". Check the connection, " +
      "then try again.";
    failedBox.hidden = false;
    failedBox.querySelector("button").focus();
  }
  failedBox.querySelector("button").addEventListener("click", function () { location.reload(); });
  const answer = function (status) {
    return status === 404 ? "is missing on the server (HTTP 404)" : "came back with HTTP " + status;
  };
  const unreachable = "could not be fetched (no connection, or the server is down)";

  // Fetches and requests of a listed file: counted as their bytes arrive, failed when they do.
  const realFetch = window.fetch;
  window.fetch = function (input) {
    const name = listed(typeof input === "string" || input instanceof URL ? input : input.url);
    const fetched = realFetch.apply(this, arguments);
    if (!name) return fetched;
    return fetched.then(function (r) {
      if (!r.ok) {
        fail(name, answer(r.status));
        return r;
      }
      if (!watching || !r.body) {
        whole(name);
        return r;
      }
      // The body passed on as it comes, counted; a connection lost half-way fails the file.
      const reader = r.body.getReader();
      const counted = new ReadableStream({
        pull: function (out) {
          return reader.read().then(function (part) {
            if (part.done) {
              whole(name);
              out.close();
            } else {
              add(name, part.value.byteLength);
              out.enqueue(part.value);
            }
          }, function (e) {
            fail(name, unreachable);
            out.error(e);
          });
        },
        cancel: function (why) { return reader.cancel(why); },
      });
      return new Response(counted, { status: r.status, statusText: r.statusText, headers: r.headers });
    }, function (e) {
      fail(name, unreachable);
      throw e;
    });
  };
  const realOpen = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url) {
    const name = listed(url);
    if (name) {
      const xhr = this;
      let seen = 0;
      xhr.addEventListener("progress", function (e) {
        add(name, e.loaded - seen);
        seen = e.loaded;
      });
      xhr.addEventListener("load", function () {
        if (xhr.status === 200 || xhr.status === 304) whole(name);
        else fail(name, answer(xhr.status));
      });
      xhr.addEventListener("error", function () { fail(name, unreachable); });
    }
    return realOpen.apply(this, arguments);
  };
  // A listed script or other element that failed to load (its error reaches the window on the
  // way down, though it does not bubble).
  window.addEventListener("error", function (e) {
    const t = e.target;
    const name = t && t !== window && (t.src || t.href) ? listed(t.src || t.href) : null;
    if (name) fail(name, unreachable);
  }, true);
  // Whatever else fetched a listed file (the page's own scripts): whole when the browser's
  // timing says it came, failed when its answer was an error.
  function timed(e) {
    const name = listed(e.name);
    if (!name) return;
    if (e.responseStatus >= 400) fail(name, answer(e.responseStatus));
    else if (e.responseEnd > 0 && (e.responseStatus === undefined || e.responseStatus > 0)) whole(name);
  }
  if (window.PerformanceObserver) {
    new PerformanceObserver(function (list) { list.getEntries().forEach(timed); })
      .observe({ type: "resource" });
  }
  // What came before this script ran (the page's scripts), counted at once.
  if (performance.getEntriesByType) performance.getEntriesByType("resource").forEach(timed);

  if (!watching) box.hidden = true;
  draw();
  follow();
})();
