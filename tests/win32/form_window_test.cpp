// The form as a window: its place and size, what it paints, the fonts it asks
// for, the sizes its labels and field take, and closing it.
#include "form_fixture.h"

#include "core/platform/utf16.h"
#include "toolkit/backend_services.h"
#include "toolkit/rules/bad_picture.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/label_font.h"
#include "toolkit/win32/wic_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace rose::test {
namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

LOGFONTW fontOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

SIZE textSize(HFONT font, const std::wstring &text, UINT flags) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | flags);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {rect.right, rect.bottom};
}

SIZE sizeOf(const RECT &rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

using FormWindow = Form1Window;

TEST_F(FormWindow, ClientAreaAtItsDesignedSizeAndFrameCornerAtItsPlace) {
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 763);
    EXPECT_EQ(client.bottom, 741);
    wchar_t caption[16]{};
    GetWindowTextW(form->Handle(), caption, 16);
    EXPECT_EQ(std::wstring(caption), L"Z\u00e1hon");
    const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
}

TEST_F(FormWindow, PaintsMagentaTheLabelsInWhiteAndThePhotographClipped) {
    paintNow();
    EXPECT_EQ(pixel(2, 2), kMagenta);
    EXPECT_EQ(pixel(760, 738), kMagenta);
    // Some of the heading's letters are white.
    const RECT title = form->heading()->BoundsRect();
    int white = 0;
    for (int x = title.left; x < title.right; x += 2) {
        for (int y = title.top; y < title.bottom; y += 2)
            white += pixel(x, y) == kWhite;
    }
    EXPECT_GT(white, 50);

    // The photograph unscaled from (88, 320); its column 592 and row 328 never show.
    // Expected as the photograph decodes, apart from the control that draws it.
    const DecodedImage picture = decodeJpeg(*backendServices().resource("images", "roses.jpg"));
    ASSERT_EQ(picture.width, 600);
    ASSERT_EQ(picture.height, 399);
    auto expected = [&](int x, int y) {
        const std::uint32_t bgr = picture.pixels[static_cast<std::size_t>(y * 600 + x)];
        return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    };
    for (const auto &[x, y] : {std::pair{0, 0}, {591, 0}, {0, 327}, {591, 327}, {300, 150}})
        EXPECT_EQ(pixel(88 + x, 320 + y), expected(x, y)) << x << "," << y;
    EXPECT_EQ(pixel(88 + 592, 330), kMagenta);
    EXPECT_EQ(pixel(100, 320 + 328), kMagenta);
}

