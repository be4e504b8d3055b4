// The site's ZIP unpacked and opened from the files, as a teacher does with
// a double-click: index.html computes where the browser lets a page opened
// from a file load the files beside it (Firefox), and says in Slovak and
// English what to do where it does not (Chromium); the one-file page,
// zahon.html, computes in both.
import { execFileSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { pathToFileURL } from "node:url";

import { runTest } from "./harness.mjs";

// The result line after 10 is computed.
async function compute(page) {
    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "10";
        document.querySelector(".rose-button").click();
    });
    await page.waitForFunction(
        () => document.querySelector("[data-name=Label4]")?.textContent !== "",
        { timeout: 10000 },
    );
    return page.evaluate(() => document.querySelector("[data-name=Label4]").textContent);
}

const answer = "Strana záhonu ma dĺžku2.5m.";

await runTest({ checks: 4 }, async (t) => {
    const dir = await mkdtemp(join(tmpdir(), "rose-web-file-"));
    t.defer(() => rm(dir, { recursive: true, force: true }));
    execFileSync("cmake", ["-E", "tar", "xf", `${t.siteDir}.zip`], { cwd: dir });
    const folder = join(dir, basename(t.siteDir));
    const session = await t.launch({ language: "en-US" });

    const index = await session.open(pathToFileURL(join(folder, "index.html")).href);
    await index.page.waitForFunction(
        () => ["running", "failed"].includes(document.documentElement.dataset.roseState),
        { timeout: 30000, polling: 100 },
    );
    const state = await index.page.evaluate(() => ({
        state: document.documentElement.dataset.roseState,
        note: document.getElementById("rose-failed-file").checkVisibility(),
        text: document.getElementById("rose-failed").innerText,
        link: document.querySelector("#rose-failed-file a")?.href ?? null,
    }));
    await t.screenshot(index, "index-from-file");
    if (t.browserName === "chromium") {
        await t.ok(
            state.state === "failed" &&
                state.note &&
                /zahon\.html/.test(state.text) &&
                /Otvorte/.test(state.text) &&
                /Open/.test(state.text) &&
                state.link === pathToFileURL(join(folder, "zahon.html")).href,
            "index.html from a file says in Slovak and English to open zahon.html",
            state,
        );
    } else {
        const result = state.state === "running" ? await compute(index.page) : null;
        await t.ok(result === answer, "index.html from a file computes", { ...state, result });
    }

    const one = await session.open(pathToFileURL(join(folder, "zahon.html")).href);
    await t.waitForRunning(one);
    const result = await compute(one.page);
    await t.screenshot(one, "zahon-from-file");
    await t.equal(result, answer, "zahon.html from a file computes");
    await t.equal(one.errors, [], "zahon.html: no errors on the console and none uncaught");
    await t.equal(
        [...one.failedRequests, ...one.badResponses],
        [],
        "zahon.html: every request was answered",
    );
});
