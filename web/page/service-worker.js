// Keeps the page's files so the game plays with no network after the first visit. The build
// writes its own name and file list below; a new build installs beside the old one, takes
// over at once and deletes the old files, so a player never runs half of each.
//
// Installing asks the server about each file with the browser's own copy (cache "no-cache"):
// what the page has just fetched comes back as "not modified" and is not fetched again, and
// a file the new build changed comes whole.
"use strict";

const BUILD = "@PARLOUR_BUILD@";
const FILES = @PARLOUR_FILES@;
// A dense screen's page starts the worker as service-worker.js?dense=1: it keeps the 2x art
// too, which the page has just fetched. Elsewhere the 2x art is never fetched.
const DENSE_FILES = @PARLOUR_DENSE_FILES@;
const DENSE = new URL(self.location.href).searchParams.get("dense") === "1";
const KEPT = DENSE ? FILES.concat(DENSE_FILES) : FILES;
const CACHE = "parlour-" + BUILD;

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE)
      .then(function (cache) {
        return cache.addAll(KEPT.map(function (f) { return new Request(f, { cache: "no-cache" }); }));
      })
      .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys()
      .then(function (keys) {
        return Promise.all(keys
          .filter(function (k) { return k.startsWith("parlour-") && k !== CACHE; })
          .map(function (k) { return caches.delete(k); }));
      })
      .then(function () { return self.clients.claim(); }));
});

// The page's own files come from the kept copy (the page's address may carry options such as
// ?seed=7); anything else goes to the network as usual.
self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then(function (cache) { return cache.match(request, { ignoreSearch: true, ignoreVary: true }); })
      .then(function (kept) { return kept || fetch(request); }));
});
