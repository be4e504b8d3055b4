// The field at the paste limit in the page, in headless Chromium: a key typed
// at the end of a full field, a paste of the whole limit into the empty
// field, and Home then End in the full field. Each is timed from the input's
// dispatch (the keydown's own time stamp; for the paste, V's) to the end of the first animation frame in
// which its effect is there (a rendering step has run after that frame's
// callbacks: a message posted from the frame's callback arrives after it).
// Goal: the median of each under 16 ms, one frame. The same actions on a
// field of a few characters are timed too: their times are mostly the wait
// for the next frame, which every action has whatever the field holds.
//
//   node bench/web/field.mjs [SITE_DIR] [ROUNDS]   (default 21 rounds)
//
// Each comes through the browser's input (CDP), as a keyboard's would; the
// paste is Ctrl+V from the browser's own clipboard, which the page's paste
// handler takes through the program's paste rule into the field. Between
// rounds the field is set back by script, untimed.
import { freshPage, median, printTable, programRunning, quantile, runBenchmark, serve, siteDir,
    withChromium } from "./lib.mjs";

// The field's paste limit (toolkit/field_policy.h).
const limit = 32767;
// A short text: what its times show is the wait for the next frame.
const short = 8;
const goalMs = 16;
const warmRounds = 3;

// In the page: puts TEXT in the field with the caret at CARET.
function setField(text, caret) {
    const field = document.querySelector(".rose-edit");
    field.value = text;
    field.setSelectionRange(caret, caret);
}

// In the page: arms the timing of one action. roseTiming resolves to the ms
// from the action's dispatch to the end of the first frame showing its
// EFFECT ({ length } of the field's text, or { caret } collapsed there).
// The next keydown starts the clock with its time stamp.
function arm(effect) {
    const field = document.querySelector(".rose-edit");
    const done = () => (effect.length !== undefined ? field.value.length === effect.length
        : field.selectionStart === effect.caret && field.selectionEnd === effect.caret);
    window.roseTiming = new Promise((resolve, reject) => {
        let started = false;
        const start = (time) => {
            if (started)
                return;
            started = true;
            const deadline = time + 5000;
            const frame = () => {
                if (!done()) {
                    if (performance.now() > deadline)
                        reject(new Error(`no effect ${JSON.stringify(effect)} within 5 s`));
                    else
                        requestAnimationFrame(frame);
                    return;
                }
                const channel = new MessageChannel();
                channel.port1.onmessage = () => resolve(performance.now() - time);
                channel.port2.postMessage(null);
            };
            requestAnimationFrame(frame);
        };
        window.addEventListener("keydown", (event) => start(event.timeStamp), { capture: true, once: true });
    });
}

await runBenchmark(async () => {
    const site = siteDir();
    const rounds = Number(process.argv[3] ?? 21);
    const server = await serve(site);
    try {
        return await withChromium(async (browser) => {
            const { page, context } = await freshPage(browser);
            await context.overridePermissions(new URL(server.url).origin, ["clipboard-read", "clipboard-write",
                "clipboard-sanitized-write"]);
            await page.goto(`${server.url}index.html`);
            await programRunning(page);
            await page.click(".rose-edit");
            // Each action on a field of LENGTH units: its times in ms.
            const measure = async (action, length) => {
                const times = [];
                if (action.clipboard)
                    await page.evaluate((text) => navigator.clipboard.writeText(text), full(length));
                for (let round = -warmRounds; round < rounds; ++round) {
                    await page.evaluate(setField, ...action.before(length));
                    // Let the set-up's own rendering and events pass first.
                    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 20))));
                    await action.ready?.();
                    await page.evaluate(arm, action.effect(length));
                    await action.act(length);
                    const ms = await page.evaluate(() => window.roseTiming);
                    if (round >= 0)
                        times.push(ms);
                }
                return times;
            };
            const full = (length) => "7".repeat(length);
            const actions = [
                { name: "key at the end", before: (n) => [full(n), n], effect: (n) => ({ length: n + 1 }),
                    act: () => page.keyboard.press("8") },
                { name: "paste of the whole", before: () => ["", 0], effect: (n) => ({ length: n }),
                    clipboard: true, ready: () => page.keyboard.down("Control"),
                    act: async () => {
                        await page.keyboard.press("KeyV", { commands: ["paste"] });
                        await page.keyboard.up("Control");
                    } },
                { name: "Home", before: (n) => [full(n), n], effect: () => ({ caret: 0 }),
                    act: () => page.keyboard.press("Home") },
                { name: "End", before: (n) => [full(n), 0], effect: (n) => ({ caret: n }),
                    act: () => page.keyboard.press("End") },
            ];
            console.log(`the field at the paste limit (${limit} UTF-16 units): dispatch to the end of the frame that shows it, ${rounds} rounds;`);
            console.log(`the same with ${short} units in the field, for the wait for a frame alone`);
            const rows = [];
            let met = true;
            for (const action of actions) {
                const times = await measure(action, limit);
                const floor = await measure(action, short);
                const middle = median(times);
                const ok = middle < goalMs;
                met &&= ok;
                rows.push([action.name, middle.toFixed(2), quantile(times, 0.9).toFixed(2),
                    Math.max(...times).toFixed(2), median(floor).toFixed(2), ok ? "met" : "MISSED"]);
            }
            printTable(["action", "median ms", "p90 ms", "max ms", `${short} units: median ms`, `goal < ${goalMs} ms`], rows);
            return met;
        });
    } finally {
        await server.stop();
    }
});
