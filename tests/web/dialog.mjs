// The error prompt in the page and the end of the program: what a user who
// types a text that is no number meets, each way out of the prompt and the
// exit code it ends with, a start without the layout record, the user's text
// shown as text (never run as markup), and ?debug-log's report in the console.
// Each part is a test of its own, so the parts run side by side.
//
//   node dialog.mjs BROWSER SITE_DIR SCREENSHOT_DIR SITE_WITHOUT_LAYOUT_DIR PART
import { runPart } from "./harness.mjs";
import { openPage, settle, promptShown } from "./page_steps.mjs";

const [siteWithoutLayout, part] = process.argv.slice(5);

async function promptFor(page, text) {
    await page.evaluate((value) => {
        document.querySelector(".rose-edit").value = value;
    }, text);
    await page.click(".rose-button");
    await promptShown(page);
    return page.evaluate(() => {
        const dialog = document.getElementById("rose-prompt");
        const buttons = [...dialog.querySelectorAll(".buttons button")];
        return {
            role: dialog.getAttribute("role"),
            title: document.getElementById("rose-prompt-title").textContent,
            text: document.getElementById("rose-prompt-text").textContent,
            buttons: buttons.map((button) => button.textContent),
            underlined: buttons.map((button) => button.querySelector("u")?.textContent || ""),
            focused: buttons.indexOf(document.activeElement),
            // Shown as the default: a border wider than a plain button's 1 px.
            emphasised: buttons.map(
                (button) => parseFloat(getComputedStyle(button).borderTopWidth) > 1,
            ),
            formInert: document.querySelector(".rose-form").inert,
            modal: dialog.matches(":modal"),
        };
    });
}

const ended = (page) =>
    page
        .waitForFunction(() => document.documentElement.dataset.roseExitCode !== undefined, {
            timeout: 10000,
        })
        .then(() =>
            page.evaluate(() => {
                // What the user sees: the ended note in place of the window.
                const seen = (id) => document.getElementById(id).getClientRects().length > 0;
                return {
                    code: document.documentElement.dataset.roseExitCode,
                    shown: seen("rose-ended") && !seen("rose-screen"),
                };
            }),
        );

async function promptPart(t, check) {
    // The prompt: its contract, and OK going on.
    const { page, errors } = await openPage(t);
    const seen = await promptFor(page, "abc");
    await check(
        seen.role === "alertdialog" && seen.modal && seen.formInert,
        `the prompt is modal over an inert form: ${JSON.stringify(seen)}`,
    );
    await check(seen.title === "rose-bed", `title ${JSON.stringify(seen.title)}`);
    await check(
        seen.text.replace(/\s+/g, " ") ===
            '"abc" is an invalid float. Press OK to ignore ' +
                "and risk data corruption. Press Cancel to kill the program.",
        `text ${JSON.stringify(seen.text)}`,
    );
    await check(
        JSON.stringify(seen.buttons) === '["OK","Cancel"]' && seen.underlined[0] === "O",
        `buttons ${JSON.stringify(seen.buttons)}, access keys ${JSON.stringify(seen.underlined)}`,
    );
    await check(
        seen.focused === 0 && seen.emphasised[0] && !seen.emphasised[1],
        `OK is the default: focus on ${seen.focused}, emphasis ${JSON.stringify(seen.emphasised)}`,
    );
    await page.keyboard.press("Enter");
    await settle(page);
    const after = await page.evaluate(() => ({
        open: document.getElementById("rose-prompt").open,
        state: document.documentElement.dataset.roseState,
        inert: document.querySelector(".rose-form").inert,
        focus: document.activeElement.className,
    }));
    await check(
        !after.open && after.state === "running" && !after.inert && after.focus === "rose-button",
        `OK goes on: ${JSON.stringify(after)}`,
    );
    // Keys that are no access key leave the prompt open, quotes and
    // backslashes too; the access key answers, and the window goes on computing.
    await promptFor(page, "x");
    for (const key of ['"', "\\", "'", "]", "x"]) await page.keyboard.press(key);
    await settle(page);
    const open = await page.evaluate(() => document.getElementById("rose-prompt").open);
    await check(
        open && errors.length === 0,
        `other keys leave the prompt open (${open}), with no error: ${JSON.stringify(errors)}`,
    );
    await page.keyboard.press("o");
    await settle(page);
    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "20";
    });
    await page.click(".rose-button");
    await settle(page);
    const result = await page.evaluate(
        () => document.querySelector("[data-name=Label4]").textContent,
    );
    await check(
        result === "Strana záhonu ma dĺžku5m.",
        `after the access key: ${JSON.stringify(result)}`,
    );
}

