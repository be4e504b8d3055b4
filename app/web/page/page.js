// Starts the program in the page: fetches what it reads at start-up (the
// photograph, the font) while its code loads, passes it the address's
// options, and shows plainly when it has ended.
"use strict";
(function () {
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

  const photograph = fetch("roses.jpg").then(function (response) {
    if (!response.ok) throw new Error("roses.jpg: " + response.status);
    return response.arrayBuffer();
  }).then(function (bytes) {
    Module.roseResources["images/roses.jpg"] = new Uint8Array(bytes);
  }).catch(function (error) {
    // The program says what is missing: its start-up reports it.
    console.error(error);
  });
  // The labels are measured in the page's font: it must be there first.
  const font = document.fonts.load("16px \"DejaVu Sans\"");

  window.Module = {
    arguments: programArguments,
    thisProgram: "rose-bed",
    programPath: new URL("rose-bed.js", location.href).pathname,
    roseResources: {},
    onExit: ended,
    onAbort: function () { ended(1); },
    preRun: [function () {
      Module.addRunDependency("rose-page");
      Promise.allSettled([photograph, font]).then(function () {
        Module.removeRunDependency("rose-page");
      });
    }],
  };

  // The end of the program surfaces as the runtime's exit status: it is no error.
  window.addEventListener("error", function (event) {
    if (event.error && event.error.name == "ExitStatus") event.preventDefault();
  });

  const script = document.createElement("script");
  script.src = "rose-bed.js";
  document.head.append(script);

  if ("serviceWorker" in navigator && location.protocol != "file:")
    navigator.serviceWorker.register("sw.js").catch(function (error) { console.warn(error); });
})();
