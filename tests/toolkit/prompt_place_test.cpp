// Where the error prompt goes, over screens of no toolkit.
#include "toolkit/rules/prompt_place.h"

#include "toolkit/rules/prompt_shaper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rose {
namespace {

// Two screens side by side, the primary on the left with a panel along its
// top, the other higher and with a panel along its left edge.
const std::vector<ScreenRect> kScreens{{0, 30, 1920, 1050}, {1960, -200, 1240, 1024}};

struct PlaceRow {
    const char *name;
    std::vector<ScreenRect> screens;
    std::optional<ScreenRect> owner;
    int width, height;
    ScreenPoint expected;
};

class PromptPlaceRows : public testing::TestWithParam<PlaceRow> {};

TEST_P(PromptPlaceRows, CentredWholeOnTheOwnersScreenAndKeptOnIt) {
    const PlaceRow &row = GetParam();
    EXPECT_EQ(placePrompt(row.screens, row.owner, row.width, row.height), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PromptPlaceRows,
    testing::Values(
        // The frame and title bar count: the outer rectangle is centred on
        // the free area, below the panel.
        PlaceRow{"NoOwnerPrimary", kScreens, std::nullopt, 401, 201, {759, 454}},
        PlaceRow{
            "OwnerOnThePrimary", kScreens, ScreenRect{100, 100, 765, 770}, 400, 200, {760, 455}},
        PlaceRow{"OwnerOnTheOther", kScreens, ScreenRect{2000, 0, 765, 770}, 400, 200, {2380, 212}},
        // Across both, the screen that holds more of it.
        PlaceRow{"OwnerMostlyOnTheOther",
                 kScreens,
                 ScreenRect{1800, 100, 765, 770},
                 400,
                 200,
                 {2380, 212}},
        PlaceRow{"OwnerMostlyOnThePrimary",
                 kScreens,
                 ScreenRect{1300, 100, 765, 770},
                 400,
                 200,
                 {760, 455}},
        PlaceRow{"OwnerOnNoScreen", kScreens, ScreenRect{-5000, 0, 765, 770}, 400, 200, {760, 455}},
        PlaceRow{"OwnerAboveAndLeftOfEveryScreen",
                 kScreens,
                 ScreenRect{-3000, -3000, 765, 770},
                 400,
                 200,
                 {760, 455}},
        // Larger than the free area: its top left stays on it.
        PlaceRow{"TallerThanTheScreen", kScreens, std::nullopt, 400, 2000, {760, 30}},
        PlaceRow{
            "WiderThanTheScreen", kScreens, ScreenRect{2000, 0, 10, 10}, 3000, 200, {1960, 212}},
        PlaceRow{
            "NoScreens",
            {},
            std::nullopt,
            200,
            100,
            {(kPromptFallbackScreenWidth - 200) / 2, (kPromptFallbackScreenHeight - 100) / 2}}),
    [](const auto &row) { return std::string(row.param.name); });

// The main window laid out with its outer corner at 1126,123, in a frame of
// 1 px sides and bottom and a 20 px title bar.
constexpr ScreenRect kDesigned{1126, 123, 765, 762};

struct FormRow {
    const char *name;
    std::vector<ScreenRect> screens;
    ScreenRect designed;
    ScreenPoint expected;
};

class FormPlaceRows : public testing::TestWithParam<FormRow> {};

TEST_P(FormPlaceRows, DesignedWhereItFitsElseMovedTheLeast) {
    const FormRow &row = GetParam();
    EXPECT_EQ(placeForm(row.screens, row.designed), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FormPlaceRows,
    testing::Values(
        FormRow{"FullHdAsDesigned", {{0, 0, 1920, 1080}}, kDesigned, {1126, 123}},
        FormRow{"Laptop1366x768", {{0, 0, 1366, 768}}, kDesigned, {601, 6}},
        FormRow{"Screen1024x768", {{0, 0, 1024, 768}}, kDesigned, {259, 6}},
        // Taller than the screen: the title bar on it, the bottom off.
        FormRow{"Screen800x600", {{0, 0, 800, 600}}, kDesigned, {35, 0}},
        // Larger both ways: the title bar's corner on it.
        FormRow{"Screen640x480", {{0, 0, 640, 480}}, kDesigned, {0, 0}},
        // A panel along the top: below it, though the bottom then falls off.
        FormRow{"PanelAlongTheTop", {{0, 30, 1366, 738}}, kDesigned, {601, 30}},
        FormRow{"PanelAlongTheLeft", {{60, 0, 1024, 1080}}, kDesigned, {319, 123}},
        // Only the edge that is off moves.
        FormRow{"JustTooWide", {{0, 0, 1890, 1080}}, kDesigned, {1125, 123}},
        FormRow{"JustTooTall", {{0, 0, 1920, 884}}, kDesigned, {1126, 122}},
        FormRow{"ExactlyFits", {{0, 0, 1891, 885}}, kDesigned, {1126, 123}},
        FormRow{
            "LeftOfAndAboveTheScreen", {{0, 0, 1920, 1080}}, ScreenRect{-40, -5, 765, 762}, {0, 0}},
        // On the screen that holds it, not the primary.
        FormRow{"OnTheSecondScreen",
                {{0, 0, 1024, 768}, {1024, 0, 1920, 1080}},
                kDesigned,
                {1126, 123}},
        FormRow{"MostlyOnTheSmallSecondScreen",
                {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}},
                ScreenRect{1500, 123, 765, 762},
                {1500, 6}},
        // On no screen: onto the primary.
        FormRow{"BeyondEveryScreen", {{0, 0, 800, 600}, {800, 0, 300, 300}}, kDesigned, {35, 0}},
        FormRow{"NoScreens", {}, kDesigned, {1126, 123}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose
