// The whole window painted, photograph included, against a static page of the
// same look: the magenta box, the labels as positioned text, a field, a
// button, the same roses.jpg and the same font, in plain HTML and CSS that
// this benchmark writes from the program's own window. Both are served by
// the same tools/serve-web.mjs; each load is in a browser context of its
// own (an empty cache), and the two take turns going first. Goal: the
// median of the per-pair ratios at most 1.5.
//
//   node bench/web/first_paint.mjs [SITE_DIR] [PAIRS]   (default 20 pairs)
//
// With ROSE_BENCH_SCREENSHOTS=DIR it first saves each page as painted, as
// DIR/rose-bed.png and DIR/static.png, to see that the two look alike.
//
// "Whole form painted" is the latest of the element timings of the
// photograph and of every text in the window, with the page's roseState
// "running" (the static page has it from the start). Element timing gives
// each element's own first paint as the browser's paint timestamp, in both
// pages alike: largest-contentful-paint reports only ever larger elements,
// so a label painted after the photograph would go unseen, and first-paint
// and first-contentful-paint fire before the photograph is in. An init
// script marks each element with `elementtiming` as it enters the page,
// before it can be painted (the program makes its window hidden). The
// table also gives the time the program's window was shown (its roseState
// set), to tell start-up from painting.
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

const goal = 1.5;
const warmPairs = 2;

// Runs in each page before its own scripts: window.roseWholeForm resolves to
// the time (ms since navigation) the whole window was first painted.
function observeWholeForm() {
    const painted = new Map();
    let settle;
    window.roseWholeForm = new Promise((done) => {
        settle = done;
    });
    const hasText = (element) =>
        [...element.childNodes].some(
            (node) => node.nodeType === Node.TEXT_NODE && node.data.trim() !== "",
        );
    const check = () => {
        const form = document.querySelector(".rose-form");
        if (document.documentElement.dataset.roseState !== "running" || !form || form.hidden)
            return;
        window.roseShown ??= performance.now();
        const needed = [...form.querySelectorAll("*")].filter(
            (element) => element.matches(".rose-image") || hasText(element),
        );
        if (!needed.some((element) => element.matches(".rose-image"))) return;
        if (needed.every((element) => painted.has(element)))
            settle(Math.max(...needed.map((element) => painted.get(element))));
    };
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
            if (entry.element && !painted.has(entry.element))
                painted.set(entry.element, entry.renderTime || NaN);
        check();
    }).observe({ type: "element", buffered: true });
    const mark = (element) => {
        element.setAttribute("elementtiming", "rose");
        for (const inner of element.querySelectorAll("*"))
            inner.setAttribute("elementtiming", "rose");
    };
    new MutationObserver((records) => {
        for (const record of records)
            for (const node of record.addedNodes)
                if (node.nodeType === Node.ELEMENT_NODE) mark(node);
        check();
    }).observe(document, { childList: true, subtree: true, attributes: true });
}

// The program's window as placed: the form's size and colour, and each
// control's class, text, place, font size, colour and stretch.
function describeWindow() {
    const form = document.querySelector(".rose-form");
    return {
        width: form.style.width,
        height: form.style.height,
        background: form.style.backgroundColor,
        controls: [...form.children].map((element) => ({
            kind: element.className.split(" ")[0],
            text: element.tagName === "INPUT" ? "" : element.textContent,
            left: element.style.left,
            top: element.style.top,
            width: element.style.width,
            height: element.style.height,
            fontSize: element.style.fontSize,
            color: element.style.color,
            stretch: element.style.getPropertyValue("--rose-stretch") || "1",
            rightAligned: element.dataset.align === "right",
        })),
    };
}

const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

// The static page (index.html, static.css) for WINDOW; no inline styles, as
// the server's content security policy allows none.
function staticPage(window) {
    const css = [
        '@font-face { font-family: "DejaVu Sans"; src: url("fonts/dejavu-sans.woff2") format("woff2"); font-display: block; }',
        'html, body { margin: 0; background: #2b2b2b; font: 13px "DejaVu Sans", sans-serif; }',
        "main { display: flex; justify-content: center; padding: 8px 0; }",
        `.rose-form { position: relative; overflow: hidden; flex: none; width: ${window.width}; height: ${window.height}; background: ${window.background}; box-shadow: 0 2px 12px rgb(0 0 0 / 50%); }`,
        ".rose-form > * { position: absolute; box-sizing: border-box; margin: 0; }",
        ".rose-label { white-space: pre; }",
        ".rose-label > span { display: inline-block; transform-origin: 0 0; }",
        '.rose-edit { padding: 1px 3px; border: 1px solid #767676; border-radius: 2px; background: #fff; color: #000; font: 13px "DejaVu Sans", sans-serif; }',
        '.rose-button { padding: 0; border: 2px solid #1c5fb0; border-radius: 3px; background: #efefef; color: #000; font-family: "DejaVu Sans", sans-serif; }',
        ".rose-image { object-fit: none; object-position: 0 0; }",
    ];
    const body = window.controls.map((control, index) => {
        const id = `c${index}`;
        css.push(
            `#${id} { left: ${control.left}; top: ${control.top}; width: ${control.width}; height: ${control.height};` +
                `${control.fontSize ? ` font-size: ${control.fontSize};` : ""}${control.color ? ` color: ${control.color};` : ""}` +
                `${control.rightAligned ? " text-align: right;" : ""} }`,
        );
        const attributes = `id="${id}" class="${control.kind}" elementtiming="rose"`;
        switch (control.kind) {
            case "rose-label":
                css.push(`#${id} > span { transform: scaleX(${control.stretch}); }`);
                return `<div ${attributes}><span elementtiming="rose">${escapeHtml(control.text)}</span></div>`;
            case "rose-edit":
                return `<input ${attributes} type="text">`;
            case "rose-button":
                return `<button ${attributes} type="button">${escapeHtml(control.text)}</button>`;
            case "rose-image":
                return `<img ${attributes} src="roses.jpg" alt="">`;
            default:
                throw new Error(`a control of unknown kind in the window: ${control.kind}`);
        }
    });
    const html = [
        "<!DOCTYPE html>",
        '<html lang="sk" data-rose-state="running">',
        "<head>",
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        "<title>Záhon</title>",
        '<link rel="preload" href="fonts/dejavu-sans.woff2" as="font" type="font/woff2" crossorigin>',
        '<link rel="stylesheet" href="static.css">',
        "</head>",
        "<body>",
        '<main><div class="rose-form">',
        ...body,
        "</div></main>",
        "</body>",
        "</html>",
        "",
    ].join("\n");
    return { html, css: css.join("\n") + "\n" };
}

