// A picture drawn by its form: opaque, unscaled from the control's top-left
// corner, clipped to the control.
#pragma once

#include "toolkit/component_interfaces.h"

#include <windows.h>

namespace rose {

class TForm;

class TImage : public TObject, public IImage {
public:
    explicit TImage(TForm &form) : form_(form) {}
    ~TImage() override;
    TImage(const TImage &) = delete;
    TImage &operator=(const TImage &) = delete;

    void SetName(const std::string &name) override { name_ = name; }
    void SetBounds(const Bounds &bounds) override;
    void SetPicture(const std::string &jpeg) override;

    RECT BoundsRect() const { return bounds_; }
    void Paint(HDC dc) const;

private:
    TForm &form_;
    std::string name_;
    RECT bounds_{};
    // The decoded picture, which every paint copies from, and its size.
    HBITMAP bitmap_ = nullptr;
    SIZE pictureSize_{};
};

} // namespace rose
