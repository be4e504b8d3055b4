// tools/serve-web.mjs: its address line, its types and policy, and what it
// refuses: paths out of its folder, symbolic links out of it, folders.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdir, mkdtemp, readFile, rm, symlink, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { startSiteServer } from "../../tools/site-server.mjs";

const sourceRoot = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const script = join(sourceRoot, "tools", "serve-web.mjs");
let root, site, server, base;

before(async () => {
    root = await mkdtemp(join(tmpdir(), "rose-serve-"));
    site = join(root, "site");
    await mkdir(join(site, "icons"), { recursive: true });
    await mkdir(join(site, "sub"), { recursive: true });
    const files = {
        "index.html": "<!DOCTYPE html><title>x</title>",
        "sub/index.html": "<!DOCTYPE html><title>sub</title>",
        "page.js": "1;",
        "page.css": "p{}",
        "rose-bed.wasm": "\0asm",
        "manifest.webmanifest": "{}",
        "roses.jpg": "j",
        "icons/icon-16.png": "p",
        "font.woff2": "w",
        "other.bin": "b",
        "ľalia š.txt": "t",
    };
    for (const [name, text] of Object.entries(files)) await writeFile(join(site, name), text);
    await writeFile(join(root, "secret.txt"), "secret");
    await symlink(join(root, "secret.txt"), join(site, "outside.txt"));
    await symlink(root, join(site, "up"));
    await symlink(join(site, "page.js"), join(site, "inside.js"));

    server = await startSiteServer(site);
    base = server.url;
});

after(async () => {
    await server?.stop();
    await rm(root, { recursive: true, force: true });
});

// A request for PATH exactly as written (no normalising of "..").
function get(path, method = "GET") {
    return new Promise((done, fail) => {
        const url = new URL(base);
        const req = request({ host: url.hostname, port: url.port, path, method }, (response) => {
            let body = "";
            response.setEncoding("utf8");
            response.on("data", (chunk) => (body += chunk));
            response.on("end", () =>
                done({ status: response.statusCode, headers: response.headers, body }),
            );
        });
        req.on("error", fail);
        req.end();
    });
}

test("prints one line, its address on the loopback", async () => {
    assert.match(base, /^http:\/\/127\.0\.0\.1:[1-9]\d*\/$/);
    await new Promise((done) => setTimeout(done, 200));
    assert.deepEqual(server.lines, [base]);
});

test("refuses arguments it does not take, naming what is wrong", () => {
    const cases = [
        [[], /the site folder is missing/],
        [[site, "--port"], /--port/],
        [[site, "--port", "x1"], /not a port: x1/],
        [[site, "--port=65536"], /not a port: 65536/],
        [[site, "--port", "-1"], /--port/],
        [[site, "--port=-1"], /not a port: -1/],
        [[site, "--verbose"], /--verbose/],
        [[site, "-p", "80"], /-p/],
        [[site, site], /one folder only/],
        [[join(root, "nothing")], /cannot serve/],
        [[join(site, "page.js")], /cannot serve .*not a folder/],
    ];
    for (const [args, message] of cases) {
        const run = spawnSync(process.execPath, [script, ...args], {
            encoding: "utf8",
            timeout: 10000,
        });
        assert.equal(run.status, 2, `${args.join(" ")}: exit status`);
        assert.equal(run.stdout, "", `${args.join(" ")}: no address`);
        assert.match(run.stderr, message, `${args.join(" ")}: ${run.stderr}`);
        assert.match(run.stderr, /usage: node tools\/serve-web.mjs DIR \[--port N\]/);
    }
});

test("serves each kind of file with its type", async () => {
    const types = {
        "/": "text/html; charset=utf-8",
        "/index.html": "text/html; charset=utf-8",
        "/sub/": "text/html; charset=utf-8",
        "/page.js": "text/javascript; charset=utf-8",
        "/page.css": "text/css; charset=utf-8",
        "/rose-bed.wasm": "application/wasm",
        "/manifest.webmanifest": "application/manifest+json",
        "/roses.jpg": "image/jpeg",
        "/icons/icon-16.png": "image/png",
        "/font.woff2": "font/woff2",
        "/other.bin": "application/octet-stream",
        "/inside.js": "text/javascript; charset=utf-8",
        "/%C4%BEalia%20%C5%A1.txt": "text/plain; charset=utf-8",
    };
    for (const [path, type] of Object.entries(types)) {
        const answer = await get(path);
        assert.equal(answer.status, 200, path);
        assert.equal(answer.headers["content-type"], type, path);
    }
    assert.equal((await get("/page.js")).body, "1;");
    assert.equal((await get("/")).body, "<!DOCTYPE html><title>x</title>");
    assert.equal((await get("/sub/")).body, "<!DOCTYPE html><title>sub</title>");
    const head = await get("/page.js", "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.headers["content-length"], "2");
    assert.equal(head.body, "");
    assert.equal((await get("/page.js", "POST")).status, 405);
});

test("sends the content security policy of app/web/content-security-policy.txt", async () => {
    const directives = (
        await readFile(join(sourceRoot, "app/web/content-security-policy.txt"), "utf8")
    )
        .split("\n")
        .filter((line) => line !== "");
    assert.ok(directives.includes("frame-ancestors 'none'"), "the policy forbids framing");
    for (const path of ["/", "/page.js", "/nothing"])
        assert.equal(
            (await get(path)).headers["content-security-policy"],
            directives.join("; "),
            path,
        );
});

test("sends a folder's address without its slash to the folder, for the browser to keep", async () => {
    const answer = await get("/icons?x=1");
    assert.equal(answer.status, 301);
    assert.equal(answer.headers.location, "/icons/?x=1");
    assert.equal(answer.headers["cache-control"], "max-age=31536000");
});

test("refuses what is not a file inside its folder", async () => {
    for (const path of [
        "/../secret.txt",
        "/%2e%2e/secret.txt",
        "/icons/..%2f..%2fsecret.txt",
        "/..%5csecret.txt",
        "/outside.txt",
        "/up/secret.txt",
        "/up",
        "/icons/",
        "/nothing",
        "/index.html%00",
        "/%E0%A4%A",
    ]) {
        const answer = await get(path);
        assert.equal(answer.status, 404, path);
        assert.doesNotMatch(answer.body, /secret|icon-16/, path);
    }
});
