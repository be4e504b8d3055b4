// Writes the one-file page: the site's page with everything it loads inside
// it (its style and font, its script, the program and its wasm, the
// photograph, the icons), for a browser that opens the page from a file and
// refuses it the files beside it (Chromium). Run by the site's build:
//
//   node app/web/one_file.mjs SITE_DIR OUTPUT.html
//
// Each part of index.html it replaces must be there exactly once, or it stops.
import { createHash } from "node:crypto";
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    process.stderr.write("usage: node app/web/one_file.mjs SITE_DIR OUTPUT.html\n");
    process.exit(2);
}

const read = (file) => readFile(join(site, file));
const dataUrl = async (file, type) =>
    `data:${type};base64,${(await read(file)).toString("base64")}`;
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

let page = (await read("index.html")).toString("utf8");
function replace(part, by) {
    const at = page.indexOf(part);
    if (at < 0 || page.indexOf(part, at + 1) >= 0)
        throw new Error(`index.html has ${at < 0 ? "no" : "more than one"} ${part}`);
    page = page.slice(0, at) + by + page.slice(at + part.length);
}
const attribute = (text) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");

// The font inside the style sheet.
const font = "fonts/dejavu-sans.woff2";
let style = (await read("page.css")).toString("utf8");
const fontUrl = `url("${font}")`;
if (!style.includes(fontUrl)) throw new Error(`page.css names no ${fontUrl}`);
style = style.replace(fontUrl, `url("${await dataUrl(font, "font/woff2")}")`);
// The script, with where it finds the program, its wasm and the photograph.
const script = (await read("page.js")).toString("utf8");
const names = {
    program: await dataUrl("rose-bed.js", "text/javascript"),
    wasm: await dataUrl("rose-bed.wasm", "application/wasm"),
    photograph: await dataUrl("roses.jpg", "image/jpeg"),
};

replace('<link rel="manifest" href="manifest.webmanifest">\n', "");
for (const size of [16, 32]) {
    const icon = `icons/icon-${size}.png`;
    replace(`href="${icon}"`, `href="${await dataUrl(icon, "image/png")}"`);
}
replace('<link rel="apple-touch-icon" href="icons/icon-128.png">\n', "");
replace(`<link rel="preload" href="${font}" as="font" type="font/woff2" crossorigin>\n`, "");
replace('<link rel="modulepreload" href="rose-bed.js">\n', "");
replace('<link rel="stylesheet" href="page.css">', `<style>${style}</style>`);
replace('<script src="page.js" defer></script>\n', "");
const data = Object.entries(names)
    .map(([name, url]) => ` data-${name}="${attribute(url)}"`)
    .join("");
replace("</body>", `<script${data}>${script}</script>\n</body>`);
// Its own policy: its inline style and script by their hashes, the rest data.
const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} data: 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    "img-src data: blob:",
    "font-src data:",
    "connect-src data:",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
page = page.replace(
    /<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
    `<meta http-equiv="Content-Security-Policy" content="${policy}">`,
);
if (!page.includes(policy)) throw new Error("index.html has no content security policy");
await writeFile(output, page);
