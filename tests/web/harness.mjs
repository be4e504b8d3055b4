// The browser tests' harness: serves a site with tools/serve-web.mjs, drives
// headless Chromium (CDP) or Firefox (WebDriver BiDi) through puppeteer-core,
// counts checks, and always ends the browsers and servers it started.
//
// A test is a node script:
//
//   import { runTest } from "./harness.mjs";
//   await runTest({ checks: 3 }, async (t) => { ... });
//
// run as `node TEST.mjs BROWSER SITE_DIR [SCREENSHOT_DIR [ARGS...]]`, BROWSER
// being chromium or firefox; the test reads ARGS as t.args. It exits 0 only when exactly the planned number of
// checks ran and each passed; a thrown error, an unhandled rejection, an
// early exit or the overall time running out all fail it. The last line it
// prints is "N passed, N failed".
//
// What a test gets (t):
//   t.server                      the site's server ({ url, origin, stop() })
//   t.launch({ language })        a fresh browser asking for LANGUAGE first;
//     .open(url)                  a tab there: { page, requests, badResponses,
//                                 failedRequests, errors }
//   t.waitForRunning(view)        until the page shows its form
//   t.waitForState(view, state), t.exitCode(view), t.waitForExit(view)
//   t.screenshot(view, name)      NAME.png in the screenshot folder
//   t.ok(condition, name, detail), t.equal(actual, expected, name)
//   t.serve(dir), t.defer(fn)     another server; something to undo at the end
//
// A script split into parts, each a test of its own, ends with
// `await runPart({ NAME: [checks, async (t, check) => ...] }, name, seconds)`.
//
// puppeteer-core comes from the build tree's node_modules, in the folder
// that ROSE_WEB_MODULES names (tests/web/CMakeLists.txt installs it there).
import { spawn } from "node:child_process";
import { rmSync } from "node:fs";
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { basename, dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const sourceRoot = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const serverScript = join(sourceRoot, "tools", "serve-web.mjs");

// What ends each process a test started, synchronously: run when the test's
// process exits before it cleaned up (a test that called process.exit).
const lastResorts = new Set();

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

function loadPuppeteer() {
    const modules = process.env.ROSE_WEB_MODULES;
    if (!modules)
        throw new Error("ROSE_WEB_MODULES does not name the folder with puppeteer-core's node_modules");
    return createRequire(join(resolve(modules), "package.json"))("puppeteer-core").default;
}

// Calls FN, failing after SECONDS with an error that names WHAT.
async function within(seconds, what, fn) {
    let timer;
    const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: no answer in ${seconds} s`)), seconds * 1000);
    });
    try {
        return await Promise.race([fn(), late]);
    } finally {
        clearTimeout(timer);
    }
}

// tools/serve-web.mjs on DIR, at a free port.
async function startServer(dir) {
    const child = spawn(process.execPath, [serverScript, dir, "--port", "0"], {
        stdio: ["ignore", "pipe", "inherit"],
    });
    const exited = new Promise((done) => child.once("exit", done));
    const url = await within(10, `serving ${dir}`, () => new Promise((done, fail) => {
        const lines = createInterface({ input: child.stdout });
        lines.once("line", (line) => done(line));
        child.once("exit", (code) => fail(new Error(`the server of ${dir} ended (${code}) before listening`)));
    }));
    if (!/^http:\/\/127\.0\.0\.1:\d+\/$/.test(url))
        throw new Error(`the server printed ${JSON.stringify(url)}, not its address`);
    let running = true;
    child.once("exit", () => (running = false));
    lastResorts.add(() => running && child.kill("SIGKILL"));
    return {
        url,
        origin: new URL(url).origin,
        dir,
        // Ends the server and waits until it is gone.
        async stop() {
            if (!running)
                return;
            running = false;
            child.kill("SIGTERM");
            const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
            await exited;
            clearTimeout(timer);
        },
    };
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
        log.failedRequests.push(`${request.url()}: ${request.failure()?.errorText ?? "failed"}`));
    page.on("console", (message) => {
        if (message.type() === "error")
            log.errors.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => log.errors.push(`uncaught: ${error.message ?? error}`));
    return log;
}

class Test {
    constructor(browserName, siteDir, screenshotDir) {
        this.browserName = browserName;
        this.siteDir = siteDir;
        this.screenshotDir = screenshotDir;
        this.passed = 0;
        this.failed = 0;
        this.cleanups = [];
        this.views = [];
        this.puppeteer = loadPuppeteer();
    }

    // One check: prints it and counts it.
    ok(condition, name, detail) {
        if (condition) {
            ++this.passed;
            console.log(`ok ${this.passed + this.failed} - ${name}`);
        } else {
            ++this.failed;
            console.log(`not ok ${this.passed + this.failed} - ${name}`);
            if (detail !== undefined)
                console.log(`  ${typeof detail === "string" ? detail : JSON.stringify(detail, null, 2)}`);
        }
        return Boolean(condition);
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

    // A server for DIR (the test's site by default), stopped at the end.
    async serve(dir = this.siteDir) {
        const server = await startServer(dir);
        this.cleanups.push(() => server.stop());
        return server;
    }

    // A fresh browser with a profile of its own, asking pages for LANGUAGE
    // (a tag such as "sk", "en-US" or "ar") first.
    async launch({ language = "en-US" } = {}) {
        const profile = await mkdtemp(join(tmpdir(), `rose-web-${this.browserName}-`));
        this.cleanups.push(() => rm(profile, { recursive: true, force: true }));
        const options = this.browserName === "chromium"
            ? {
                  executablePath: executables.chromium,
                  headless: true,
                  userDataDir: profile,
                  args: [...chromiumFlags, `--lang=${language}`, `--accept-lang=${language}`],
                  env: { ...process.env, LANGUAGE: language.replace("-", "_") },
              }
            : {
                  browser: "firefox",
                  executablePath: executables.firefox,
                  headless: true,
                  userDataDir: profile,
                  extraPrefsFirefox: {
                      "intl.accept_languages": language,
                      "intl.locale.requested": language,
                  },
              };
        const browser = await within(60, `starting ${this.browserName}`, () => this.puppeteer.launch(options));
        const pid = browser.process()?.pid;
        const lastResort = () => pid !== undefined && alive(-pid) && process.kill(-pid, "SIGKILL");
        const removeProfile = () => rmSync(profile, { recursive: true, force: true });
        lastResorts.add(lastResort);
        lastResorts.add(removeProfile);
        this.cleanups.push(async () => {
            await closeBrowser(browser);
            lastResorts.delete(lastResort);
            lastResorts.delete(removeProfile);
        });
        return {
            browser,
            language,
            // A new tab at URL, its requests and errors recorded from before
            // its first request.
            open: async (url) => {
                const page = await browser.newPage();
                if (this.browserName === "chromium")
                    await page.setExtraHTTPHeaders({ "Accept-Language": language });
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
            await view.page.waitForFunction((wanted) => document.documentElement.dataset.roseState === wanted,
                { timeout: seconds * 1000, polling: 100 }, state);
        } catch (error) {
            const now = await view.page.evaluate(() => document.documentElement.dataset.roseState ?? null)
                .catch(() => "(unreadable)");
            throw new Error(`the page's state stayed ${JSON.stringify(now)}, not "${state}": ${error.message}`);
        }
    }

    // The program's exit code, once the page says it ended; null before.
    async exitCode(view) {
        const code = await view.page.evaluate(() => document.documentElement.dataset.roseExitCode ?? null);
        return code === null ? null : Number(code);
    }

    // Waits until the program has ended, and returns its exit code.
    async waitForExit(view, seconds = 30) {
        await view.page.waitForFunction(() => document.documentElement.dataset.roseExitCode !== undefined,
            { timeout: seconds * 1000, polling: 100 });
        return this.exitCode(view);
    }

    // A screenshot of the page as NAME.png in the screenshot folder, if the
    // test was given one; returns its path.
    async screenshot(view, name) {
        if (!this.screenshotDir)
            return null;
        await mkdir(this.screenshotDir, { recursive: true });
        const path = join(this.screenshotDir, `${name}.png`);
        await view.page.screenshot({ path });
        return path;
    }

    async cleanUp() {
        const problems = [];
        for (const cleanup of this.cleanups.reverse()) {
            try {
                await cleanup();
            } catch (error) {
                problems.push(error.message);
            }
        }
        this.cleanups = [];
        return problems;
    }
}

