// What the browser tests share: a test of node's test runner that serves a
// site with tools/serve-web.mjs, drives headless Chromium (CDP) or Firefox
// (WebDriver BiDi) through puppeteer-core, and always ends the browsers and
// servers it started.
//
// A script is run as `node SCRIPT.mjs BROWSER SITE_DIR [SCREENSHOT_DIR
// [ARGS...]]`, BROWSER being chromium or firefox, and makes one test:
//
//   import { runTest } from "./harness.mjs";
//   await runTest({ checks: 3 }, async (t) => { ... await t.ok(...); });
//
// or, split into parts that run as tests of their own (one per ctest test),
//
//   await runPart({ NAME: [checks, async (t, check) => ...] }, name, seconds);
//
// Each check is a subtest that names what it checks, so a failing check
// leaves the next ones to run; the test plans its number of checks, so one
// that ends early fails. It fails too on a thrown error, an unhandled
// rejection, its time running out (150 s unless given) or the process
// ending before it is done.
//
// What a test gets (t):
//   t.server                      the site's server ({ url, origin, stop() })
//   t.args                        the script's ARGS
//   t.launch({ language, firefoxPrefs })  a fresh browser asking for LANGUAGE first;
//     .open(url, { init, viewport }) a tab there (VIEWPORT as puppeteer's
//                                 setViewport takes it), INIT run before the
//                                 page's own scripts: { page, requests, badResponses,
//                                 failedRequests, errors }
//   t.waitForRunning(view)        until the page shows its form
//   t.waitForState(view, state), t.exitCode(view), t.waitForExit(view)
//   t.screenshot(view, name)      NAME.png in the screenshot folder
//   await t.ok(condition, name, detail), await t.equal(actual, expected, name)
//   t.serve(dir, options), t.defer(fn)  another server (startSiteServer's
//                                 options: LOG, its lines name each request;
//                                 ALLOWFRAMING); something to undo at the end
//
// When a test fails, each page it opened is saved as failure-N.png.
//
// puppeteer-core comes from the build tree's node_modules, in the folder
// that ROSE_WEB_MODULES names (tests/web/CMakeLists.txt installs it there).
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { basename, join, resolve } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import { startSiteServer } from "../../tools/site-server.mjs";

const executables = { chromium: "/usr/bin/chromium", firefox: "/usr/bin/firefox-esr" };

