// The error of a picture that cannot be shown: one text, whichever decoder
// found the fault (each has its own words for it, which would tell the user
// nothing more).
#pragma once

#include "core/exceptions.h"

#include <string>
#include <string_view>

namespace rose {

inline constexpr std::string_view kBadPictureText =
    "The picture is not a JPEG image that can be read";

inline EInvalidGraphic badPicture() {
    return EInvalidGraphic(std::string(kBadPictureText));
}

} // namespace rose
