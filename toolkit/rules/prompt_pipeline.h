// The way every backend shows the error prompt and the plain error box, put
// together once: the screen it goes on, the room it leaves the text, the
// text shaped for that room, its place once its size is known, and what it
// takes away while it is open. A backend supplies only its measurements and
// its drawing (PromptSurface) and its windows for the modal scope.
#pragma once

#include "toolkit/error_prompt.h"
#include "toolkit/rules/modal_scope.h"
#include "toolkit/rules/prompt_place.h"
#include "toolkit/rules/prompt_shaper.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rose {

// What the dialog shows besides its text.
struct PromptLook {
    std::string title;
    // The captions in their order, "&" before an access key; the first is the default.
    std::vector<std::string> buttons;
    // The answer of Escape and the close box.
    std::size_t cancelAnswer = 0;
    // Which way the dialog and its text read.
    TextDirection direction = TextDirection::LeftToRight;
};

// What the dialog, dressed, takes around its text: its other parts (frame,
// icon, margins, buttons) across and down, the distance of its lines, the
// screen's dpi, and whether its text engine needs each line to start with a
// mark of the direction.
struct PromptChrome {
    int width = 0;
    int height = 0;
    int lineHeight = 1;
    int dpi = kPromptDesignDpi;
    LineMarks marks = LineMarks::None;
};

// Where the dialog's outer corner goes, for its outer size (frame included).
using PromptPlacer = std::function<ScreenPoint(int width, int height)>;

class PromptSurface {
public:
    virtual ~PromptSurface() = default;
    // The screens' free areas, the primary first.
    virtual std::vector<ScreenRect> screenAreas() const = 0;
    // The outer rectangle of the window the dialog belongs to, where it is shown.
    virtual std::optional<ScreenRect> ownerRect() const = 0;
    // Makes the dialog with `look`, not yet shown, and tells what it takes around its text.
    virtual PromptChrome prepare(const PromptLook &look) = 0;
    // The width in pixels of one line of UTF-8 text in the dialog's font.
    virtual int textWidth(std::string_view line) = 0;
    // Shows `text` (lines separated by "\n") in a column `columnWidth`
    // pixels wide, moves the dialog where `place` says once it has its final
    // size, and waits for the answer: the index of the chosen button.
    virtual std::size_t show(const std::string &text, int columnWidth,
                             const PromptPlacer &place) = 0;
};

// The error prompt's steps (errorPrompt in error_prompt.h), on `surface`, for
// an application reading in `direction`.
PromptAnswer runErrorPrompt(PromptSurface &surface, const std::string &message,
                            const std::string &rest, const std::string &title,
                            TextDirection direction);

// The plain error box's steps (errorBox in error_prompt.h): titled
// kPromptUntitled, one button, left to right whatever the application's
// direction (its words are the program's own and a path, which reads in its
// own order), the text fitted to the width of the screen it goes on.
void runErrorBox(PromptSurface &surface, const std::string &lead, const std::string &path,
                 std::string_view separators);

// Both, with every form disabled while the dialog is open (ModalScope over the
// backend's `windows`).
template <typename Windows>
PromptAnswer showErrorPrompt(Windows windows, PromptSurface &surface, const std::string &message,
                             const std::string &rest, const std::string &title,
                             TextDirection direction) {
    const ModalScope modal{std::move(windows)};
    return runErrorPrompt(surface, message, rest, title, direction);
}

template <typename Windows>
void showErrorBox(Windows windows, PromptSurface &surface, const std::string &lead,
                  const std::string &path, std::string_view separators) {
    const ModalScope modal{std::move(windows)};
    runErrorBox(surface, lead, path, separators);
}

} // namespace rose
