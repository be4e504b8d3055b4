// The user's locale on POSIX systems, from the C library's locale data.
#pragma once

#include "core/locale_info.h"

#include <memory>

namespace rose {

// The user's locale as the C library sets it up from LC_ALL, LC_NUMERIC, LANG
// and so on, taken when the object is made. Each item comes from its own
// category alone (the separators from the numeric one, the abbreviated names
// from the address one); a category the C library can't load leaves its items
// unreadable.
class GlibcLocaleSource final : public LocaleSource {
public:
    GlibcLocaleSource();
    ~GlibcLocaleSource() override;
    GlibcLocaleSource(const GlibcLocaleSource &) = delete;
    GlibcLocaleSource &operator=(const GlibcLocaleSource &) = delete;

    std::optional<std::string> item(int item) const override;

private:
    struct Locale;
    std::unique_ptr<Locale> locale_;
};

} // namespace rose
