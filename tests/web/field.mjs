// The field as a user meets it: as high as the font it shows asks, its text
// selected whole when the focus comes by Tab or by a click (on the click's
// release, so a drag can still select part), a click in the focused field placing the caret, Enter's release
// selecting the text again for the next number, Up and Down moving the caret
// as Left and Right do, a paste refused whole shown plainly, and a drop
// going in where it is dropped.
//
//   node field.mjs BROWSER SITE_DIR [SCREENSHOT_DIR]
import { runTest } from "./harness.mjs";
import { openPage, putOnClipboard, settle } from "./page_steps.mjs";

const selection = (page) =>
    page.evaluate(() => {
        const field = document.querySelector(".rose-edit");
        return [field.selectionStart, field.selectionEnd];
    });

await runTest({ checks: 9 }, async (t) => {
    const { page } = await openPage(t);
    // The field draws in the font it was measured in: as high as a line of
    // the font it shows plus its 8 px of border and padding, the face one the
    // page ships.
    const font = await page.evaluate(() => {
        const field = document.querySelector(".rose-edit");
        const style = getComputedStyle(field);
        const context = document.createElement("canvas").getContext("2d");
        context.font = style.fontSize + " " + style.fontFamily;
        const line = context.measureText("Fj");
        const family = style.fontFamily.replace(/"/g, "");
        return {
            font: context.font,
            height: field.getBoundingClientRect().height,
            line: Math.ceil(line.fontBoundingBoxAscent) + Math.ceil(line.fontBoundingBoxDescent),
            shipped: [...document.fonts].some(
                (face) => face.family.replace(/"/g, "") === family && face.status === "loaded",
            ),
        };
    });
    await t.ok(
        font.height === font.line + 8 && font.shipped,
        "the field is as high as its font asks",
        font,
    );
    await page.evaluate(() => {
        document.querySelector(".rose-edit").value = "12.5";
    });
    // The button has the focus first; Tab brings it to the field.
    await page.keyboard.press("Tab");
    await settle(page);
    await t.equal(await selection(page), [0, 4], "Tab into the field selects its text");

    // Up and Down move the caret one character, Shift extending the selection.
    await page.keyboard.press("ArrowUp");
    await settle(page);
    await t.equal(await selection(page), [0, 0], "Up collapses the selection to its start");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.up("Shift");
    await settle(page);
    await t.equal(await selection(page), [1, 2], "Down moves the caret, Shift+Down extends");

    // A click into the field from the button: the whole text once released.
    await page.keyboard.press("Tab");
    await settle(page);
    const box = await (await page.$(".rose-edit")).boundingBox();
    await page.mouse.move(box.x + 6, box.y + box.height / 2);
    await page.mouse.down();
    await settle(page);
    const pressed = await selection(page);
    await page.mouse.up();
    await settle(page);
    await t.ok(
        pressed[0] === pressed[1] && JSON.stringify(await selection(page)) === "[0,4]",
        "a click into the field selects its text on the release",
        { pressed },
    );

    // A click in the field that has the focus places the caret.
    await page.mouse.click(box.x + 6, box.y + box.height / 2);
    await settle(page);
    const placed = await selection(page);
    await t.ok(placed[0] === placed[1], "a click in the focused field places the caret", placed);

    // Enter's release selects the text again, for the next number.
    await page.keyboard.press("Enter");
    await settle(page);
    await t.equal(await selection(page), [0, 4], "Enter's release selects the text");

    // A paste refused whole leaves the field as it was, and shows it. The cue
    // lasts 0.4 s: the page records its start, which a loaded machine may
    // read only after its end.
    await page.evaluate(() => {
        window.cueSeen = "";
        document.querySelector(".rose-edit").addEventListener("animationstart", (event) => {
            window.cueSeen = event.animationName;
        });
    });
    await putOnClipboard(page, "7".repeat(40000));
    await page.evaluate(() => document.querySelector(".rose-edit").setSelectionRange(4, 4));
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyV");
    await page.keyboard.up("Control");
    await page.waitForFunction(() => window.cueSeen !== "", { timeout: 10000 }).catch(() => {});
    const refused = await page.evaluate(() => ({
        value: document.querySelector(".rose-edit").value,
        shown: window.cueSeen,
    }));
    await t.ok(
        refused.value === "12.5" && refused.shown === "rose-refused",
        "a paste refused whole leaves the field and is shown",
        refused,
    );

    // A drop that the paste rule changes (its line end becomes a space) goes
    // in at the drop point, between "1" and "2" here, not at the caret.
    const dropped = await page.evaluate(() => {
        const field = document.querySelector(".rose-edit");
        field.value = "12.5";
        field.setSelectionRange(4, 4);
        const style = getComputedStyle(field);
        const context = document.createElement("canvas").getContext("2d");
        context.font = style.fontSize + " " + style.fontFamily;
        const box = field.getBoundingClientRect();
        const data = new DataTransfer();
        data.setData("text/plain", "7\n");
        field.dispatchEvent(
            new DragEvent("drop", {
                dataTransfer: data,
                bubbles: true,
                cancelable: true,
                clientY: box.top + box.height / 2,
                clientX:
                    box.left +
                    parseFloat(style.borderLeftWidth) +
                    parseFloat(style.paddingLeft) +
                    context.measureText("1").width,
            }),
        );
        return field.value;
    });
    await t.equal(dropped, "17 2.5", "a drop goes in at the drop point");
});
