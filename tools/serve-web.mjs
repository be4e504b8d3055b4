#!/usr/bin/env node
// Serves a built site folder on the loopback address, for trying the page in a
// browser and for the browser tests. Prints its address as one line once it
// listens; stops on Ctrl+C or SIGTERM.
//
//   node tools/serve-web.mjs DIR [--port N] [--log]  (port 0, the default: any free one)
//                                [--allow-framing]  (the page may stand in another's frame)
//
// With --log each request is printed too, after the address: its method,
// path and status ("GET /roses.jpg 200").
//
// Only files inside DIR are served (no "..", no symbolic link that leads out
// of it), "/" is DIR/index.html (and "/a/" is DIR/a/index.html: a site may
// be tried on a sub-path), a folder's address without its closing slash is
// sent there (301, kept by the browser: offline it still leads to the
// folder), and no folder is listed. Each answer carries
// the page's content security policy (app/web/content-security-policy.txt),
// as a header, where frame-ancestors counts too.
import { createReadStream } from "node:fs";
import { readFile, realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, resolve, sep } from "node:path";
import { parseArgs } from "node:util";

// The page's content security policy, one directive a line: the site's
// build writes the same into the page.
const contentSecurityPolicy = (
    await readFile(new URL("../app/web/content-security-policy.txt", import.meta.url), "utf8")
)
    .split("\n")
    .filter((line) => line.trim() !== "")
    .join("; ");

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".jpg": "image/jpeg",
    ".jpeg": "image/jpeg",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

function usage(message) {
    process.stderr.write(
        `serve-web: ${message}\nusage: node tools/serve-web.mjs DIR [--port N] [--log] [--allow-framing]\n`,
    );
    process.exit(2);
}

function parseArguments(args) {
    let parsed;
    try {
        parsed = parseArgs({
            args,
            options: {
                port: { type: "string", default: "0" },
                log: { type: "boolean", default: false },
                "allow-framing": { type: "boolean", default: false },
            },
            allowPositionals: true,
        });
    } catch (error) {
        usage(error.message);
    }
    const { values, positionals } = parsed;
    if (!/^\d+$/.test(values.port) || Number(values.port) > 65535)
        usage(`not a port: ${values.port}`);
    if (positionals.length === 0) usage("the site folder is missing");
    if (positionals.length > 1) usage(`one folder only, not also ${positionals[1]}`);
    return {
        dir: positionals[0],
        port: Number(values.port),
        log: values.log,
        allowFraming: values["allow-framing"],
    };
}

// The file that URL path PATHNAME names inside ROOT (a real path), or null
// when there is none that may be served.
async function fileFor(root, pathname) {
    let path;
    try {
        path = decodeURIComponent(pathname);
    } catch {
        return null;
    }
    if (path.includes("\0") || path.includes("\\")) return null;
    // A folder's address is its page, as any static host has it.
    if (path.endsWith("/")) path += "index.html";
    const wanted = resolve(root, `.${path}`);
    if (wanted !== root && !wanted.startsWith(root + sep)) return null;
    try {
        // The real path settles symbolic links: one that leads out of the
        // folder is refused like "..".
        const real = await realpath(wanted);
        if (!real.startsWith(root + sep)) return null;
        const info = await stat(real);
        if (info.isDirectory() && !path.endsWith("/")) return { folder: true };
        return info.isFile() ? { path: real, size: info.size } : null;
    } catch {
        return null;
    }
}

async function answer(root, request, response) {
    response.setHeader("Content-Security-Policy", policy);
    response.setHeader("X-Content-Type-Options", "nosniff");
    // The service worker keeps the copies that work offline; the browser's
    // own cache asks each time, so a rebuilt site shows at the next load.
    response.setHeader("Cache-Control", "no-cache");
    if (request.method !== "GET" && request.method !== "HEAD") {
        response.writeHead(405, {
            Allow: "GET, HEAD",
            "Content-Type": "text/plain; charset=utf-8",
        });
        response.end("method not allowed\n");
        return;
    }
    const address = new URL(request.url, "http://127.0.0.1");
    const file = await fileFor(root, address.pathname);
    if (file?.folder) {
        // A folder moved for good: the browser keeps the answer a year.
        response.writeHead(301, {
            Location: `${address.pathname}/${address.search}`,
            "Cache-Control": "max-age=31536000",
            "Content-Type": "text/plain; charset=utf-8",
        });
        response.end("moved\n");
        return;
    }
    if (file === null) {
        response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
        response.end("not found\n");
        return;
    }
    response.writeHead(200, {
        "Content-Type": types[extname(file.path).toLowerCase()] ?? "application/octet-stream",
        "Content-Length": file.size,
    });
    if (request.method === "HEAD") {
        response.end();
        return;
    }
    const stream = createReadStream(file.path);
    stream.on("error", () => response.destroy());
    stream.pipe(response);
}

const { dir, port, log, allowFraming } = parseArguments(process.argv.slice(2));
// A course page that frames the exercise is a host's choice, tried by the tests.
const policy = allowFraming
    ? contentSecurityPolicy
          .split("; ")
          .filter((directive) => !directive.startsWith("frame-ancestors "))
          .join("; ")
    : contentSecurityPolicy;
let root;
try {
    root = await realpath(dir);
    if (!(await stat(root)).isDirectory()) throw new Error("not a folder");
} catch (error) {
    usage(`cannot serve ${dir}: ${error.message}`);
}

const server = createServer((request, response) => {
    if (log)
        response.on("finish", () =>
            process.stdout.write(`${request.method} ${request.url} ${response.statusCode}\n`),
        );
    answer(root, request, response).catch((error) => {
        process.stderr.write(`serve-web: ${request.url}: ${error.message}\n`);
        if (!response.headersSent) response.writeHead(500);
        response.end();
    });
});
server.on("error", (error) => {
    process.stderr.write(`serve-web: ${error.message}\n`);
    process.exit(1);
});
server.listen(port, "127.0.0.1", () => {
    process.stdout.write(`http://127.0.0.1:${server.address().port}/\n`);
});
for (const signal of ["SIGINT", "SIGTERM"]) {
    process.on(signal, () => {
        server.close();
        server.closeAllConnections();
        process.exit(0);
    });
}
