/*
 * Turns JPEG bytes in memory into 32-bit pixels through a chain of WIC objects: stream, decoder,
 * first frame, format converter. Each step needs the one before it, and a failed one throws, on
 * which the ComPtr holders release what was already made. The final copy pulls the pixels through
 * the chain.
 */
#include "toolkit/win32/wic_decoder.h"

#include "toolkit/rules/bad_picture.h"

#include <wincodec.h>
#include <windows.h>

namespace rose {
namespace {

// Releases a COM interface when it goes out of scope.
template <typename T> class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_)
            p_->Release();
    }
    ComPtr(const ComPtr &) = delete;
    ComPtr &operator=(const ComPtr &) = delete;
    // The callee overwrites the pointer without releasing it, so pass this only while the holder
    // is empty.
    T **out() { return &p_; }
    T *operator->() const { return p_; }
    T *get() const { return p_; }

private:
    T *p_ = nullptr;
};

// Whichever step failed, the picture cannot be shown: one error for all.
void check(HRESULT result) {
    if (FAILED(result))
        throw badPicture();
}

} // namespace

DecodedImage decodeJpeg(std::string_view file) {
    ComPtr<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, reinterpret_cast<void **>(factory.out())));
    ComPtr<IWICStream> stream;
    check(factory->CreateStream(stream.out()));
    // The stream reads the caller's bytes in place, so they must stay valid until the pixels are
    // copied.
    check(stream->InitializeFromMemory(reinterpret_cast<BYTE *>(const_cast<char *>(file.data())),
                                       static_cast<DWORD>(file.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, decoder.out()));
    check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand));
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.out()));
    ComPtr<IWICBitmapSource> converted;
    check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), converted.out()));
    UINT width = 0;
    UINT height = 0;
    check(converted->GetSize(&width, &height));
    DecodedImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    // A null rectangle means the whole picture. Rows are packed at 4 bytes a pixel: 100 × 50 gives
    // a stride of 400 and a buffer of 20000 bytes.
    check(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(image.pixels.size() * 4),
                                reinterpret_cast<BYTE *>(image.pixels.data())));
    return image;
}

} // namespace rose