// Closes BROWSER, and ends whatever is left of its processes.
async function closeBrowser(browser) {
    const child = browser.process();
    try {
        await within(15, "closing the browser", () => browser.close());
    } catch {
        // Killed below.
    }
    if (child?.pid === undefined)
        return;
    // puppeteer starts the browser in a process group of its own.
    const group = -child.pid;
    for (let i = 0; i < 50 && alive(group); ++i)
        await new Promise((done) => setTimeout(done, 100));
    if (alive(group)) {
        process.kill(group, "SIGKILL");
        await new Promise((done) => setTimeout(done, 500));
        if (alive(group))
            throw new Error(`the browser's processes (group ${child.pid}) would not end`);
    }
}

function alive(group) {
    try {
        process.kill(group, 0);
        return true;
    } catch {
        return false;
    }
}

// Runs test BODY in the browser named on the command line, then cleans up.
// CHECKS is how many checks it makes when it runs to its end.
export async function runTest({ checks, timeoutSeconds = 150 }, body) {
    const [browserName, siteDir, screenshotDir, ...args] = process.argv.slice(2);
    const name = basename(process.argv[1], ".mjs");
    if (!(browserName in executables) || !siteDir) {
        console.error(`usage: node ${name}.mjs chromium|firefox SITE_DIR [SCREENSHOT_DIR [ARGS...]]`);
        process.exit(2);
    }
    let finished = false;
    // Whatever ends the process before the verdict fails the test.
    process.on("exit", () => {
        if (!finished) {
            for (const lastResort of lastResorts)
                lastResort();
            console.log(`${name}: ended before its end`);
            // Set here, it is the exit code even of an explicit process.exit(0).
            process.exitCode = 1;
        }
    });

    const t = new Test(browserName, resolve(siteDir), screenshotDir && resolve(screenshotDir));
    t.args = args;
    let failure = null;
    const fail = (error) => {
        failure ??= error instanceof Error ? error : new Error(String(error));
    };
    const stopped = new Promise((done) => {
        process.on("unhandledRejection", (error) => {
            fail(error);
            done();
        });
        process.on("uncaughtException", (error) => {
            fail(error);
            done();
        });
        for (const signal of ["SIGINT", "SIGTERM"]) {
            process.on(signal, () => {
                fail(new Error(`stopped by ${signal}`));
                done();
            });
        }
    });
    let timer;
    const timeout = new Promise((done) => {
        timer = setTimeout(() => {
            fail(new Error(`not done within ${timeoutSeconds} s`));
            done();
        }, timeoutSeconds * 1000);
    });

    try {
        t.server = await t.serve();
        await Promise.race([body(t), stopped, timeout]);
    } catch (error) {
        fail(error);
    }
    clearTimeout(timer);
    if (failure && t.screenshotDir) {
        for (const [i, view] of t.views.entries())
            await within(10, "the failure's screenshot", () => t.screenshot(view, `failure-${i + 1}`)).catch(() => {});
    }
    const problems = await t.cleanUp();
    for (const problem of problems)
        fail(new Error(`cleaning up: ${problem}`));

    if (failure)
        console.log(`${name}: ${failure.stack ?? failure.message}`);
    if (checks !== undefined && t.passed + t.failed !== checks)
        console.log(`${name}: ${t.passed + t.failed} checks ran, not the ${checks} planned`);
    const success = !failure && t.failed === 0 && (checks === undefined || t.passed === checks);
    // A failure outside the checks counts as one more failed.
    const failed = success || t.failed > 0 ? t.failed : 1;
    console.log(`${t.passed} passed, ${failed} failed`);
    finished = true;
    process.exit(success ? 0 : 1);
}

// Runs the part NAME of a script split into parts that run as tests of their
// own: PARTS maps each name to [checks it makes, body(t, check)].
export async function runPart(parts, name, timeoutSeconds) {
    if (!(name in parts)) {
        console.error(`no part ${JSON.stringify(name)}; the parts are ${Object.keys(parts).join(", ")}`);
        process.exit(2);
    }
    const [checks, body] = parts[name];
    await runTest({ checks, timeoutSeconds }, (t) => body(t, (condition, what) => t.ok(condition, what)));
}
