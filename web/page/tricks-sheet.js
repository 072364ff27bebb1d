// How the tricks work, in a sheet over the game: the page the build makes from the tricks'
// notes (tricks.html, kept for offline play like the game's own files), opened by the game's
// More. Its close button and Escape close it, and so does the back key (parlour-page.js hands
// the browser's back here while the sheet is open); while it is open the game waits beneath as
// in a hidden tab (parlour.cover) and no key reaches it.
"use strict";

(function () {
  const sheet = document.getElementById("tricks-sheet");
  const frame = sheet.querySelector("iframe");
  const close = document.getElementById("tricks-close");

  function cover(on) {
    if (window.parlour && window.parlour.cover) window.parlour.cover("sheet", on);
  }
  function shown() { return sheet.open; }
  // What had the focus when the sheet opened (the More button a key pressed), given it back
  // when the sheet closes; the canvas when that was nothing (a touch) or has gone since.
  let opener = null;

  function show() {
    if (shown()) return;
    if (!frame.getAttribute("src")) frame.setAttribute("src", "tricks.html");
    const focused = document.activeElement;
    opener = focused && focused !== document.body ? focused : null;
    sheet.showModal();
    cover(true);
    close.focus();
  }
  function hide() {
    if (!shown()) return;
    sheet.close();
    cover(false);
    const back = opener && opener.isConnected ? opener : document.getElementById("canvas");
    opener = null;
    back.focus({ preventScroll: true });
  }

  close.addEventListener("click", hide);
  sheet.addEventListener("cancel", function (e) {  // Escape, the browser's way
    e.preventDefault();
    hide();
  });
  // Keys while the sheet is open are the sheet's: Escape closes it, none reaches the game (nor
  // the release of a key pressed while it was open: Escape's comes once it has closed).
  const held = new Set();
  function keys(e) {
    if (e.type === "keyup" && held.delete(e.code)) {
      e.stopPropagation();
      return;
    }
    if (!shown()) return;
    e.stopPropagation();
    if (e.type === "keydown") {
      held.add(e.code);
      if (e.key === "Escape") {
        e.preventDefault();
        hide();
      }
    }
  }
  for (const type of ["keydown", "keyup", "keypress"]) window.addEventListener(type, keys, true);
  frame.addEventListener("load", function () {
    const inner = frame.contentWindow;
    if (inner) inner.addEventListener("keydown", keys, true);
  });
  // parlour-page.js (which ran before) hands More's message here, and the back key while the
  // sheet is open.
  window.parlour.showTricks = show;
  window.parlour.tricksShown = shown;
  window.parlour.hideTricks = hide;
})();
