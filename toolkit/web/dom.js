// The page's side of the browser backend: the elements behind the form's
// controls, the queue of the user's events, and the modal prompt. The program
// decides everything the user sees (toolkit/); this only makes elements, sets
// their properties, measures text and hands events over. User text only ever
// goes into the page as text, never as markup. Every number shared with the
// program is a RoseProtocol constant, which the build writes from protocol.h.
mergeInto(LibraryManager.library, {
    $RoseDom__deps: ["$RoseProtocol"],
    $RoseDom: {
        elements: [null],
        queue: [],
        wake: null,
        // The element the program focuses.
        programFocus: null,
        canvas: null,
        prompt: null,
        // The form's scale in the viewport (rose_dom_set_scale).
        scale: 1,

        add: function (element) {
            RoseDom.elements.push(element);
            element.roseId = RoseDom.elements.length - 1;
            return element.roseId;
        },
        idOf: function (element) {
            return element && element.roseId ? element.roseId : 0;
        },
        // An event's record for the program: `fields` by their places, the rest 0.
        event: function (kind, element, fields) {
            const record = new Array(RoseProtocol.EventField.Count).fill(0);
            record[RoseProtocol.EventField.Kind] = kind;
            record[RoseProtocol.EventField.Element] = element;
            for (const place in fields) record[place] = fields[place];
            return record;
        },
        // Queues an event for the program and wakes it. The wake-up waits for the
        // current task's script to end: the program's stack must be empty then.
        push: function (record) {
            RoseDom.queue.push(record);
            if (RoseDom.wake) {
                const wake = RoseDom.wake;
                RoseDom.wake = null;
                queueMicrotask(wake);
            }
        },
        // The key as the program names it (KeyName), from event.key: what the
        // keyboard's layout makes of the key, so a letter is the layout's letter.
        keyName: function (event) {
            switch (event.key) {
                case "Tab":
                    return RoseProtocol.KeyName.Tab;
                case "ArrowLeft":
                    return RoseProtocol.KeyName.Left;
                case "ArrowRight":
                    return RoseProtocol.KeyName.Right;
                case "ArrowUp":
                    return RoseProtocol.KeyName.Up;
                case "ArrowDown":
                    return RoseProtocol.KeyName.Down;
                case "Enter":
                    return RoseProtocol.KeyName.Enter;
                case " ":
                    return RoseProtocol.KeyName.Space;
                case "Escape":
                    return RoseProtocol.KeyName.Escape;
                case "Insert":
                    return RoseProtocol.KeyName.Insert;
            }
            const letter = event.key.length === 1 ? event.key.toLowerCase() : "";
            if (letter === "a") return RoseProtocol.KeyName.A;
            if (letter === "v") return RoseProtocol.KeyName.V;
            return RoseProtocol.KeyName.Other;
        },
        focusedKind: function (element) {
            if (!RoseDom.idOf(element)) return RoseProtocol.FocusedKind.Other;
            if (element.tagName === "BUTTON") return RoseProtocol.FocusedKind.Button;
            if (element.tagName === "INPUT") return RoseProtocol.FocusedKind.Field;
            return RoseProtocol.FocusedKind.Other;
        },
        onKey: function (event) {
            if (event.isComposing) return;
            const element = document.activeElement;
            const control = RoseDom.idOf(element);
            const key = RoseDom.keyName(event);
            const shift = event.shiftKey ? 1 : 0;
            const ctrl = event.ctrlKey ? 1 : 0;
            const alt = event.altKey ? 1 : 0;
            const release = event.type === "keyup" ? 1 : 0;
            const repeat = event.repeat ? 1 : 0;
            const action = Module["_rose_web_key_action"](
                RoseDom.focusedKind(element),
                key,
                shift,
                ctrl,
                alt,
                release,
                repeat,
            );
            // The control answers the key as it would anywhere; a paste key's paste
            // arrives as the field's paste event.
            if (action === RoseProtocol.KeyAction.Native || action === RoseProtocol.KeyAction.Paste)
                return;
            event.preventDefault();
            RoseDom.push(
                RoseDom.event(RoseProtocol.EventKind.Key, control, {
                    [RoseProtocol.EventField.Key]: key,
                    [RoseProtocol.EventField.Shift]: shift,
                    [RoseProtocol.EventField.Control]: ctrl,
                    [RoseProtocol.EventField.Alt]: alt,
                    [RoseProtocol.EventField.Release]: release,
                    [RoseProtocol.EventField.Repeat]: repeat,
                }),
            );
        },
        // What a paste of `text` puts into the field, by the field's paste rule,
        // or null when it is refused whole.
        acceptedPaste: function (text, kept) {
            const bytes = (text.length + 1) * 2;
            const buffer = _malloc(bytes);
            stringToUTF16(text, buffer, bytes);
            const result = Module["_rose_web_paste"](buffer, text.length, kept);
            _free(buffer);
            return result ? UTF16ToString(result) : null;
        },
        insert: function (input, text) {
            // The browser's own insertion keeps the field's undo history.
            input.focus();
            if (!document.execCommand("insertText", false, text))
                input.setRangeText(text, input.selectionStart, input.selectionEnd, "end");
        },
        onPaste: function (event) {
            const input = event.currentTarget;
            event.preventDefault();
            if (input.readOnly) return;
            const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
            const selected = input.selectionEnd - input.selectionStart;
            const accepted = RoseDom.acceptedPaste(text, input.value.length - selected);
            if (accepted === null) {
                RoseDom.cue(input);
                return;
            }
            if (accepted.length || selected) RoseDom.insert(input, accepted);
        },
        onDrop: function (event) {
            const input = event.currentTarget;
            const text = event.dataTransfer ? event.dataTransfer.getData("text/plain") : "";
            if (!text) return;
            const accepted = RoseDom.acceptedPaste(text, input.value.length);
            if (accepted === text) return;
            // Refused, or taken only in part: nothing of the drag goes in as it is.
            event.preventDefault();
            event.dataTransfer.dropEffect = "none";
            if (accepted === null) {
                RoseDom.cue(input);
            } else if (accepted.length) {
                // What goes in goes where the program places the drop point.
                const at = Module["_rose_web_drop_position"](
                    RoseDom.idOf(input),
                    RoseDom.fromTextStart(input, event.clientX),
                );
                input.setSelectionRange(at, at);
                RoseDom.insert(input, accepted);
            }
        },
        // How far `clientX` lies from the start of the field's text, in its reading direction.
        fromTextStart: function (input, clientX) {
            const style = getComputedStyle(input);
            const box = input.getBoundingClientRect();
            // The box and the pointer are in the page's pixels, the text's
            // measures in the field's own, which the form's scale shrinks.
            const scale = RoseDom.scale;
            if (style.direction === "rtl") {
                return (
                    (box.right - clientX) / scale -
                    parseFloat(style.borderRightWidth) -
                    parseFloat(style.paddingRight) -
                    input.scrollLeft
                );
            }
            return (
                (clientX - box.left) / scale -
                parseFloat(style.borderLeftWidth) -
                parseFloat(style.paddingLeft) +
                input.scrollLeft
            );
        },
        // Default-button emphasis, the form's button and the prompt's alike.
        setDefault: function (element, on) {
            element.toggleAttribute("data-default", on);
        },
        cue: function (input) {
            input.classList.remove("refused");
            // Read back so that a second refusal starts the cue again.
            void input.offsetWidth;
            input.classList.add("refused");
        },
        measure: function (text, font, stretch) {
            if (!RoseDom.canvas) RoseDom.canvas = document.createElement("canvas").getContext("2d");
            const context = RoseDom.canvas;
            context.font = font;
            const metrics = context.measureText(text);
            const ascent = metrics.fontBoundingBoxAscent;
            const descent = metrics.fontBoundingBoxDescent;
            return {
                width: Math.ceil((metrics.width * stretch) / 100),
                height: Math.ceil(ascent) + Math.ceil(descent),
            };
        },
        fontOf: function (family, pixels) {
            return pixels + 'px "' + family + '"';
        },
        // The one character a key types, as a code point; 0 for a key that types none.
        typedCharacter: function (event) {
            const characters = Array.from(event.key);
            return characters.length === 1 ? characters[0].codePointAt(0) : 0;
        },
    },

    rose_dom_create__deps: ["$RoseDom", "$RoseProtocol"],
    rose_dom_create: function (kind, form) {
        const made = {
            [RoseProtocol.ElementKind.Form]: ["div", "rose-form"],
            [RoseProtocol.ElementKind.Label]: ["div", "rose-label"],
            [RoseProtocol.ElementKind.Edit]: ["input", "rose-edit"],
            [RoseProtocol.ElementKind.Button]: ["button", "rose-button"],
            [RoseProtocol.ElementKind.Image]: ["img", "rose-image"],
        }[kind];
        if (!made) throw new Error("no element kind " + kind);
        const element = document.createElement(made[0]);
        element.className = made[1];
        const id = RoseDom.add(element);
        if (kind === RoseProtocol.ElementKind.Form) {
            element.hidden = true;
            element.addEventListener("keydown", RoseDom.onKey, true);
            element.addEventListener("keyup", RoseDom.onKey, true);
            (document.getElementById("rose-screen") || document.body).append(element);
            window.addEventListener("resize", function () {
                RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Resize, id, {}));
            });
            return id;
        }
        if (kind === RoseProtocol.ElementKind.Edit) {
            element.type = "text";
            element.spellcheck = false;
            element.autocomplete = "off";
            element.setAttribute("autocapitalize", "off");
            // It takes a number: a touch keyboard offers digits and the separator.
            element.inputMode = "decimal";
            // A finger's target around it (the page's style shows it on touch screens).
            const target = document.createElement("div");
            target.className = "rose-touch-target";
            target.addEventListener("click", function () {
                element.focus();
            });
            element.roseTouchTarget = target;
            RoseDom.elements[form].append(target);
            element.addEventListener("paste", RoseDom.onPaste);
            element.addEventListener("drop", RoseDom.onDrop);
            element.addEventListener("animationend", function () {
                element.classList.remove("refused");
            });
            // The main button's press and its release, wherever that is: the
            // program selects the text on it where a click's focus asks for that.
            element.addEventListener("mousedown", function (event) {
                if (event.button !== 0) return;
                RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Press, id, {}));
                const release = function (up) {
                    if (up.button !== 0) return;
                    document.removeEventListener("mouseup", release, true);
                    RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Release, id, {}));
                };
                document.addEventListener("mouseup", release, true);
            });
        }
        if (kind === RoseProtocol.ElementKind.Button) {
            element.type = "button";
            element.addEventListener("click", function () {
                RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Click, id, {}));
            });
        }
        if (kind === RoseProtocol.ElementKind.Edit || kind === RoseProtocol.ElementKind.Button) {
            element.addEventListener("focus", function () {
                if (RoseDom.programFocus === element) return;
                RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Focus, id, {}));
            });
            element.addEventListener("blur", function () {
                RoseDom.push(RoseDom.event(RoseProtocol.EventKind.Blur, id, {}));
            });
        }
        if (kind === RoseProtocol.ElementKind.Image) {
            element.alt = "";
            element.draggable = false;
        }
        RoseDom.elements[form].append(element);
        return id;
    },

    // The element leaves the page, and what it added to the document goes too.
    rose_dom_remove__deps: ["$RoseDom"],
    rose_dom_remove: function (id) {
        const element = RoseDom.elements[id];
        element.remove();
        if (element.roseTouchTarget) element.roseTouchTarget.remove();
        RoseDom.elements[id] = null;
    },

    rose_dom_set_text__deps: ["$RoseDom"],
    rose_dom_set_text: function (id, text) {
        const element = RoseDom.elements[id];
        const value = UTF8ToString(text);
        if (element.tagName === "INPUT") {
            element.value = value;
        } else if (element.classList.contains("rose-label")) {
            // The text in a box of its own, which a substitute face's stretch widens.
            const line = document.createElement("span");
            line.textContent = value;
            element.replaceChildren(line);
        } else {
            element.textContent = value;
        }
    },

    // The label's line again, the same text in a new box: a live region reads
    // out what comes into it, and nothing on screen changes.
    rose_dom_announce__deps: ["$RoseDom"],
    rose_dom_announce: function (id) {
        const element = RoseDom.elements[id];
        const line = element.firstChild;
        if (line) element.replaceChildren(line.cloneNode(true));
    },

    rose_dom_get_text__deps: ["$RoseDom"],
    rose_dom_get_text: function (id, buffer, size) {
        const value = RoseDom.elements[id].value;
        const length = lengthBytesUTF8(value);
        if (length < size) stringToUTF8(value, buffer, size);
        return length;
    },

    rose_dom_set_bounds__deps: ["$RoseDom"],
    rose_dom_set_bounds: function (id, left, top, width, height) {
        const element = RoseDom.elements[id];
        for (const placed of [element, element.roseTouchTarget]) {
            if (!placed) continue;
            placed.style.left = left + "px";
            placed.style.top = top + "px";
            placed.style.width = width + "px";
            placed.style.height = height + "px";
        }
    },

    rose_dom_set_width__deps: ["$RoseDom"],
    rose_dom_set_width: function (id, width) {
        RoseDom.elements[id].style.width = width + "px";
    },

    rose_dom_set_font__deps: ["$RoseDom"],
    rose_dom_set_font: function (id, family, pixels, stretch, red, green, blue) {
        const element = RoseDom.elements[id];
        const style = element.style;
        style.fontFamily = '"' + UTF8ToString(family) + '"';
        style.fontSize = pixels + "px";
        // A substitute face is widened or narrowed to keep the designed widths.
        style.setProperty("--rose-stretch", String(stretch / 100));
        if (element.tagName === "DIV") style.color = "rgb(" + red + "," + green + "," + blue + ")";
    },

    rose_dom_set_color__deps: ["$RoseDom"],
    rose_dom_set_color: function (id, red, green, blue) {
        RoseDom.elements[id].style.backgroundColor = "rgb(" + red + "," + green + "," + blue + ")";
    },

    rose_dom_set_attribute__deps: ["$RoseDom"],
    rose_dom_set_attribute: function (id, name, value) {
        const element = RoseDom.elements[id];
        if (value) element.setAttribute(UTF8ToString(name), UTF8ToString(value));
        else element.removeAttribute(UTF8ToString(name));
    },

    rose_dom_set_default__deps: ["$RoseDom"],
    rose_dom_set_default: function (id, on) {
        RoseDom.setDefault(RoseDom.elements[id], on !== 0);
    },

    rose_dom_set_picture__deps: ["$RoseDom"],
    rose_dom_set_picture: function (id, bytes, size) {
        const element = RoseDom.elements[id];
        const data = HEAPU8.slice(bytes, bytes + size);
        if (element.src) URL.revokeObjectURL(element.src);
        element.src = URL.createObjectURL(new Blob([data], { type: "image/jpeg" }));
    },

    rose_dom_set_cut__deps: ["$RoseDom"],
    rose_dom_set_cut: function (id, width) {
        const element = RoseDom.elements[id];
        element.style.width = width + "px";
        element.classList.add("cut");
    },

    rose_dom_measure__deps: ["$RoseDom"],
    rose_dom_measure: function (text, family, pixels, stretch, width, height) {
        const size = RoseDom.measure(
            UTF8ToString(text),
            RoseDom.fontOf(UTF8ToString(family), pixels),
            stretch,
        );
        HEAP32[width >> 2] = size.width;
        HEAP32[height >> 2] = size.height;
    },

    rose_dom_family_shipped: function (family) {
        // The faces the page ships; the system's fonts are not the page's to list.
        const name = UTF8ToString(family).toLowerCase();
        let shipped = false;
        document.fonts.forEach(function (face) {
            if (face.family.replace(/"/g, "").toLowerCase() === name) shipped = true;
        });
        return shipped ? 1 : 0;
    },

    rose_dom_set_direction: function (rightToLeft) {
        document.documentElement.dir = rightToLeft ? "rtl" : "ltr";
    },

    rose_dom_set_title: function (title) {
        document.title = UTF8ToString(title);
    },

    rose_dom_show__deps: ["$RoseDom"],
    rose_dom_show: function (id, shown) {
        RoseDom.elements[id].hidden = !shown;
        if (shown) document.documentElement.dataset.roseState = "running";
    },

    rose_dom_set_enabled__deps: ["$RoseDom"],
    rose_dom_set_enabled: function (id, enabled) {
        const element = RoseDom.elements[id];
        element.inert = !enabled;
        if (enabled) element.removeAttribute("aria-disabled");
        else element.setAttribute("aria-disabled", "true");
    },

    rose_dom_enabled__deps: ["$RoseDom"],
    rose_dom_enabled: function (id) {
        return RoseDom.elements[id].inert ? 0 : 1;
    },

    rose_dom_exists__deps: ["$RoseDom"],
    rose_dom_exists: function (id) {
        const element = RoseDom.elements[id];
        return id > 0 && element && element.isConnected ? 1 : 0;
    },

    rose_dom_focus__deps: ["$RoseDom"],
    rose_dom_focus: function (id) {
        const element = RoseDom.elements[id];
        RoseDom.programFocus = element;
        element.focus();
        RoseDom.programFocus = null;
    },

    rose_dom_focused__deps: ["$RoseDom"],
    rose_dom_focused: function () {
        return RoseDom.idOf(document.activeElement);
    },

    rose_dom_select_all__deps: ["$RoseDom"],
    rose_dom_select_all: function (id) {
        RoseDom.elements[id].select();
    },

    rose_dom_get_text16__deps: ["$RoseDom"],
    rose_dom_get_text16: function (id, buffer, size) {
        const value = RoseDom.elements[id].value;
        if (value.length < size) stringToUTF16(value, buffer, size * 2);
        return value.length;
    },

    rose_dom_get_selection__deps: ["$RoseDom"],
    rose_dom_get_selection: function (id, anchor, caret) {
        const input = RoseDom.elements[id];
        const backward = input.selectionDirection === "backward";
        HEAP32[anchor >> 2] = backward ? input.selectionEnd : input.selectionStart;
        HEAP32[caret >> 2] = backward ? input.selectionStart : input.selectionEnd;
    },

    rose_dom_set_selection__deps: ["$RoseDom"],
    rose_dom_set_selection: function (id, anchor, caret) {
        const input = RoseDom.elements[id];
        if (caret < anchor) input.setSelectionRange(caret, anchor, "backward");
        else input.setSelectionRange(anchor, caret, "forward");
    },

    rose_dom_field_width__deps: ["$RoseDom"],
    rose_dom_field_width: function (id, text, length) {
        const style = getComputedStyle(RoseDom.elements[id]);
        return RoseDom.measure(
            UTF16ToString(text, length * 2),
            style.fontSize + " " + style.fontFamily,
            100,
        ).width;
    },

    rose_dom_viewport: function (width, height) {
        HEAP32[width >> 2] = document.documentElement.clientWidth;
        HEAP32[height >> 2] = document.documentElement.clientHeight;
    },

    rose_dom_rect__deps: ["$RoseDom"],
    rose_dom_rect: function (id, left, top, width, height) {
        const rect = RoseDom.elements[id].getBoundingClientRect();
        HEAP32[left >> 2] = Math.round(rect.left);
        HEAP32[top >> 2] = Math.round(rect.top);
        HEAP32[width >> 2] = Math.round(rect.width);
        HEAP32[height >> 2] = Math.round(rect.height);
    },

    rose_dom_set_scale__deps: ["$RoseDom"],
    rose_dom_set_scale: function (id, scale) {
        // zoom, not a transform: the text is laid out again at its new size,
        // so it stays crisp, and the page's layout takes the smaller box.
        RoseDom.elements[id].style.zoom = scale === 1 ? "" : String(scale);
        RoseDom.scale = scale;
    },

    rose_dom_scroll_by: function (across, down) {
        window.scrollBy({ left: across, top: down, behavior: "instant" });
    },

    rose_dom_next_event__deps: ["$RoseDom"],
    rose_dom_next_event: function (fields) {
        const event = RoseDom.queue.shift();
        if (!event) return 0;
        for (let i = 0; i < event.length; ++i) HEAP32[(fields >> 2) + i] = event[i];
        return 1;
    },

    rose_dom_pending__deps: ["$RoseDom"],
    rose_dom_pending: function () {
        return RoseDom.queue.length ? 1 : 0;
    },

    rose_dom_wait_event__deps: ["$RoseDom"],
    rose_dom_wait_event: function () {
        return Asyncify.handleSleep(function (wakeUp) {
            if (RoseDom.queue.length) wakeUp();
            else RoseDom.wake = wakeUp;
        });
    },

    rose_dom_page_resource: function (path, size) {
        const files = Module["roseResources"] || {};
        const data = files[UTF8ToString(path)];
        if (!data) return 0;
        const copy = _malloc(Math.max(1, data.length));
        HEAPU8.set(data, copy);
        HEAP32[size >> 2] = data.length;
        return copy;
    },

    rose_dom_prompt_prepare__deps: ["$RoseDom"],
    rose_dom_prompt_prepare: function (title, rightToLeft) {
        const dialog = document.getElementById("rose-prompt");
        RoseDom.prompt = dialog;
        dialog.dir = rightToLeft ? "rtl" : "ltr";
        document.getElementById("rose-prompt-title").textContent = UTF8ToString(title);
        document.getElementById("rose-prompt-text").textContent = "";
        dialog.querySelector(".buttons").replaceChildren();
        // Laid out, but not yet seen, so that its parts can be measured.
        dialog.style.visibility = "hidden";
        dialog.style.left = "0px";
        dialog.style.top = "0px";
        dialog.showModal();
    },

    rose_dom_prompt_button__deps: ["$RoseDom"],
    rose_dom_prompt_button: function (before, key, after) {
        const row = RoseDom.prompt.querySelector(".buttons");
        const button = document.createElement("button");
        button.type = "button";
        const access = UTF8ToString(key);
        button.append(UTF8ToString(before));
        if (access) {
            const underlined = document.createElement("u");
            underlined.textContent = access;
            button.append(underlined);
            button.dataset.accessKey = access.codePointAt(0);
            button.accessKey = access.toLowerCase();
        }
        button.append(UTF8ToString(after));
        button.dataset.answer = row.children.length;
        row.append(button);
    },

    rose_dom_prompt_chrome__deps: ["$RoseDom"],
    // What the dialog takes around its text: measured with a text column
    // larger than every other part (title bar, buttons), so that the column
    // alone sets the dialog's size, and the rest is the space around it.
    rose_dom_prompt_chrome: function (width, height, lineHeight) {
        const dialog = RoseDom.prompt;
        const text = document.getElementById("rose-prompt-text");
        const large = Math.max(window.innerWidth, window.innerHeight, 1000) * 4 + "px";
        text.style.minWidth = large;
        text.style.minHeight = large;
        const box = dialog.getBoundingClientRect();
        const column = text.getBoundingClientRect();
        text.style.minWidth = "";
        text.style.minHeight = "";
        HEAP32[width >> 2] = Math.ceil(box.width - column.width);
        HEAP32[height >> 2] = Math.ceil(box.height - column.height);
        HEAP32[lineHeight >> 2] = Math.ceil(parseFloat(getComputedStyle(text).lineHeight));
    },

    rose_dom_prompt_text_width__deps: ["$RoseDom"],
    rose_dom_prompt_text_width: function (text) {
        const style = getComputedStyle(document.getElementById("rose-prompt-text"));
        return RoseDom.measure(UTF8ToString(text), style.fontSize + " " + style.fontFamily, 100)
            .width;
    },

    rose_dom_prompt_set_text__deps: ["$RoseDom"],
    rose_dom_prompt_set_text: function (text, width, height) {
        document.getElementById("rose-prompt-text").textContent = UTF8ToString(text);
        const box = RoseDom.prompt.getBoundingClientRect();
        HEAP32[width >> 2] = Math.ceil(box.width);
        HEAP32[height >> 2] = Math.ceil(box.height);
    },

    rose_dom_prompt_show__deps: ["$RoseDom"],
    rose_dom_prompt_show: function (left, top, defaultButton) {
        const dialog = RoseDom.prompt;
        dialog.style.left = left + "px";
        dialog.style.top = top + "px";
        dialog.style.visibility = "";
        const buttons = dialog.querySelectorAll(".buttons button");
        buttons.forEach(function (button, index) {
            RoseDom.setDefault(button, index === defaultButton);
        });
        buttons[defaultButton].focus();
    },

    rose_dom_prompt_wait__deps: ["$RoseDom"],
    rose_dom_prompt_wait: function (cancelButton) {
        return Asyncify.handleSleep(function (wakeUp) {
            const dialog = RoseDom.prompt;
            const listeners = [];
            const listen = function (target, type, listener) {
                target.addEventListener(type, listener);
                listeners.push([target, type, listener]);
            };
            const answer = function (index) {
                listeners.forEach(function (entry) {
                    entry[0].removeEventListener(entry[1], entry[2]);
                });
                dialog.close();
                dialog.style.visibility = "";
                queueMicrotask(function () {
                    wakeUp(index);
                });
            };
            dialog.querySelectorAll(".buttons button").forEach(function (button) {
                listen(button, "click", function () {
                    answer(Number(button.dataset.answer));
                });
            });
            listen(dialog.querySelector(".close"), "click", function () {
                answer(cancelButton);
            });
            // Escape.
            listen(dialog, "cancel", function (event) {
                event.preventDefault();
                answer(cancelButton);
            });
            // A button's access key, as the program takes it.
            listen(dialog, "keydown", function (event) {
                const typed = RoseDom.typedCharacter(event);
                const button = Array.from(dialog.querySelectorAll(".buttons button")).find(
                    function (button) {
                        return (
                            button.dataset.accessKey &&
                            Module["_rose_web_answers_access_key"](
                                Number(button.dataset.accessKey),
                                typed,
                                event.ctrlKey ? 1 : 0,
                                event.altKey ? 1 : 0,
                                event.metaKey ? 1 : 0,
                            )
                        );
                    },
                );
                if (!button) return;
                event.preventDefault();
                answer(Number(button.dataset.answer));
            });
        });
    },
});
