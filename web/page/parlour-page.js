// The page around the game: the hooks the game calls (`parlour.openUrl` for its host
// messages, which may open how the tricks work, `parlour.gameEnded`, `parlour.showMessage`, `parlour.startsMuted` and
// `parlour.mutedChanged`), the page's own controls (sound, fullscreen), the hint to turn a
// phone upright, the browser's back as the game's back key, the loading message, words for a
// browser that cannot run the game, and the service worker that keeps the page's files for
// offline play. A page embedding the game may replace
// `parlour.openUrl` before this script runs.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  const sound = document.getElementById("sound");
  const fullscreen = document.getElementById("fullscreen");
  const sideways = document.getElementById("sideways");
  const download = document.getElementById("download");

  // What this browser lacks to run the game, in a player's words; empty when it has it all.
  function noWebAssembly() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
      return "parlour needs WebAssembly to run its card tricks, and this browser has it " +
             "switched off (as some phones' lockdown or extra security modes do). Allow it for " +
             "this page, or open the page in another browser.";
    return "";
  }
  // Asked once the game's renderer is open, before its first frame: the game's canvas has
  // the WebGL context its renderer made (the one context of the page, made as the game's
  // start needed it: the browser starts its graphics meanwhile, and the game's start runs
  // beside that), or the browser could make none.
  function noWebGl() {
    let gl = null;
    try {
      gl = canvas.getContext("webgl");
    } catch (e) {}
    if (!gl)
      return "parlour needs WebGL to draw its cards, and this browser has it switched off or " +
             "cannot use this device's graphics. Switch on WebGL (or hardware acceleration) in " +
             "the browser's settings, or open the page in another browser.";
    return "";
  }

  // The sound as the player left it, kept by the browser (none kept: on).
  const MUTED_KEY = "parlour.muted";
  function rememberedMuted() {
    try {
      return localStorage.getItem(MUTED_KEY) === "1";
    } catch (e) {
      return false;  // storage refused (a private window, say): sound on
    }
  }
  function remember(m) {
    try {
      localStorage.setItem(MUTED_KEY, m ? "1" : "0");
    } catch (e) {}
  }
  let muted = rememberedMuted();
  function showSound() {
    sound.setAttribute("aria-pressed", muted ? "true" : "false");
    sound.title = muted ? "Sound is off (M)" : "Sound is on (M)";
  }
  showSound();
  sound.addEventListener("click", function () {
    if (window.Module && Module.calledRun && Module._parlour_set_muted) {
      Module._parlour_set_muted(muted ? 0 : 1);  // the game tells back through mutedChanged
    } else {
      muted = !muted;  // before the game runs: it starts as chosen
      remember(muted);
      showSound();
    }
    canvas.focus();  // keys go on to the game
  });

  // The browser's back is the game's back key: one history entry of our own stands in front
  // of the page, and each back that takes it away is handed to the game and put back.
  let guarded = false;
  function guard() {
    history.pushState({ parlour: true }, "");
    guarded = true;
  }
  window.addEventListener("popstate", function () {
    if (!guarded || !window.Module || !Module.calledRun) return;
    guarded = false;
    // With how the tricks work open, the back key closes it; the game never hears of it.
    if (window.parlour.tricksShown && window.parlour.tricksShown()) window.parlour.hideTricks();
    else Module._parlour_back();
    // Put the guard back unless the back key ended the game.
    setTimeout(function () { if (!ended) guard(); }, 0);
  });

  // What covers the game (the hint to turn the phone upright, the sheet of how the tricks
  // work): the game waits beneath as in a hidden tab, and goes on where it was once nothing
  // does.
  const covers = new Set();
  function tellCovered() {
    if (window.Module && Module._parlour_set_covered) Module._parlour_set_covered(covers.size ? 1 : 0);
  }
  function cover(what, on) {
    if (on) covers.add(what);
    else covers.delete(what);
    tellCovered();
  }

  // A phone held sideways is too low to show the game at a size a finger can use: a touch
  // screen (no mouse) in landscape under 500 CSS pixels high. Tablets and desktop windows of
  // any shape are never covered.
  const turned = window.matchMedia("(orientation: landscape) and (max-height: 499.98px) and (hover: none) and (pointer: coarse)");
  function followTurn() {
    sideways.hidden = !turned.matches;
    cover("sideways", turned.matches);
  }
  turned.addEventListener("change", followTurn);
  followTurn();

  // Fullscreen, where the browser offers it and the page is not fullscreen or installed
  // already (an installed page has the screen to itself); the browser's own way out (Escape,
  // the back gesture) brings the button back.
  const installed = window.matchMedia("(display-mode: standalone), (display-mode: fullscreen)");
  function showFullscreen() {
    fullscreen.hidden = !document.fullscreenEnabled || !!document.fullscreenElement ||
                        installed.matches || navigator.standalone === true || !!told;
  }
  fullscreen.addEventListener("click", function () {
    document.documentElement.requestFullscreen({ navigationUI: "hide" })
      .then(function () {
        // A phone in fullscreen may keep itself upright.
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock("portrait").catch(function () {});
      })
      .catch(function (e) { console.warn("parlour: no fullscreen: " + e); });
    canvas.focus();
  });
  document.addEventListener("fullscreenchange", showFullscreen);
  installed.addEventListener("change", showFullscreen);

  let ended = false;
  let told = false;  // a message of the game's own stays up
  // The game's host messages: an embedding page's own hook hears each first and takes it by
  // returning true; without one, each goes to the console. More's message ("more games")
  // that nobody took opens how the tricks work (tricks-sheet.js).
  const embedded = window.parlour && window.parlour.openUrl;
  window.parlour = Object.assign(window.parlour || {}, {
    openUrl: function (text) {
      if (typeof embedded === "function") {
        if (embedded(text) === true) return;
      } else {
        console.log("open-URL: " + text);
      }
      if (text === "Chartboost_othergames" && window.parlour.showTricks) window.parlour.showTricks();
    },
    // What covers the game (the sheet of how the tricks work): it waits beneath.
    cover: cover,
    // The back key on the main screen: leave the page as a phone's back leaves an app.
    gameEnded: function () {
      ended = true;
      history.go(guarded ? -2 : -1);
    },
    showMessage: function (text) {
      told = true;
      message.textContent = text;
      sound.hidden = true;
      fullscreen.hidden = true;
      download.hidden = true;
    },
    // The sound: off at start when the player left it off; every change (the button, M) shown
    // on the button and remembered.
    startsMuted: function () { return muted; },
    mutedChanged: function (m) {
      muted = m;
      remember(m);
      showSound();
    },
    // Frames run and seconds of game time so far (for tests and figures).
    frames: function () { return window.Module && Module.calledRun ? Module._parlour_frames() : 0; },
    gameSeconds: function () {
      return window.Module && Module.calledRun ? Module._parlour_game_seconds() : 0;
    },
  });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // While the download's bar shows, it says what is happening.
    setStatus: function (text) {
      if (!told) message.textContent = text && download.hidden ? "parlour: loading" : "";
    },
    onRuntimeInitialized: function () {
      guard();
      canvas.focus();
      tellCovered();  // what covers the game already, it starts under
      running();
    },
    onAbort: function (what) {
      message.textContent = "parlour stopped: " + what;
      sound.hidden = true;
      fullscreen.hidden = true;
      download.hidden = true;
    },
  };

  // Keys go to the game once the page is touched or clicked.
  canvas.addEventListener("pointerdown", function () { canvas.focus(); });
  // A long press opens no menu, a double tap zooms nothing.
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });

  // The game's files: its WebAssembly, compiled as it arrives, and the first package (the
  // loading screen's art), which the game's script takes from here once it is whole, both
  // asked for at once; the later package (the rest of the art and the music, see
  // page-files.json), asked for once the game's renderer is open, written into the game's
  // files and announced to it, the loading screen showing meanwhile. A dense screen also
  // fetches the 2x art in two packages, the loading screen's copies at once and the rest once
  // the later package is in: the game starts on the 1x files and draws each picture from its
  // copy once that has come.
  function fetched(file, as) {
    return fetch(file, { credentials: "same-origin" }).then(function (r) {
      if (!r.ok) throw new Error(file + ": " + r.status);
      return r[as]();
    });
  }
  function cannotLoad(file) {
    return function (e) {
      console.warn("parlour: " + e);
      window.parlour.showMessage("parlour could not load its game (" + file + "): check the " +
                                 "connection and load the page again.");
    };
  }
  function compiled(file) {
    const bytes = function () { return fetched(file, "arrayBuffer").then(WebAssembly.compile); };
    if (typeof WebAssembly.compileStreaming !== "function") return bytes();
    // A server that names the file otherwise than application/wasm: compiled from its bytes.
    return WebAssembly.compileStreaming(fetch(file, { credentials: "same-origin" })).catch(bytes);
  }
  let running = function () {};
  const started = new Promise(function (ok) { running = ok; });
  // A package of files (STEM.json, the table of its files' bytes in STEM.data): fetched now,
  // written into the game's files once the game runs. Resolves with the data's arrival first
  // (`came`), then when the files are written.
  function unpacked(stem) {
    const table = fetched(stem + ".json", "json");
    const data = fetched(stem + ".data", "arrayBuffer");
    const came = Promise.all([table, data]);
    const written = Promise.all([came, started]).then(function (got) {
      const bytes = new Uint8Array(got[0][1]);
      for (const f of got[0][0].files) {
        const at = f.name.lastIndexOf("/");
        const folder = at < 0 ? "/assets" : "/assets/" + f.name.slice(0, at);
        if (at >= 0) Module.FS_createPath("/assets", f.name.slice(0, at), true, true);
        Module.FS_createDataFile(folder, f.name.slice(at + 1), bytes.subarray(f.start, f.end),
                                 true, true, true);
      }
    });
    return { came: came, written: written };
  }
  function laterFiles(dense) {
    const rest = unpacked("parlour-rest");
    const done = rest.written.then(function () {
      window.parlour.laterFilesArrived = true;
      if (Module._parlour_files_arrived) Module._parlour_files_arrived();
    });
    done.catch(cannotLoad("parlour-rest.data"));
    let art = Promise.resolve();
    if (dense) {
      // Without the 2x art (a connection lost on the way): the 1x art, as on other screens.
      const denser = function (p) {
        return p.written.then(function () {
          if (Module._parlour_denser_files_arrived) Module._parlour_denser_files_arrived();
        }).catch(function (e) { console.warn("parlour: the 2x art is not drawn: " + e); });
      };
      const first = denser(unpacked("parlour-2x-first"));
      const others = rest.came.then(function () { return denser(unpacked("parlour-2x")); },
                                    function () {});
      art = Promise.all([first, others]).then(function () {
        window.parlour.denserFilesArrived = true;
      });
    }
    Promise.all([done, art]).then(function () { keepForOffline(dense); }, function () {});
  }

  // The game itself, where the browser can run it; a word where it cannot (no WebAssembly
  // before anything is fetched; no WebGL once the game's renderer is open, before its first
  // frame and before the later files are asked for).
  const lacking = noWebAssembly();
  if (lacking) {
    told = true;
    message.textContent = lacking;
    download.hidden = true;
  } else {
    const wasm = compiled("parlour.wasm");
    const first = fetched("parlour.data", "arrayBuffer");
    sound.hidden = false;
    showFullscreen();
    // A screen that shows the design at 1.5 device pixels a design unit or more draws the 2x
    // art (the game chooses so from its canvas's pixels), on a phone held sideways too (it
    // will be turned upright).
    const w = window.innerWidth, h = window.innerHeight;
    const design = Math.max(Math.min(w / 768, h / 1024), Math.min(h / 768, w / 1024));
    const dense = design * (window.devicePixelRatio || 1) >= 1.5;
    if (download.hidden) message.textContent = "parlour: loading";  // else the bar says it
    window.parlour.canDraw = function () {
      const missing = noWebGl();
      if (missing) {
        window.parlour.showMessage(missing);
        return false;
      }
      laterFiles(dense);
      return true;
    };
    Module.instantiateWasm = function (imports, receive) {
      wasm.then(function (m) {
        return WebAssembly.instantiate(m, imports).then(function (instance) { receive(instance, m); });
      }).catch(cannotLoad("parlour.wasm"));
      return {};  // the exports come through `receive`
    };
    let firstBytes = null;
    Module.getPreloadedPackage = function (name) { return name === "parlour.data" ? firstBytes : null; };
    first.then(function (bytes) {
      firstBytes = bytes;
      const game = document.createElement("script");
      game.src = "parlour.js";
      game.async = true;
      // A script that cannot be had is download.js's to tell (with its Retry).
      document.body.appendChild(game);
    }, cannotLoad("parlour.data"));
  }

  // Offline play: the service worker keeps the page's files once the page has them all (the
  // later package too), so that keeping them asks the server only whether they changed; the
  // 2x art where a screen was dense, now or on an earlier visit.
  function keepForOffline(dense) {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    const kept = navigator.serviceWorker.controller;
    if (kept && /[?&]dense=1/.test(kept.scriptURL)) dense = true;
    navigator.serviceWorker.register("service-worker.js" + (dense ? "?dense=1" : "")).catch(function (e) {
      console.warn("parlour: offline play is unavailable: " + e);
    });
  }
})();