TEST_F(FormWindow, FontsAskedAsTheLayoutRecordDescribesThem) {
    struct Row {
        HFONT font;
        LONG height;
    };
    const HFONT button =
        reinterpret_cast<HFONT>(SendMessageW(form->computeButton()->Handle(), WM_GETFONT, 0, 0));
    // The designed face where it is installed, else one installed substitute
    // for all, whose width the texts of one height share.
    const LOGFONTW sentence = fontOf(form->fenceSentence()->Font());
    const std::wstring face = sentence.lfFaceName;
    if (backendServices().faceInstalled("Bank Gothic Lt AT")) {
        EXPECT_EQ(face, L"Bank Gothic Lt AT");
        EXPECT_EQ(sentence.lfWidth, 0);
    } else {
        EXPECT_NE(face, L"Bank Gothic Lt AT");
        EXPECT_TRUE(backendServices().faceInstalled(platform::utf16ToUtf8(face)))
            << platform::utf16ToUtf8(face);
    }
    for (const Row row :
         {Row{form->heading()->Font(), -64}, Row{form->fenceSentence()->Font(), -21},
          Row{form->resultLine()->Font(), -21}, Row{button, -21}}) {
        const LOGFONTW font = fontOf(row.font);
        EXPECT_EQ(font.lfHeight, row.height);
        if (row.height == sentence.lfHeight) {
            EXPECT_EQ(font.lfWidth, sentence.lfWidth);
        }
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
        EXPECT_EQ(font.lfCharSet, 238);
        EXPECT_EQ(font.lfOutPrecision, OUT_DEFAULT_PRECIS);
        EXPECT_EQ(font.lfClipPrecision, CLIP_DEFAULT_PRECIS);
        EXPECT_EQ(font.lfQuality, DRAFT_QUALITY);
        EXPECT_EQ(font.lfPitchAndFamily, VARIABLE_PITCH | FF_DONTCARE);
        EXPECT_EQ(std::wstring(font.lfFaceName), face);
    }
    EXPECT_EQ(form->heading()->FontColor(), kWhite);

    // The field has the form's font: the message font's height, and its face
    // where that is installed (wine's "MS Shell Dlg" is not: a substitute).
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const LOGFONTW field = fontOf(
        reinterpret_cast<HFONT>(SendMessageW(form->lengthField()->Handle(), WM_GETFONT, 0, 0)));
    const std::string messageFace = platform::utf16ToUtf8(metrics.lfMessageFont.lfFaceName);
    const std::string fieldFace = platform::utf16ToUtf8(field.lfFaceName);
    if (faceInstalled(messageFace))
        EXPECT_EQ(fieldFace, messageFace);
    else
        EXPECT_TRUE(faceInstalled(fieldFace)) << fieldFace;
    EXPECT_EQ(field.lfHeight, metrics.lfMessageFont.lfHeight);
    EXPECT_EQ(field.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(field.lfWeight, FW_NORMAL);
}

TEST(Fonts, HeightIsTheEmWhenNegativeAndTheCellWhenPositive) {
    for (const int height : {-30, 30}) {
        FontHandle font;
        FontRequest request;
        request.name = "Tahoma";
        request.height = height;
        font.reset(createFont(request));
        HDC dc = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, font.get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        // Within the pixel the font service rounds the face's metrics to.
        EXPECT_NEAR(height < 0 ? metrics.tmHeight - metrics.tmInternalLeading : metrics.tmHeight,
                    30, 1)
            << height;
    }
}

// The pixels of `text` drawn by `font` from the top-left corner of a black
// bitmap, read from the left or from the right.
std::vector<DWORD> drawnLetters(const LabelFont &font, const std::wstring &text, UINT reading) {
    constexpr int kWidth = 300;
    constexpr int kHeight = 30;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kWhite);
    font.draw(dc, {0, 0, kWidth, kHeight}, text, reading);
    GdiFlush();
    const auto *pixels = static_cast<const DWORD *>(bits);
    std::vector<DWORD> drawn(pixels, pixels + kWidth * kHeight);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

// Read from the right, a stretched line stands in the order the system's
// bidirectional rules give it: the stops and blanks at its end go to the
// left, reversed.
TEST(LabelFonts, AStretchedLineReadFromTheRightStandsInTheSystemsOrder) {
    FontRequest request;
    request.name = "DejaVu Sans";
    request.height = -21;
    request.stretch = 110;
    const LabelFont font(request);
    const std::vector<DWORD> fromRight = drawnLetters(font, L"Strana 1.75m. !", DT_RTLREADING);
    EXPECT_NE(std::ranges::count(fromRight, DWORD{0}),
              static_cast<std::ptrdiff_t>(fromRight.size()));
    EXPECT_TRUE(fromRight == drawnLetters(font, L"! .Strana 1.75m", 0));
    EXPECT_FALSE(fromRight == drawnLetters(font, L"Strana 1.75m. !", 0));
}

TEST_F(FormWindow, LabelsKeepTheirDesignedWidthsAndTheFieldStandsInTheGap) {
    struct Row {
        const TLabel *label;
        LONG designed;
    };
    for (const Row row :
         {Row{form->heading(), 446}, Row{form->fenceSentence(), 690}, Row{form->question(), 326}}) {
        const LONG width = sizeOf(row.label->BoundsRect()).cx;
        EXPECT_LE(std::abs(width - row.designed) * 100, row.designed * 5)
            << width << ", designed " << row.designed;
    }
    // No letter of the sentence lies under the field: its words end left of
    // it, and its "m." stands right of it, where the sentence reads on.
    const std::wstring sentence = platform::utf8ToUtf16(form->fenceSentence()->Caption());
    auto endOf = [&](std::size_t characters) {
        return form->fenceSentence()->BoundsRect().left +
               form->fenceSentence()->labelFont()->extent(sentence.substr(0, characters)).cx;
    };
    RECT field{};
    GetWindowRect(form->lengthField()->Handle(), &field);
    MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT *>(&field), 2);
    EXPECT_LE(endOf(sentence.find(L"spolu") + 5), field.left)
        << "the field starts at " << field.left;
    EXPECT_GE(endOf(sentence.size() - 2), field.right) << "the field ends at " << field.right;
}

