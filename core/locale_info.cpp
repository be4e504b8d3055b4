#include "core/locale_info.h"

#include "core/code_page.h"

#include <algorithm>
#include <string_view>

namespace rose {
namespace {

// The single-byte code page lacks the narrow no-break space that glibc uses
// for grouping in Slovak and other locales; the no-break space stands in for
// it, as in the Windows locales.
std::string withStandIns(std::string text) {
    static constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
    static constexpr std::string_view kNoBreakSpace = "\u00A0";
    for (auto pos = text.find(kNarrowNoBreakSpace); pos != std::string::npos;
         pos = text.find(kNarrowNoBreakSpace, pos))
        text.replace(pos, kNarrowNoBreakSpace.size(), kNoBreakSpace);
    return text;
}

// Text of a multi-byte character set that the code page holds, character for
// character.
bool fitsCodePage(const std::string &text) {
    return ansiToUtf8(utf8ToAnsi(text)) == text;
}

} // namespace

std::optional<std::string> MapLocaleSource::item(int item) const {
    if (const auto it = items_.find(item); it != items_.end())
        return it->second;
    return std::nullopt;
}

int LocaleSource::infoA(int item, char *buffer, int size) const {
    const std::optional<std::string> text = this->item(item);
    if (!text)
        return 0;
    const std::string standIn = withStandIns(*text);
    // A character the code page can't hold makes the item unreadable, rather
    // than a "?" that would take its place.
    if (!fitsCodePage(standIn))
        return 0;
    const std::string bytes = utf8ToAnsi(standIn);
    const auto needed = bytes.size() + 1;
    if (buffer == nullptr || size <= 0 || needed > static_cast<std::size_t>(size))
        return 0;
    std::ranges::copy(bytes, buffer);
    buffer[bytes.size()] = '\0';
    return static_cast<int>(needed);
}

int getLocaleInfoA(const LocaleSource &source, int item, char *buffer, int size) {
    return source.infoA(item, buffer, size);
}

} // namespace rose
