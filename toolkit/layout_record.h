// The layout record of a form: a JSON document holding the form's own
// settings and its controls in creation order. Read without any toolkit, so
// every backend shares it.
#pragma once

#include "toolkit/component_interfaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rose {

struct PictureRecord {
    std::string kind; // "TJpegImage"
    std::string data; // name of the built-in resource holding the file
};

struct ControlRecord {
    std::string className;
    std::string name;
    Bounds bounds;
    std::optional<std::string> caption;
    std::optional<std::string> text;
    std::optional<FontRequest> font;
    std::optional<int> tabOrder;
    std::optional<std::string> onClick;
    std::optional<PictureRecord> picture;
};

struct FormRecord {
    std::string className;
    std::string name;
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::string caption;
    std::optional<Rgb> color;
    std::vector<ControlRecord> controls;
};

// Throws EReadError for a record that is not JSON, or that names an unknown
// property or colour, or gives a value of the wrong kind.
FormRecord parseLayoutRecord(std::string_view record);

// A colour by its identifier ("clFuchsia"); nullopt for an unknown name or "clNone".
std::optional<Rgb> colorByName(std::string_view name);

inline constexpr Rgb clFuchsia{255, 0, 255};
inline constexpr Rgb clWhite{255, 255, 255};
inline constexpr Rgb clOlive{128, 128, 0};

} // namespace rose
