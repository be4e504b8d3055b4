// The user's locale as the C library gives it: compiled locales, broken and
// unknown ones, and the process-wide settings taken from it.
#include "calc/number_format.h"
#include "core/platform/glibc_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace rose {
namespace {

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    // The name is kept as a bare pointer, so it must outlive the object; the tests pass string
    // literals.
    ScopedEnv(const char *name, const std::string &value) : name_(name) {
        // The old value is copied before setenv runs, since changing the environment may
        // invalidate the pointer that getenv returned.
        if (const char *old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset is removed again rather than left as "". Several objects in one
    // scope are undone in reverse order of construction.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    std::optional<std::string> old_;
};

// A locale compiled into a temporary folder, removed again at the end.
class CompiledLocale {
public:
    CompiledLocale(const std::string &source, const std::string &charmap)
        : name_(source + "." + charmap) {
        // mkdtemp writes the unique name over the six X characters in place, hence a modifiable
        // string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rose-locale-XXXXXX").string();
        // On failure dir_ stays empty, which makes made() false and leaves the destructor nothing
        // to remove.
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        dir_ = pattern;
        // The output argument contains a slash, so localedef writes a folder there instead of
        // adding to the system's locale archive; -c keeps the output despite warnings.
        const std::string command = "localedef -c -i " + source + " -f " + charmap + " '" +
                                    (dir_ / name_).string() + "' >/dev/null 2>&1";
        if (std::system("command -v localedef >/dev/null 2>&1") == 0)
            std::system(command.c_str());
    }
    ~CompiledLocale() {
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    CompiledLocale(const CompiledLocale &) = delete;
    CompiledLocale &operator=(const CompiledLocale &) = delete;

    // The exit status of localedef is ignored above, so success is judged by the numeric category
    // file it leaves behind.
    bool made() const {
        return !dir_.empty() && std::filesystem::exists(dir_ / name_ / "LC_NUMERIC");
    }
    const std::string &name() const { return name_; }
    std::string folder() const { return dir_.string(); }

private:
    std::string name_;
    std::filesystem::path dir_;
};

// The Slovak locale for one character set; the items are UTF-8 whatever the
// locale's own character set is.
class SlovakLocale : public testing::TestWithParam<std::string_view> {};

TEST_P(SlovakLocale, SeparatorsAreCommaAndNoBreakSpace) {
    const CompiledLocale locale("sk_SK", std::string(GetParam()));
    ASSERT_TRUE(locale.made()) << "localedef could not make " << locale.name()
                               << ": the locales package is missing (tools/install-deps.sh test)";
    {
        // LOCPATH points glibc at the temporary folder and LC_ALL selects the locale for every
        // category. Both are set before the source is constructed, and both are restored before
        // the folder is removed.
        const ScopedEnv path("LOCPATH", locale.folder());
        const ScopedEnv all("LC_ALL", locale.name());
        const GlibcLocaleSource slovak;
        EXPECT_EQ(slovak.item(kLocaleDecimalSeparator), ",");
        EXPECT_EQ(slovak.item(kLocaleAbbrevLanguageName), "SK");
        EXPECT_EQ(slovak.item(kLocaleAbbrevCountryName), "SVK");
        // The settings hold one code page byte per separator, so the no-break space is \xA0 here
        // under either character set.
        const NumberFormatSettings s = fillNumberFormatSettings(slovak);
        EXPECT_EQ(s.decimalSeparator, ',');
        EXPECT_EQ(s.thousandsSeparator, '\xA0');
    }
}

// Character set names without their hyphens: UTF8, ISO88592.
INSTANTIATE_TEST_SUITE_P(Charmaps, SlovakLocale, testing::Values("UTF-8", "ISO-8859-2"),
                         [](const testing::TestParamInfo<std::string_view> &row) {
                             std::string name;
                             for (char c : row.param)
                                 if (c != '-')
                                     name += c;
                             return name;
                         });

// A category that names a missing locale spoils only its own items.
TEST(GlibcLocale, BrokenUnrelatedCategoryChangesNothing) {
    const CompiledLocale locale("sk_SK", "UTF-8");
    ASSERT_TRUE(locale.made()) << "localedef could not make " << locale.name()
                               << ": the locales package is missing (tools/install-deps.sh test)";
    const ScopedEnv path("LOCPATH", locale.folder());
    // glibc looks at LC_ALL first, then the category's own variable, then LANG, and treats an
    // empty value as unset. Emptying these three lets LANG supply the numeric and address items,
    // while LC_TIME alone names the missing locale. A leftover LC_ALL would hide the broken
    // category.
    const ScopedEnv all("LC_ALL", "");
    const ScopedEnv numeric("LC_NUMERIC", "");
    const ScopedEnv address("LC_ADDRESS", "");
    const ScopedEnv lang("LANG", locale.name());
    const ScopedEnv time("LC_TIME", "xx_XX.UTF-8");
    const GlibcLocaleSource source;
    EXPECT_EQ(source.item(kLocaleAbbrevLanguageName), "SK");
    const NumberFormatSettings s = fillNumberFormatSettings(source);
    EXPECT_EQ(s.decimalSeparator, ',');
    EXPECT_EQ(s.thousandsSeparator, '\xA0');
}

// Pashto's separators (U+066B, U+066C) are not in the code page: both take the
// default, never "?".
TEST(GlibcLocale, SeparatorsTheCodePageLacksTakeTheDefault) {
    const CompiledLocale locale("ps_AF", "UTF-8");
    ASSERT_TRUE(locale.made()) << "localedef could not make " << locale.name()
                               << ": the locales package is missing (tools/install-deps.sh test)";
    const ScopedEnv path("LOCPATH", locale.folder());
    const ScopedEnv all("LC_ALL", locale.name());
    const GlibcLocaleSource source;
    // The item itself is readable, so the defaults below come from the failed conversion to the
    // code page, not from a missing locale.
    EXPECT_EQ(source.item(kLocaleDecimalSeparator), "\u066B");
    const NumberFormatSettings s = fillNumberFormatSettings(source);
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, ',');
}

// The C locale has an empty thousands separator. Empty but readable gives NUL, unlike an
// unreadable item, which gives the comma.
TEST(GlibcLocale, PosixLocaleHasNoGrouping) {
    const ScopedEnv all("LC_ALL", "C");
    const NumberFormatSettings s = fillNumberFormatSettings(GlibcLocaleSource());
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, '\0');
}

TEST(GlibcLocale, UnknownLocaleGivesDefaults) {
    const ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    const GlibcLocaleSource source;
    // nullopt, not an empty string, marks the item as unreadable and so leads to the default
    // separators.
    EXPECT_EQ(source.item(kLocaleDecimalSeparator), std::nullopt);
    const NumberFormatSettings s = fillNumberFormatSettings(source);
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, ',');
}

TEST(NumberFormatSettings, ProcessWideSettingsComeFromTheUserLocale) {
    const ScopedEnv all("LC_ALL", "C");
    // The NUL thousands separator asserted below shows that the locale was really read, since the
    // fallback would be a comma.
    initNumberFormatSettings();
    EXPECT_EQ(numberFormatSettings().decimalSeparator, '.');
    EXPECT_EQ(numberFormatSettings().thousandsSeparator, '\0');
}

} // namespace
} // namespace rose
