// Starts the program in the page: fetches what it reads at start-up (the
// photograph, the font) while its code loads, passes it the address's
// options, and shows plainly when it has ended. A module: nothing of the
// program or of this script is left on the page's global object.
import createRoseBed from "./rose-bed.js";

const root = document.documentElement;
const options = new URLSearchParams(location.search);
// ?debug-log sends each error report to the browser's console.
const programArguments = options.has("debug-log") ? ["--debug-log=console"] : [];

function ended(code) {
    root.dataset.roseState = "ended";
    root.dataset.roseExitCode = String(code);
    document.getElementById("rose-screen").hidden = true;
    document.getElementById("rose-exit-code").textContent = String(code);
    document.getElementById("rose-ended").hidden = false;
}

// The files the program reads at start-up, by their names in the program.
const roseResources = {};
const photograph = fetch("roses.jpg")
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

createRoseBed({
    arguments: programArguments,
    thisProgram: "rose-bed",
    programPath: new URL("rose-bed.js", import.meta.url).pathname,
    roseResources,
    onExit: ended,
    onAbort: () => ended(1),
    preRun: [
        (program) => {
            program.addRunDependency("rose-page");
            Promise.allSettled([photograph, font]).then(() =>
                program.removeRunDependency("rose-page"),
            );
        },
    ],
}).catch((error) => {
    // An abort: onAbort has shown the end already.
    console.error(error);
});

if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
