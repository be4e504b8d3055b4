#include "core/platform/glibc_locale.h"

#include <algorithm>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string>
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

// The locale that the environment names for one category, by the C
// library's rule: LC_ALL, else the category's own variable, else LANG.
std::string localeNameFor(const char *categoryVariable) {
    for (const char *variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// The category's data together with the character set it is written in
// (LC_CTYPE of the same locale), so that a broken locale named for another
// category changes nothing here. Loaded when first read: a program asks for
// the items of one category or the other, seldom both.
class CategoryLocale {
public:
    CategoryLocale(int mask, const char *categoryVariable)
        : mask_(mask), name_(localeNameFor(categoryVariable)) {}
    ~CategoryLocale() {
        if (handle_ != nullptr)
            freelocale(handle_);
    }
    CategoryLocale(const CategoryLocale &) = delete;
    CategoryLocale &operator=(const CategoryLocale &) = delete;

    locale_t handle() {
        if (!loaded_) {
            loaded_ = true;
            handle_ = newlocale(mask_ | LC_CTYPE_MASK, name_.c_str(), nullptr);
        }
        return handle_;
    }

private:
    int mask_;
    std::string name_;
    bool loaded_ = false;
    locale_t handle_ = nullptr;
};

} // namespace

struct GlibcLocaleSource::Locale {
    CategoryLocale numeric{LC_NUMERIC_MASK, "LC_NUMERIC"};
#ifdef __GLIBC__
    CategoryLocale address{LC_ADDRESS_MASK, "LC_ADDRESS"};
#endif
};

GlibcLocaleSource::GlibcLocaleSource() : locale_(std::make_unique<Locale>()) {}

GlibcLocaleSource::~GlibcLocaleSource() = default;

std::optional<std::string> GlibcLocaleSource::item(int item) const {
    const auto query = [](CategoryLocale &category, nl_item what) -> std::optional<std::string> {
        const locale_t loc = category.handle();
        if (loc == nullptr)
            return std::nullopt;
        return toUtf8(nl_langinfo_l(what, loc), nl_langinfo_l(CODESET, loc));
    };
    switch (item) {
    case kLocaleDecimalSeparator:
        return query(locale_->numeric, RADIXCHAR);
    case kLocaleThousandsSeparator:
        return query(locale_->numeric, THOUSEP);
#ifdef __GLIBC__
    case kLocaleAbbrevLanguageName:
        if (auto name = query(locale_->address, _NL_ADDRESS_LANG_AB))
            return asciiUpper(std::move(*name));
        return std::nullopt;
    case kLocaleAbbrevCountryName:
        return query(locale_->address, _NL_ADDRESS_COUNTRY_AB3);
#endif
    default:
        return std::nullopt;
    }
}

std::unique_ptr<LocaleSource> userLocale() {
    return std::make_unique<GlibcLocaleSource>();
}

} // namespace rose
