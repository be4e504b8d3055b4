// The browser tests' harness keeps its promises: a test passes only when
// every planned check ran and passed, and fails, naming what failed, on a
// failed check, a missing one, a thrown error, a stray rejection, an early
// exit or its time running out; its server is gone when it ends, and what
// it deferred has run. The cases are parts of harness_cases.mjs.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const script = join(dirname(fileURLToPath(import.meta.url)), "harness_cases.mjs");
let site;

before(async () => {
    site = await mkdtemp(join(tmpdir(), "rose-harness-"));
});

after(async () => {
    await rm(site, { recursive: true, force: true });
});

function run(part) {
    const result = spawnSync(process.execPath, [script, "chromium", site, "", part], {
        encoding: "utf8",
        timeout: 60000,
    });
    return { status: result.status, output: result.stdout + result.stderr };
}

// Whether anything still answers at the address the case announced.
async function stillServing(output) {
    const url = /^# serving (\S+)$/m.exec(output)?.[1];
    assert.ok(url, `the case announced its server: ${output}`);
    return fetch(url).then(
        () => true,
        () => false,
    );
}

test("a test whose planned checks all pass passes, and cleans up", async () => {
    const { status, output } = run("passes");
    assert.equal(status, 0, output);
    assert.match(output, /^# cleaned up$/m);
    assert.equal(await stillServing(output), false, "the server has gone");
});

test("each way of failing fails the test and says why", async () => {
    const cases = {
        short: /planned 3 checks but made 2/,
        failing: /not ok 1 - the answer is 42[^]*ok 2 - the check after it/,
        throws: /the page never came/,
        rejects: /a stray rejection/,
        exits: /ended before the test was done/,
        hangs: /timed out after 10000ms/,
    };
    for (const [part, reason] of Object.entries(cases)) {
        const { status, output } = run(part);
        assert.equal(status, 1, `${part}: ${output}`);
        assert.match(output, reason, `${part}: ${output}`);
        // Ended early or out of time, the test still ends its server and cleans up.
        if (part === "exits" || part === "hangs")
            assert.equal(await stillServing(output), false, `${part}: the server has gone`);
        if (part === "hangs") assert.match(output, /^# cleaned up$/m, output);
    }
});

test("an unknown part is a usage error", () => {
    const { status, output } = run("nothing");
    assert.equal(status, 2, output);
    assert.match(output, /no part "nothing"; the parts are passes, short/);
});
