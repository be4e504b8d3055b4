// The sizes of self-sizing controls, the first focus and the prompt's modal
// scope, over measures and windows of no toolkit.
#include "toolkit/rules/form_rules.h"
#include "toolkit/rules/modal_scope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rose {
namespace {

// A font of fixed cells: 7 pixels a character, 13 a line.
TextExtent cells(std::string_view text) {
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    return {7 * longest, 13 * lines};
}

TEST(FormRules, ALabelIsItsCaptionAndAPixelMoreEachWayAndOnePixelWhenEmpty) {
    EXPECT_EQ(labelSize("m.", cells), (TextExtent{15, 14}));
    EXPECT_EQ(labelSize("two\nlines", cells), (TextExtent{36, 27}));
    EXPECT_EQ(labelSize("", cells), (TextExtent{1, 1}));
}

TEST(FormRules, TheFieldIsAsHighAsFjInItsFontAndEightPixels) {
    std::string measured;
    const int height = fieldHeight([&](std::string_view text) {
        measured = text;
        return TextExtent{3, 17};
    });
    EXPECT_EQ(height, 25);
    EXPECT_EQ(measured, "Fj");
}

TEST(FormRules, ALabelTakesItsCornerAFieldItsCornerAndWidthOthersTheWholeRectangle) {
    const Bounds designed{32, 184, 690, 23};
    const TextExtent natural{700, 25};
    EXPECT_EQ(placedBounds(Sizing::Label, designed, natural), (Bounds{32, 184, 700, 25}));
    EXPECT_EQ(placedBounds(Sizing::Field, designed, natural), (Bounds{32, 184, 690, 25}));
    EXPECT_EQ(placedBounds(Sizing::Fixed, designed, natural), designed);
}

// A label running past the client area: the window widens to hold it and a
// margin where the screen allows, never narrows, and cuts the rest plainly.
TEST(FormRules, ALabelRunningPastTheWindowWidensItOrIsCut) {
    const struct {
        Bounds label;
        int client;
        int widest;
        LabelHold hold;
    } rows[] = {
        {{184, 664, 579, 30}, 763, 1900, {763, 579, false}},   // ends at the edge
        {{184, 664, 580, 30}, 763, 1900, {772, 580, false}},   // one pixel past
        {{184, 664, 700, 30}, 1000, 1900, {1000, 700, false}}, // a wider window holds it
        {{184, 664, 900, 30}, 763, 1000, {1000, 808, true}},   // the screen ends first
        {{184, 664, 900, 30}, 763, 700, {763, 571, true}},     // never narrower
        {{184, 664, 900, 30}, 100, 100, {100, 1, true}},       // no room at all
    };
    for (const auto &row : rows)
        EXPECT_EQ(holdLabel(row.label, row.client, row.widest), row.hold)
            << row.label.width << " in " << row.client << " of " << row.widest;
}

TEST(FormRules, ANegativeFontHeightIsTheEmAPositiveOneTheCellHeight) {
    EXPECT_EQ(emPixels(-21, 1.25), 21);
    EXPECT_EQ(emPixels(25, 1.25), 20);
    EXPECT_EQ(emPixels(26, 1.25), 21);
    EXPECT_EQ(emPixels(1, 1.25), 1);
    EXPECT_EQ(emPixels(0, 1.25), std::nullopt);
}

TEST(FormRules, FirstFocusIsTheFirstInTabOrderThatCanTakeIt) {
    int a = 0, b = 0, c = 0;
    const std::vector<int *> order{&a, &b, &c};
    EXPECT_EQ(firstFocus(order, [&](int *control) { return control != &a; }), &b);
    EXPECT_EQ(firstFocus(order, [](int *) { return true; }), &a);
    EXPECT_EQ(firstFocus(order, [](int *) { return false; }), nullptr);
}

TEST(FormRules, ThePromptBelongsToTheActiveFormElseTheMainForm) {
    int active = 0, main = 0;
    EXPECT_EQ(promptOwner(&active, &main), &active);
    EXPECT_EQ(promptOwner<int>(nullptr, &main), &main);
    EXPECT_EQ(promptOwner<int>(nullptr, nullptr), nullptr);
}

// Windows by name: the scope's record of what it did.
struct World {
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> alive;
    std::string active, focus;
    std::vector<std::string> calls;
};

struct FakeWindows {
    World *world;
    using Window = std::string;
    std::vector<Window> forms() const {
        std::vector<Window> all;
        for (const auto &[name, on] : world->enabled)
            all.push_back(name);
        return all;
    }
    bool exists(const Window &w) const { return !w.empty() && world->alive[w]; }
    bool enabled(const Window &w) const { return world->enabled[w]; }
    void setEnabled(const Window &w, bool on) const {
        world->enabled[w] = on;
        world->calls.push_back((on ? "enable " : "disable ") + w);
    }
    Window activeWindow() const { return world->active; }
    Window focusedControl() const { return world->focus; }
    void activate(const Window &w) const { world->calls.push_back("activate " + w); }
    void focus(const Window &w) const { world->calls.push_back("focus " + w); }
};

TEST(FormRules, AModalScopeDisablesTheEnabledFormsAndGivesEverythingBack) {
    World world;
    world.enabled = {{"main", true}, {"other", true}, {"off", false}};
    world.alive = {{"main", true}, {"other", true}, {"off", true}, {"field", true}};
    world.active = "main";
    world.focus = "field";
    {
        const ModalScope scope{FakeWindows{&world}};
        EXPECT_EQ(world.calls, (std::vector<std::string>{"disable main", "disable other"}));
        world.calls.clear();
        // A form that went away while the prompt was open is left alone.
        world.alive["other"] = false;
    }
    EXPECT_EQ(world.calls,
              (std::vector<std::string>{"enable main", "activate main", "focus field"}));
    EXPECT_FALSE(world.enabled["off"]);

    // Nothing was active or focused: nothing is activated or focused after.
    world = World{};
    world.enabled = {{"main", true}};
    world.alive = {{"main", true}};
    { const ModalScope scope{FakeWindows{&world}}; }
    EXPECT_EQ(world.calls, (std::vector<std::string>{"disable main", "enable main"}));
}

} // namespace
} // namespace rose
