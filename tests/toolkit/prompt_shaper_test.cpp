// The error prompt's text, shaped over a measure of no toolkit: every ASCII
// character 10 px wide, every other character 20 px.
#include "toolkit/rules/prompt_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rose {
namespace {

const std::string kLtrMark = "\u200E";
const std::string kRtlMark = "\u200F";
const std::string kRest = "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill "
                          "the program.";

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

// Spaces that close a line take no room in it.
int measure(std::string_view text) {
    while (text.ends_with(' '))
        text.remove_suffix(1);
    int width = 0;
    for (const char32_t c : codePoints(text))
        width += c == 0x200E || c == 0x200F ? 0 : c < 0x80 ? 10 : 20;
    return width;
}

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string unmarked(std::string line) {
    for (const std::string &mark : {kLtrMark, kRtlMark}) {
        for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
            line.erase(at, mark.size());
    }
    return line;
}

std::string shape(std::string_view message, PromptRoom room,
                  TextDirection direction = TextDirection::LeftToRight) {
    return shapePrompt(message, kRest, measure, room, direction);
}

// The lines of the message, before the blank line and the two sentences.
std::vector<std::string> messageLines(const std::string &shaped) {
    std::vector<std::string> lines = linesOf(shaped);
    EXPECT_GE(lines.size(), 4u);
    lines.resize(lines.size() - 3);
    return lines;
}

constexpr PromptRoom kRoom{500, 12};

TEST(PromptShaper, ShortMessagesStayWholeAndEveryLineFitsTheColumn) {
    struct Row {
        std::string message;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows{
        {"\"abc\" is an invalid float.", {"\"abc\" is an invalid float."}},
        // 50 characters fit in 500 px: broken after the last space that fits.
        {std::string(45, 'x') + " yyyyyyyyyy zz", {std::string(45, 'x'), "yyyyyyyyyy zz"}},
        // A word wider than the column is broken between characters.
        {std::string(120, 'w'), {std::string(50, 'w'), std::string(50, 'w'), std::string(20, 'w')}},
    };
    for (const Row &row : rows) {
        const std::string shaped = shape(row.message, kRoom);
        std::vector<std::string> shown;
        for (const std::string &line : messageLines(shaped)) {
            EXPECT_LE(measure(line), kRoom.width) << line;
            shown.push_back(unmarked(line));
        }
        EXPECT_EQ(shown, row.lines) << row.message;
        EXPECT_TRUE(shaped.ends_with("\n\n" + kLtrMark +
                                     "Press OK to ignore and risk data corruption.\n" + kLtrMark +
                                     "Press Cancel to kill the program."));
    }
}

// The message is the user's words among the program's: only the program
// starts a line of the dialog. A clipboard's line breaks show as the log
// writes them, so no text of the user's can pose as a line of the program.
TEST(PromptShaper, TheMessagesLineBreaksStartNoLine) {
    const std::string message =
        "\"12\" was saved.\nAll\r\nyour\rwork\u2028is\u2029stored\u0085\v\f.\" is an invalid "
        "float.";
    for (const LineMarks marks : {LineMarks::Each, LineMarks::None}) {
        const std::vector<std::string> lines = linesOf(shapePrompt(
            message, kRest, measure, PromptRoom{2000, 12}, TextDirection::LeftToRight, marks));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(unmarked(lines[0]), "\"12\" was saved.\\u000AAll\\u000D\\u000Ayour\\u000Dwork"
                                      "\\u2028is\\u2029stored\\u0085\\u000B\\u000C.\" is an "
                                      "invalid float.");
    }
}

// An escape stands for one character of the user's: neither a line's end
// nor the cut of a shortened message falls inside one.
TEST(PromptShaper, EscapesStayWhole) {
    std::string blanks;
    for (int i = 0; i < 300; ++i)
        blanks += "\u2800";
    const std::string message = "\"" + blanks + "\" is an invalid float.";
    for (int width = 60; width <= 200; width += 10) {
        const std::string shaped = shape(message, PromptRoom{width, 24});
        // The message's lines: those before the blank line.
        std::string seen = unmarked(shaped.substr(0, shaped.find("\n\n")));
        for (std::size_t at; (at = seen.find("\\u2800")) != std::string::npos;)
            seen.erase(at, 6);
        EXPECT_EQ(seen.find_first_of("\\u280"), std::string::npos) << "width " << width << ":\n"
                                                                   << shaped;
        EXPECT_NE(shaped.find("\u2026"), std::string::npos) << "width " << width;
    }
}

// A shortened message keeps the quotation mark that closes the user's words
// and the words after it, on one line where they fit and on more where they
// do not; the user's words are cut, with "…", before the quotation mark.
TEST(PromptShaper, AShortenedMessageKeepsItsClosingQuote) {
    const std::string end = "\" is an invalid float.";
    for (const std::string &words : {std::string(3000, 'x'), std::string(3000, 'x') + " yy"}) {
        const std::string message = "\"" + words + end;
        for (int width = 120; width <= 500; width += 10) {
            std::vector<std::string> lines = linesOf(shape(message, PromptRoom{width, 12}));
            // The program's sentences wrap too at these widths: the message ends at the blank line.
            lines.erase(std::find(lines.begin(), lines.end(), std::string()), lines.end());
            std::string tail;
            for (std::size_t i = 1; i < lines.size(); ++i) {
                EXPECT_LE(measure(lines[i]), width) << lines[i];
                tail += unmarked(lines[i]);
            }
            std::erase(tail, ' ');
            EXPECT_TRUE(tail.ends_with("\"isaninvalidfloat.")) << width << ": " << tail;
        }
    }
}

// A line ends where its text ends: the spaces at a break take no room, and
// a native control that wraps them (DrawText) would show them as blank lines.
TEST(PromptShaper, RunsOfSpacesBreakIntoNoBlankLines) {
    const std::string message = "\"" + std::string(29998, ' ') + "12abc\" is an invalid float.";
    for (const LineMarks marks : {LineMarks::Each, LineMarks::None}) {
        std::vector<std::string> shown;
        for (const std::string &line : messageLines(
                 shapePrompt(message, kRest, measure, kRoom, TextDirection::LeftToRight, marks)))
            shown.push_back(unmarked(line));
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"\"", "\u2026", "12abc\" is an invalid float."}));
    }
}

