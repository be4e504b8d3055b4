// Left alone, the page should run nothing: no timer and no animation frame
// callback while nobody touches it. An init script counts each callback of
// setTimeout, setInterval, requestAnimationFrame and requestIdleCallback that
// runs; Chromium's own counters (CDP Performance) add the script, task,
// style and layout work the page did. Two idle spells of 5 s are watched:
// after start-up (the window shown, 1 s to settle), and after a calculation
// (12 typed into the field, the button clicked). Goal: no callback runs in
// either spell.
//
//   node bench/web/idle.mjs [SITE_DIR] [SECONDS]   (default 5 s)
import { startSiteServer } from "../../tools/site-server.mjs";
import {
    freshPage,
    printTable,
    programRunning,
    runBenchmark,
    siteDir,
    withChromium,
} from "./lib.mjs";

const settleMs = 1000;

// Runs in the page before its own scripts: window.roseCallbacks counts the
// callbacks that ran, by the function that scheduled them.
function countCallbacks() {
    const counts = {
        setTimeout: 0,
        setInterval: 0,
        requestAnimationFrame: 0,
        requestIdleCallback: 0,
    };
    window.roseCallbacks = counts;
    for (const name of Object.keys(counts)) {
        const original = window[name];
        if (typeof original !== "function") continue;
        window[name] = function (callback, ...rest) {
            if (typeof callback !== "function") return original.call(this, callback, ...rest);
            return original.call(
                this,
                function (...args) {
                    counts[name] += 1;
                    return callback.apply(this, args);
                },
                ...rest,
            );
        };
    }
}

// Chromium's cumulative counters of the page's work.
async function metrics(session) {
    const { metrics: list } = await session.send("Performance.getMetrics");
    return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}

// Watches the page for SECONDS: the callbacks run and the work done meanwhile.
async function idleSpell(page, session, seconds) {
    const counts = () => page.evaluate(() => ({ ...window.roseCallbacks }));
    const before = { counts: await counts(), metrics: await metrics(session) };
    await new Promise((done) => setTimeout(done, seconds * 1000));
    const after = { counts: await counts(), metrics: await metrics(session) };
    const ran = Object.fromEntries(
        Object.keys(after.counts).map((name) => [name, after.counts[name] - before.counts[name]]),
    );
    const work = Object.fromEntries(
        ["ScriptDuration", "TaskDuration", "RecalcStyleCount", "LayoutCount"].map((name) => [
            name,
            after.metrics[name] - before.metrics[name],
        ]),
    );
    return { ran, work };
}

await runBenchmark(async () => {
    const site = siteDir();
    const seconds = Number(process.argv[3] ?? 5);
    const server = await startSiteServer(site);
    try {
        return await withChromium(async (browser) => {
            const { page } = await freshPage(browser);
            await page.evaluateOnNewDocument(countCallbacks);
            const session = await page.createCDPSession();
            await session.send("Performance.enable");
            await page.goto(`${server.url}index.html`);
            await programRunning(page);
            await new Promise((done) => setTimeout(done, settleMs));
            const spells = [["after start-up", await idleSpell(page, session, seconds)]];

            await page.click(".rose-edit");
            await page.keyboard.type("12");
            await page.click(".rose-button");
            const result = await page
                .waitForFunction(
                    () =>
                        [...document.querySelectorAll(".rose-label")].some((label) =>
                            /3/.test(label.textContent),
                        ),
                    { timeout: 10000 },
                )
                .then(
                    () => "shown",
                    () => "not shown",
                );
            await new Promise((done) => setTimeout(done, settleMs));
            spells.push([
                `after a calculation (result ${result})`,
                await idleSpell(page, session, seconds),
            ]);

            console.log(
                `callbacks that ran and work done over ${seconds} s idle (goal: no callback)`,
            );
            const rows = spells.map(([name, { ran, work }]) => [
                name,
                ran.setTimeout,
                ran.setInterval,
                ran.requestAnimationFrame,
                ran.requestIdleCallback,
                (work.ScriptDuration * 1000).toFixed(1),
                (work.TaskDuration * 1000).toFixed(1),
                work.RecalcStyleCount,
                work.LayoutCount,
            ]);
            printTable(
                [
                    "idle",
                    "setTimeout",
                    "setInterval",
                    "animation frame",
                    "idle callback",
                    "script ms",
                    "task ms",
                    "style recalcs",
                    "layouts",
                ],
                rows,
            );
            const met = spells.every(([, { ran }]) =>
                Object.values(ran).every((count) => count === 0),
            );
            console.log(
                `goal: no timer or animation frame callback while idle: ${met ? "met" : "MISSED"}`,
            );
            return met;
        });
    } finally {
        await server.stop();
    }
});
