// The few types that both the window logic and each backend speak of: the
// object that sends events, the reading direction and the application icon.
// They are the toolkit's own; each backend converts them at its edge.
#pragma once

#include <memory>

namespace rose {

// The root of everything that can send an event (the sender of OnClick).
class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
};

// Which way text reads: the application's direction, taken from the user's language.
enum class TextDirection { LeftToRight, RightToLeft };

// The application icon. Its images are the backend's own (TIcon::Images,
// defined by each backend), loaded when the application window is prepared
// and released with the icon.
class TIcon {
public:
    struct Images;
    TIcon();
    ~TIcon();
    TIcon(const TIcon &) = delete;
    TIcon &operator=(const TIcon &) = delete;

    std::unique_ptr<Images> images;
};

} // namespace rose
