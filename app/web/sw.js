// The service worker: after one visit the exercise works without the network.
// On install it keeps a copy of every file of the site, taking what the page
// fetched already from the browser's cache, so that a first visit downloads
// each file once; it answers the site's own requests from those copies
// first, and on activation removes the copies of older versions. The build
// stamps in the version (a hash of the files) and each file with the SHA-256
// of its contents (the one pair of `files` becomes the list's pairs).
"use strict";

const version = "@ROSE_SITE_VERSION@";
const files = [["@ROSE_SITE_FILES@"]];

// Cache storage is shared by the whole origin: each site keeps to the caches
// named after its own scope.
const prefix = `rose-bed ${self.registration.scope} `;
const current = prefix + version;

const sha256 = async (response) => {
    const digest = await crypto.subtle.digest("SHA-256", await response.arrayBuffer());
    return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join(
        "",
    );
};

// FILE as this version has it: the browser's copy when its contents are
// this version's, else the server's (past the browser's cache).
const thisVersion = async (file, hash) => {
    const kept = await fetch(file, { cache: "force-cache" }).catch(() => null);
    if (kept?.ok && (await sha256(kept.clone())) === hash) return kept;
    const fresh = await fetch(file, { cache: "reload" });
    if (!fresh.ok) throw new Error(`${file}: ${fresh.status}`);
    return fresh;
};

self.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(current);
            await Promise.all(
                files.map(async ([file, hash]) => {
                    // The page as a visit starts it ("./") is index.html: one
                    // download is kept under both names.
                    const address = file === "index.html" ? "./" : file;
                    const response = await thisVersion(address, hash);
                    if (address !== file) await cache.put(file, response.clone());
                    await cache.put(address, response);
                }),
            );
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
