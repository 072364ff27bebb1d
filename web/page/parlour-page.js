// The page around the game: the hooks the game calls (`parlour.openUrl` for its host
// messages, `parlour.gameEnded`, `parlour.showMessage`), the browser's back as the game's back
// key, the loading message, and the service worker that keeps the page's files for offline
// play. A page embedding the game may replace `parlour.openUrl` before parlour.js runs.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");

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
    Module._parlour_back();
    // Put the guard back unless the back key ended the game.
    setTimeout(function () { if (!ended) guard(); }, 0);
  });

  let ended = false;
  let told = false;  // a message of the game's own stays up
  window.parlour = Object.assign(window.parlour || {}, {
    openUrl: (window.parlour && window.parlour.openUrl) || function (text) {
      console.log("open-URL: " + text);
    },
    // The back key on the main screen: leave the page as a phone's back leaves an app.
    gameEnded: function () {
      ended = true;
      history.go(guarded ? -2 : -1);
    },
    showMessage: function (text) {
      told = true;
      message.textContent = text;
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
    setStatus: function (text) {
      if (!told) message.textContent = text ? "parlour: loading" : "";
    },
    onRuntimeInitialized: function () {
      guard();
      canvas.focus();
    },
    onAbort: function (what) {
      message.textContent = "parlour stopped: " + what;
    },
  };

  // Keys go to the game once the page is touched or clicked.
  canvas.addEventListener("pointerdown", function () { canvas.focus(); });
  // A long press opens no menu, a double tap zooms nothing.
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("service-worker.js").catch(function (e) {
        console.warn("parlour: offline play is unavailable: " + e);
      });
    });
  }
})();