TEST(PromptShaper, WithoutMarksTheControlsStillGo) {
    EXPECT_EQ(shapePrompt("\"\u202E12\u2066\" is\u200E", "\r\rPress OK.", measure, kRoom,
                          TextDirection::RightToLeft, LineMarks::None),
              "\"12\" is\n\nPress OK.");
}

TEST(PromptShaper, TheProgramsWordsWrapAtTheColumnToo) {
    const std::vector<std::string> lines = linesOf(shape("x", PromptRoom{250, 12}));
    for (const std::string &line : lines)
        EXPECT_LE(measure(line), 250) << line;
    EXPECT_EQ(unmarked(lines[2]), "Press OK to ignore and");
    EXPECT_EQ(unmarked(lines[3]), "risk data corruption.");
}

TEST(PromptShaper, BidiControlsGoAndEachLineStartsWithTheApplicationsDirection) {
    for (const TextDirection direction : {TextDirection::LeftToRight, TextDirection::RightToLeft}) {
        const std::string mark = direction == TextDirection::RightToLeft ? kRtlMark : kLtrMark;
        const std::string shaped = shape(
            "\"\u202E12\u2067x\u202By\u202Dz\u2066\u202A\u202C\u2068\u2069\u200F\u061C\" is an "
            "invalid float.",
            kRoom, direction);
        const std::vector<std::string> lines = linesOf(shaped);
        EXPECT_EQ(lines[0], mark + "\"12xyz\" is an invalid float.");
        for (const std::string &line : lines)
            EXPECT_TRUE(line.empty() || line.starts_with(mark)) << line;
    }
}

// Whether `line`, without the message's first and last characters and "…",
// is made of whole copies of `unit`.
bool holdsWholeUnits(std::string line, const std::string &unit) {
    while (!line.empty() && (line.front() == '<' || line.front() == 'a'))
        line.erase(0, 1);
    for (const std::string end : {">", "\u2026"}) {
        if (line.ends_with(end))
            line.resize(line.size() - end.size());
    }
    if (line.empty() || line.size() % unit.size() != 0)
        return false;
    for (std::size_t at = 0; at < line.size(); at += unit.size()) {
        if (line.compare(at, unit.size(), unit) != 0)
            return false;
    }
    return true;
}

TEST(PromptShaper, LongTextsKeepHeadAndTailCutBetweenCharacters) {
    // Letters with accents, a joined emoji, a flag and a skin-toned hand, in
    // every phase against the cuts.
    const std::vector<std::string> units{"e\u0301", "\U0001F469\u200D\U0001F33E",
                                         "\U0001F1F8\U0001F1F0", "\U0001F44D\U0001F3FD",
                                         "\u2764\uFE0F"};
    for (const std::string &unit : units) {
        for (std::size_t phase = 0; phase < 3; ++phase) {
            std::string message = "<" + std::string(phase, 'a');
            while (message.size() < 30000)
                message += unit;
            message += ">";
            const std::string shaped = shape(message, kRoom);
            const std::vector<std::string> lines = messageLines(shaped);
            ASSERT_LE(lines.size() + 3, static_cast<std::size_t>(kRoom.lines));
            EXPECT_TRUE(unmarked(lines.front()).starts_with("<"));
            EXPECT_TRUE(lines.back().ends_with(">"));
            EXPECT_TRUE(unmarked(lines[lines.size() - 2]).ends_with("\u2026"));
            for (const std::string &line : lines) {
                EXPECT_LE(measure(line), kRoom.width);
                EXPECT_TRUE(holdsWholeUnits(unmarked(line), unit)) << line;
            }
        }
    }
}

