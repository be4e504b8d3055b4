#include "toolkit/rules/prompt_shaper.h"

#include "core/log_escape.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace rose {
namespace {

using Text = std::u32string;

constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLeftToRightMark = 0x200E;
constexpr char32_t kRightToLeftMark = 0x200F;
constexpr char32_t kZeroWidthJoiner = 0x200D;

Text decode(std::string_view utf8) {
    Text text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        text += whole ? c : kReplacement;
        i += whole ? length : 1;
    }
    return text;
}

void encode(char32_t c, std::string &out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(const Text &text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        encode(c, out);
    return out;
}

// Marks that belong to the character before them (accents, vowel signs,
// variation selectors, emoji modifiers and tags, Hangul vowels and finals).
constexpr std::array<std::pair<char32_t, char32_t>, 45> kJoiningMarks{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7},   {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0711, 0x0711},   {0x0730, 0x074A},
    {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x0816, 0x082D}, {0x0859, 0x085B},   {0x08D3, 0x0903},
    {0x093A, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0983},   {0x09BC, 0x09D7},
    {0x0A01, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ACD},   {0x0B01, 0x0B03},
    {0x0B3C, 0x0B57}, {0x0BBE, 0x0BCD}, {0x0C00, 0x0C04}, {0x0C3E, 0x0C56},   {0x0CBC, 0x0CD6},
    {0x0D00, 0x0D03}, {0x0D3E, 0x0D4D}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE01EF},
}};

bool isJoiningMark(char32_t c) {
    return c == kZeroWidthJoiner || std::ranges::any_of(kJoiningMarks, [c](const auto &range) {
               return c >= range.first && c <= range.second;
           });
}

bool isRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isHexDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F');
}

// Whether a cut before `text[at]` falls inside an escape "\uXXXX", which
// stands for one character of the user's.
bool isInsideEscape(const Text &text, std::size_t at) {
    constexpr std::size_t kLength = 6;
    for (std::size_t back = 1; back < kLength && back <= at; ++back) {
        const std::size_t start = at - back;
        if (text[start] != U'\\' || start + kLength > text.size() || text[start + 1] != U'u')
            continue;
        if (std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start + 2),
                        text.begin() + static_cast<std::ptrdiff_t>(start + kLength), isHexDigit))
            return true;
    }
    return false;
}

