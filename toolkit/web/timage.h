// Picture drawn opaque and unscaled from the control's top-left corner, clipped to the control.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/web/element.h"

namespace rose {

class TImage : public web::Element, public IImage {
public:
    explicit TImage(int form);

    void SetName(const std::string &name) override { setName(name); }
    void SetBounds(const Bounds &bounds) override { setBounds(bounds); }
    void SetPicture(const std::string &jpeg) override;
};

} // namespace rose
