// The floor under Windows: the program's window built by hand in plain Win32,
// with the same texts, faces (the substitute and widths the program takes under
// wine), colours and places, the photograph decoded by WIC as the program
// decodes it, and the same resources (icon, manifest, photograph). No layout
// record, no component layer, no application window, no locale or log
// start-up, no search for a substitute face: what is left is what Windows
// itself needs to show this window.
#include <windows.h>

#include <commctrl.h>
#include <wincodec.h>

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// A negative height asks for the size of the characters themselves rather than of the whole line
// cell, and a width other than 0 stretches or narrows the face to that average character width.
HFONT face(int height, int width) {
    return CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                       VARIABLE_PITCH | FF_DONTCARE, L"DejaVu Sans");
}

// One line drawn straight onto the window, not a child control. `at` is its top left corner in
// client pixels, and the font handle is shared between entries.
struct Text {
    const wchar_t *text;
    HFONT font;
    POINT at;
};

// Rows run from the top down with no padding, four bytes a pixel. It stays 0 by 0 when decoding
// fails.
struct Photograph {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
};

std::vector<Text> texts;
Photograph photograph;
// Must be set before the window can be asked to erase itself, since windowProc fills with it.
HBRUSH background;

// Needs COM initialised on the calling thread, which wWinMain does first.
Photograph decode() {
    Photograph result;
    HRSRC found = FindResourceW(nullptr, L"ROSES_JPG", MAKEINTRESOURCEW(10)); // RT_RCDATA
    const auto *data = static_cast<BYTE *>(LockResource(LoadResource(nullptr, found)));
    const DWORD size = SizeofResource(nullptr, found);
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    IWICBitmapSource *converted = nullptr;
    UINT width = 0;
    UINT height = 0;
    // Each step uses the pointer that the one before it filled in, so the chain stops at the first
    // failure and leaves the later pointers null.
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void **>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE *>(data), size)) &&
        SUCCEEDED(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder)) &&
        SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame, &converted)) &&
        SUCCEEDED(converted->GetSize(&width, &height))) {
        // The cast comes before the product, so that the multiplication isn't done in 32 bits.
        result.pixels.resize(static_cast<size_t>(width) * height);
        // The stride is width * 4 bytes: a picture 592 pixels wide has rows of 2368 bytes.
        if (SUCCEEDED(converted->CopyPixels(nullptr, width * 4,
                                            static_cast<UINT>(result.pixels.size() * 4),
                                            reinterpret_cast<BYTE *>(result.pixels.data())))) {
            // The size is recorded only once the pixels are there, so a failed copy still reads as
            // an empty photograph.
            result.width = static_cast<int>(width);
            result.height = static_cast<int>(height);
        }
    }
    // Runs after success and failure alike, last created first; the null check skips whatever the
    // chain never reached.
    for (IUnknown *object : {static_cast<IUnknown *>(converted), static_cast<IUnknown *>(frame),
                             static_cast<IUnknown *>(decoder), static_cast<IUnknown *>(stream),
                             static_cast<IUnknown *>(factory)})
        if (object)
            object->Release();
    return result;
}

void paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    for (const Text &text : texts) {
        SelectObject(dc, text.font);
        // The rectangle is empty because only its corner matters: DT_NOCLIP lets the text run past
        // it.
        RECT rect{text.at.x, text.at.y, text.at.x, text.at.y};
        DrawTextW(dc, text.text, -1, &rect, DT_TOP | DT_EXPANDTABS | DT_LEFT | DT_NOCLIP);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = photograph.width;
    // The minus sign marks the rows as running from the top down, the order in which CopyPixels
    // delivers them; a positive height would show the picture upside down.
    info.bmiHeader.biHeight = -photograph.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The photograph is cropped to 592 by 328, never scaled: one of 600 by 300 would be drawn 592
    // by 300.
    SetDIBitsToDevice(dc, 88, 320, static_cast<DWORD>(std::min(592, photograph.width)),
                      static_cast<DWORD>(std::min(328, photograph.height)), 0, 0, 0,
                      static_cast<UINT>(photograph.height), photograph.pixels.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(window, &paint);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The window class has no brush of its own, so the background is painted here, and returning 1
    // tells Windows that the erasing is done.
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background);
        return 1;
    }
    case WM_PAINT:
        paint(window);
        return 0;
    // The quit message makes GetMessageW return 0, which ends the loop in wWinMain.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    background = CreateSolidBrush(kMagenta);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);
    // The rectangle starts as the wanted client area and grows outwards by the frame and caption,
    // so its left and top turn negative and the outer size has to be taken as differences.
    RECT outer{0, 0, 763, 741};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    HWND window =
        CreateWindowExW(0, L"FloorWindow", L"Záhon", kStyle, 1126, 123, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);

    const HFONT title = face(-64, 34);
    const HFONT sentence = face(-21, 12);
    // Filling the list after the window is created is early enough, since kStyle lacks WS_VISIBLE
    // and nothing is painted before ShowWindow.
    texts = {
        {L"ZÁHON RUŽÍ", title, {168, 48}},
        {L"Na oplotenie  záhonu ruží sme potrebovali spolu             m.", sentence, {32, 184}},
        {L"Aka dlhá je strana záhonu?", sentence, {216, 240}}};
    // Created before the field, so it comes first in tab order.
    HWND button = CreateWindowExW(0, L"BUTTON", L"Výpočet",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 320, 272,
                                  112, 41, window, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(sentence), FALSE);

    // The field has the message font, and is as high as its text and 8 pixels.
    NONCLIENTMETRICSW metrics{};
    // The call goes by this size to know which layout of the structure it is given, so it has to
    // be set first.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const LOGFONTW &message = metrics.lfMessageFont;
    const HFONT fieldFont =
        CreateFontW(message.lfHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, message.lfFaceName);
    HDC screen = GetDC(nullptr);
    SelectObject(screen, fieldFont);
    RECT measured{0, 0, 0, 0};
    DrawTextW(screen, L"Fj", 2, &measured, DT_CALCRECT | DT_NOPREFIX);
    ReleaseDC(nullptr, screen);
    HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, 600,
                                 184, 80, measured.bottom + 8, window, nullptr, instance, nullptr);
    SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(fieldFont), FALSE);

    // Decoded before the window is shown, so that the first paint already has the photograph.
    photograph = decode();

    ShowWindow(window, show);
    SetFocus(button);
    MSG msg;
    // Comparing with 0 ends the loop on the quit message and also on the -1 that reports an error.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Handles Tab and the other dialog keys. A message it has taken is already processed and
        // must not be dispatched again.
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    CoUninitialize();
    return 0;
}