// Whether a cut before `text[at]` falls between two characters as a reader
// sees them (a letter and its marks, a joined emoji and a flag, an escape
// stay whole).
bool isCharacterBoundary(const Text &text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return true;
    if (isInsideEscape(text, at))
        return false;
    const char32_t c = text[at];
    const char32_t before = text[at - 1];
    if (isJoiningMark(c) || before == kZeroWidthJoiner)
        return false;
    if (before == U'\r' && c == U'\n')
        return false;
    if (isRegionalIndicator(c) && isRegionalIndicator(before)) {
        std::size_t run = 0;
        for (std::size_t i = at; i > 0 && isRegionalIndicator(text[i - 1]); --i)
            ++run;
        return run % 2 == 0;
    }
    return true;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// Embeddings, overrides, isolates and the directional marks: whatever they
// would do to the order of the text, the shaper decides it instead.
bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// The nearest cut at or before (`forward` false) or at or after `at` that
// splits no character.
std::size_t characterCut(const Text &text, std::size_t at, bool forward) {
    at = std::min(at, text.size());
    if (forward) {
        while (at < text.size() && !isCharacterBoundary(text, at))
            ++at;
    } else {
        while (at > 0 && !isCharacterBoundary(text, at))
            --at;
    }
    return at;
}

// The nearest cut at or before (`forward` false) or at or after `at` that
// splits no character, moved to just after a space when one is within reach.
std::size_t cutNear(const Text &text, std::size_t at, bool forward) {
    at = std::min(at, text.size());
    for (std::size_t reach = 0; reach <= kPromptWordReach; ++reach) {
        const std::size_t candidate = forward ? at + reach : at - std::min(at, reach);
        if (candidate > 0 && candidate < text.size() && isSpace(text[candidate - 1]) &&
            !isSpace(text[candidate]))
            return candidate;
        if (forward ? candidate >= text.size() : candidate == 0)
            break;
    }
    return characterCut(text, at, forward);
}

Text trimmedEnd(Text text) {
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    return text;
}

class Shaper {
public:
    Shaper(const TextMeasure &measure, int width) : measure_(measure), width_(width) {}

    bool fits(const Text &line) const { return measure_(encode(trimmedEnd(line))) <= width_; }

    // `paragraph` broken into lines no wider than the column; stops once
    // there are more than `limit` lines.
    std::vector<Text> wrap(const Text &paragraph, std::size_t limit) const {
        std::vector<Text> lines;
        std::size_t start = 0;
        while (lines.size() <= limit) {
            const std::size_t end = lineEnd(paragraph, start);
            lines.push_back(paragraph.substr(start, end - start));
            // The spaces where a line breaks stay at its end, where they take no room.
            start = end;
            while (start < paragraph.size() && isSpace(paragraph[start]))
                ++start;
            if (start >= paragraph.size())
                break;
        }
        return lines;
    }

    // `head` ended with "…", shortened until it fits: between words where a
    // space is near, else between characters.
    Text withEllipsis(const Text &head) const {
        Text line = trimmedEnd(head);
        if (fits(line + kEllipsis))
            return line + kEllipsis;
        std::size_t cut = line.size();
        while (cut > 0 && !fits(line.substr(0, cut) + kEllipsis))
            cut = characterCut(line, cut - 1, false);
        for (std::size_t i = cut; i > 0 && i + kPromptWordReach >= cut; --i) {
            if (isSpace(line[i - 1])) {
                cut = i;
                break;
            }
        }
        return trimmedEnd(line.substr(0, cut)) + kEllipsis;
    }

    // `lead` and the longest end of `paragraph` that wraps into at most
    // `count` lines after it, starting after a space where one is near but
    // never past a quotation mark, which closes the user's words.
    std::vector<Text> fittingEnd(const Text &paragraph, std::size_t count,
                                 const Text &lead = Text()) const {
        const auto within = [&](std::size_t start) {
            return wrap(lead + paragraph.substr(start), count).size() <= count;
        };
        // The first cut between characters from which the rest fits.
        std::size_t low = 0;
        std::size_t high = paragraph.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (within(characterCut(paragraph, middle, true)))
                high = middle;
            else
                low = middle + 1;
        }
        std::size_t start = characterCut(paragraph, low, true);
        for (std::size_t i = start; i < paragraph.size() && i <= start + kPromptWordReach; ++i) {
            if (paragraph[i] == U'"')
                break;
            if (i > 0 && isSpace(paragraph[i - 1]) && !isSpace(paragraph[i])) {
                start = i;
                break;
            }
        }
        std::vector<Text> lines = wrap(lead + paragraph.substr(start), count);
        lines.resize(std::min(lines.size(), count));
        return lines;
    }

private:
    // Where the line that starts at `start` ends: after the last space that
    // still fits, else at the last character that fits (at least one).
    std::size_t lineEnd(const Text &paragraph, std::size_t start) const {
        if (fits(paragraph.substr(start)))
            return paragraph.size();
        std::size_t lastFittingSpace = start;
        for (std::size_t i = start + 1; i < paragraph.size(); ++i) {
            if (isSpace(paragraph[i - 1]) && !isSpace(paragraph[i])) {
                if (!fits(paragraph.substr(start, i - start)))
                    break;
                lastFittingSpace = i;
            }
        }
        if (lastFittingSpace > start)
            return lastFittingSpace;
        // A word wider than the column: as many whole characters as fit.
        std::size_t low = start + 1;
        std::size_t high = paragraph.size();
        while (low < high) {
            const std::size_t middle = low + (high - low + 1) / 2;
            if (fits(paragraph.substr(start, middle - start)))
                low = middle;
            else
                high = middle - 1;
        }
        const std::size_t end = characterCut(paragraph, low, false);
        return end > start ? end : characterCut(paragraph, start + 1, true);
    }

    const TextMeasure &measure_;
    int width_;
};

