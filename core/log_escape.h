// Message text made safe for one line of the diagnostic log.
#pragma once

#include <string>
#include <string_view>

namespace rose {

// The UTF-8 text with every control character written as "\u" and four
// upper-case hex digits of its code point (C0 controls, DEL, C1 controls, and
// the line and paragraph separators U+2028, U+2029), and each backslash
// doubled, so the text stays on its line and can be read back unambiguously.
std::string escapeForLog(std::string_view text);

// Outside text (a file's path, the user's words) as a message shows it: on
// one line, its control characters and line breaks written as the log writes
// them (backslashes, Windows' separators, kept as they are), and its
// bidirectional controls left out, so that no character of it can start a
// line of the message or reorder what is shown around it.
std::string lineForDisplay(std::string_view text);

} // namespace rose
