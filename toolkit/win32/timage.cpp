/*
 * Keeps a picture as a bitmap that is decoded once and copied at each paint. New bounds or a new
 * picture only invalidate the area; the form then calls Paint.
 */
#include "toolkit/win32/timage.h"

#include "core/exceptions.h"
#include "toolkit/win32/tform.h"
#include "toolkit/win32/wic_decoder.h"

#include <algorithm>
#include <cstring>

namespace rose {

TImage::~TImage() {
    if (bitmap_)
        DeleteObject(bitmap_);
}

void TImage::SetBounds(const Bounds &bounds) {
    // Both the old and the new place are repainted, so no copy stays behind.
    form_.invalidate(bounds_);
    bounds_ = {bounds.left, bounds.top, bounds.left + bounds.width, bounds.top + bounds.height};
    form_.invalidate(bounds_);
}

void TImage::SetPicture(const std::string &jpeg) {
    DecodedImage picture = decodeJpeg(jpeg);
    // Decoded once; every paint copies from this bitmap.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        throw EInvalidGraphic("Out of system resources");
    // Rows of 32-bit pixels need no padding, so one copy fills the bitmap.
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof picture.pixels[0]);
    // The old bitmap goes only once the new one exists; a failure above leaves the picture as it
    // was.
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
    pictureSize_ = {picture.width, picture.height};
    form_.invalidate(bounds_);
}

void TImage::Paint(HDC dc) const {
    if (!bitmap_)
        return;
    // A 300-wide picture in a 200-wide control shows its left 200 columns.
    const int width = std::min<int>(pictureSize_.cx, bounds_.right - bounds_.left);
    const int height = std::min<int>(pictureSize_.cy, bounds_.bottom - bounds_.top);
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, bitmap_);
    BitBlt(dc, bounds_.left, bounds_.top, width, height, source, 0, 0, SRCCOPY);
    // The bitmap must leave the DC, or it could not be deleted later.
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace rose