TEST_F(FormWindow, FieldDrawsInTheFaceTheProgramAskedFor) {
    // An installed face, so that the font matcher has nothing to choose, at
    // any dpi (ROSE_WINE_DPI runs this again at 192).
    const HWND field = form->lengthField()->Handle();
    const auto font = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
    HDC dc = GetDC(field);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t drawn[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, drawn);
    SelectObject(dc, previous);
    ReleaseDC(field, dc);
    const std::wstring asked = fontOf(font).lfFaceName;
    EXPECT_EQ(std::wstring(drawn), asked);
    EXPECT_TRUE(faceInstalled(platform::utf16ToUtf8(asked))) << platform::utf16ToUtf8(asked);
}

TEST_F(FormWindow, LabelsSizeToTheirCaptionPlusOnePixel) {
    const SIZE title = form->heading()->labelFont()->extent(L"Z\u00c1HON RU\u017d\u00cd");
    const RECT label1 = form->heading()->BoundsRect();
    EXPECT_EQ(label1.left, 168);
    EXPECT_EQ(label1.top, 48);
    EXPECT_EQ(sizeOf(label1).cx, title.cx + 1);
    EXPECT_EQ(sizeOf(label1).cy, title.cy + 1);
    EXPECT_EQ(sizeOf(form->resultLine()->BoundsRect()).cx, 1);
    EXPECT_EQ(sizeOf(form->resultLine()->BoundsRect()).cy, 1);

    // Tabs are expanded and "&" marks an accelerator, as the label draws them.
    const std::wstring caption = L"a\tb&&c &d";
    form->resultLine()->SetCaption(platform::utf16ToUtf8(caption));
    const SIZE expanded = textSize(form->resultLine()->Font(), caption, DT_EXPANDTABS);
    EXPECT_EQ(sizeOf(form->resultLine()->BoundsRect()).cx, expanded.cx + 1);
    EXPECT_EQ(form->resultLine()->BoundsRect().left, 184);
    EXPECT_EQ(form->resultLine()->BoundsRect().top, 664);
    form->resultLine()->SetCaption("");
    EXPECT_EQ(sizeOf(form->resultLine()->BoundsRect()).cx, 1);
}

TEST_F(FormWindow, AShorterResultLeavesNothingOfTheLongerOne) {
    form->resultLine()->SetCaption("Strana z\u00e1honu ma d\u013a\u017eku2500000000000m.");
    paintNow();
    const RECT longer = form->resultLine()->BoundsRect();
    form->resultLine()->SetCaption("x");
    paintNow();
    const RECT shorter = form->resultLine()->BoundsRect();
    ASSERT_LT(shorter.right, longer.right);
    int white = 0;
    for (int x = shorter.right; x < longer.right; ++x) {
        for (int y = longer.top; y < longer.bottom; ++y)
            white += pixel(x, y) != kMagenta;
    }
    EXPECT_EQ(white, 0);
}

// A result line longer than the window never ends at its edge, where a cut
// would read as another number: the window widens to hold it, on the screen,
// and where the screen is too narrow the line shows its cut.
TEST_F(FormWindow, ALongResultWidensTheWindowOrShowsItsCut) {
    const auto clientWidth = [&] {
        RECT client{};
        GetClientRect(form->Handle(), &client);
        return static_cast<int>(client.right);
    };
    const std::string sentence = "Strana z\u00e1honu ma d\u013a\u017eku";
    form->resultLine()->SetCaption(sentence + "2.49997216795671E-321m.");
    paintNow();
    EXPECT_GT(clientWidth(), 763);
    EXPECT_LE(form->resultLine()->BoundsRect().right + 4, clientWidth());
    const LONG whole = sizeOf(form->resultLine()->BoundsRect()).cx;
    EXPECT_EQ(whole, form->resultLine()
                             ->labelFont()
                             ->extent(L"Strana z\u00e1honu ma d\u013a\u017eku"
                                      L"2.49997216795671E-321m.")
                             .cx +
                         1);

    form->resultLine()->SetCaption(sentence + std::string(400, '8') + "m.");
    paintNow();
    RECT outer{};
    GetWindowRect(form->Handle(), &outer);
    EXPECT_LE(outer.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(outer.left, 0);
    EXPECT_LE(form->resultLine()->BoundsRect().right + 4, clientWidth());
    // The cut shows: the line ends in "…" (ink only low down, where a digit
    // would reach up), and nothing is drawn past the label.
    const RECT cut = form->resultLine()->BoundsRect();
    const int ellipsis = textSize(form->resultLine()->Font(), L"\u2026", 0).cx;
    const int middle = (cut.top + cut.bottom) / 2;
    int end = cut.left;
    int past = 0;
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = cut.left; x < clientWidth(); ++x) {
            if (pixel(x, y) != kMagenta) {
                end = std::max(end, x);
                past += x >= cut.right;
            }
        }
    }
    int low = 0;
    int high = 0;
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = end + 3 - ellipsis; x <= end; ++x)
            (y > middle ? low : high) += pixel(x, y) != kMagenta;
    }
    EXPECT_GT(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(past, 0);
}