// Runs before the page's scripts: counts each call of a listener the page
// sets on the document for a mouse button's release.
const countDocumentReleases = () => {
    window.roseDocumentReleases = 0;
    const wrapped = new WeakMap();
    const add = EventTarget.prototype.addEventListener;
    const remove = EventTarget.prototype.removeEventListener;
    EventTarget.prototype.addEventListener = function (type, listener, options) {
        if (this !== document || type !== "mouseup" || typeof listener !== "function")
            return add.call(this, type, listener, options);
        const counted = function (event) {
            window.roseDocumentReleases++;
            return listener.call(this, event);
        };
        wrapped.set(listener, counted);
        return add.call(this, type, counted, options);
    };
    EventTarget.prototype.removeEventListener = function (type, listener, options) {
        return remove.call(this, type, wrapped.get(listener) || listener, options);
    };
};

// How many of the page's document listeners a release reaches; with PRESS,
// the release ends a press of the main button in the field, which the page
// follows wherever its release is.
const releaseReaches = (page, press = false) =>
    page.evaluate((press) => {
        if (press)
            document
                .querySelector(".rose-edit")
                .dispatchEvent(new MouseEvent("mousedown", { button: 0, bubbles: true }));
        const before = window.roseDocumentReleases;
        document.dispatchEvent(new MouseEvent("mouseup", { button: 0 }));
        return window.roseDocumentReleases - before;
    }, press);

async function endsPart(t, check) {
    // Each way that ends the program, and its exit code; the form goes with
    // what it set on the document.
    for (const [way, act] of [
        ["Escape", (page) => page.keyboard.press("Escape")],
        ["Cancel", (page) => page.click("#rose-prompt .buttons button:nth-child(2)")],
        ["the close box", (page) => page.click("#rose-prompt .close")],
    ]) {
        const { page } = await openPage(t, { init: countDocumentReleases });
        const listening = await releaseReaches(page, true);
        await promptFor(page, "abc");
        await act(page);
        const end = await ended(page);
        await check(
            end.code === "0" && end.shown,
            `${way}: exit code ${end.code}, ended page shown ${end.shown}`,
        );
        const after = {
            listening: await releaseReaches(page),
            forms: await page.evaluate(() => document.querySelectorAll(".rose-form").length),
        };
        await check(
            listening === 1 && after.listening === 0 && after.forms === 0,
            `${way}: the form and its document listener go (a release reached ${listening} ` +
                `listener while it ran, ${after.listening} after; ${after.forms} forms left)`,
        );
    }
}

async function markupPart(t, check) {
    // The user's words are text: markup in them is shown, never run or fetched.
    const { page, requests, dialogs } = await openPage(t);
    const markup = "<img src=x onerror=alert(1)>";
    const seen = await promptFor(page, markup);
    const elements = await page.evaluate(
        () => document.getElementById("rose-prompt-text").children.length,
    );
    await settle(page);
    await check(
        seen.text.replace(/\s+/g, " ").startsWith(`"${markup}" is an invalid float.`) &&
            elements === 0,
        `markup shown as text: ${JSON.stringify(seen.text.split("\n")[0])}, ${elements} elements`,
    );
    await check(dialogs.length === 0, `no script ran: ${dialogs.length} alerts`);
    await check(!requests.some((url) => /\/x$/.test(url)), "the image's address was never fetched");
}

