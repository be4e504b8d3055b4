// Win32-shaped locale queries answered from any source of locale items, so the
// number settings can be read the way the program expects and tested with any
// locale.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rose {

// Item numbers of the queries the program makes.
inline constexpr int kLocaleAbbrevLanguageName = 3; // e.g. "SK" (only two letters are used)
inline constexpr int kLocaleAbbrevCountryName = 7;  // e.g. "SVK"
inline constexpr int kLocaleDecimalSeparator = 14;
inline constexpr int kLocaleThousandsSeparator = 15;

// Texts of locale items in UTF-8; nullopt when an item can't be read. An
// empty text is a readable, empty item.
class LocaleSource {
public:
    virtual ~LocaleSource() = default;
    virtual std::optional<std::string> item(int item) const = 0;
};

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

// Fixed items, for tests; items missing from the map are unreadable.
class MapLocaleSource final : public LocaleSource {
public:
    explicit MapLocaleSource(std::map<int, std::string> items) : items_(std::move(items)) {}

    std::optional<std::string> item(int item) const override;

private:
    std::map<int, std::string> items_;
};

// Copies the item, converted to the single-byte code page, into `buffer`
// with a terminating NUL. Returns the number of bytes written including the
// NUL, or 0 when the item can't be read, holds a character the code page
// lacks, or does not fit in `size` bytes.
int getLocaleInfoA(const LocaleSource &source, int item, char *buffer, int size);

} // namespace rose