TEST_F(FormWindow, FieldHeightFollowsItsFont) {
    HDC dc = GetDC(form->lengthField()->Handle());
    const HGDIOBJ previous = SelectObject(
        dc, reinterpret_cast<HFONT>(SendMessageW(form->lengthField()->Handle(), WM_GETFONT, 0, 0)));
    SIZE fj{};
    GetTextExtentPoint32W(dc, L"Fj", 2, &fj);
    SelectObject(dc, previous);
    ReleaseDC(form->lengthField()->Handle(), dc);
    RECT field{};
    GetWindowRect(form->lengthField()->Handle(), &field);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT *>(&field), 2);
    EXPECT_EQ(field.left, 600);
    EXPECT_EQ(field.top, 184);
    EXPECT_EQ(field.right - field.left, 80);
    EXPECT_EQ(field.bottom - field.top, fj.cy + 8);
    EXPECT_TRUE(GetWindowLongW(form->lengthField()->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(FormWindow, FieldTextInUtf8BothWays) {
    form->lengthField()->SetText("d\u013a\u017eka \u2026 10,5");
    wchar_t text[32]{};
    GetWindowTextW(form->lengthField()->Handle(), text, 32);
    EXPECT_EQ(std::wstring(text), L"d\u013a\u017eka \u2026 10,5");
    EXPECT_EQ(form->lengthField()->Text(), "d\u013a\u017eka \u2026 10,5");
}

TEST_F(FormWindow, ClosingTheMainFormAsksToTerminateAndKeepsTheWindow) {
    SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(host.terminations, 1);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST_F(FormWindow, ClosingAnotherFormHidesIt) {
    host.main = nullptr;
    SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(host.terminations, 0);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

TEST_F(FormWindow, AnErrorInAHandlerIsReportedAndTheLoopGoesOn) {
    form->computeButton()->SetOnClick(
        [](TObject *) { throw std::runtime_error("from a handler"); });
    SendMessageW(form->computeButton()->Handle(), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(host.errors, 1);
    EXPECT_EQ(host.lastSender, nullptr);
}

TEST(BuiltInResources, LayoutRecordAndPhotographByName) {
    const auto record = backendServices().resource("forms", "TFORM1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->front(), '{');
    const auto photo = backendServices().resource("images", "roses.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), 131140u);
    EXPECT_FALSE(backendServices().resource("forms", "TFORM2"));
    // The folder is part of the name; names compare without case, as Windows compares them.
    EXPECT_FALSE(backendServices().resource("images", "TFORM1"));
    EXPECT_FALSE(backendServices().resource("forms", "roses.jpg"));
    EXPECT_FALSE(backendServices().resource("", "roses.jpg"));
    EXPECT_TRUE(backendServices().resource("IMAGES", "Roses.jpg"));
}

TEST(JpegDecoder, DecodesThePhotographAndRefusesOtherBytes) {
    const DecodedImage image = decodeJpeg(*backendServices().resource("images", "roses.jpg"));
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(image.height, 399);
    EXPECT_EQ(image.pixels.size(), 600u * 399u);
    // Whatever the fault, one text says so.
    const std::string photo = *backendServices().resource("images", "roses.jpg");
    for (const std::string &bytes : {std::string("not a JPEG file"), std::string(),
                                     photo.substr(0, 2), photo.substr(0, 600)}) {
        try {
            decodeJpeg(bytes);
            ADD_FAILURE() << bytes.size() << " bytes decoded";
        } catch (const EInvalidGraphic &error) {
            EXPECT_EQ(error.message(), kBadPictureText) << bytes.size() << " bytes";
        }
    }
}

} // namespace
} // namespace rose::test