async function arabicPart(t, check) {
    // Under Arabic the dialog's parts change sides and every text reads right
    // to left, the form's controls keeping their places.
    const { page } = await openPage(t, { language: "ar" });
    await promptFor(page, "abc");
    const seen = await page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect();
        const buttons = document.querySelectorAll("#rose-prompt .buttons button");
        const direction = (selector) =>
            getComputedStyle(document.querySelector(selector)).direction;
        return {
            iconRightOfText: box("#rose-prompt .icon").left >= box("#rose-prompt-text").right,
            okRightOfCancel:
                buttons[0].getBoundingClientRect().left > buttons[1].getBoundingClientRect().right,
            directions: [".rose-label", ".rose-edit", ".rose-button", "#rose-prompt-text"].map(
                direction,
            ),
            labelAlign: getComputedStyle(document.querySelector(".rose-label")).textAlign,
            buttonAlign: getComputedStyle(document.querySelector(".rose-button")).textAlign,
            fieldLeft: box(".rose-edit").left - box(".rose-form").left,
        };
    });
    await check(
        seen.iconRightOfText && seen.okRightOfCancel,
        `Arabic prompt mirrored: ${JSON.stringify(seen)}`,
    );
    await check(
        seen.directions.every((direction) => direction === "rtl") &&
            seen.labelAlign === "right" &&
            seen.buttonAlign === "center" &&
            seen.fieldLeft === 600,
        `Arabic controls: ${JSON.stringify(seen)}`,
    );
}

async function startupPart(t, check) {
    // A start without the layout record: the prompt, then 217 after OK.
    const { page } = await openPage(t, { dir: siteWithoutLayout, running: false });
    await promptShown(page);
    const text = await page.evaluate(() => document.getElementById("rose-prompt-text").textContent);
    await check(
        text.replace(/\s+/g, " ").startsWith("Form resource TForm1 not found. For resourceless"),
        `start-up: ${JSON.stringify(text)}`,
    );
    await page.keyboard.press("Enter");
    const end = await ended(page);
    await check(end.code === "217" && end.shown, `OK after a failed start: exit code ${end.code}`);
}

async function logPart(t, check) {
    // ?debug-log: each report reaches the console whole, as one entry.
    const { page, consoleLines } = await openPage(t, { query: "?debug-log" });
    await promptFor(page, "abc");
    await page.keyboard.press("Enter");
    await settle(page);
    const report = consoleLines.find((text) => text.includes('"abc" is an invalid float'));
    await check(
        report !== undefined &&
            report.startsWith("TApplication.HandleException") &&
            report.includes("Stack trace:"),
        `the report in the console: ${JSON.stringify(report)}`,
    );
}

async function languagePart(t, check) {
    // The program's English words are marked English on the Slovak page;
    // the page's own note at the end is Slovak, and its button starts again.
    const { page } = await openPage(t, { language: "sk" });
    await promptFor(page, "abc");
    const marks = await page.evaluate(() => {
        const language = (element) => element.closest("[lang]")?.lang ?? "";
        const parts = [
            document.getElementById("rose-prompt-title"),
            document.getElementById("rose-prompt-text"),
            ...document.querySelectorAll("#rose-prompt button"),
        ];
        return {
            page: document.documentElement.lang,
            window: language(document.querySelector(".rose-label")),
            prompt: parts.map(language),
        };
    });
    await check(
        marks.page === "sk" &&
            marks.window === "sk" &&
            marks.prompt.length === 5 &&
            marks.prompt.every((mark) => mark === "en"),
        `the dialog's title, text and buttons are marked English: ${JSON.stringify(marks)}`,
    );
    await page.keyboard.press("Escape");
    await ended(page);
    const note = await page.evaluate(() => {
        const section = document.getElementById("rose-ended");
        return {
            language: section.closest("[lang]").lang,
            english: [...section.querySelectorAll("[lang]")].length,
            text: section.innerText,
            button: section.querySelector("button")?.textContent ?? null,
        };
    });
    await check(
        note.language === "sk" &&
            note.english === 0 &&
            /Cvičenie sa skončilo/.test(note.text) &&
            note.button === "Začať znova",
        `the ended page is Slovak with a button to start again: ${JSON.stringify(note)}`,
    );
    await t.screenshot({ page }, "ended");
    await page.click("#rose-ended button");
    await page.waitForFunction(() => document.documentElement.dataset.roseState === "running", {
        timeout: 30000,
    });
    const again = await page.evaluate(() => ({
        forms: document.querySelectorAll(".rose-form").length,
        code: document.documentElement.dataset.roseExitCode ?? null,
    }));
    await check(
        again.forms === 1 && again.code === null,
        `the button starts the exercise again: ${JSON.stringify(again)}`,
    );
}

const parts = {
    prompt: [8, promptPart],
    ends: [6, endsPart],
    markup: [3, markupPart],
    arabic: [2, arabicPart],
    startup: [2, startupPart],
    log: [1, logPart],
    language: [3, languagePart],
};
await runPart(parts, part, 200);
