// The tables that every program answers alike (written once, in
// tests/support/, and dumped by web_rows), run against the real page in a
// real browser: each key row from where its focus starts, each paste row by
// both paste keys (and by a drop where the rule changes it, at the text's end),
// each caret step, each bidirectional control in the dialog's text, a paste
// of sentences between runs of blank characters, and every side length under
// a decimal point and, with the browser's language Slovak, a comma. Each table is a test of its own, so the tables run side by side.
//
//   node tables.mjs BROWSER SITE_DIR SCREENSHOT_DIR ROWS_JSON keys|pastes|drops|carets|bidi|blanks|captions
import fs from "node:fs";
import { runPart } from "./harness.mjs";
import { openPage, putOnClipboard, settle, promptShown } from "./page_steps.mjs";

const [browserName, , , rowsFile, table] = process.argv.slice(2);
const rows = JSON.parse(fs.readFileSync(rowsFile, "utf8"));

const keyNames = {
    Tab: "Tab",
    Left: "ArrowLeft",
    Right: "ArrowRight",
    Up: "ArrowUp",
    Down: "ArrowDown",
    Enter: "Enter",
    KeypadEnter: "NumpadEnter",
    Space: "Space",
    Escape: "Escape",
};
if (browserName === "firefox") {
    // WebDriver's own keys: Return is the main Enter key, Enter the keypad's.
    keyNames.Enter = "\uE006";
    keyNames.KeypadEnter = "\uE007";
    keyNames.Space = " ";
}
const selectorOf = { Button: ".rose-button", Field: ".rose-edit" };

async function press(page, key, modifiers) {
    for (const modifier of modifiers) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
    await settle(page);
}

// Counts the prompts the page opens, each answered OK as soon as it shows.
const countPrompts = () => {
    window.promptsSeen = 0;
    const dialog = document.getElementById("rose-prompt");
    new MutationObserver(() => {
        if (!dialog.open || dialog.style.visibility === "hidden") return;
        window.promptsSeen++;
        dialog.querySelector(".buttons button").click();
    }).observe(dialog, { attributes: true, attributeFilter: ["open", "style"] });
};

async function keyRows(t, check) {
    const { page } = await openPage(t);
    await page.evaluate(countPrompts);
    for (const row of rows.keys) {
        // A text that is no number: each run of the button shows the prompt.
        await page.evaluate((from) => {
            document.querySelector(".rose-edit").value = "abc";
            window.promptsSeen = 0;
            document.querySelector(from).focus();
        }, selectorOf[row.from]);
        await settle(page);
        const modifiers = [];
        if (row.shift) modifiers.push("Shift");
        if (row.control) modifiers.push("Control");
        if (row.alt) modifiers.push("Alt");
        await press(page, keyNames[row.key], modifiers);
        const seen = await page.evaluate(() => ({
            focus: document.activeElement.className.split(" ")[0],
            clicks: window.promptsSeen,
            // Shown as the default: a border wider than a plain button's 1 px.
            emphasis:
                parseFloat(
                    getComputedStyle(document.querySelector(".rose-button")).borderTopWidth,
                ) > 1,
            state: document.documentElement.dataset.roseState,
        }));
        const to = selectorOf[row.to].slice(1);
        await check(
            seen.focus === to &&
                seen.clicks === row.clicks &&
                seen.emphasis === (row.to === "Button") &&
                seen.state === "running",
            `key ${row.name}: focus ${seen.focus} (want ${to}), ${seen.clicks} clicks ` +
                `(want ${row.clicks}), emphasis ${seen.emphasis}, ${seen.state}`,
        );
    }
}

// What the page received in each paste, before the field's own listener.
const recordPastes = () => {
    document.addEventListener(
        "paste",
        (event) => {
            window.received = event.clipboardData.getData("text/plain");
        },
        true,
    );
};

