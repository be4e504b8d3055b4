#include "toolkit/rules/prompt_place.h"

#include "toolkit/rules/prompt_shaper.h"

#include <algorithm>

namespace rose {
namespace {

// How many pixels of `a` lie on `b`.
long long overlap(const ScreenRect &a, const ScreenRect &b) {
    const long long across =
        std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

// Where `length` at `at` goes in [`start`, `start` + `room`): moved the least
// into it, its start first where it is longer.
int kept(int start, int room, int at, int length) {
    return std::max(start, std::min(at, start + room - length));
}

} // namespace

ScreenRect promptScreen(std::span<const ScreenRect> screens, std::optional<ScreenRect> owner) {
    if (screens.empty())
        return {0, 0, kPromptFallbackScreenWidth, kPromptFallbackScreenHeight};
    const ScreenRect *best = &screens.front();
    if (owner) {
        long long most = 0;
        for (const ScreenRect &screen : screens) {
            if (const long long shared = overlap(*owner, screen); shared > most) {
                most = shared;
                best = &screen;
            }
        }
    }
    return *best;
}

ScreenPoint placePrompt(std::span<const ScreenRect> screens, std::optional<ScreenRect> owner,
                        int width, int height) {
    const ScreenRect area = promptScreen(screens, owner);
    return keptOn(area, {area.left + (area.width - width) / 2,
                         area.top + (area.height - height) / 2, width, height});
}

ScreenPoint keptOn(const ScreenRect &area, const ScreenRect &window) {
    return {kept(area.left, area.width, window.left, window.width),
            kept(area.top, area.height, window.top, window.height)};
}

ScreenPoint placeForm(std::span<const ScreenRect> screens, const ScreenRect &designed) {
    // With no screen to go by, the design stands.
    if (screens.empty())
        return {designed.left, designed.top};
    return keptOn(promptScreen(screens, designed), designed);
}

} // namespace rose
