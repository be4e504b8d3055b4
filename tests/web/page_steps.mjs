// Steps the program's own browser tests share: opening the exercise in a
// fresh browser, and waiting until the program has taken what the page
// handed it.
//
// openPage(t, { language, dir, query, running, init }): the site (or DIR) in
// a new browser asking for LANGUAGE, with the alerts it raised (view.dialogs)
// and its console's lines (view.consoleLines), INIT run before the page's
// scripts; waits for the form unless RUNNING is false.
export async function openPage(t, { language, dir, query = "", running = true, init } = {}) {
    const server = dir ? await t.serve(dir) : t.server;
    const browser = await t.launch(language ? { language } : {});
    const view = await browser.open(server.url + query, { init });
    view.dialogs = [];
    view.page.on("dialog", (dialog) => {
        view.dialogs.push(dialog.message());
        dialog.dismiss().catch(() => {});
    });
    view.consoleLines = [];
    view.page.on("console", (message) => view.consoleLines.push(message.text()));
    if (running) await t.waitForRunning(view);
    return view;
}

// Until the program has handled what the page queued: the next frame, and a
// moment after it.
export async function settle(page) {
    await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 20))),
    );
}

// Until the prompt is open and shown.
export async function promptShown(page) {
    await page.waitForFunction(
        () =>
            document.getElementById("rose-prompt").open &&
            document.getElementById("rose-prompt").style.visibility === "",
        { timeout: 10000 },
    );
}

// Puts TEXT on the browser's clipboard, as it is: a real Ctrl+C in the
// focused field, whose copy event a listener of the test answers with TEXT.
// The field's own text and selection are left as they were.
export async function putOnClipboard(page, text) {
    await page.evaluate((offered) => {
        if (!window.roseOffer) {
            document.addEventListener(
                "copy",
                (event) => {
                    if (window.roseOffer.text === undefined) return;
                    event.clipboardData.setData("text/plain", window.roseOffer.text);
                    event.preventDefault();
                    window.roseOffer.text = undefined;
                },
                true,
            );
            window.roseOffer = {};
        }
        window.roseOffer.text = offered;
    }, text);
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    await settle(page);
}
