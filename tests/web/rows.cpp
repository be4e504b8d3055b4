// Writes the tables that every program answers alike (keys, pastes, caret
// steps, bidirectional controls, blank characters, side lengths, the prompt's
// buttons) as JSON into the file named by the first argument, for the browser
// tests, which run them against the page.
#include "tests/support/bidi_rows.h"
#include "tests/support/blank_rows.h"
#include "tests/support/caption_rows.h"
#include "tests/support/caret_rows.h"
#include "tests/support/keyboard_rows.h"
#include "tests/support/paste_rows.h"
#include "toolkit/rules/prompt_shaper.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using rose::test::Key;
using rose::test::Place;

// Gathers the shared test tables into one JSON object and writes it as a single line of text. main
// walks the tables in turn, adding an object per row under the table's key; on the way, utf8
// converts UTF-16 text, and placeName and keyName turn enum values into strings. The file is
// opened only after the whole object is serialised, so a string that dump rejects as invalid UTF-8
// throws before an existing file is truncated.
std::string utf8(const std::u16string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a surrogate pair and steps i past its second half: D83D DC4D gives 0x10000 +
        // 0xF400 + 0x4D = 0x1F44D. The bound on i stops a high half at the very end from reading
        // beyond the text.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Two bytes hold 5 + 6 bits: U+00E1 becomes C3 A1.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            // Four bytes hold 3 + 6 + 6 + 6 bits: U+1F44D becomes F0 9F 91 8D.
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const char *placeName(Place place) {
    return place == Place::Button ? "Button" : "Field";
}

const char *keyName(Key key) {
    switch (key) {
    case Key::Tab:
        return "Tab";
    case Key::Left:
        return "Left";
    case Key::Right:
        return "Right";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::Enter:
        return "Enter";
    case Key::KeypadEnter:
        return "KeypadEnter";
    case Key::Space:
        return "Space";
    case Key::Escape:
        return "Escape";
    }
    // Reached only by a value that no case names. As the switch has no default, a compiler that
    // checks enum switches can report a Key added without a name here.
    return "";
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_rows FILE\n");
        return 2;
    }
    // Starts as null: the first use of a key makes it an object, and the first push_back makes
    // that key's value an array. A table with no rows would therefore leave its key out
    // altogether.
    nlohmann::json rows;
    for (const auto &row : rose::test::kKeyRows)
        rows["keys"].push_back({{"name", row.name},
                                {"from", placeName(row.from)},
                                {"key", keyName(row.key)},
                                {"shift", row.shift},
                                {"control", row.control},
                                {"alt", row.alt},
                                {"to", placeName(row.to)},
                                {"clicks", row.clicks}});
    for (const auto &row : rose::test::pasteRows())
        rows["pastes"].push_back({{"name", row.name},
                                  {"before", utf8(row.before)},
                                  {"overAll", row.overAll},
                                  {"pasted", utf8(row.pasted)},
                                  {"after", utf8(row.after)}});
    for (const auto &row : rose::test::caretRows())
        // As units: a lone half of a pair has no UTF-8.
        rows["carets"].push_back({{"name", row.name},
                                  {"units", std::vector<int>(row.text.begin(), row.text.end())},
                                  {"anchor", row.anchor},
                                  {"caret", row.caret},
                                  {"forward", row.forward},
                                  {"extend", row.extend},
                                  {"anchorAfter", row.anchorAfter},
                                  {"caretAfter", row.caretAfter}});
    for (const auto &row : rose::test::kBidiRows)
        rows["bidi"].push_back({{"name", row.name}, {"text", row.utf8}});
    // Must come before the loop below, which appends to "characters"; assigning afterwards would
    // discard those rows.
    rows["blanks"] = {{"text", rose::test::blankLinesText()},
                      {"characters", nlohmann::json::array()}};
    for (const auto &row : rose::test::kBlankRows)
        rows["blanks"]["characters"].push_back({{"name", row.name}, {"text", row.utf8}});
    // The comma variants pass only the field and the number through withComma, so the words around
    // the number stay the same in both captions.
    for (const auto &row : rose::test::kCaptionRows)
        rows["captions"].push_back(
            {{"field", row.field},
             {"caption", std::string(rose::test::kCaptionPrefix) + row.number + "m."},
             {"fieldComma", rose::test::withComma(row.field)},
             {"captionComma",
              std::string(rose::test::kCaptionPrefix) + rose::test::withComma(row.number) + "m."}});
    rows["prompt"] = {{"ok", rose::kPromptOkCaption},
                      {"cancel", rose::kPromptCancelCaption},
                      {"untitled", rose::kPromptUntitled}};
    const std::string text = rows.dump() + "\n";
    // Binary mode keeps the final newline a single byte on Windows too.
    std::FILE *file = std::fopen(argv[1], "wb");
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose is tested before written so that the file is closed even after a short write. Its own
    // result counts as well, since buffered bytes may fail to reach the disk only at that point.
    if (!file || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "web_rows: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