TEST(PromptShaper, CutsFallBetweenWordsWhereASpaceIsNear) {
    std::string message;
    for (int i = 0; i < 3000; ++i)
        message += "word" + std::to_string(i) + " ";
    message += "last";
    const std::vector<std::string> lines = messageLines(shape(message, kRoom));
    ASSERT_GE(lines.size(), 2u);
    // The kept end starts with a whole word, and "…" follows a whole one.
    EXPECT_TRUE(unmarked(lines.back()).starts_with("word")) << lines.back();
    EXPECT_TRUE(lines.back().ends_with("last"));
    const std::string head = unmarked(lines[lines.size() - 2]);
    EXPECT_TRUE(head.ends_with("\u2026")) << head;
    const std::string beforeEllipsis = head.substr(0, head.size() - 3);
    const std::size_t word = beforeEllipsis.rfind("word");
    ASSERT_NE(word, std::string::npos);
    const std::string lastWord = beforeEllipsis.substr(word);
    EXPECT_NE(message.find(" " + lastWord + " "), std::string::npos) << head;
}

TEST(PromptShaper, TheWholeStaysWithinItsLinesAndTheSentencesAreNeverCut) {
    std::string manyLines;
    for (int i = 0; i < 500; ++i)
        manyLines += "line " + std::to_string(i) + "\r";
    manyLines += "end";
    for (const int rows : {4, 6, 12, 30}) {
        for (const std::string &message : {manyLines, std::string(1 << 20, '7')}) {
            const std::vector<std::string> lines = linesOf(shape(message, PromptRoom{500, rows}));
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(rows));
            EXPECT_EQ(unmarked(lines.back()), "Press Cancel to kill the program.");
            EXPECT_TRUE(lines[lines.size() - 4].ends_with(message.substr(message.size() - 3)));
        }
    }
}

struct RoomRow {
    const char *name;
    int screenWidth, screenHeight, chromeWidth, chromeHeight, lineHeight, dpi;
    PromptRoom expected;
};

class PromptRoomRows : public testing::TestWithParam<RoomRow> {};

// The room is half the screen wide at most (but the whole of a narrow one,
// up to the narrowest dialog), and as many lines as are read,
// or as leave the dialog with its buttons on the screen, whichever is fewer.
TEST_P(PromptRoomRows, LeavesTheButtonsOnTheScreenAndUsesWhatIsLeft) {
    const RoomRow &row = GetParam();
    const PromptRoom room = promptRoom(row.screenWidth, row.screenHeight, row.chromeWidth,
                                       row.chromeHeight, row.lineHeight, row.dpi);
    EXPECT_EQ(room.width, row.expected.width);
    EXPECT_EQ(room.lines, row.expected.lines);
    EXPECT_GE(room.lines, 1);
    EXPECT_LE(room.lines, kPromptMaxLines);
    const int free = row.screenHeight - 2 * kPromptScreenMargin - row.chromeHeight;
    if (room.lines > 1) {
        EXPECT_LE(room.lines * row.lineHeight, free) << "the buttons leave the screen";
    }
    if (room.lines < kPromptMaxLines) {
        EXPECT_GT((room.lines + 1) * row.lineHeight, free) << "a line more would fit";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PromptRoomRows,
    testing::Values(
        // The Qt dialog at 192 dpi on 800 × 600 (its frame, icon, margins and
        // buttons take 76 × 70, lines 28 apart): as many lines as are read.
        RoomRow{"Qt192dpi800x600", 800, 600, 76, 70, 28, 192, {324, kPromptMaxLines}},
        // A dialog twice as tall around its text, as the task dialog's caption,
        // margins and buttons are at 192 dpi: the screen leaves fewer lines.
        RoomRow{"TallDialog192dpi800x600", 800, 600, 150, 170, 30, 192, {250, 13}},
        RoomRow{"Wide1920x1080",
                1920,
                1080,
                100,
                100,
                10,
                96,
                {kPromptMaxWidth - 100, kPromptMaxLines}},
        // At a higher dpi the widest line holds as many letters as at 96.
        RoomRow{"Wide2560x1440At192dpi", 2560, 1440, 200, 200, 20, 192, {800, kPromptMaxLines}},
        RoomRow{"Wide1920x1080At144dpi", 1920, 1080, 150, 150, 15, 144, {600, kPromptMaxLines}},
        // A phone: the whole width, less what the dialog takes around its text.
        RoomRow{"Phone360x740", 360, 740, 18, 98, 17, 96, {342, kPromptMaxLines}},
        RoomRow{"Phone320x568", 320, 568, 18, 98, 17, 96, {302, kPromptMaxLines}},
        // Half of a narrow screen is less than the narrowest dialog.
        RoomRow{"Narrow640x480",
                640,
                480,
                78,
                98,
                17,
                96,
                {kPromptNarrowestWidth - 78, kPromptMaxLines}},
        RoomRow{"Narrow800x600", 800, 600, 78, 98, 17, 96, {400 - 78, kPromptMaxLines}},
        RoomRow{"SmallerThanTheDialog", 200, 100, 300, 300, 10, 96, {1, 1}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose
