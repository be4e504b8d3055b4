// Where a top-level window goes, the same for every backend: the backend
// hands in the screens' free areas and the window's outer size (frame and
// title bar included), and moves the window's outer corner to the point it
// gets back. The error prompt is centred on the screen of the window it
// belongs to; a form keeps its designed place where it fits.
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

// Where `window` (its outer rectangle) ends up on `area`: where it is, when it
// lies wholly on it; otherwise moved the least that brings it wholly on, and
// where it is larger than the area, its top left on the area's.
ScreenPoint keptOn(const ScreenRect &area, const ScreenRect &window);

// The outer corner of a form laid out at `designed` (its outer rectangle):
// kept on the free area of the screen it would stand on (promptScreen), so a
// small screen shows as much of it as it can, title bar first. Without
// screens, the designed place.
ScreenPoint placeForm(std::span<const ScreenRect> screens, const ScreenRect &designed);

} // namespace rose
