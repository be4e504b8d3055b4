// The exercise in every viewport pupils have, from a phone to a desktop, one
// browser for the whole table: nothing of the window lies left of or above
// the viewport or past its right edge, the field and the button are hit at
// their centres, and after a calculation the result line is in view, the
// page not moved when it already was (nor by a second calculation).
//
//   node viewports.mjs BROWSER SITE_DIR [SCREENSHOT_DIR]
import { runTest } from "./harness.mjs";
import { settle } from "./page_steps.mjs";

// Each viewport in CSS pixels; `frame`: the site in a frame that wide (and
// high) on a page of the viewport's size, as a course page holds it.
const viewports = [
    { name: "320x568", width: 320, height: 568 },
    {
        name: "360x740-phone",
        width: 360,
        height: 740,
        deviceScaleFactor: 3,
        isMobile: true,
        hasTouch: true,
    },
    { name: "412x915", width: 412, height: 915 },
    { name: "600-frame", width: 1024, height: 768, frame: { width: 600, height: 700 } },
    { name: "768x1024", width: 768, height: 1024 },
    { name: "1024x768", width: 1024, height: 768 },
    { name: "1366x650", width: 1366, height: 650 },
    { name: "683x384-zoom200", width: 683, height: 384, deviceScaleFactor: 2 },
    { name: "1920x1080", width: 1920, height: 1080 },
];
const checksPerViewport = 5;

// Where the window's parts stand in the document's viewport, and what is hit
// at the centres of the field and the button.
function layout() {
    const root = document.documentElement;
    const form = document.querySelector(".rose-form");
    const boxes = [form, ...form.querySelectorAll("*")].map((element) => {
        const box = element.getBoundingClientRect();
        return {
            name: element.dataset.name ?? element.className,
            left: box.left + scrollX,
            top: box.top + scrollY,
            right: box.right + scrollX,
        };
    });
    const hit = (selector) => {
        const element = document.querySelector(selector);
        const box = element.getBoundingClientRect();
        const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return found === element;
    };
    return {
        width: root.clientWidth,
        boxes,
        fieldHit: hit(".rose-edit"),
        buttonHit: hit(".rose-button"),
    };
}

// The result line's rectangle in the viewport, the viewport and the page's scroll.
function resultSight() {
    const root = document.documentElement;
    const label = document.querySelector('.rose-label[data-name="Label4"]');
    const box = label.getBoundingClientRect();
    return {
        text: label.textContent,
        top: box.top,
        bottom: box.bottom,
        left: box.left,
        right: box.right,
        width: root.clientWidth,
        height: root.clientHeight,
        scrollX,
        scrollY,
    };
}

// Where the result line will stand, before there is one: in view or not.
function resultPlaceInView() {
    const root = document.documentElement;
    const form = document.querySelector(".rose-form").getBoundingClientRect();
    const scale = form.width / 763;
    const top = form.top + 664 * scale;
    return top >= 0 && top + 25 * scale <= root.clientHeight;
}

const inView = (sight) =>
    sight.top >= 0 &&
    sight.left >= 0 &&
    sight.bottom <= sight.height + 0.5 &&
    sight.right <= sight.width + 0.5;

await runTest({ checks: viewports.length * checksPerViewport, timeoutSeconds: 200 }, async (t) => {
    const framed = await t.serve(undefined, { allowFraming: true });
    const browser = await t.launch();
    for (const viewport of viewports) {
        const { name, frame, ...size } = viewport;
        // The course page: any page of the same host (Chromium lets no page
        // of a public address, such as about:blank, frame a loopback one).
        const view = await browser.open(frame ? `${framed.url}course` : t.server.url, {
            viewport: size,
        });
        const { page } = view;
        let doc = page;
        if (frame) {
            const framing = page.waitForFrame((candidate) => candidate.url() === framed.url, {
                timeout: 30000,
            });
            await page.setContent(
                `<p>Course page</p><iframe src="${framed.url}" width="${frame.width}" ` +
                    `height="${frame.height}" style="border: 0"></iframe>`,
            );
            doc = await framing;
        }
        await doc.waitForFunction(() => document.documentElement.dataset.roseState === "running", {
            timeout: 30000,
            polling: 100,
        });
        await settle(page);
        const before = await doc.evaluate(layout);
        const outside = before.boxes.filter(
            (box) => box.left < -0.5 || box.top < -0.5 || box.right > before.width + 0.5,
        );
        await t.ok(
            outside.length === 0,
            `${name}: the window lies within the viewport's width`,
            JSON.stringify(outside.slice(0, 4)),
        );
        await t.ok(before.fieldHit, `${name}: the field is hit at its centre`);
        await t.ok(before.buttonHit, `${name}: the button is hit at its centre`);

        // A calculation, as a pupil makes it: the field, a number, the button.
        const willShow = await doc.evaluate(resultPlaceInView);
        const tapOrClick = async (selector) => {
            const element = await doc.$(selector);
            if (viewport.hasTouch) await element.tap();
            else await element.click();
        };
        const scrolledBefore = await doc.evaluate(() => [scrollX, scrollY]);
        await tapOrClick(".rose-edit");
        await page.keyboard.type("20");
        await tapOrClick(".rose-button");
        await doc.waitForFunction(
            () => document.querySelector('.rose-label[data-name="Label4"]').textContent !== "",
            { timeout: 10000 },
        );
        await settle(page);
        const first = await doc.evaluate(resultSight);
        if (!frame) await t.screenshot(view, `${name}-result`);
        await t.ok(
            inView(first) &&
                (!willShow ||
                    (first.scrollX === scrolledBefore[0] && first.scrollY === scrolledBefore[1])),
            `${name}: the result is in view after a calculation` +
                (willShow ? ", the page unmoved" : ""),
            JSON.stringify({ willShow, scrolledBefore, first }),
        );
        // Already in view: a second calculation leaves the page where it is.
        // From the keyboard, the focus moved without scrolling: a click
        // would scroll the page to the field first.
        const focusUnmoved = (selector) =>
            doc.evaluate((wanted) => {
                document.querySelector(wanted).focus({ preventScroll: true });
            }, selector);
        await focusUnmoved(".rose-edit");
        await page.keyboard.type("0");
        await focusUnmoved(".rose-button");
        await page.keyboard.press("Enter");
        await doc.waitForFunction(
            (old) => document.querySelector('.rose-label[data-name="Label4"]').textContent !== old,
            { timeout: 10000 },
            first.text,
        );
        await settle(page);
        const second = await doc.evaluate(resultSight);
        await t.ok(
            inView(second) && second.scrollX === first.scrollX && second.scrollY === first.scrollY,
            `${name}: a result in view does not move the page`,
            JSON.stringify({ first, second }),
        );
        await page.close();
    }
});
