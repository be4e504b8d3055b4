// A picture drawn by its form: opaque, unscaled from the control's top-left
// corner, clipped to the control.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/win32/wic_decoder.h"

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
    const DecodedImage &Picture() const { return picture_; }
    void Paint(HDC dc) const;

private:
    TForm &form_;
    std::string name_;
    RECT bounds_{};
    DecodedImage picture_;
    HBITMAP bitmap_ = nullptr;
};

} // namespace rose
