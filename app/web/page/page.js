// Starts the program in the page: fetches what it reads at start-up (the
// photograph, the font) while its code loads, passes it the address's
// options, and shows plainly when it has ended, or why it could not start.
// A classic script (a module could not say even that where the browser
// refuses modules, as Chromium does for a page opened from a file); nothing
// of the program or of this script is left on the page's global object.
//
// Its element may name where each file is (data-program, data-wasm,
// data-photograph, as the one-file page has them); else they lie beside it.
"use strict";
{
    const script = document.currentScript;
    const root = document.documentElement;
    const options = new URLSearchParams(location.search);
    // ?debug-log sends each error report to the browser's console.
    const programArguments = options.has("debug-log") ? ["--debug-log=console"] : [];
    const fileOf = (name, file) =>
        new URL(script.dataset[name] ?? file, script.src || document.baseURI).href;

    const show = (id) => {
        document.getElementById("rose-screen").hidden = true;
        document.getElementById(id).hidden = false;
    };

    function ended(code) {
        root.dataset.roseState = "ended";
        root.dataset.roseExitCode = String(code);
        show("rose-ended");
    }

    // What could not be loaded, and what to do instead: from a file, where
    // the browser refuses the page's own files, the one-file page or a server.
    function failed(error) {
        console.error(error);
        root.dataset.roseState = "failed";
        document.getElementById("rose-failed-file").hidden = location.protocol !== "file:";
        document.getElementById("rose-failed-network").hidden = location.protocol === "file:";
        show("rose-failed");
    }

    function start(createRoseBed) {
        // The files the program reads at start-up, by their names in the program.
        const roseResources = {};
        const photograph = fetch(fileOf("photograph", "roses.jpg"))
            .then((response) => {
                if (!response.ok) throw new Error(`roses.jpg: ${response.status}`);
                return response.arrayBuffer();
            })
            .then((bytes) => {
                roseResources["images/roses.jpg"] = new Uint8Array(bytes);
            })
            .catch((error) => {
                // The program says what is missing: its start-up reports it.
                console.error(error);
            });
        // The labels are measured in the page's font: it must be there first.
        const font = document.fonts.load('16px "DejaVu Sans"');

        // The end of the program surfaces as the runtime's exit status: it is no error.
        window.addEventListener("error", (event) => {
            if (event.error?.name === "ExitStatus") event.preventDefault();
        });

        const wasm = fileOf("wasm", "rose-bed.wasm");
        return createRoseBed({
            arguments: programArguments,
            thisProgram: "rose-bed",
            programPath: new URL("rose-bed.js", script.src || document.baseURI).pathname,
            locateFile: (path) => (path === "rose-bed.wasm" ? wasm : path),
            roseResources,
            onExit: ended,
            // An abort before the window showed is a start that failed to load.
            onAbort: (reason) => (root.dataset.roseState === "running" ? ended(1) : failed(reason)),
            preRun: [
                (program) => {
                    program.addRunDependency("rose-page");
                    Promise.allSettled([photograph, font]).then(() =>
                        program.removeRunDependency("rose-page"),
                    );
                },
            ],
        });
    }

    for (const button of document.querySelectorAll(".rose-reload"))
        button.addEventListener("click", () => location.reload());

    import(fileOf("program", "rose-bed.js"))
        .then((loader) => start(loader.default))
        .catch((error) => {
            if (root.dataset.roseState === undefined) failed(error);
            else console.error(error);
        });

    if ("serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker
            .register(fileOf("worker", "sw.js"))
            .catch((error) => console.warn(error));
}
