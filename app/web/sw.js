// The service worker: after one visit the exercise works without the network.
// On install it keeps a copy of every file of the site; it answers the site's
// own requests from those copies first, and on activation removes the copies
// of older versions. The build stamps in the version (a hash of the files)
// and the list of files (the one string of `files` becomes the list's
// strings).
"use strict";

const version = "@ROSE_SITE_VERSION@";
const files = ["@ROSE_SITE_FILES@"];

// Cache storage is shared by the whole origin: each site keeps to the caches
// named after its own scope.
const prefix = `rose-bed ${self.registration.scope} `;
const current = prefix + version;

self.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(current);
            // Past the browser's HTTP cache, so that the copies are this version's.
            await cache.addAll(files.map((file) => new Request(file, { cache: "reload" })));
            await self.skipWaiting();
        })(),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        (async () => {
            const names = await caches.keys();
            await Promise.all(
                names
                    .filter((name) => name.startsWith(prefix) && name !== current)
                    .map((name) => caches.delete(name)),
            );
            await self.clients.claim();
        })(),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        (async () => {
            const cache = await caches.open(current);
            return (await cache.match(request, { ignoreSearch: true })) ?? fetch(request);
        })(),
    );
});
