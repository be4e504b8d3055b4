/*
 * Checks the conversion between single ANSI bytes and UTF-8 in both directions, including input
 * without a counterpart. The expected characters are those of code page 1250.
 */
#include "core/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, AnsiBytesBecomeUtf8) {
    EXPECT_EQ(rose::ansiToUtf8("abc"), "abc");
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    EXPECT_EQ(rose::ansiToUtf8("\xE1"
                               "b"),
              "áb");
    EXPECT_EQ(rose::ansiToUtf8("\x8A\x9E\xA0"), "Šž\u00A0");
    EXPECT_EQ(rose::ansiToUtf8("\x80"), "€");
    // Undefined bytes keep their value as C1 controls.
    EXPECT_EQ(rose::ansiToUtf8("\x81"), "\u0081");
}

TEST(CodePage, Utf8BecomesAnsiBytes) {
    EXPECT_EQ(rose::utf8ToAnsi("12,5"), "12,5");
    EXPECT_EQ(rose::utf8ToAnsi("\u00A0"), "\xA0");
    EXPECT_EQ(rose::utf8ToAnsi("dĺžka"), "d\xE5\x9E"
                                         "ka");
    // Characters the code page lacks, and broken sequences, become "?".
    EXPECT_EQ(rose::utf8ToAnsi("\u202F"), "?");
    EXPECT_EQ(rose::utf8ToAnsi("\xC3"), "?");
}

// The loop also covers undefined bytes such as 0x81, which survive through their C1 control, and
// byte 0, held as a one-character string.
TEST(CodePage, RoundTripsEveryDefinedByte) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(rose::utf8ToAnsi(rose::ansiToUtf8(byte)), byte) << b;
    }
}

} // namespace
