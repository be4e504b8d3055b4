// The user's locale on Windows: the user's default locale, made the thread's
// locale when the object is made, and queried with the system's own calls.
#pragma once

#include "core/locale_info.h"

namespace rose {

class WindowsLocaleSource final : public LocaleSource {
public:
    WindowsLocaleSource();

    // The item through GetLocaleInfoW, in UTF-8.
    std::optional<std::string> item(int item) const override;
    // The item through GetLocaleInfoA, in the system's code page, with the
    // user's own changes to the regional settings.
    int infoA(int item, char *buffer, int size) const override;

private:
    unsigned long locale_;
};

} // namespace rose
