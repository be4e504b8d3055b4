// Keeping a message of any size on the screen in the error prompt.
#pragma once

#include <string>

namespace rose {

// The message as the prompt shows it: unchanged when it has at most
// kPromptLines lines and kPromptCharacters characters; otherwise its first
// lines (within those limits), a line "…", and the last characters of its
// last line. Lines are separated by "\n" (a CR LF pair, a CR or an LF breaks
// a line); no surrogate pair is ever cut in two.
std::wstring shortenPromptMessage(const std::wstring &message);

inline constexpr std::size_t kPromptLines = 10;
inline constexpr std::size_t kPromptCharacters = 1000;
inline constexpr std::size_t kPromptTailCharacters = 200;

} // namespace rose
