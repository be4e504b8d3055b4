// Where the error prompt goes, the same for every backend: the backend hands
// in the screens' free areas, the rectangle of the window the prompt belongs
// to and the prompt's outer size (frame and title bar included), and moves
// the prompt's outer corner to the point it gets back.
#pragma once

#include <optional>
#include <span>

namespace rose {

// A rectangle in screen pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};

// The free area of the screen the prompt goes on, of `screens` (the primary
// first): the one that holds the most of `owner`, the window it belongs to;
// the primary where there is no owner or it lies on no screen. Without
// screens, the smallest the program is made for.
ScreenRect promptScreen(std::span<const ScreenRect> screens, std::optional<ScreenRect> owner);

// The outer corner of a prompt `width` × `height` (frame included) on that
// screen: centred on its free area as a whole, and kept on it; where it is
// larger than the area, its top left stays on it, so the title bar can be
// reached.
ScreenPoint placePrompt(std::span<const ScreenRect> screens, std::optional<ScreenRect> owner,
                        int width, int height);

} // namespace rose
