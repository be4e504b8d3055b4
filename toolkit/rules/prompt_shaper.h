// The error prompt's contract and the shaping of its text, the same for every
// backend: a backend shows a native dialog and hands in how wide a line of
// text is in the dialog's font and how much room the dialog leaves its text.
#pragma once

#include "toolkit/toolkit_types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rose {

// The buttons, in this order, in every language: O is the access key of OK.
inline constexpr std::string_view kPromptOkCaption = "&OK";
inline constexpr std::string_view kPromptCancelCaption = "Cancel";
// The title where the application has none, and the plain error box's.
inline constexpr std::string_view kPromptUntitled = "Error";
// The plain error box's one button.
inline constexpr std::string_view kPlainBoxButton = "OK";

// Whether each line starts with a mark of the direction: for text engines
// that guess a paragraph's direction from its first letter (Qt's), not for
// those that take it from the control (Win32's DrawText with DT_RTLREADING,
// where a mark could only show as a missing glyph).
enum class LineMarks { Each, None };

// The width in pixels of one line of UTF-8 text in the prompt's font.
using TextMeasure = std::function<int(std::string_view)>;

// The widest the dialog may be: half the screen, and never wider than this
// at 96 dpi (in proportion at others, so that a line holds as many letters),
// so a long message is broken into lines a reader can follow.
inline constexpr int kPromptMaxWidth = 500;
inline constexpr int kPromptDesignDpi = 96;
// Half a narrow screen (a phone's) would leave the text a few letters a line:
// the dialog takes at least this many pixels, or the whole width of a screen
// narrower than that.
inline constexpr int kPromptNarrowestWidth = 400;
// The most lines the dialog's text takes, its own words included: more
// would not be read.
inline constexpr int kPromptMaxLines = 16;
// What stays free above and below the dialog on the screen.
inline constexpr int kPromptScreenMargin = 16;
// Before any text is measured, a longer message keeps this many characters
// at each end: more could never be shown.
inline constexpr std::size_t kPromptKeptCharacters = 2000;
// How far a cut may move to fall between two words rather than inside one.
inline constexpr std::size_t kPromptWordReach = 16;
// The screen's free area where the system names no screen: the smallest the
// program is made for.
inline constexpr int kPromptFallbackScreenWidth = 800;
inline constexpr int kPromptFallbackScreenHeight = 600;

// The room the dialog leaves its text: a column `width` pixels wide of at
// most `lines` lines.
struct PromptRoom {
    int width = 0;
    int lines = 0;
};

// The room on a screen of `screenWidth` × `screenHeight` (its free area) at
// `dpi` for a dialog whose other parts (frame, icon, margins, buttons) take
// `chromeWidth` × `chromeHeight` pixels, with lines `lineHeight` apart.
PromptRoom promptRoom(int screenWidth, int screenHeight, int chromeWidth, int chromeHeight,
                      int lineHeight, int dpi);

// The dialog's text: `message` on one paragraph, its line breaks, other
// control characters and blank characters written as the log writes them
// (\u000A, \u2800), followed by `rest` (the program's own words, never
// shortened), each carriage return or other line break of which starts a new
// line. Lines are broken after the spaces between words (between characters
// inside a word too wide) so none is wider than `room.width`, and the spaces
// that close a line are left out; when the whole would take more than
// `room.lines` lines, the message keeps its first lines, "…" and its end:
// from the last quotation mark (the close of the user's words) on, where the
// lines allow, cut between words where a space is near and never inside a
// character. Bidirectional controls are left out and each line starts with
// the mark of `direction`, so nothing the message holds can reorder the words
// around it (with LineMarks::None the native control gives every line that
// direction). Lines are separated by "\n".
std::string shapePrompt(std::string_view message, std::string_view rest, const TextMeasure &measure,
                        PromptRoom room, TextDirection direction,
                        LineMarks marks = LineMarks::Each);

} // namespace rose
