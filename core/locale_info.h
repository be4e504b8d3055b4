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
    // The single-byte query of getLocaleInfoA(). Here it is answered from
    // item(); a system with a query of its own answers it itself.
    virtual int infoA(int item, char *buffer, int size) const;
};

// The user's locale from the operating system, taken when it is called: on
// POSIX systems the C library's (GlibcLocaleSource), on Windows the user's
// default locale (WindowsLocaleSource).
std::unique_ptr<LocaleSource> userLocale();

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
