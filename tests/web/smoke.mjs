// The site loads and shows its form, asks nothing of any other origin, and
// after one visit shows it again with the server gone (the service worker's
// copies).
import { runTest } from "./harness.mjs";

await runTest({ checks: 9 }, async (t) => {
    const server = t.server;
    const session = await t.launch({ language: "sk" });
    const view = await session.open(server.url);
    await t.waitForRunning(view);
    await t.screenshot(view, "running");

    const foreign = view.requests.filter((url) => new URL(url).origin !== server.origin);
    await t.ok(view.requests.length > 0 && foreign.length === 0, "every request went to the site's own origin",
        foreign);
    await t.equal([...view.badResponses, ...view.failedRequests], [], "every request was answered");
    await t.equal(view.errors, [], "no errors on the console and none uncaught");
    await t.equal(await t.exitCode(view), null, "the program has not ended");

    // The service worker is the page's once it has cached the site.
    const controlled = await view.page.waitForFunction(() => Boolean(navigator.serviceWorker?.controller),
        { timeout: 30000, polling: 100 }).then(() => true, () => false);
    await t.ok(controlled, "the service worker controls the page");
    const cached = await view.page.evaluate(async () => {
        const names = await caches.keys();
        const urls = [];
        for (const name of names)
            for (const request of await (await caches.open(name)).keys())
                urls.push(new URL(request.url).pathname);
        return { names: names.length, urls: urls.sort() };
    });
    await t.ok(cached.names === 1 && ["/", "/index.html", "/rose-bed.wasm", "/rose-bed.js"]
        .every((path) => cached.urls.includes(path)), "one cache holds the page and the program", cached);

    // Offline: the server is gone, its port answers nothing.
    await server.stop();
    const reachable = await fetch(server.url).then(() => true, () => false);
    await t.ok(!reachable, "the server is gone");
    view.errors.length = 0;
    view.badResponses.length = 0;
    view.failedRequests.length = 0;
    await view.page.reload({ waitUntil: "load" });
    await t.waitForRunning(view);
    await t.screenshot(view, "offline");
    await t.equal([...view.badResponses, ...view.failedRequests], [], "offline, every request was answered");
    await t.equal(view.errors, [], "offline, no errors on the console and none uncaught");
});
