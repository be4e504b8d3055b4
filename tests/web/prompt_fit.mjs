// The error prompt on screens from a phone's to a laptop's: its text keeps
// whole words to a line (at least 15 characters on each), a long text keeps
// the quotation mark that closes the user's words, and OK and Cancel stay
// on the screen. The page is shown at each size, the text "abc" computed.
import { mkdir } from "node:fs/promises";
import { join } from "node:path";

import { runTest } from "./harness.mjs";
import { promptShown, settle } from "./page_steps.mjs";

const screens = [
    { width: 320, height: 568 },
    { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 412, height: 915 },
    { width: 640, height: 480 },
    { width: 1366, height: 768 },
];

// The prompt for TEXT: its lines and where its buttons are, against the viewport.
async function promptFor(page, text) {
    await page.evaluate((value) => {
        document.querySelector(".rose-edit").value = value;
        document.querySelector(".rose-button").click();
    }, text);
    await promptShown(page);
    return page.evaluate(() => {
        const viewport = {
            width: Math.min(window.innerWidth, document.documentElement.clientWidth),
            height: Math.min(window.innerHeight, document.documentElement.clientHeight),
        };
        const buttons = [...document.querySelectorAll("#rose-prompt .buttons button")].map(
            (button) => {
                const box = button.getBoundingClientRect();
                return {
                    text: button.textContent,
                    left: box.left,
                    top: box.top,
                    right: box.right,
                    bottom: box.bottom,
                };
            },
        );
        return {
            viewport,
            lines: document.getElementById("rose-prompt-text").textContent.split("\n"),
            buttons,
        };
    });
}

const onScreen = (seen) =>
    seen.buttons.length === 2 &&
    seen.buttons.every(
        (box) =>
            box.left >= 0 &&
            box.top >= 0 &&
            box.right <= seen.viewport.width &&
            box.bottom <= seen.viewport.height,
    );

// What the screen shows (the harness's screenshot would lay the page out
// beyond the viewport, which a phone's page does not).
async function screenshot(t, view, name) {
    if (!t.screenshotDir) return;
    await mkdir(t.screenshotDir, { recursive: true });
    await view.page.screenshot({
        path: join(t.screenshotDir, `${name}.png`),
        captureBeyondViewport: false,
    });
}

const closePrompt = async (page) => {
    await page.keyboard.press("Enter");
    await settle(page);
};

await runTest({ checks: 2 * screens.length + 2 }, async (t) => {
    const session = await t.launch();
    const view = await session.open(t.server.url);
    const { page } = view;
    for (const screen of screens) {
        const name = `${screen.width}x${screen.height}`;
        await page.setViewport(screen);
        await page.reload({ waitUntil: "load" });
        await t.waitForRunning(view);
        const seen = await promptFor(page, "abc");
        await screenshot(t, view, `abc-${name}`);
        const short = seen.lines.filter((line) => line !== "" && line.length < 15);
        await t.ok(
            seen.lines.length >= 4 && short.length === 0,
            `${name}: every line of the prompt holds at least 15 characters`,
            seen.lines,
        );
        await t.ok(onScreen(seen), `${name}: OK and Cancel are on the screen`, seen);
        if (screen.width === 360) {
            // A text far longer than the screen: its end from the closing quotation mark on.
            await closePrompt(page);
            const long = await promptFor(page, "abc ".repeat(400).trim());
            await screenshot(t, view, `long-${name}`);
            const text = long.lines.join(" ");
            await t.ok(
                text.includes("…") &&
                    /abc" is an invalid float\. {2}Press OK to ignore and risk data corruption\. Press Cancel to kill the program\.$/.test(
                        text,
                    ) &&
                    long.lines.every((line) => line === "" || line.length >= 15),
                `${name}: a long text keeps its closing quotation mark and the sentences`,
                long.lines,
            );
            await t.ok(
                onScreen(long),
                `${name}: with a long text, OK and Cancel are on the screen`,
                long,
            );
        }
        await closePrompt(page);
    }
});
