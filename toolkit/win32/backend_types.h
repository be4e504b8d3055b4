// The Win32 representation of the backend types: a plain object root, the
// reading direction and the application icon (the window handles stay out of
// this header, so that <windows.h> is not everywhere).
#pragma once

namespace rose {

class TObject {
public:
    virtual ~TObject() = default;
};

enum TBiDiMode { bdLeftToRight, bdRightToLeft };

// The application icon in the two sizes the system shows: the title bar and
// task bar (small) and the Alt+Tab switcher (big). Owns both icons.
class TIcon {
public:
    TIcon() = default;
    ~TIcon();
    TIcon(const TIcon &) = delete;
    TIcon &operator=(const TIcon &) = delete;

    void *big = nullptr;   // HICON
    void *small = nullptr; // HICON
};

} // namespace rose
