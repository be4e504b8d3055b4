// The executable resources of the Windows program, compiled from the same
// resource script into this test: the icon group "MAINICON" with its six
// images, the manifest that asks for common controls 6 without elevation and
// names the supported Windows versions, and the version information.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

std::string_view manifestText() {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), kManifest);
    if (resource == nullptr) {
        return {};
    }
    return {static_cast<const char *>(LockResource(LoadResource(module, resource))),
            SizeofResource(module, resource)};
}

TEST(Manifest, CommonControlsSixAsInvoker) {
    const std::string_view text = manifestText();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string_view::npos);
    EXPECT_NE(text.find("version=\"6.0.0.0\""), std::string_view::npos);
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string_view::npos);
    EXPECT_NE(text.find("uiAccess=\"false\""), std::string_view::npos);
}

// Windows 7, 8, 8.1, and 10 with 11 (one identifier for both).
class SupportedOs : public testing::TestWithParam<const char *> {};

TEST_P(SupportedOs, IsDeclared) {
    const std::string entry = std::string("<supportedOS Id=\"") + GetParam() + "\"/>";
    EXPECT_NE(manifestText().find(entry), std::string_view::npos) << entry;
}

INSTANTIATE_TEST_SUITE_P(Windows7To11, SupportedOs,
                         testing::Values("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                                         "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                                         "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                                         "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"));

// The window is laid out in device pixels: Windows scales it, as long as the
// program does not claim to scale itself.
TEST(Manifest, DeclaresNoDpiAwareness) {
    const std::string_view text = manifestText();
    ASSERT_FALSE(text.empty());
    // Neither <dpiAware> nor <dpiAwareness>.
    EXPECT_EQ(text.find("<dpiAware"), std::string_view::npos);
}

// The version information of this program, read as Explorer reads a file's.
class VersionInfo : public testing::Test {
protected:
    void SetUp() override {
        wchar_t path[MAX_PATH];
        ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
        const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
        ASSERT_GT(size, 0u);
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data_.data()));
    }

    // The string NAME of the Slovak, UTF-16 block, as UTF-16.
    std::wstring text(const wchar_t *name) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\041B04B0\\") + name;
        void *value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), key.c_str(), &value, &length) || length == 0) {
            return L"<missing>";
        }
        return std::wstring(static_cast<const wchar_t *>(value), length - 1);
    }

    VS_FIXEDFILEINFO fixed() {
        void *value = nullptr;
        UINT length = 0;
        VS_FIXEDFILEINFO info{};
        if (VerQueryValueW(data_.data(), L"\\", &value, &length) && length >= sizeof info) {
            info = *static_cast<const VS_FIXEDFILEINFO *>(value);
        }
        return info;
    }

private:
    std::vector<std::uint8_t> data_;
};

std::wstring widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

TEST_F(VersionInfo, NumbersAreTheProjectVersion) {
    const VS_FIXEDFILEINFO info = fixed();
    ASSERT_EQ(info.dwSignature, 0xFEEF04BDu);
    const auto expected = std::make_pair(
        static_cast<DWORD>(MAKELONG(ROSE_TEST_VERSION_MINOR, ROSE_TEST_VERSION_MAJOR)),
        static_cast<DWORD>(MAKELONG(0, ROSE_TEST_VERSION_PATCH)));
    EXPECT_EQ(std::make_pair(info.dwFileVersionMS, info.dwFileVersionLS), expected);
    EXPECT_EQ(std::make_pair(info.dwProductVersionMS, info.dwProductVersionLS), expected);
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionInfo, TextsNameTheProgram) {
    EXPECT_EQ(text(L"FileVersion"), widen(ROSE_TEST_VERSION));
    EXPECT_EQ(text(L"ProductVersion"), widen(ROSE_TEST_VERSION));
    EXPECT_EQ(text(L"FileDescription"), L"Z\u00E1hon ru\u017E\u00ED");
    EXPECT_EQ(text(L"ProductName"), L"rose-bed");
    EXPECT_EQ(text(L"OriginalFilename"), L"rose-bed.exe");
    EXPECT_NE(text(L"LegalCopyright").find(L"rose-bed developers"), std::wstring::npos);
}

} // namespace
