// What a screen reader gets from the page, read from the browser's own
// accessibility tree: the field named by the sentence it completes, the
// button, the result line as a polite live region that holds the answer, and
// the prompt as an alert dialog with its text, the window behind it hidden.
// Only Chromium lays its tree open to the test driver.
//
//   node accessibility.mjs chromium SITE_DIR [SCREENSHOT_DIR]
import { runTest } from "./harness.mjs";
import { openPage, settle, promptShown } from "./page_steps.mjs";

function nodes(tree) {
    const all = [];
    const walk = (node) => {
        all.push(node);
        for (const child of node.children || []) walk(child);
    };
    walk(tree);
    return all;
}

await runTest({ checks: 6 }, async (t) => {
    const check = (condition, name) => t.ok(condition, name);
    const { page } = await openPage(t);
    let all = nodes(await page.accessibility.snapshot());
    const field = all.find((node) => node.role === "textbox");
    await check(
        field && field.name === "Na oplotenie záhonu ruží sme potrebovali spolu … m.",
        `the field's name: ${JSON.stringify(field && field.name)}`,
    );
    const button = all.find((node) => node.role === "button");
    await check(
        button && button.name === "Výpočet" && button.focused,
        `the button: ${JSON.stringify(button)}`,
    );
    await check(
        all.some((node) => node.live === "polite"),
        "the result line is a polite live region",
    );

    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "20";
    });
    await page.click(".rose-button");
    await settle(page);
    const tree = await page.accessibility.snapshot();
    const live = nodes(tree).find((node) => node.live === "polite");
    const spoken = live
        ? nodes(live)
              .map((node) => node.name)
              .join("")
        : "";
    await check(
        spoken === "Strana záhonu ma dĺžku5m.",
        `the live region holds ${JSON.stringify(spoken)}`,
    );

    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "abc";
    });
    await page.click(".rose-button");
    await promptShown(page);
    all = nodes(await page.accessibility.snapshot());
    const dialog = all.find((node) => node.role === "alertdialog");
    await check(
        dialog &&
            dialog.name === "rose-bed" &&
            dialog.modal &&
            (dialog.description || "").startsWith('"abc" is an invalid float.'),
        `the prompt: ${JSON.stringify(dialog && { ...dialog, children: undefined })}`,
    );
    const buttons = all.filter((node) => node.role === "button").map((node) => node.name);
    await check(
        JSON.stringify(buttons.filter((name) => name !== "Close")) === '["OK","Cancel"]',
        `while the prompt is open only its buttons are there: ${JSON.stringify(buttons)}`,
    );
});
