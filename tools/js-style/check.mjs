// Lints every JavaScript file git tracks (tools/js-style/eslint-config.mjs)
// and checks that prettier leaves it as it is (.prettierrc.json); with
// --write, formats them instead of checking the format. Exits 1 on any
// problem, naming each file and rule.
//
//   node tools/js-style/check.mjs MODULES_DIR [--write]
//
// MODULES_DIR holds the node_modules that tools/check-javascript.sh installs
// from tools/js-style/package-lock.json.
import { execFileSync } from "node:child_process";
import { readFile, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { eslintConfig } from "./eslint-config.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const { values, positionals } = parseArgs({
    options: { write: { type: "boolean", default: false } },
    allowPositionals: true,
});
if (positionals.length !== 1) {
    console.error("usage: node tools/js-style/check.mjs MODULES_DIR [--write]");
    process.exit(2);
}
const load = createRequire(join(resolve(positionals[0]), "package.json"));
const { ESLint } = load("eslint");
const js = load("@eslint/js");
const globals = load("globals");
const prettier = load("prettier");

const files = execFileSync("git", ["ls-files", "-z", "--", "*.js", "*.mjs", "*.cjs"], {
    cwd: root,
    encoding: "utf8",
})
    .split("\0")
    .filter(Boolean);
if (files.length === 0) {
    console.error("no JavaScript files found");
    process.exit(1);
}

let problems = 0;

// The format first: lint positions refer to the formatted text.
const unformatted = [];
for (const file of files) {
    const path = join(root, file);
    const text = await readFile(path, "utf8");
    const options = { ...(await prettier.resolveConfig(path)), filepath: path };
    try {
        if (values.write) {
            const formatted = await prettier.format(text, options);
            if (formatted !== text) await writeFile(path, formatted);
        } else if (!(await prettier.check(text, options))) {
            unformatted.push(file);
        }
    } catch (error) {
        // Not JavaScript prettier can read: the linter says where, below.
        ++problems;
        console.error(`${file}: prettier cannot read it: ${error.message.split("\n")[0]}`);
    }
}
if (unformatted.length) {
    problems += unformatted.length;
    console.error(
        `not formatted as prettier would (tools/check-javascript.sh --write formats them):\n  ${unformatted.join("\n  ")}`,
    );
}

const eslint = new ESLint({
    cwd: root,
    overrideConfigFile: true,
    overrideConfig: eslintConfig({ js, globals }),
});
const results = await eslint.lintFiles(files);
const lintProblems = results.reduce(
    (sum, result) => sum + result.errorCount + result.warningCount,
    0,
);
if (lintProblems) {
    problems += lintProblems;
    const formatter = await eslint.loadFormatter("stylish");
    console.error(await formatter.format(results));
}

if (problems) process.exit(1);
console.log(`eslint and prettier: ${files.length} files clean`);
