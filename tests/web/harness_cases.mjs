// Tests of the harness's own contract, run by harness_test.mjs: each case is
// a part, run as the browser tests run theirs, that passes or fails in one
// way. None starts a browser.
//
//   node harness_cases.mjs chromium SITE_DIR SCREENSHOT_DIR CASE
import { runPart } from "./harness.mjs";

const [, , , part] = process.argv.slice(2);

// The site's address, for the caller to see that the server has gone.
const announce = (t) => console.log(`# serving ${t.server.url}`);

const cases = {
    passes: [
        2,
        async (t, check) => {
            announce(t);
            t.defer(() => console.log("# cleaned up"));
            await check(true, "the first check");
            await check(true, "the second check");
        },
    ],
    short: [
        3,
        async (t, check) => {
            await check(true, "the first check");
            await check(true, "the second check");
        },
    ],
    failing: [
        2,
        async (t, check) => {
            await check(false, "the answer is 42");
            await check(true, "the check after it");
        },
    ],
    throws: [
        1,
        async () => {
            throw new Error("the page never came");
        },
    ],
    rejects: [
        1,
        async (t, check) => {
            Promise.reject(new Error("a stray rejection"));
            await new Promise((done) => setTimeout(done, 200));
            await check(true, "the only check");
        },
    ],
    exits: [
        1,
        async (t, check) => {
            announce(t);
            await check(true, "the only check");
            process.exit(0);
        },
    ],
    hangs: [
        1,
        async (t) => {
            announce(t);
            t.defer(() => console.log("# cleaned up"));
            await new Promise(() => {});
        },
    ],
};
await runPart(cases, part, part === "hangs" ? 10 : 60);
