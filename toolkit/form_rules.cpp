#include "toolkit/form_rules.h"

namespace rose {

TextExtent labelSize(std::string_view caption, const ExtentMeasure &measure) {
    if (caption.empty())
        return {1, 1};
    const TextExtent text = measure(caption);
    return {text.width + 1, text.height + 1};
}

int fieldHeight(const ExtentMeasure &measure) {
    return measure(kFieldHeightSample).height + kFieldHeightPadding;
}

} // namespace rose
