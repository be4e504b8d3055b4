// Outside text (the user's words, a file's path) made safe to show: in the
// diagnostic log, on standard error and in the program's dialogs.
#pragma once

#include <string>
#include <string_view>

namespace rose {

// The UTF-8 text with every character that could start a line or pass for
// an empty one written as "\u" and four upper-case hex digits of its code
// point, and each backslash doubled, so the text stays on its line and can be
// read back unambiguously. Those characters are the controls (C0, DEL, C1,
// the line and paragraph separators U+2028, U+2029) and the characters that
// draw as nothing or as a blank (the spaces of other widths, fillers, the
// Braille blank, invisible formatting), but not the space and the no-break
// space, which the program's own words use. Bytes that are no UTF-8 stay.
std::string escapeForLog(std::string_view text);

// What becomes of the bidirectional controls (U+061C, U+200E, U+200F, U+202A
// to U+202E, U+2066 to U+2069) in a text shown to the user.
enum class BidiControls {
    // Written as escapes, so that a path names its real file.
    Escaped,
    // Left out, where the text's direction is decided around it (the prompt
    // gives each of its lines the application's).
    Dropped,
};

// Outside text as a message shows it: on one line, its controls, line breaks
// and blank characters written as the log writes them (backslashes, Windows'
// separators, kept as they are), and its bidirectional controls as `bidi`
// says, so that no character of it can start a line of the message, pose as
// an empty one or reorder what is shown around it. Escapes stand for whole
// characters: the text shown for a part of `text` cut between two code
// points is the same part of the text shown for the whole.
std::string lineForDisplay(std::string_view text, BidiControls bidi);

} // namespace rose
