// The executable resources of the Windows program, compiled from the same
// resource script into this test: the icon group "MAINICON" with its six
// images, and the manifest that asks for common controls 6 without elevation.
#include <gtest/gtest.h>

#include <windows.h>

#include <string_view>

namespace {

// RT_GROUP_ICON and RT_MANIFEST, which <windows.h> gives only in the narrow form.
const auto kGroupIcon = MAKEINTRESOURCEW(14);
const auto kManifest = MAKEINTRESOURCEW(24);

struct IconRow {
    int size;
};

class MainIcon : public testing::TestWithParam<IconRow> {};

TEST_P(MainIcon, LoadsAtItsSize) {
    const int size = GetParam().size;
    const auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size);
    EXPECT_EQ(bitmap.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainIcon,
                         testing::Values(IconRow{256}, IconRow{128}, IconRow{64}, IconRow{48},
                                         IconRow{32}, IconRow{16}));

TEST(MainIconGroup, HoldsSixImages) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC group = FindResourceW(module, L"MAINICON", kGroupIcon);
    ASSERT_NE(group, nullptr);
    // A group header of 6 bytes, then one 14-byte entry per image.
    EXPECT_EQ(SizeofResource(module, group), 6u + 6u * 14u);
}

TEST(Manifest, CommonControlsSixAsInvoker) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), kManifest);
    ASSERT_NE(resource, nullptr);
    const std::string_view text(
        static_cast<const char *>(LockResource(LoadResource(module, resource))),
        SizeofResource(module, resource));
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string_view::npos);
    EXPECT_NE(text.find("version=\"6.0.0.0\""), std::string_view::npos);
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string_view::npos);
    EXPECT_NE(text.find("uiAccess=\"false\""), std::string_view::npos);
}

} // namespace
