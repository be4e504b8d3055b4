// The rules every JavaScript file of ours is linted by, and the globals each
// kind of file may name: the page and its service worker see only what their
// browser gives them, the emscripten library also the runtime it is linked
// into, node's scripts node's. A name outside these is a mistake (or a leak
// into the page), and so is an unused one.
//
// The packages come from the caller (tools/js-style/check.mjs), which loads
// them from the build folder they are installed into.

// What an emscripten --js-library may name: the runtime's functions and
// views of memory, and the library objects it defines (protocol.js is the
// build's, from toolkit/web/protocol.h).
const emscriptenLibrary = Object.fromEntries(
    [
        "mergeInto",
        "LibraryManager",
        "Module",
        "Asyncify",
        "HEAP32",
        "HEAPU8",
        "UTF8ToString",
        "UTF16ToString",
        "stringToUTF8",
        "stringToUTF16",
        "lengthBytesUTF8",
        "_malloc",
        "_free",
        "RoseDom",
        "RoseProtocol",
    ].map((name) => [name, "readonly"]),
);

// Code that runs in the page or its worker keeps nothing of its own on the
// global object.
const noGlobalProperty = {
    selector:
        "AssignmentExpression > MemberExpression.left[object.name=/^(window|globalThis|self)$/]",
    message: "The page keeps no globals: hold the value in a module or a closure.",
};

export function eslintConfig({ js, globals }) {
    return [
        js.configs.recommended,
        {
            rules: {
                eqeqeq: "error",
                "no-unused-vars": "error",
                "no-implicit-globals": "error",
            },
        },
        {
            // A classic script, which imports the program's loader when it runs.
            files: ["app/web/page/**/*.js"],
            languageOptions: { sourceType: "script", globals: globals.browser },
            rules: { "no-restricted-syntax": ["error", noGlobalProperty] },
        },
        {
            // A classic worker script: it imports nothing.
            files: ["app/web/sw.js"],
            languageOptions: { sourceType: "script", globals: globals.serviceworker },
            rules: { "no-restricted-syntax": ["error", noGlobalProperty] },
        },
        {
            files: ["toolkit/web/dom.js"],
            languageOptions: {
                sourceType: "script",
                globals: { ...globals.browser, ...emscriptenLibrary },
            },
            rules: { "no-restricted-syntax": ["error", noGlobalProperty] },
        },
        {
            files: ["tools/**/*.mjs", "app/web/*.mjs"],
            languageOptions: { sourceType: "module", globals: globals.node },
        },
        {
            // They drive browsers: the functions they hand to a page run there.
            files: ["tests/web/**/*.mjs", "bench/web/**/*.mjs"],
            languageOptions: {
                sourceType: "module",
                globals: { ...globals.node, ...globals.browser },
            },
        },
    ];
}
