// Each press of "Výpočet" is read out once by a screen reader, the same
// result again too, and the line on screen stays as it was. A live region is
// read out when something comes into it, so what the page records of the
// region's changes is what a screen reader hears: one change per press that
// brings in the result, never the region emptied on the way.
//
//   node announcements.mjs BROWSER SITE_DIR [SCREENSHOT_DIR]
import { runTest } from "./harness.mjs";
import { openPage, settle } from "./page_steps.mjs";

// The field's text before each press and the result line after it: a new
// result, then the same again, twice.
const presses = [
    ["20", "Strana záhonu ma dĺžku5m."],
    ["20", "Strana záhonu ma dĺžku5m."],
    ["36", "Strana záhonu ma dĺžku9m."],
    ["36", "Strana záhonu ma dĺžku9m."],
    ["36", "Strana záhonu ma dĺžku9m."],
];

await runTest({ checks: presses.length + 1 }, async (t) => {
    const { page } = await openPage(t);
    const watched = await page.evaluate(() => {
        const region = document.querySelector('[aria-live="polite"]');
        if (!region) return false;
        window.roseChanges = [];
        new MutationObserver((records) => {
            for (const record of records) {
                window.roseChanges.push({
                    added: [...record.addedNodes].map((node) => node.textContent),
                    removed: [...record.removedNodes].map((node) => node.textContent),
                    text: region.textContent,
                    shown: region.getBoundingClientRect().width,
                });
            }
        }).observe(region, { childList: true, subtree: true, characterData: true });
        return true;
    });
    await t.ok(watched, "the page has a polite live region");

    for (const [input, result] of presses) {
        await page.evaluate((text) => {
            window.roseChanges = [];
            document.querySelector(".rose-edit").value = text;
        }, input);
        await page.click(".rose-button");
        // Until the press is answered; a silent one leaves nothing to wait for.
        await page
            .waitForFunction(() => window.roseChanges.length > 0, { timeout: 5000 })
            .catch(() => {});
        await settle(page);
        const changes = await page.evaluate(() => window.roseChanges);
        const shown = await page.evaluate(
            () => document.querySelector('[aria-live="polite"]').textContent,
        );
        await t.ok(
            shown === result &&
                changes.length === 1 &&
                changes[0].added.join("") === result &&
                changes[0].text === result &&
                changes[0].shown > 1,
            `pressed with ${input}: read out once, the line showing ${JSON.stringify(result)}`,
            { shown, changes },
        );
    }
});
