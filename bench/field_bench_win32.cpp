// The Windows program's field at the length of the paste limit and around
// it: a paste of the whole length into the empty field, a key typed at its
// end, and Home then End, each until the field is repainted, in the real
// window (under wine, on an X server). The limit is the longest text at which
// each of these stays within a frame (16 ms).
//
//   field_bench [LENGTH...]   (default: 8192 16384 32767 65536 131072 1048576)
#include "toolkit/application_platform.h"
#include "toolkit/host.h"
#include "toolkit/rules/field_policy.h"
#include "toolkit/win32/com_and_controls.h"
#include "ui/tform1.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace rose;

namespace {

class BenchHost : public TFormHost {
public:
    TCustomForm *mainForm() const override { return main; }
    void requestTermination() override {}
    void reportCurrentError(TObject *) override {}
    TCustomForm *main = nullptr;
};

double nowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The median time in milliseconds of `rounds` runs of `act`, each followed by
// the field's repaint; `prepare` runs untimed before each.
double medianMs(int rounds, const std::function<void()> &prepare, const std::function<void()> &act,
                HWND field) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        processPendingMessages();
        const double start = nowMs();
        act();
        InvalidateRect(field, nullptr, FALSE);
        UpdateWindow(field);
        processPendingMessages();
        times.push_back(nowMs() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void putOnClipboard(HWND owner, const std::wstring &text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    OpenClipboard(owner);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// A key pressed and released in the field, as the input queue delivers it.
void key(HWND field, WPARAM code, wchar_t typed) {
    SendMessageW(field, WM_KEYDOWN, code, 1);
    if (typed)
        SendMessageW(field, WM_CHAR, typed, 1);
    SendMessageW(field, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001u));
}

void caretAt(HWND field, bool atEnd) {
    const auto at = atEnd ? static_cast<WPARAM>(GetWindowTextLengthW(field)) : 0;
    SendMessageW(field, EM_SETSEL, at, static_cast<LPARAM>(at));
}

} // namespace

int main(int argc, char **argv) {
    std::vector<long> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.push_back(std::strtol(argv[i], nullptr, 10));
    if (lengths.empty())
        lengths = {8192, 16384, 32767, 65536, 131072, 1048576};
    const ComAndControls services;
    if (!services.comStarted())
        return 1;
    BenchHost host;
    setFormHost(&host);
    TForm1 form;
    host.main = &form;
    form.loadLayout();
    form.ShowAndActivate();
    const HWND field = form.lengthField()->Handle();
    SetFocus(field);
    for (int i = 0; i < 50; ++i) {
        processPendingMessages();
        Sleep(10);
    }
    std::printf("paste limit: %zu\n", kFieldPasteLimit);
    std::printf("%9s %10s %10s %10s %10s\n", "length", "paste ms", "key ms", "Home ms", "End ms");
    for (const long length : lengths) {
        const std::wstring text(static_cast<std::size_t>(length), L'7');
        const int rounds = length > 200000 ? 3 : 9;
        putOnClipboard(field, text);
        const bool withinLimit = static_cast<std::size_t>(length) <= kFieldPasteLimit;
        const double paste = medianMs(
            rounds, [&] { SetWindowTextW(field, L""); },
            [&] {
                // The field's own paste up to the limit; beyond it, which the
                // field refuses, the text straight into the control.
                if (withinLimit)
                    SendMessageW(field, WM_PASTE, 0, 0);
                else
                    SendMessageW(field, EM_REPLACESEL, TRUE,
                                 reinterpret_cast<LPARAM>(text.c_str()));
            },
            field);
        const auto shown = static_cast<long>(GetWindowTextLengthW(field));
        if (shown != length)
            std::printf("the field holds %ld characters, not %ld\n", shown, length);
        SetWindowTextW(field, text.c_str());
        const double typed = medianMs(
            rounds, [&] { caretAt(field, true); }, [&] { key(field, '8', L'8'); }, field);
        SetWindowTextW(field, text.c_str());
        const double home = medianMs(
            rounds, [&] { caretAt(field, true); }, [&] { key(field, VK_HOME, 0); }, field);
        const double end = medianMs(
            rounds, [&] { caretAt(field, false); }, [&] { key(field, VK_END, 0); }, field);
        std::printf("%9ld %10.2f %10.2f %10.2f %10.2f\n", length, paste, typed, home, end);
        std::fflush(stdout);
    }
    setFormHost(nullptr);
    return 0;
}
