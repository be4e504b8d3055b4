// The page's window beside the Linux one: the same client area and colour,
// the controls at the same places, and each label's text inked within 2 px of
// where the Linux window inks it (form_ink_boxes), after a side length of 20
// has been computed in both.
//
//   node geometry.mjs BROWSER SITE_DIR SCREENSHOT_DIR LINUX_BOXES_JSON
import fs from "node:fs";
import path from "node:path";
import { runTest } from "./harness.mjs";
import { openPage, settle } from "./page_steps.mjs";

const [browserName, , screenshotDir, linuxFile] = process.argv.slice(2);
const linux = JSON.parse(fs.readFileSync(linuxFile, "utf8"));
const tolerance = 2;

await runTest(
    { checks: 2 + Object.keys(linux.labels).length + Object.keys(linux.controls).length },
    async (t) => {
        const check = (condition, name) => t.ok(condition, name);
        const { page } = await openPage(t);
        await page.evaluate(() => {
            document.querySelector(".rose-edit").value = "20";
        });
        await page.click(".rose-button");
        // Nothing of the page's own shows: the field's caret and the button's focus ring.
        await page.evaluate(() => document.activeElement.blur());
        await settle(page);
        const form = await page.$(".rose-form");
        if (screenshotDir) fs.mkdirSync(screenshotDir, { recursive: true });
        const png = await form.screenshot(
            screenshotDir ? { path: path.join(screenshotDir, `window-${browserName}.png`) } : {},
        );
        const seen = await page.evaluate(
            async (bytes) => {
                const image = await createImageBitmap(
                    new Blob([new Uint8Array(bytes)], { type: "image/png" }),
                );
                const canvas = document.createElement("canvas");
                canvas.width = image.width;
                canvas.height = image.height;
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                const pixels = context.getImageData(0, 0, image.width, image.height).data;
                const at = (x, y) =>
                    pixels.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3);
                const ground = at(2, 2);
                const origin = document.querySelector(".rose-form").getBoundingClientRect();
                const inRect = (element) => {
                    const box = element.getBoundingClientRect();
                    return [
                        box.left - origin.left,
                        box.top - origin.top,
                        box.right - origin.left - 1,
                        box.bottom - origin.top - 1,
                    ].map(Math.round);
                };
                const labels = {};
                for (const label of document.querySelectorAll(".rose-label")) {
                    const [left, top, right, bottom] = inRect(label);
                    const ink = [image.width, image.height, -1, -1];
                    for (let y = Math.max(0, top); y <= Math.min(bottom, image.height - 1); ++y) {
                        for (
                            let x = Math.max(0, left);
                            x <= Math.min(right, image.width - 1);
                            ++x
                        ) {
                            const pixel = at(x, y);
                            if (
                                pixel[0] === ground[0] &&
                                pixel[1] === ground[1] &&
                                pixel[2] === ground[2]
                            )
                                continue;
                            ink[0] = Math.min(ink[0], x);
                            ink[1] = Math.min(ink[1], y);
                            ink[2] = Math.max(ink[2], x);
                            ink[3] = Math.max(ink[3], y);
                        }
                    }
                    labels[label.dataset.name] = ink;
                }
                const controls = {};
                for (const control of document.querySelectorAll(
                    ".rose-edit, .rose-button, .rose-image",
                ))
                    controls[control.dataset.name] = inRect(control);
                return {
                    labels,
                    controls,
                    colour: [...ground],
                    client: [image.width, image.height],
                };
            },
            [...png],
        );

        await check(
            JSON.stringify(seen.client) === JSON.stringify(linux.client),
            `client area ${seen.client}, Linux ${linux.client}`,
        );
        await check(
            JSON.stringify(seen.colour) === JSON.stringify(linux.colour),
            `colour ${seen.colour}, Linux ${linux.colour}`,
        );
        for (const [name, box] of Object.entries(linux.labels)) {
            const ink = seen.labels[name] || [];
            const off = box.map((value, index) => Math.abs(value - ink[index]));
            await check(
                off.every((distance) => distance <= tolerance),
                `${name} inked at ${ink}, Linux ${box} (off by ${off})`,
            );
        }
        for (const [name, box] of Object.entries(linux.controls)) {
            const placed = seen.controls[name] || [];
            // The field's height follows its font, which is each system's own.
            const compared = name === "Edit1" ? [0, 1, 2] : [0, 1, 2, 3];
            await check(
                compared.every((index) => placed[index] === box[index]),
                `${name} at ${placed}, Linux ${box}`,
            );
        }
    },
);
