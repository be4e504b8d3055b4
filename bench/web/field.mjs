// The field at the paste limit in the page, in headless Chromium: a key typed
// at the end of a full field, a paste of the whole limit into the empty
// field, and Home then End in the full field. Each is timed from the input's
// dispatch (the keydown's own time stamp; for the paste, V's) to the end of
// the first animation frame in which its effect is there (a rendering step
// has run after that frame's callbacks: a message posted from the frame's
// callback arrives after it).
// Goal: the median of each under 16 ms, one frame. Beside them, for
// judging: the same actions on a field of a few characters (their times are
// mostly the wait for the next frame, which every action has whatever the
// field holds), and on a plain field of the same look alone in a page of
// its own, which this benchmark writes (the browser's own cost, the floor).
//
//   node bench/web/field.mjs [SITE_DIR] [ROUNDS]   (default 21 rounds)
//
// Each comes through the browser's input (CDP), as a keyboard's would; the
// paste is Ctrl+V from the browser's own clipboard, which the page's paste
// handler takes through the program's paste rule into the field. Between
// rounds the field is set back by script, untimed.
import { cp, mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import {
    freshPage,
    median,
    printTable,
    programRunning,
    quantile,
    runBenchmark,
    siteDir,
    withChromium,
    withSiteCopy,
} from "./lib.mjs";

// The field's paste limit (toolkit/rules/field_policy.h).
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
    const done = () =>
        effect.length !== undefined
            ? field.value.length === effect.length
            : field.selectionStart === effect.caret && field.selectionEnd === effect.caret;
    window.roseTiming = new Promise((resolve, reject) => {
        let started = false;
        const start = (time) => {
            if (started) return;
            started = true;
            const deadline = time + 5000;
            const frame = () => {
                if (!done()) {
                    if (performance.now() > deadline)
                        reject(new Error(`no effect ${JSON.stringify(effect)} within 5 s`));
                    else requestAnimationFrame(frame);
                    return;
                }
                const channel = new MessageChannel();
                channel.port1.onmessage = () => resolve(performance.now() - time);
                channel.port2.postMessage(null);
            };
            requestAnimationFrame(frame);
        };
        window.addEventListener("keydown", (event) => start(event.timeStamp), {
            capture: true,
            once: true,
        });
    });
}

// The floor: a page with nothing but a plain field of the same size, place
// and font, taking keys and pastes as the browser does by itself.
async function writePlainField(dir, site) {
    await mkdir(join(dir, "fonts"), { recursive: true });
    await cp(join(site, "fonts", "dejavu-sans.woff2"), join(dir, "fonts", "dejavu-sans.woff2"));
    await writeFile(
        join(dir, "index.html"),
        [
            "<!DOCTYPE html>",
            '<html lang="sk" data-rose-state="running">',
            '<head><meta charset="utf-8"><title>field</title><link rel="stylesheet" href="plain.css"></head>',
            '<body><input class="rose-edit" type="text" spellcheck="false" autocomplete="off"></body>',
            "</html>",
            "",
        ].join("\n"),
    );
    await writeFile(
        join(dir, "plain.css"),
        [
            '@font-face { font-family: "DejaVu Sans"; src: url("fonts/dejavu-sans.woff2") format("woff2"); font-display: block; }',
            ".rose-edit { position: absolute; left: 600px; top: 184px; width: 80px; height: 23px; box-sizing: border-box;" +
                ' padding: 1px 3px; border: 1px solid #767676; font: 13px "DejaVu Sans", sans-serif; }',
            "",
        ].join("\n"),
    );
}

// Times each action of the field at URL, at each of LENGTHS: { name: { length: [ms] } }.
async function measurePage(browser, url, lengths, rounds) {
    const { page, context, close } = await freshPage(browser);
    try {
        await context.overridePermissions(new URL(url).origin, [
            "clipboard-read",
            "clipboard-write",
            "clipboard-sanitized-write",
        ]);
        await page.goto(url);
        await programRunning(page);
        await page.click(".rose-edit");
        const full = (length) => "7".repeat(length);
        const actions = [
            {
                name: "key at the end",
                before: (n) => [full(n), n],
                effect: (n) => ({ length: n + 1 }),
                act: () => page.keyboard.press("8"),
            },
            {
                name: "paste of the whole",
                before: () => ["", 0],
                effect: (n) => ({ length: n }),
                clipboard: true,
                ready: () => page.keyboard.down("Control"),
                act: async () => {
                    await page.keyboard.press("KeyV", { commands: ["paste"] });
                    await page.keyboard.up("Control");
                },
            },
            {
                name: "Home",
                before: (n) => [full(n), n],
                effect: () => ({ caret: 0 }),
                act: () => page.keyboard.press("Home"),
            },
            {
                name: "End",
                before: (n) => [full(n), 0],
                effect: (n) => ({ caret: n }),
                act: () => page.keyboard.press("End"),
            },
        ];
        const results = {};
        for (const action of actions) {
            results[action.name] = {};
            for (const length of lengths) {
                const times = [];
                if (action.clipboard)
                    await page.evaluate(
                        (text) => navigator.clipboard.writeText(text),
                        full(length),
                    );
                for (let round = -warmRounds; round < rounds; ++round) {
                    await page.evaluate(setField, ...action.before(length));
                    // Let the set-up's own rendering and events pass first.
                    await page.evaluate(
                        () =>
                            new Promise((done) =>
                                requestAnimationFrame(() => setTimeout(done, 20)),
                            ),
                    );
                    await action.ready?.();
                    await page.evaluate(arm, action.effect(length));
                    await action.act();
                    const ms = await page.evaluate(() => window.roseTiming);
                    if (round >= 0) times.push(ms);
                }
                results[action.name][length] = times;
            }
        }
        return results;
    } finally {
        await close();
    }
}

await runBenchmark(async () => {
    const site = siteDir();
    const rounds = Number(process.argv[3] ?? 21);
    return await withSiteCopy("field", async (root, server) => {
        await writePlainField(join(root, "bench-plain-field"), site);
        return await withChromium(async (browser) => {
            const ours = await measurePage(
                browser,
                `${server.url}index.html`,
                [limit, short],
                rounds,
            );
            const plain = await measurePage(
                browser,
                `${server.url}bench-plain-field/index.html`,
                [limit],
                rounds,
            );
            console.log(
                `the field holding ${limit} UTF-16 units (the paste limit): ms from the dispatch to the end`,
            );
            console.log(
                `of the frame that shows the effect, ${rounds} rounds; beside it the median with ${short} units in`,
            );
            console.log(
                `the field (mostly the wait for a frame) and the median of a plain field alone in a page`,
            );
            const rows = [];
            let met = true;
            for (const [name, times] of Object.entries(ours)) {
                const middle = median(times[limit]);
                const ok = middle < goalMs;
                met &&= ok;
                rows.push([
                    name,
                    middle.toFixed(2),
                    quantile(times[limit], 0.9).toFixed(2),
                    Math.max(...times[limit]).toFixed(2),
                    median(times[short]).toFixed(2),
                    median(plain[name][limit]).toFixed(2),
                    ok ? "met" : "MISSED",
                ]);
            }
            printTable(
                [
                    "action",
                    "median",
                    "p90",
                    "max",
                    `${short} units`,
                    "plain field",
                    `goal < ${goalMs}`,
                ],
                rows,
            );
            return met;
        });
    });
});
