/*
 * Answers locale items through Win32 calls, with the locale identifier that the constructor
 * stores.
 */
#include "core/platform/windows_locale.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose {

WindowsLocaleSource::WindowsLocaleSource() {
    SetThreadLocale(GetUserDefaultLCID());
    // Later queries use this stored identifier, whatever the thread's locale is by then.
    locale_ = GetThreadLocale();
}

std::optional<std::string> WindowsLocaleSource::item(int item) const {
    wchar_t buffer[128];
    const int n = GetLocaleInfoW(locale_, static_cast<LCTYPE>(item), buffer, 128);
    if (n <= 0)
        return std::nullopt;
    // The count includes the terminating null: "," gives n = 2, so one character is converted.
    return platform::utf16ToUtf8(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
}

int WindowsLocaleSource::infoA(int item, char *buffer, int size) const {
    return GetLocaleInfoA(locale_, static_cast<LCTYPE>(item), buffer, size);
}

std::unique_ptr<LocaleSource> userLocale() {
    return std::make_unique<WindowsLocaleSource>();
}

} // namespace rose