// The flags every Chromium here needs: this machine has no network beyond
// loopback, no GPU, and a sandbox can't be had as root (the benchmarks take
// them too).
export const chromiumFlags = [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

// What ends each process a test started, synchronously: run when the
// process exits before the test cleaned up.
const lastResorts = new Set();

function loadPuppeteer() {
    const modules = process.env.ROSE_WEB_MODULES;
    if (!modules)
        throw new Error(
            "ROSE_WEB_MODULES does not name the folder with puppeteer-core's node_modules",
        );
    return createRequire(join(resolve(modules), "package.json"))("puppeteer-core").default;
}

// Waits for PROMISE at most SECONDS, for the steps of cleaning up, which the
// test's own time no longer bounds; fails naming WHAT.
async function within(seconds, what, promise) {
    const late = new AbortController();
    try {
        return await Promise.race([
            promise,
            sleep(seconds * 1000, null, { signal: late.signal }).then(() => {
                throw new Error(`${what}: no answer in ${seconds} s`);
            }),
        ]);
    } finally {
        late.abort();
    }
}

// What the page did: every request's URL, the answers that were not OK, the
// requests that failed, and errors (console errors and uncaught ones).
function record(page) {
    const log = { requests: [], badResponses: [], failedRequests: [], errors: [] };
    page.on("request", (request) => log.requests.push(request.url()));
    page.on("response", (response) => {
        if (response.status() >= 400)
            log.badResponses.push(`${response.status()} ${response.url()}`);
    });
    page.on("requestfailed", (request) =>
        log.failedRequests.push(`${request.url()}: ${request.failure()?.errorText ?? "failed"}`),
    );
    page.on("console", (message) => {
        if (message.type() === "error") log.errors.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => log.errors.push(`uncaught: ${error.message ?? error}`));
    return log;
}

function alive(group) {
    try {
        process.kill(group, 0);
        return true;
    } catch {
        return false;
    }
}

// Closes BROWSER, and ends whatever is left of its processes.
async function closeBrowser(browser) {
    const child = browser.process();
    await within(15, "closing the browser", browser.close()).catch(() => {
        // Its processes are killed below.
    });
    if (child?.pid === undefined) return;
    // puppeteer starts the browser in a process group of its own.
    const group = -child.pid;
    for (let i = 0; i < 50 && alive(group); ++i) await sleep(100);
    if (alive(group)) {
        process.kill(group, "SIGKILL");
        await sleep(500);
        if (alive(group))
            throw new Error(`the browser's processes (group ${child.pid}) would not end`);
    }
}

class Session {
    constructor(context, { browserName, siteDir, screenshotDir, args }) {
        this.context = context;
        this.browserName = browserName;
        this.siteDir = siteDir;
        this.screenshotDir = screenshotDir;
        this.args = args;
        // A check failed or the body threw; done: the body ran to its end.
        this.failed = false;
        this.done = false;
        // Checks made so far, held to the test's plan at its end.
        this.checks = 0;
        this.cleanups = [];
        this.views = [];
        this.puppeteer = loadPuppeteer();
    }

    // One check: a subtest named NAME that fails, showing DETAIL, unless
    // CONDITION holds.
    ok(condition, name, detail) {
        this.checks += 1;
        return this.context.test(name, () => {
            if (condition) return;
            this.failed = true;
            const shown = typeof detail === "string" ? detail : JSON.stringify(detail, null, 2);
            assert.fail(detail === undefined ? name : `${name}: ${shown}`);
        });
    }

    // ACTUAL and EXPECTED are equal as JSON.
    equal(actual, expected, name) {
        const a = JSON.stringify(actual);
        const e = JSON.stringify(expected);
        return this.ok(a === e, name, `got ${a}, expected ${e}`);
    }

    // Runs FN (which may be async) when the test ends, the latest first.
    defer(fn) {
        this.cleanups.push(fn);
    }

    // A server for DIR (the test's site by default), stopped at the end;
    // OPTIONS as startSiteServer takes them.
    async serve(dir = this.siteDir, options = {}) {
        const server = await startSiteServer(dir, options);
        lastResorts.add(server.kill);
        this.defer(async () => {
            await server.stop();
            lastResorts.delete(server.kill);
        });
        return server;
    }

    // A fresh browser with a profile of its own, asking pages for LANGUAGE
    // (a tag such as "sk", "en-US" or "ar") first.
    // FIREFOX_PREFS: preferences of Firefox's, for what Chromium's driver emulates.
    async launch({ language = "en-US", firefoxPrefs = {} } = {}) {
        const profile = await mkdtemp(join(tmpdir(), `rose-web-${this.browserName}-`));
        this.defer(() => rm(profile, { recursive: true, force: true }));
        const options =
            this.browserName === "chromium"
                ? {
                      executablePath: executables.chromium,
                      args: [...chromiumFlags, `--lang=${language}`, `--accept-lang=${language}`],
                      env: { ...process.env, LANGUAGE: language.replace("-", "_") },
                  }
                : {
                      browser: "firefox",
                      executablePath: executables.firefox,
                      extraPrefsFirefox: {
                          "intl.accept_languages": language,
                          "intl.locale.requested": language,
                          ...firefoxPrefs,
                      },
                  };
        // puppeteer ends a browser that has not answered within the timeout.
        const browser = await this.puppeteer.launch({
            ...options,
            headless: true,
            userDataDir: profile,
            timeout: 60000,
        });
        const pid = browser.process()?.pid;
        const lastResort = () => pid !== undefined && alive(-pid) && process.kill(-pid, "SIGKILL");
        const removeProfile = () => rmSync(profile, { recursive: true, force: true });
        lastResorts.add(lastResort);
        lastResorts.add(removeProfile);
        this.defer(async () => {
            await closeBrowser(browser);
            lastResorts.delete(lastResort);
            lastResorts.delete(removeProfile);
        });
        return {
            browser,
            language,
            // A new tab at URL, its requests and errors recorded from before
            // its first request; INIT runs in each of its documents before
            // their own scripts.
            open: async (url, { init, viewport } = {}) => {
                const page = await browser.newPage();
                if (viewport) await page.setViewport(viewport);
                if (this.browserName === "chromium")
                    await page.setExtraHTTPHeaders({ "Accept-Language": language });
                if (init) await page.evaluateOnNewDocument(init);
                const view = { page, ...record(page) };
                this.views.push(view);
                await page.goto(url, { waitUntil: "load" });
                return view;
            },
        };
    }

    // Waits until the page shows its form.
    async waitForRunning(view, seconds = 30) {
        await this.waitForState(view, "running", seconds);
    }

    async waitForState(view, state, seconds = 30) {
        try {
            await view.page.waitForFunction(
                (wanted) => document.documentElement.dataset.roseState === wanted,
                { timeout: seconds * 1000, polling: 100 },
                state,
            );
        } catch (error) {
            const now = await view.page
                .evaluate(() => document.documentElement.dataset.roseState ?? null)
                .catch(() => "(unreadable)");
            throw new Error(
                `the page's state stayed ${JSON.stringify(now)}, not "${state}": ${error.message}`,
                { cause: error },
            );
        }
    }

    // The program's exit code, once the page says it ended; null before.
    async exitCode(view) {
        const code = await view.page.evaluate(
            () => document.documentElement.dataset.roseExitCode ?? null,
        );
        return code === null ? null : Number(code);
    }

    // Waits until the program has ended, and returns its exit code.
    async waitForExit(view, seconds = 30) {
        await view.page.waitForFunction(
            () => document.documentElement.dataset.roseExitCode !== undefined,
            { timeout: seconds * 1000, polling: 100 },
        );
        return this.exitCode(view);
    }

    // A screenshot of the page as NAME.png in the screenshot folder, if the
    // test was given one; returns its path.
    async screenshot(view, name) {
        if (!this.screenshotDir) return null;
        await mkdir(this.screenshotDir, { recursive: true });
        const path = join(this.screenshotDir, `${name}.png`);
        await view.page.screenshot({ path });
        return path;
    }

    // The end of the test, passed or not: the failure's screenshots, then
    // every clean-up, the latest first, each one whatever the others did.
    async end() {
        if ((this.failed || !this.done) && this.screenshotDir) {
            for (const [i, view] of this.views.entries()) {
                await within(
                    10,
                    "the failure's screenshot",
                    this.screenshot(view, `failure-${i + 1}`),
                ).catch((error) =>
                    console.log(`# no screenshot of page ${i + 1}: ${error.message}`),
                );
            }
        }
        const problems = [];
        for (const cleanup of this.cleanups.reverse()) {
            try {
                await cleanup();
            } catch (error) {
                problems.push(error);
            }
        }
        this.cleanups = [];
        if (problems.length) throw new AggregateError(problems, "cleaning up failed");
    }
}

// Runs test BODY in the browser named on the command line. CHECKS is how
// many checks it makes when it runs to its end.
export async function runTest({ checks, timeoutSeconds = 150, name }, body) {
    const [browserName, siteDir, screenshotDir, ...args] = process.argv.slice(2);
    const script = basename(process.argv[1], ".mjs");
    if (!(browserName in executables) || !siteDir) {
        console.error(
            `usage: node ${script}.mjs chromium|firefox SITE_DIR [SCREENSHOT_DIR [ARGS...]]`,
        );
        process.exit(2);
    }
    let finished = false;
    // Whatever ends the process before the test is done fails it, and ends
    // what it started.
    process.on("exit", () => {
        // Also after the test: a server or browser that was still starting
        // when its time ran out is registered after the clean-up.
        for (const lastResort of lastResorts) lastResort();
        if (finished) return;
        console.log(`# ${script}: ended before the test was done`);
        // Set here, it is the exit code even of an explicit process.exit(0).
        process.exitCode = 1;
    });
    for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(1));

    await test(
        `${name ? `${script} ${name}` : script} in ${browserName}`,
        { timeout: timeoutSeconds * 1000 },
        async (context) => {
            const t = new Session(context, {
                browserName,
                siteDir: resolve(siteDir),
                screenshotDir: screenshotDir && resolve(screenshotDir),
                args,
            });
            // Run on a timeout too, while the body may still be waiting.
            context.after(() => t.end());
            try {
                t.server = await t.serve();
                await body(t);
                // Counted here, not by node:test's plan, which Debian 12's node lacks.
                if (t.checks !== checks)
                    throw new Error(`planned ${checks} checks but made ${t.checks}`);
                t.done = true;
            } catch (error) {
                t.failed = true;
                throw error;
            }
        },
    );
    finished = true;
    // Nothing of the test may keep the process: a browser or server left
    // running would.
    setTimeout(() => {
        console.log(`# ${script}: still running 30 s after the test ended`);
        process.exit(1);
    }, 30000).unref();
}

// Runs the part NAME of a script split into parts that run as tests of their
// own: PARTS maps each name to [checks it makes, body(t, check)].
export async function runPart(parts, name, timeoutSeconds) {
    if (!(name in parts)) {
        console.error(
            `no part ${JSON.stringify(name)}; the parts are ${Object.keys(parts).join(", ")}`,
        );
        process.exit(2);
    }
    const [checks, body] = parts[name];
    await runTest({ checks, timeoutSeconds, name }, (t) =>
        body(t, (condition, what) => t.ok(condition, what)),
    );
}
