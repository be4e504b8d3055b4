/*
 * Runs the two dialogs on a PromptSurface: it picks the screen, has the surface prepare the
 * dialog, fits the text to the room there and shows it. The order matters, since textWidth
 * measures in the font of the dialog that prepare makes. The place is handed over as a callback
 * because the final size is known only inside show.
 */
#include "toolkit/rules/prompt_pipeline.h"

#include "toolkit/rules/path_in_box.h"

namespace rose {
namespace {

// Centred on the screen the dialog belongs on, by its final size.
PromptPlacer centred(const std::vector<ScreenRect> &areas, std::optional<ScreenRect> owner) {
    // Both are captured by value, so the placer does not depend on the caller's locals.
    return
        [areas, owner](int width, int height) { return placePrompt(areas, owner, width, height); };
}

} // namespace

PromptAnswer runErrorPrompt(PromptSurface &surface, const std::string &message,
                            const std::string &rest, const std::string &title,
                            TextDirection direction) {
    const std::vector<ScreenRect> areas = surface.screenAreas();
    const std::optional<ScreenRect> owner = surface.ownerRect();
    const ScreenRect area = promptScreen(areas, owner);
    // The 1 is the index of Cancel, which Escape and the close box answer; OK, being first, is the
    // default.
    const PromptChrome chrome = surface.prepare(
        {title, {std::string(kPromptOkCaption), std::string(kPromptCancelCaption)}, 1, direction});
    const PromptRoom room = promptRoom(area.width, area.height, chrome.width, chrome.height,
                                       chrome.lineHeight, chrome.dpi);
    const std::string text = shapePrompt(
        message, rest, [&](std::string_view line) { return surface.textWidth(line); }, room,
        direction, chrome.marks);
    // Any index but 0 counts as Cancel.
    return surface.show(text, room.width, centred(areas, owner)) == 0 ? PromptAnswer::OK
                                                                      : PromptAnswer::Cancel;
}

void runErrorBox(PromptSurface &surface, const std::string &lead, const std::string &path,
                 std::string_view separators) {
    const std::vector<ScreenRect> areas = surface.screenAreas();
    const std::optional<ScreenRect> owner = surface.ownerRect();
    surface.prepare({std::string(kPromptUntitled),
                     {std::string(kPlainBoxButton)},
                     0,
                     TextDirection::LeftToRight});
    // A screen 800 wide gives 800 / 2 - 100 = 300; one 1920 wide gives 860, held to 400.
    const int width = pathBoxTextWidth(promptScreen(areas, owner).width);
    const std::string text = fitPathInBox(lead, path, separators, [&](std::string_view line) {
        return surface.textWidth(line) <= width;
    });
    surface.show(text, width, centred(areas, owner));
}

} // namespace rose