async function pasteRows(t, check) {
    const { page } = await openPage(t);
    await page.evaluate(recordPastes);
    for (const [name, keys] of [
        ["Ctrl+V", ["Control", "KeyV"]],
        ["Shift+Insert", ["Shift", "Insert"]],
    ]) {
        for (const row of rows.pastes) {
            await page.evaluate(() => document.querySelector(".rose-edit").focus());
            await putOnClipboard(page, row.pasted);
            await page.evaluate(
                (row) => {
                    const field = document.querySelector(".rose-edit");
                    field.value = row.before;
                    if (row.overAll) field.select();
                    else field.setSelectionRange(row.before.length, row.before.length);
                    window.received = undefined;
                },
                { before: row.before, overAll: row.overAll },
            );
            await press(page, keys[1], [keys[0]]);
            const seen = await page.evaluate(() => ({
                value: document.querySelector(".rose-edit").value,
                received: window.received,
            }));
            if (seen.received !== row.pasted && seen.received === row.pasted.replace(/\0/g, "")) {
                // Firefox's clipboard takes no NUL: the page never sees one.
                await check(
                    browserName === "firefox",
                    `paste ${name} ${row.name}: the clipboard dropped the NUL`,
                );
                await check(
                    seen.value === seen.received,
                    `paste ${name} ${row.name}: the field holds what ` +
                        `arrived: ${JSON.stringify(seen.value)}`,
                );
                continue;
            }
            await check(
                seen.received === row.pasted,
                `paste ${name} ${row.name}: the clipboard held ` +
                    `${seen.received === undefined ? "nothing" : seen.received.length + " units"}`,
            );
            await check(
                seen.value === row.after,
                `paste ${name} ${row.name}: field ` +
                    `${JSON.stringify(seen.value.slice(0, 40))} (${seen.value.length} units), want ` +
                    `${JSON.stringify(row.after.slice(0, 40))} (${row.after.length} units)`,
            );
        }
    }
}

// A drop goes through the same rule: each row the rule changes (cuts at a
// NUL, turns breaks into spaces, refuses whole), dropped at the field's end,
// with the caret elsewhere: what goes in goes where it is dropped.
// A drop the rule takes as it is would be the browser's own to insert, which
// a drop made by a script never is: those rows are the paste keys' above.
const changedByTheRule = (row) => !row.overAll && row.after !== row.before + row.pasted;

async function dropRows(t, check) {
    const { page } = await openPage(t);
    for (const row of rows.pastes.filter(changedByTheRule)) {
        await page.evaluate(
            (row) => {
                const field = document.querySelector(".rose-edit");
                field.focus();
                field.value = row.before;
                field.setSelectionRange(0, 0);
                // The end of the text shows at the field's right edge.
                field.scrollLeft = field.scrollWidth;
                const box = field.getBoundingClientRect();
                const style = getComputedStyle(field);
                const data = new DataTransfer();
                data.setData("text/plain", row.pasted);
                field.dispatchEvent(
                    new DragEvent("drop", {
                        dataTransfer: data,
                        bubbles: true,
                        cancelable: true,
                        clientY: box.top + box.height / 2,
                        clientX:
                            box.right -
                            parseFloat(style.borderRightWidth) -
                            parseFloat(style.paddingRight) -
                            1,
                    }),
                );
            },
            { before: row.before, pasted: row.pasted },
        );
        await settle(page);
        const value = await page.evaluate(() => document.querySelector(".rose-edit").value);
        await check(
            value === row.after,
            `drop ${row.name}: field ${JSON.stringify(value.slice(0, 40))} ` +
                `(${value.length} units), want ${row.after.length} units`,
        );
    }
}

