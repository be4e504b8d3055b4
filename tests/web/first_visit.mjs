// A first visit downloads each file of the site once: the service worker's
// install takes what the page fetched already, and fetches only the rest.
// The server's log of requests counts them. The visit starts at the site's
// address without its closing slash, as a bookmark may have it, and that
// address still opens the exercise offline.
import { cp, mkdtemp, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";

import { runTest } from "./harness.mjs";

async function filesOf(dir) {
    const found = [];
    for (const entry of await readdir(dir, { withFileTypes: true, recursive: true }))
        if (entry.isFile())
            found.push(relative(dir, join(entry.path ?? entry.parentPath, entry.name)));
    return found.sort();
}

await runTest({ checks: 4 }, async (t) => {
    const dir = await mkdtemp(join(tmpdir(), "rose-web-first-visit-"));
    t.defer(() => rm(dir, { recursive: true, force: true }));
    await cp(t.siteDir, join(dir, "exercise"), { recursive: true });
    const server = await t.serve(dir, { log: true });
    const address = `${server.url}exercise`;

    const session = await t.launch({ language: "sk" });
    const view = await session.open(address);
    await t.waitForRunning(view);
    await view.page.waitForFunction(() => Boolean(navigator.serviceWorker?.controller), {
        timeout: 30000,
        polling: 100,
    });

    // Each request the server answered, by the file it names (a folder's
    // address names its index.html).
    const counts = {};
    for (const line of server.lines.slice(1)) {
        const path = line.split(" ")[1].replace(/\/$/, "/index.html");
        counts[path] = (counts[path] ?? 0) + 1;
    }
    const twice = Object.entries(counts).filter(([, count]) => count > 1);
    await t.equal(twice, [], "no file was downloaded twice");
    const files = (await filesOf(join(dir, "exercise"))).map((file) => `/exercise/${file}`);
    const missed = files.filter((path) => !counts[path]);
    await t.equal(missed, [], "every file of the site was downloaded, once");
    await t.ok(
        counts["/exercise"] === 1 && view.page.url() === `${address}/`,
        "the address without its slash leads to the site",
        { counts, url: view.page.url() },
    );

    // Offline: the server is gone; the same address opens the exercise.
    await server.stop();
    view.errors.length = 0;
    await view.page.goto(address, { waitUntil: "load" });
    await t.waitForRunning(view);
    await t.screenshot(view, "offline-without-slash");
    await t.equal(view.errors, [], "offline, without its slash, the exercise runs");
});
