#include "core/locale_info.h"

#include "core/code_page.h"

#include <algorithm>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace rose {
namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Text in the locale's own character set, converted to UTF-8.
std::optional<std::string> toUtf8(std::string_view text, const char *codeset) {
    if (isAscii(text) || std::string_view(codeset) == "UTF-8")
        return std::string(text);
    const iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 4, '\0');
    char *in = const_cast<char *>(text.data());
    std::size_t inLeft = text.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string asciiUpper(std::string text) {
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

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

} // namespace

struct GlibcLocaleSource::Locale {
    locale_t handle = nullptr;
};

GlibcLocaleSource::GlibcLocaleSource() : locale_(std::make_unique<Locale>()) {
    locale_->handle = newlocale(LC_ALL_MASK, "", nullptr);
}

GlibcLocaleSource::~GlibcLocaleSource() {
    if (locale_->handle != nullptr)
        freelocale(locale_->handle);
}

std::optional<std::string> GlibcLocaleSource::item(int item) const {
    const locale_t loc = locale_->handle;
    if (loc == nullptr)
        return std::nullopt;
    const auto query = [loc](nl_item what) {
        return toUtf8(nl_langinfo_l(what, loc), nl_langinfo_l(CODESET, loc));
    };
    switch (item) {
    case kLocaleDecimalSeparator:
        return query(RADIXCHAR);
    case kLocaleThousandsSeparator:
        return query(THOUSEP);
#ifdef __GLIBC__
    case kLocaleAbbrevLanguageName:
        if (auto name = query(_NL_ADDRESS_LANG_AB))
            return asciiUpper(std::move(*name));
        return std::nullopt;
    case kLocaleAbbrevCountryName:
        return query(_NL_ADDRESS_COUNTRY_AB3);
#endif
    default:
        return std::nullopt;
    }
}

std::optional<std::string> MapLocaleSource::item(int item) const {
    if (const auto it = items_.find(item); it != items_.end())
        return it->second;
    return std::nullopt;
}

int getLocaleInfoA(const LocaleSource &source, int item, char *buffer, int size) {
    const std::optional<std::string> text = source.item(item);
    if (!text)
        return 0;
    const std::string bytes = utf8ToAnsi(withStandIns(*text));
    const auto needed = bytes.size() + 1;
    if (buffer == nullptr || size <= 0 || needed > static_cast<std::size_t>(size))
        return 0;
    std::ranges::copy(bytes, buffer);
    buffer[bytes.size()] = '\0';
    return static_cast<int>(needed);
}

} // namespace rose
