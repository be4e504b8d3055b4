// The site loads and shows its form on a sub-path of its host, asks nothing
// of any other origin, keeps nothing on the page's global object, carries
// the policy its server sends, and after one visit shows its form again with
// the server gone (the service worker's copies).
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { runTest } from "./harness.mjs";

const policyFile = resolve(
    dirname(fileURLToPath(import.meta.url)),
    "../../app/web/content-security-policy.txt",
);

await runTest({ checks: 11 }, async (t) => {
    // The host serves the site at /exercise/, and a page of no script of its own.
    const dir = await mkdtemp(join(tmpdir(), "rose-web-smoke-"));
    t.defer(() => rm(dir, { recursive: true, force: true }));
    await cp(t.siteDir, join(dir, "exercise"), { recursive: true });
    await writeFile(join(dir, "blank.html"), "<!DOCTYPE html><title>blank</title>");
    const server = await t.serve(dir);
    const site = `${server.url}exercise/`;

    const session = await t.launch({ language: "sk" });
    // The global object of a page of no script, driven as the site's page is
    // (the driver adds functions of its own).
    const blank = await session.open(`${server.url}blank.html`);
    await t.waitForState(blank, undefined);
    const browserGlobals = await blank.page.evaluate(() => Object.getOwnPropertyNames(window));
    const view = await session.open(site);
    await t.waitForRunning(view);
    await t.screenshot(view, "running");

    const foreign = view.requests.filter((url) => new URL(url).origin !== server.origin);
    await t.ok(
        view.requests.length > 0 && foreign.length === 0,
        "every request went to the site's own origin",
        foreign,
    );
    await t.equal([...view.badResponses, ...view.failedRequests], [], "every request was answered");
    await t.equal(view.errors, [], "no errors on the console and none uncaught");
    await t.equal(await t.exitCode(view), null, "the program has not ended");
    await t.equal(
        await view.page.evaluate(
            (known) => Object.getOwnPropertyNames(window).filter((name) => !known.includes(name)),
            browserGlobals,
        ),
        [],
        "the page keeps nothing on the global object",
    );

    // The policy of app/web/content-security-policy.txt, in the page and from
    // the server, where only the header can forbid framing.
    const directives = (await readFile(policyFile, "utf8")).split("\n").filter(Boolean);
    const policies = {
        page: await view.page.evaluate(
            () =>
                document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ??
                null,
        ),
        server: (await fetch(site)).headers.get("content-security-policy"),
    };
    await t.equal(
        policies,
        {
            page: directives.filter((line) => !line.startsWith("frame-ancestors ")).join("; "),
            server: directives.join("; "),
        },
        "the page and its server carry the site's content security policy",
    );

    // The service worker is the page's once it has cached the site.
    const controlled = await view.page
        .waitForFunction(() => Boolean(navigator.serviceWorker?.controller), {
            timeout: 30000,
            polling: 100,
        })
        .then(
            () => true,
            () => false,
        );
    await t.ok(controlled, "the service worker controls the page");
    const cached = await view.page.evaluate(async () => {
        const names = await caches.keys();
        const urls = [];
        for (const name of names)
            for (const request of await (await caches.open(name)).keys())
                urls.push(new URL(request.url).pathname);
        return { names: names.length, urls: urls.sort() };
    });
    await t.ok(
        cached.names === 1 &&
            ["", "index.html", "page.js", "rose-bed.wasm", "rose-bed.js"].every((file) =>
                cached.urls.includes(`/exercise/${file}`),
            ),
        "one cache holds the page and the program",
        cached,
    );

    // Offline: the server is gone, its port answers nothing.
    await server.stop();
    const reachable = await fetch(server.url).then(
        () => true,
        () => false,
    );
    await t.ok(!reachable, "the server is gone");
    view.errors.length = 0;
    view.badResponses.length = 0;
    view.failedRequests.length = 0;
    await view.page.reload({ waitUntil: "load" });
    await t.waitForRunning(view);
    await t.screenshot(view, "offline");
    await t.equal(
        [...view.badResponses, ...view.failedRequests],
        [],
        "offline, every request was answered",
    );
    await t.equal(view.errors, [], "offline, no errors on the console and none uncaught");
});
