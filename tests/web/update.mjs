// A rebuilt site replaces the copies the service worker kept: a new version
// is cached whole, the old version's cache is removed, and the next visit
// gets the new files, though the browser's own cache still holds the old
// ones. The rebuild is a copy of the site with a changed style sheet, its
// hash and the worker's version stamped anew, as the build would.
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { runTest } from "./harness.mjs";

const cacheContents = () =>
    (async () => {
        const result = {};
        for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            const css = await cache.match("page.css");
            result[name] = {
                files: (await cache.keys()).length,
                css: css ? await css.text() : null,
            };
        }
        return result;
    })();

await runTest({ checks: 5 }, async (t) => {
    const dir = await mkdtemp(join(tmpdir(), "rose-web-update-"));
    t.defer(() => rm(dir, { recursive: true, force: true }));
    const site = join(dir, "site");
    await cp(t.siteDir, site, { recursive: true });
    const server = await t.serve(site);

    const session = await t.launch({ language: "sk" });
    const view = await session.open(server.url);
    await t.waitForRunning(view);
    await view.page.waitForFunction(() => Boolean(navigator.serviceWorker?.controller), {
        timeout: 30000,
        polling: 100,
    });
    const before = await view.page.evaluate(cacheContents);
    const [oldName] = Object.keys(before);
    await t.ok(
        Object.keys(before).length === 1 && before[oldName].css !== null,
        "the first visit fills one cache",
        before,
    );

    // The rebuild.
    const marker = "/* rebuilt */\n";
    const sha256 = (text) => createHash("sha256").update(text).digest("hex");
    const oldCss = await readFile(join(site, "page.css"), "utf8");
    await writeFile(join(site, "page.css"), marker + oldCss);
    const worker = await readFile(join(site, "sw.js"), "utf8");
    const stamped = worker
        .replace(
            /const version = "([0-9a-f]+)";/,
            (_, old) => `const version = "${old.split("").reverse().join("")}";`,
        )
        .replace(`["page.css", "${sha256(oldCss)}"]`, `["page.css", "${sha256(marker + oldCss)}"]`);
    await t.ok(
        stamped.includes(sha256(marker + oldCss)) && !stamped.includes(sha256(oldCss)),
        "the worker's version and the style sheet's hash are stamped anew",
    );
    await writeFile(join(site, "sw.js"), stamped);

    // The browser looks for a new worker at each visit; here it is asked to at once.
    await view.page.evaluate(async () => {
        const changed = new Promise((done) =>
            navigator.serviceWorker.addEventListener("controllerchange", done),
        );
        await (await navigator.serviceWorker.getRegistration()).update();
        await changed;
    });
    const after = await view.page
        .waitForFunction(
            (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
            { timeout: 30000, polling: 100 },
            oldName,
        )
        .then(
            () => view.page.evaluate(cacheContents),
            () => view.page.evaluate(cacheContents),
        );
    const [newName] = Object.keys(after);
    await t.ok(
        Object.keys(after).length === 1 && newName !== oldName,
        "the old version's cache is gone, one new is there",
        after,
    );
    await t.ok(
        after[newName]?.css?.startsWith(marker) && after[newName].files === before[oldName].files,
        "the new cache holds the rebuilt files, as many as before",
        after,
    );

    await view.page.reload({ waitUntil: "load" });
    await t.waitForRunning(view);
    const css = await view.page.evaluate(() =>
        fetch("page.css").then((response) => response.text()),
    );
    await t.ok(css.startsWith(marker), "the next visit gets the rebuilt style sheet");
});
