#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/modal_scope.h"
#include "toolkit/path_in_box.h"
#include "toolkit/prompt_place.h"
#include "toolkit/prompt_shaper.h"
#include "toolkit/tscreen.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/reading.h"
#include "toolkit/web/tform.h"

#include <optional>
#include <string>
#include <vector>

namespace rose {
namespace {

// The page's side of the prompt's modal scope: windows are elements.
struct WebModalWindows {
    using Window = int;
    std::vector<Window> forms() const {
        std::vector<Window> all;
        for (TForm *form : TScreen::instance().forms())
            all.push_back(form->id());
        return all;
    }
    static bool exists(Window window) { return rose_dom_exists(window) != 0; }
    static bool enabled(Window window) { return rose_dom_enabled(window) != 0; }
    static void setEnabled(Window window, bool on) { rose_dom_set_enabled(window, on ? 1 : 0); }
    static Window activeWindow() {
        TForm *active = TScreen::instance().activeForm();
        return active ? active->id() : 0;
    }
    static Window focusedControl() { return rose_dom_focused(); }
    // The page has one window: the form comes back with the focus.
    static void activate(Window) {}
    // The blur that the prompt caused reaches the control after this: it
    // finds the control focused again and changes nothing.
    static void focus(Window window) { rose_dom_focus(window); }
};

// The viewport is the page's only screen.
std::vector<ScreenRect> screenAreas() {
    int width = 0;
    int height = 0;
    rose_dom_viewport(&width, &height);
    return {{0, 0, width, height}};
}

std::optional<ScreenRect> ownerRect() {
    TForm *main = formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
    TForm *owner = promptOwner(TScreen::instance().activeForm(), main);
    if (!owner || !owner->shown())
        return std::nullopt;
    ScreenRect rect;
    rose_dom_rect(owner->id(), &rect.left, &rect.top, &rect.width, &rect.height);
    return rect;
}

int promptTextWidth(std::string_view text) {
    return rose_dom_prompt_text_width(std::string(text).c_str());
}

// Shows the prepared prompt with `text` where the placing rule puts it, and
// waits for the answer: the index of the button.
int showPrompt(const std::string &text, const std::vector<ScreenRect> &areas,
               std::optional<ScreenRect> owner, int cancelButton) {
    int width = 0;
    int height = 0;
    rose_dom_prompt_set_text(text.c_str(), &width, &height);
    const ScreenPoint corner = placePrompt(areas, owner, width, height);
    rose_dom_prompt_show(corner.x, corner.y, 0);
    return rose_dom_prompt_wait(cancelButton);
}

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    const ModalScope modal{WebModalWindows{}};
    const ControlReading reading = web::applicationReading(ControlKind::Dialog);
    const std::string buttons =
        std::string(kPromptOkCaption) + "\n" + std::string(kPromptCancelCaption);
    rose_dom_prompt_prepare(title.c_str(), buttons.c_str(), reading.mirrored ? 1 : 0);
    int chromeWidth = 0;
    int chromeHeight = 0;
    int lineHeight = 0;
    rose_dom_prompt_chrome(&chromeWidth, &chromeHeight, &lineHeight);
    const std::vector<ScreenRect> areas = screenAreas();
    const std::optional<ScreenRect> owner = ownerRect();
    const ScreenRect area = promptScreen(areas, owner);
    const PromptRoom room = promptRoom(area.width, area.height, chromeWidth, chromeHeight,
                                       lineHeight, kPromptDesignDpi);
    // The paragraph's direction is the dialog's: no marks are needed.
    const std::string text =
        shapePrompt(message, rest, promptTextWidth, room,
                    reading.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight,
                    LineMarks::None);
    constexpr int kCancel = 1;
    return showPrompt(text, areas, owner, kCancel) == 0 ? PromptAnswer::OK : PromptAnswer::Cancel;
}

void errorBox(const std::string &lead, const std::string &path) {
    const ModalScope modal{WebModalWindows{}};
    rose_dom_prompt_prepare(std::string(kPromptUntitled).c_str(), "OK", 0);
    const std::vector<ScreenRect> areas = screenAreas();
    const int width = pathBoxTextWidth(areas.front().width);
    const std::string text =
        fitPathInBox(lead, path, platform::folderSeparators(),
                     [&](std::string_view line) { return promptTextWidth(line) <= width; });
    showPrompt(text, areas, ownerRect(), 0);
}

} // namespace rose
