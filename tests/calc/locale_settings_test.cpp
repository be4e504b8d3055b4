#include "calc/number_format.h"
#include "core/locale_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rose {
namespace {

struct QueryCase {
    std::map<int, std::string> items;
    int size;
    int result;             // bytes written including the NUL, or 0
    std::string_view bytes; // the buffer's text before the NUL
};

class GetLocaleInfo : public testing::TestWithParam<QueryCase> {};

TEST_P(GetLocaleInfo, CopiesSingleByteText) {
    const QueryCase &c = GetParam();
    char buffer[16];
    std::ranges::fill(buffer, 'X');
    EXPECT_EQ(getLocaleInfoA(MapLocaleSource(c.items), kLocaleDecimalSeparator, buffer, c.size),
              c.result);
    if (c.result > 0) {
        EXPECT_EQ(std::string(buffer, c.result), std::string(c.bytes) + '\0');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GetLocaleInfo,
    testing::Values(QueryCase{{}, 4, 0, ""},                        // unreadable
                    QueryCase{{{14, ","}}, 4, 2, ","},              //
                    QueryCase{{{14, ""}}, 4, 1, ""},                // empty but readable
                    QueryCase{{{14, "abc"}}, 4, 4, "abc"},          // just fits
                    QueryCase{{{14, "abcd"}}, 4, 0, ""},            // no room for the NUL
                    QueryCase{{{14, "abcd"}}, 5, 5, "abcd"},        //
                    QueryCase{{{14, "\u00A0"}}, 4, 2, "\xA0"},      // no-break space
                    QueryCase{{{14, "\u202F"}}, 4, 2, "\xA0"},      // narrow one: stand-in
                    QueryCase{{{14, "ľščť"}}, 4, 0, ""},            // 4 characters, 8 bytes
                    QueryCase{{{14, "ľšč"}}, 4, 4, "\xBE\x9A\xE8"}, // 3 characters
                    QueryCase{{{14, "\u066B"}}, 4, 0, ""},          // not in the code page
                    QueryCase{{{14, ",\u066B"}}, 4, 0, ""},         // nor is its second one
                    QueryCase{{{14, "?"}}, 4, 2, "?"},              //
                    QueryCase{{{14, ","}}, 0, 0, ""}));

struct SettingsCase {
    std::map<int, std::string> items;
    NumberFormatSettings settings;
};

class SettingsFromLocale : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFromLocale, FirstByteOrDefault) {
    const SettingsCase &c = GetParam();
    const NumberFormatSettings s = fillNumberFormatSettings(MapLocaleSource(c.items));
    EXPECT_EQ(s.decimalSeparator, c.settings.decimalSeparator);
    EXPECT_EQ(s.thousandsSeparator, c.settings.thousandsSeparator);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsFromLocale,
                         testing::Values(SettingsCase{{}, {'.', ','}},
                                         SettingsCase{{{14, ","}, {15, "\u00A0"}}, {',', '\xA0'}},
                                         SettingsCase{{{14, ""}, {15, ""}}, {'\0', '\0'}},
                                         SettingsCase{{{14, "long"}, {15, "abc"}}, {'.', 'a'}},
                                         SettingsCase{{{14, "."}, {15, "."}}, {'.', '.'}},
                                         SettingsCase{{{14, "5"}, {15, "x"}}, {'5', 'x'}},
                                         SettingsCase{{{14, "\u00B7"}, {15, "\u2019"}},
                                                      {'\xB7', '\x92'}}));

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : name_(name) {
        if (const char *old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rose-locale-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        dir_ = pattern;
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
    if (!locale.made())
        GTEST_SKIP() << "localedef could not make " << locale.name();
    {
        const ScopedEnv path("LOCPATH", locale.folder());
        const ScopedEnv all("LC_ALL", locale.name());
        const GlibcLocaleSource slovak;
        EXPECT_EQ(slovak.item(kLocaleDecimalSeparator), ",");
        EXPECT_EQ(slovak.item(kLocaleAbbrevLanguageName), "SK");
        EXPECT_EQ(slovak.item(kLocaleAbbrevCountryName), "SVK");
        const NumberFormatSettings s = fillNumberFormatSettings(slovak);
        EXPECT_EQ(s.decimalSeparator, ',');
        EXPECT_EQ(s.thousandsSeparator, '\xA0');
    }
}

INSTANTIATE_TEST_SUITE_P(Charmaps, SlovakLocale, testing::Values("UTF-8", "ISO-8859-2"));

// A category that names a missing locale spoils only its own items.
TEST(GlibcLocale, BrokenUnrelatedCategoryChangesNothing) {
    const CompiledLocale locale("sk_SK", "UTF-8");
    if (!locale.made())
        GTEST_SKIP() << "localedef could not make " << locale.name();
    const ScopedEnv path("LOCPATH", locale.folder());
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
    if (!locale.made())
        GTEST_SKIP() << "localedef could not make " << locale.name();
    const ScopedEnv path("LOCPATH", locale.folder());
    const ScopedEnv all("LC_ALL", locale.name());
    const GlibcLocaleSource source;
    EXPECT_EQ(source.item(kLocaleDecimalSeparator), "\u066B");
    const NumberFormatSettings s = fillNumberFormatSettings(source);
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, ',');
}

TEST(GlibcLocale, PosixLocaleHasNoGrouping) {
    const ScopedEnv all("LC_ALL", "C");
    const NumberFormatSettings s = fillNumberFormatSettings(GlibcLocaleSource());
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, '\0');
}

TEST(GlibcLocale, UnknownLocaleGivesDefaults) {
    const ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    const GlibcLocaleSource source;
    EXPECT_EQ(source.item(kLocaleDecimalSeparator), std::nullopt);
    const NumberFormatSettings s = fillNumberFormatSettings(source);
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(s.thousandsSeparator, ',');
}

TEST(NumberFormatSettings, ProcessWideSettingsComeFromTheUserLocale) {
    const ScopedEnv all("LC_ALL", "C");
    initNumberFormatSettings();
    EXPECT_EQ(numberFormatSettings().decimalSeparator, '.');
    EXPECT_EQ(numberFormatSettings().thousandsSeparator, '\0');
}

} // namespace
} // namespace rose

// newlocale() with LOCPATH set keeps the list of folders it builds from it;
// the C library owns that memory, so LeakSanitizer is told to let it be.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
