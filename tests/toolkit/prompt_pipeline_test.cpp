// The prompt's and the plain box's steps over a surface and windows of no
// toolkit: the look each is made with, the room its text gets, where it goes,
// what it answers, and the forms it disables while it is open.
#include "toolkit/rules/prompt_pipeline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rose {
namespace {

// Two screens; every letter 10 px wide; the dialog 100 px around its text.
class FakeSurface : public PromptSurface {
public:
    std::vector<ScreenRect> screenAreas() const override {
        return {{0, 0, 1000, 800}, {1000, 0, 2000, 1200}};
    }
    std::optional<ScreenRect> ownerRect() const override { return owner; }
    PromptChrome prepare(const PromptLook &made) override {
        look = made;
        return {100, 120, 20, 96, LineMarks::None};
    }
    int textWidth(std::string_view line) override { return 10 * static_cast<int>(line.size()); }
    std::size_t show(const std::string &text, int columnWidth, const PromptPlacer &place) override {
        shown = text;
        column = columnWidth;
        corner = place(300, 200);
        disabledWhileShown = *disabled;
        return answer;
    }

    std::optional<ScreenRect> owner;
    std::size_t answer = 0;
    const std::vector<int> *disabled = nullptr;
    PromptLook look;
    std::string shown;
    int column = 0;
    ScreenPoint corner;
    std::vector<int> disabledWhileShown;
};

// Two forms, 1 and 2, the first active with its control 10 focused.
struct FakeWindows {
    using Window = int;
    std::vector<int> *disabled;
    std::vector<int> *restored;
    std::vector<Window> forms() const { return {1, 2}; }
    static bool exists(Window window) { return window != 0; }
    bool enabled(Window window) const {
        return std::find(disabled->begin(), disabled->end(), window) == disabled->end();
    }
    void setEnabled(Window window, bool on) const {
        if (on)
            std::erase(*disabled, window);
        else
            disabled->push_back(window);
    }
    static Window activeWindow() { return 1; }
    static Window focusedControl() { return 10; }
    void activate(Window window) const { restored->push_back(window); }
    void focus(Window window) const { restored->push_back(window); }
};

struct Scene {
    std::vector<int> disabled;
    std::vector<int> restored;
    FakeSurface surface;
    Scene() { surface.disabled = &disabled; }
    FakeWindows windows() { return {&disabled, &restored}; }
};

TEST(PromptPipeline, ThePromptIsShapedForItsOwnersScreenAndCentredThere) {
    Scene scene;
    // On the second screen: its half, 1000 px, is wider than the 500 px at
    // most, so the column is 500 - 100 px.
    scene.surface.owner = ScreenRect{1100, 100, 500, 500};
    const PromptAnswer answer =
        showErrorPrompt(scene.windows(), scene.surface, "\"abc\" is an invalid float.",
                        "\r\rGo on.", "rose-bed", TextDirection::RightToLeft);
    EXPECT_EQ(answer, PromptAnswer::OK);
    EXPECT_EQ(scene.surface.look.title, "rose-bed");
    EXPECT_EQ(scene.surface.look.buttons, (std::vector<std::string>{"&OK", "Cancel"}));
    EXPECT_EQ(scene.surface.look.cancelAnswer, 1u);
    EXPECT_EQ(scene.surface.look.direction, TextDirection::RightToLeft);
    EXPECT_EQ(scene.surface.column, 400);
    EXPECT_EQ(scene.surface.shown, "\"abc\" is an invalid float.\n\nGo on.");
    EXPECT_EQ(scene.surface.corner, (ScreenPoint{1850, 500}));
    EXPECT_EQ(scene.surface.disabledWhileShown, (std::vector<int>{1, 2}));
    EXPECT_TRUE(scene.disabled.empty());
    EXPECT_EQ(scene.restored, (std::vector<int>{1, 10}));
}

TEST(PromptPipeline, ThePromptsSecondButtonIsCancel) {
    Scene scene;
    scene.surface.answer = 1;
    EXPECT_EQ(
        showErrorPrompt(scene.windows(), scene.surface, "x", "", "t", TextDirection::LeftToRight),
        PromptAnswer::Cancel);
}

TEST(PromptPipeline, AMessageTooWideIsBrokenForTheColumn) {
    Scene scene;
    // The primary's half, 500 px, less the dialog's 100: 40 letters a line.
    showErrorPrompt(scene.windows(), scene.surface, std::string(50, 'a') + " b", "", "t",
                    TextDirection::LeftToRight);
    EXPECT_EQ(scene.surface.column, 400);
    EXPECT_EQ(scene.surface.shown, std::string(40, 'a') + "\n" + std::string(10, 'a') + " b");
}

TEST(PromptPipeline, ThePlainBoxReadsLeftToRightAndIsCentredOnItsOwnersScreen) {
    Scene scene;
    scene.surface.owner = ScreenRect{1100, 100, 500, 500};
    showErrorBox(scene.windows(), scene.surface, "Cannot open file: ", "/tmp/rose.log", "/");
    EXPECT_EQ(scene.surface.look.title, "Error");
    EXPECT_EQ(scene.surface.look.buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(scene.surface.look.cancelAnswer, 0u);
    EXPECT_EQ(scene.surface.look.direction, TextDirection::LeftToRight);
    EXPECT_EQ(scene.surface.shown, "Cannot open file: /tmp/rose.log");
    // The second screen's width, 2000 px: its half less 100, at most 400.
    EXPECT_EQ(scene.surface.column, 400);
    EXPECT_EQ(scene.surface.corner, (ScreenPoint{1850, 500}));
    EXPECT_EQ(scene.surface.disabledWhileShown, (std::vector<int>{1, 2}));
    EXPECT_TRUE(scene.disabled.empty());
    EXPECT_EQ(scene.restored, (std::vector<int>{1, 10}));
}

TEST(PromptPipeline, ThePlainBoxShortensALongPathForItsScreen) {
    Scene scene;
    // Without an owner, the primary: its half less 100 is 400 px, 40 letters.
    showErrorBox(scene.windows(), scene.surface, "Lead: ", "/" + std::string(60, 'f') + "/x.log",
                 "/");
    EXPECT_EQ(scene.surface.column, 400);
    EXPECT_LE(scene.surface.shown.size(), 40u + 2u);
    EXPECT_TRUE(scene.surface.shown.ends_with("…/x.log")) << scene.surface.shown;
    EXPECT_EQ(scene.surface.corner, (ScreenPoint{350, 300}));
}

} // namespace
} // namespace rose
