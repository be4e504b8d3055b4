#include "toolkit/win32/prompt_text.h"

#include <vector>

namespace rose {
namespace {

bool isLowSurrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// At most `count` UTF-16 units from the start of `text`, never half a pair.
std::wstring head(const std::wstring &text, std::size_t count) {
    if (text.size() <= count)
        return text;
    if (count > 0 && isLowSurrogate(text[count]))
        --count;
    return text.substr(0, count);
}

// At most `count` UTF-16 units from the end of `text`, never half a pair.
std::wstring tail(const std::wstring &text, std::size_t count) {
    if (text.size() <= count)
        return text;
    std::size_t start = text.size() - count;
    if (isLowSurrogate(text[start]))
        ++start;
    return text.substr(start);
}

std::vector<std::wstring> splitLines(const std::wstring &text) {
    std::vector<std::wstring> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

std::wstring shortenPromptMessage(const std::wstring &message) {
    const std::vector<std::wstring> lines = splitLines(message);
    std::size_t characters = 0;
    for (const std::wstring &line : lines)
        characters += line.size();
    if (lines.size() <= kPromptLines && characters <= kPromptCharacters) {
        std::wstring joined;
        for (std::size_t i = 0; i < lines.size(); ++i)
            joined += (i ? L"\n" : L"") + lines[i];
        return joined;
    }
    // Room for the head: two lines and the tail's characters go to "…" and the end.
    const std::size_t headLines = kPromptLines - 2;
    std::size_t budget = kPromptCharacters - kPromptTailCharacters;
    std::wstring shown;
    for (std::size_t i = 0; i < lines.size() && i < headLines && budget > 0; ++i) {
        const std::wstring part = head(lines[i], budget);
        budget -= part.size();
        shown += part + L"\n";
    }
    shown += L"\u2026\n";
    shown += tail(lines.back(), kPromptTailCharacters);
    return shown;
}

} // namespace rose