// One load of URL in a fresh context: ms from navigation to the whole window
// painted, and to the script's showing it.
async function load(browser, url, prepare) {
    const { page, close } = await freshPage(browser);
    try {
        await page.evaluateOnNewDocument(observeWholeForm);
        await page.goto(url);
        const painted = await page.evaluate(() =>
            Promise.race([
                window.roseWholeForm,
                new Promise((_, fail) =>
                    setTimeout(
                        () => fail(new Error("the whole window was not painted in 30 s")),
                        30000,
                    ),
                ),
            ]),
        );
        if (!(painted > 0)) throw new Error(`${url}: no paint time (${painted})`);
        const { shown, wasm } = await page.evaluate(() => ({
            shown: window.roseShown,
            wasm: performance
                .getEntriesByType("resource")
                .find((entry) => entry.name.endsWith("/rose-bed.wasm"))?.responseEnd,
        }));
        if (prepare) await prepare(page);
        return { painted, shown, wasm };
    } finally {
        await close();
    }
}

await runBenchmark(async () => {
    const site = siteDir();
    const pairs = Number(process.argv[3] ?? 20);
    return await withSiteCopy("first-paint", async (root, server) => {
        // The static page in a folder beside the site's files.
        const floorDir = join(root, "bench-static-page");
        await mkdir(join(floorDir, "fonts"), { recursive: true });
        await cp(join(site, "roses.jpg"), join(floorDir, "roses.jpg"));
        await cp(
            join(site, "fonts", "dejavu-sans.woff2"),
            join(floorDir, "fonts", "dejavu-sans.woff2"),
        );
        const ours = `${server.url}index.html`;
        const floor = `${server.url}bench-static-page/index.html`;
        return await withChromium(async (browser) => {
            // The first load of the program also gives the window to copy.
            let window;
            await load(browser, ours, async (page) => {
                await programRunning(page);
                window = await page.evaluate(describeWindow);
            });
            const page = staticPage(window);
            await writeFile(join(floorDir, "index.html"), page.html);
            await writeFile(join(floorDir, "static.css"), page.css);

            const shots = process.env.ROSE_BENCH_SCREENSHOTS;
            if (shots) {
                await mkdir(shots, { recursive: true });
                for (const [name, url] of [
                    ["rose-bed", ours],
                    ["static", floor],
                ])
                    await load(browser, url, (page) =>
                        page.screenshot({ path: join(shots, `${name}.png`) }),
                    );
            }

            const results = { ours: [], floor: [], shown: [], wasm: [] };
            for (let pair = -warmPairs; pair < pairs; ++pair) {
                const order = pair % 2 === 0 ? ["ours", "floor"] : ["floor", "ours"];
                const times = {};
                for (const which of order)
                    times[which] = await load(browser, which === "ours" ? ours : floor);
                if (pair >= 0) {
                    results.ours.push(times.ours.painted);
                    results.floor.push(times.floor.painted);
                    results.shown.push(times.ours.shown);
                    results.wasm.push(times.ours.wasm ?? NaN);
                }
            }
            const ratios = results.ours.map((time, i) => time / results.floor[i]);
            const ms = (values) =>
                [
                    median(values),
                    quantile(values, 0.25),
                    quantile(values, 0.75),
                    Math.min(...values),
                    Math.max(...values),
                ].map((value) => value.toFixed(1));
            const ratio = median(ratios);
            console.log(
                `whole window painted, photograph included: ${pairs} pairs, a fresh context each load`,
            );
            printTable(
                ["", "median", "q1", "q3", "min", "max"],
                [
                    ["rose-bed (ms)", ...ms(results.ours)],
                    ["static page (ms)", ...ms(results.floor)],
                    ["rose-bed: wasm received (ms)", ...ms(results.wasm)],
                    ["rose-bed: window shown (ms)", ...ms(results.shown)],
                    [
                        "ratio per pair",
                        ...[
                            median(ratios),
                            quantile(ratios, 0.25),
                            quantile(ratios, 0.75),
                            Math.min(...ratios),
                            Math.max(...ratios),
                        ].map((value) => value.toFixed(3)),
                    ],
                ],
            );
            const met = ratio <= goal;
            console.log(
                `goal: ratio median <= ${goal}: ${ratio.toFixed(3)} ${met ? "met" : "MISSED"}`,
            );
            return met;
        });
    });
});