std::vector<Text> paragraphsOf(const Text &text) {
    std::vector<Text> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            paragraphs.emplace_back();
        } else if (!isBidiControl(text[i])) {
            paragraphs.back() += text[i];
        }
    }
    return paragraphs;
}

} // namespace

PromptRoom promptRoom(int screenWidth, int screenHeight, int chromeWidth, int chromeHeight,
                      int lineHeight, int dpi) {
    PromptRoom room;
    const int widest = kPromptMaxWidth * std::max(dpi, 1) / kPromptDesignDpi;
    const int narrowest = std::min(screenWidth, kPromptNarrowestWidth);
    room.width = std::max(1, std::max(std::min(screenWidth / 2, widest), narrowest) - chromeWidth);
    room.lines = std::clamp((screenHeight - 2 * kPromptScreenMargin - chromeHeight) /
                                std::max(1, lineHeight),
                            1, kPromptMaxLines);
    return room;
}

std::string shapePrompt(std::string_view message, std::string_view rest, const TextMeasure &measure,
                        PromptRoom room, TextDirection direction, LineMarks marks) {
    // The message is outside text (the user's words among it): whatever it
    // holds, only the program starts a line of the dialog.
    Text text = decode(lineForDisplay(message, BidiControls::Dropped));
    if (text.size() > 2 * kPromptKeptCharacters + 1) {
        const std::size_t headEnd = cutNear(text, kPromptKeptCharacters, false);
        const std::size_t tailStart = cutNear(text, text.size() - kPromptKeptCharacters, true);
        text = text.substr(0, headEnd) + kEllipsis + text.substr(tailStart);
    }
    std::vector<Text> restParagraphs = paragraphsOf(decode(rest));
    // The rest goes on from where the message ends.
    const Text paragraph = text + restParagraphs.front();
    restParagraphs.erase(restParagraphs.begin());

    const Shaper shaper(measure, std::max(1, room.width));
    std::vector<Text> restLines;
    for (const Text &restParagraph : restParagraphs) {
        for (Text &line : shaper.wrap(restParagraph, static_cast<std::size_t>(-1) / 2))
            restLines.push_back(std::move(line));
    }
    const std::size_t budget =
        static_cast<std::size_t>(std::max(1, room.lines - static_cast<int>(restLines.size())));

    std::vector<Text> lines = shaper.wrap(paragraph, budget);
    if (lines.size() > budget) {
        // The end names what went wrong: it keeps the quotation mark that
        // closes the user's words, and the words after it, whole where the
        // lines allow.
        const std::size_t quote = paragraph.rfind(U'"');
        const std::size_t endLines =
            quote == Text::npos ? 1 : shaper.wrap(paragraph.substr(quote), budget).size();
        if (budget < 2) {
            lines = shaper.fittingEnd(paragraph, 1, Text(1, kEllipsis));
        } else {
            const std::size_t tail = std::clamp<std::size_t>(endLines, 1, budget - 1);
            lines.resize(budget - tail);
            lines.back() = shaper.withEllipsis(lines.back());
            for (Text &line : shaper.fittingEnd(paragraph, tail))
                lines.push_back(std::move(line));
        }
    }

    lines.insert(lines.end(), restLines.begin(), restLines.end());
    std::string shaped;
    const char32_t mark =
        direction == TextDirection::RightToLeft ? kRightToLeftMark : kLeftToRightMark;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            shaped += '\n';
        // The spaces that close a line go: some text engines (DrawText's)
        // would wrap a long run of them into blank lines.
        const Text line = trimmedEnd(std::move(lines[i]));
        if (marks == LineMarks::Each && !line.empty())
            encode(mark, shaped);
        shaped += encode(line);
    }
    return shaped;
}

} // namespace rose