// Each caret step from its selection, by Down or Up with or without Shift:
// the keys whose steps the program makes (Left and Right are the browser's).
async function caretRows(t, check) {
    const { page } = await openPage(t);
    for (const row of rows.carets) {
        await page.evaluate((row) => {
            const field = document.querySelector(".rose-edit");
            field.focus();
            field.value = String.fromCharCode(...row.units);
            if (row.caret < row.anchor) field.setSelectionRange(row.caret, row.anchor, "backward");
            else field.setSelectionRange(row.anchor, row.caret, "forward");
        }, row);
        await settle(page);
        await press(page, row.forward ? "ArrowDown" : "ArrowUp", row.extend ? ["Shift"] : []);
        const seen = await page.evaluate(() => {
            const field = document.querySelector(".rose-edit");
            const backward = field.selectionDirection === "backward";
            return [
                backward ? field.selectionEnd : field.selectionStart,
                backward ? field.selectionStart : field.selectionEnd,
            ];
        });
        check(
            seen[0] === row.anchorAfter && seen[1] === row.caretAfter,
            `caret ${row.name}: anchor ${seen[0]}, caret ${seen[1]}, want ${row.anchorAfter}, ${row.caretAfter}`,
        );
    }
}

async function bidiRows(t, check) {
    const { page } = await openPage(t);
    for (const row of rows.bidi) {
        await page.evaluate((text) => {
            document.querySelector(".rose-edit").value = text;
        }, row.text + "12");
        await page.click(".rose-button");
        await promptShown(page);
        const shown = await page.evaluate(
            () => document.getElementById("rose-prompt-text").textContent,
        );
        const kept = rows.bidi
            .filter((other) => shown.includes(other.text))
            .map((other) => other.name);
        await check(
            kept.length === 0 && shown.startsWith('"12" is an invalid float.'),
            `bidi ${row.name}: ${JSON.stringify(shown.split("\n")[0])}, controls shown: ${kept.join(",")}`,
        );
        await page.keyboard.press("Enter");
        await settle(page);
    }
}

// Sentences between runs of blanks, pasted by Ctrl+V: the dialog shows each
// blank as its escape, so no line of it is the clipboard's own.
async function blankRows(t, check) {
    const { page } = await openPage(t);
    await page.evaluate(() => {
        const field = document.querySelector(".rose-edit");
        field.focus();
        field.select();
    });
    await putOnClipboard(page, rows.blanks.text);
    await press(page, "KeyV", ["Control"]);
    await page.click(".rose-button");
    await promptShown(page);
    const shown = await page.evaluate(
        () => document.getElementById("rose-prompt-text").textContent,
    );
    const kept = rows.blanks.characters
        .filter((blank) => shown.includes(blank.text))
        .map((blank) => blank.name);
    await check(
        kept.length === 0 && shown.startsWith('"12\\u2800\\u2800'),
        `blanks: ${JSON.stringify(shown.split("\n")[0])}, blanks shown: ${kept.join(",")}`,
    );
    await page.keyboard.press("Enter");
    await settle(page);
}

async function captionRows(t, check, language) {
    const { page } = await openPage(t, { language });
    for (const row of rows.captions) {
        const field = language === "sk" ? row.fieldComma : row.field;
        const want = language === "sk" ? row.captionComma : row.caption;
        await page.evaluate((text) => {
            document.querySelector(".rose-edit").value = text;
        }, field);
        await page.click(".rose-button");
        await settle(page);
        const shown = await page.evaluate(
            () => document.querySelector("[data-name=Label4]").textContent,
        );
        await check(
            shown === want,
            `caption ${language} ${field}: ${JSON.stringify(shown)}, want ${JSON.stringify(want)}`,
        );
    }
}

const tables = {
    keys: [rows.keys.length, keyRows],
    pastes: [2 * 2 * rows.pastes.length, pasteRows],
    drops: [rows.pastes.filter(changedByTheRule).length, dropRows],
    carets: [rows.carets.length, caretRows],
    bidi: [rows.bidi.length, bidiRows],
    blanks: [1, blankRows],
    captions: [
        2 * rows.captions.length,
        async (t, check) => {
            await captionRows(t, check, "en-US");
            await captionRows(t, check, "sk");
        },
    ],
};
await runPart(tables, table, 600);
