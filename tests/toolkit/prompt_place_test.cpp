// Where the error prompt goes, over screens of no toolkit.
#include "toolkit/prompt_place.h"

#include "toolkit/prompt_shaper.h"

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

} // namespace
} // namespace rose
