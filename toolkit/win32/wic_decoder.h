// Decoding a JPEG file with the Windows Imaging Component.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rose {

// Pixels as 32-bit BGR (the fourth byte unused), rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Decodes `file` at full size; throws EInvalidGraphic when WIC can't.
// COM must be initialised on this thread.
DecodedImage decodeJpeg(std::string_view file);

} // namespace rose
