#include "core/locale_info.h"

#include <emscripten.h>

#include <string>

// The user's locale in a browser is the first of the languages it asks pages
// for (navigator.languages); under node, the runtime's default. Its number
// format is the one Intl writes 1234.5 with.
EM_JS(int, rose_locale_part, (int which, char *buffer, int size), {
    let language = "";
    if (typeof navigator == "object" && navigator.languages && navigator.languages.length)
        language = navigator.languages[0];
    else if (typeof navigator == "object" && navigator.language)
        language = navigator.language;
    else
        language = Intl.NumberFormat().resolvedOptions().locale;
    // Read once for each language: a number format takes tens of milliseconds to make.
    if (!Module.roseLocaleParts || Module.roseLocaleParts.language != language) {
        let items = [];
        try {
            const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
            const part = function(kind) {
                const found = parts.find(function(p) { return p.type == kind; });
                return found ? found.value : "";
            };
            items = [ language.split("-")[0].toUpperCase(), part("decimal"), part("group") ];
        } catch (e) {
        }
        Module.roseLocaleParts = {language : language, items : items};
    }
    const text = Module.roseLocaleParts.items[which];
    if (text == null)
        return -1;
    return stringToUTF8(text, buffer, size);
});

namespace rose {
namespace {

class BrowserLocaleSource final : public LocaleSource {
public:
    std::optional<std::string> item(int item) const override {
        int which = 0;
        switch (item) {
        case kLocaleAbbrevLanguageName:
            which = 0;
            break;
        case kLocaleDecimalSeparator:
            which = 1;
            break;
        case kLocaleThousandsSeparator:
            which = 2;
            break;
        default:
            return std::nullopt;
        }
        char buffer[64];
        const int length = rose_locale_part(which, buffer, sizeof buffer);
        if (length < 0)
            return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(length));
    }
};

} // namespace

std::unique_ptr<LocaleSource> userLocale() {
    return std::make_unique<BrowserLocaleSource>();
}

} // namespace rose
