#include "toolkit/web/timage.h"

#include "toolkit/rules/bad_picture.h"
#include "toolkit/web/dom.h"

namespace rose {

TImage::TImage(int form) : Element(web::ElementKind::Image, form) {}

void TImage::SetPicture(const std::string &jpeg) {
    // The browser decodes it as it draws it: what is checked here is that it
    // is a JPEG file whole, from its start to its end marker.
    const bool whole = jpeg.size() >= 4 && jpeg.compare(0, 3, "\xFF\xD8\xFF") == 0 &&
                       jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") == 0;
    if (!whole)
        throw badPicture();
    rose_dom_set_picture(id(), jpeg.data(), int(jpeg.size()));
}

} // namespace rose
