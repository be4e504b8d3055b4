// What the browser benchmarks share: where the site and puppeteer-core are,
// the site served by tools/serve-web.mjs, one headless Chromium with a
// profile of its own, and the figures' medians and table.
//
// The site folder is the script's first argument, else ROSE_SITE_DIR, else
// build-web/site; puppeteer-core is taken from the node_modules inside
// ROSE_WEB_MODULES, else build-web/tests/web (where the web build installs
// the browser tests' modules).
import { cp, mkdtemp, rm } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags } from "../../tests/web/harness.mjs";
import { startSiteServer } from "../../tools/site-server.mjs";

export const sourceRoot = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");

export function siteDir() {
    return resolve(
        process.argv[2] ?? process.env.ROSE_SITE_DIR ?? join(sourceRoot, "build-web", "site"),
    );
}

function loadPuppeteer() {
    const modules = resolve(
        process.env.ROSE_WEB_MODULES ?? join(sourceRoot, "build-web", "tests", "web"),
    );
    try {
        return createRequire(join(modules, "package.json"))("puppeteer-core").default;
    } catch (error) {
        throw new Error(
            `no puppeteer-core in ${modules}/node_modules (build the web tree, or set ROSE_WEB_MODULES): ${error.message}`,
            { cause: error },
        );
    }
}

// Big enough for the whole window (763×741 and the page's margin): the
// largest-contentful-paint and element timings only count what is in view.
export const viewport = { width: 1000, height: 800 };

// The site copied at the root of a fresh folder, as it is deployed (its
// service worker caches "./"), served while FN(root, server) runs; a
// benchmark puts pages of its own beside it. Stopped and removed at the end.
export async function withSiteCopy(name, fn) {
    const root = await mkdtemp(join(tmpdir(), `rose-bench-${name}-`));
    let server;
    try {
        await cp(siteDir(), root, { recursive: true });
        server = await startSiteServer(root);
        return await fn(root, server);
    } finally {
        await server?.stop();
        await rm(root, { recursive: true, force: true });
    }
}

// Runs FN with one headless Chromium and a fresh profile, always ending both.
export async function withChromium(fn) {
    const puppeteer = loadPuppeteer();
    const profile = await mkdtemp(join(tmpdir(), "rose-bench-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: process.env.ROSE_CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: [...chromiumFlags, `--user-data-dir=${profile}`],
    });
    try {
        return await fn(browser);
    } finally {
        await browser.close();
        await rm(profile, { recursive: true, force: true });
    }
}

// A page in a browser context of its own: a cache and storage of its own.
export async function freshPage(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    return { page, context, close: () => context.close() };
}

// Resolves once the program has shown its window.
export async function programRunning(page) {
    await page.waitForFunction(() => document.documentElement.dataset.roseState === "running", {
        timeout: 30000,
    });
}

export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The value below which a fraction Q of VALUES lie (nearest rank).
export function quantile(values, q) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))];
}

// Prints ROWS (arrays of cells) under HEADER, each column as wide as its widest cell.
export function printTable(header, rows) {
    const widths = header.map((_, i) =>
        Math.max(...[header, ...rows].map((row) => String(row[i]).length)),
    );
    const line = (row) =>
        row
            .map((cell, i) =>
                i === 0 ? String(cell).padEnd(widths[i]) : String(cell).padStart(widths[i]),
            )
            .join("  ")
            .trimEnd();
    console.log(line(header));
    for (const row of rows) console.log(line(row));
}

// Ends the benchmark: 0 when every goal was met, 1 when one was missed.
// Any error ends it with 2 and its message.
export async function runBenchmark(fn) {
    try {
        const met = await fn();
        console.log(met ? "every goal met" : "GOAL MISSED");
        process.exitCode = met ? 0 : 1;
    } catch (error) {
        console.error(`error: ${error.stack ?? error}`);
        process.exitCode = 2;
    }
}
