// Focus and touch: each focused control's ring stands out at least 3:1
// against what surrounds it (the window's magenta, the field's white, the
// dialog's grey, the buttons' faces), read from the styles the browser
// computed; the field asks a touch keyboard for a decimal number; on a touch
// screen a finger's target around the field, 44 px at least, focuses it,
// and with a mouse the window looks as it did.
import { runTest } from "./harness.mjs";
import { promptShown, settle } from "./page_steps.mjs";

// Runs in the page: the focused element's ring and the colours around it.
const focusRing = () => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const behind = (node) => {
        for (let at = node; at; at = at.parentElement) {
            const colour = getComputedStyle(at).backgroundColor;
            if (!/^rgba\(.*, 0\)$/.test(colour) && colour !== "transparent") return colour;
        }
        return "rgb(255, 255, 255)";
    };
    return {
        element: element.className || element.tagName,
        style: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        ring: style.outlineColor,
        around: [behind(element.parentElement), behind(element), style.borderTopColor],
    };
};

function luminance(colour) {
    const [r, g, b] = colour
        .match(/[\d.]+/g)
        .slice(0, 3)
        .map((c) => {
            const s = Number(c) / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// A solid ring 2 px wide or more, 3:1 against each colour around it.
const standsOut = (seen) =>
    seen.style === "solid" &&
    seen.width >= 2 &&
    seen.around.every((colour) => contrast(seen.ring, colour) >= 3);

const detail = (seen) => ({
    ...seen,
    contrasts: seen.around.map((colour) => contrast(seen.ring, colour).toFixed(2)),
});

await runTest({ checks: 7 }, async (t) => {
    // With a mouse.
    const desk = await t.launch();
    const view = await desk.open(t.server.url);
    const { page } = view;
    await page.setViewport({ width: 1024, height: 768 });
    await t.waitForRunning(view);
    await page.keyboard.press("Tab");
    await settle(page);
    const field = await page.evaluate(focusRing);
    await t.ok(
        field.element === "rose-edit" && standsOut(field),
        "the field's focus ring stands out on magenta and white",
        detail(field),
    );
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    await settle(page);
    const button = await page.evaluate(focusRing);
    await t.ok(
        button.element === "rose-button" && standsOut(button),
        "the button's focus ring stands out on magenta and its face",
        detail(button),
    );
    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "abc";
    });
    await page.keyboard.press("Enter");
    await promptShown(page);
    const ok = await page.evaluate(focusRing);
    await t.ok(
        ok.element === "BUTTON" && standsOut(ok),
        "the dialog's focused button stands out on its grey",
        detail(ok),
    );
    await page.keyboard.press("Enter");
    await settle(page);
    const look = await page.evaluate(() => {
        const edit = document.querySelector(".rose-edit");
        const box = edit.getBoundingClientRect();
        return {
            inputMode: edit.inputMode,
            target: getComputedStyle(document.querySelector(".rose-touch-target")).display,
            width: box.width,
        };
    });
    await t.ok(look.inputMode === "decimal", "the field asks for a decimal keyboard", look);
    await t.ok(
        look.target === "none" && look.width === 80,
        "with a mouse the field is as designed, with no target around it",
        look,
    );

    // On a touch screen (Firefox is told its pointer is coarse).
    const touch = await t.launch({ firefoxPrefs: { "ui.primaryPointerCapabilities": 1 } });
    const phone = await touch.open(t.server.url);
    await phone.page.setViewport({ width: 800, height: 740, isMobile: true, hasTouch: true });
    await phone.page.reload({ waitUntil: "load" });
    await t.waitForRunning(phone);
    const boxes = await phone.page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
        return { field: box(".rose-edit"), target: box(".rose-touch-target") };
    });
    const { field: f, target: g } = boxes;
    await t.ok(
        g.width >= 44 &&
            g.height >= 44 &&
            g.left <= f.left &&
            g.top <= f.top &&
            g.right >= f.right &&
            g.bottom >= f.bottom,
        "on a touch screen a target of 44 × 44 px or more lies around the field",
        boxes,
    );
    // A tap beside the field, above it, within the target.
    await phone.page.touchscreen.tap(f.left + f.width / 2, Math.max(g.top + 4, f.top - 16));
    await settle(phone.page);
    const focused = await phone.page.evaluate(() => document.activeElement.className);
    await t.ok(focused === "rose-edit", "a tap just above the field focuses it", focused);
});
