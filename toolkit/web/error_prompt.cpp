#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/rules/access_key.h"
#include "toolkit/rules/prompt_pipeline.h"
#include "toolkit/tscreen.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/reading.h"
#include "toolkit/web/tform.h"

#include <emscripten.h>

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

// The page's prompt: the page measures and draws it.
class WebPromptSurface final : public PromptSurface {
public:
    // The viewport is the page's only screen.
    std::vector<ScreenRect> screenAreas() const override {
        int width = 0;
        int height = 0;
        rose_dom_viewport(&width, &height);
        return {{0, 0, width, height}};
    }

    std::optional<ScreenRect> ownerRect() const override {
        TForm *main = formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
        TForm *owner = promptOwner(TScreen::instance().activeForm(), main);
        if (!owner || !owner->shown())
            return std::nullopt;
        ScreenRect rect;
        rose_dom_rect(owner->id(), &rect.left, &rect.top, &rect.width, &rect.height);
        return rect;
    }

    PromptChrome prepare(const PromptLook &look) override {
        cancelAnswer_ = int(look.cancelAnswer);
        rose_dom_prompt_prepare(look.title.c_str(),
                                controlReading(look.direction, ControlKind::Dialog).mirrored ? 1
                                                                                             : 0);
        for (const std::string &caption : look.buttons) {
            const AccessCaption parts = accessCaption(caption);
            rose_dom_prompt_button(parts.before.c_str(), parts.key.c_str(), parts.after.c_str());
        }
        // The paragraph's direction is the dialog's: no marks are needed.
        PromptChrome chrome;
        rose_dom_prompt_chrome(&chrome.width, &chrome.height, &chrome.lineHeight);
        return chrome;
    }

    int textWidth(std::string_view line) override {
        return rose_dom_prompt_text_width(std::string(line).c_str());
    }

    std::size_t show(const std::string &text, int, const PromptPlacer &place) override {
        int width = 0;
        int height = 0;
        rose_dom_prompt_set_text(text.c_str(), &width, &height);
        const ScreenPoint corner = place(width, height);
        rose_dom_prompt_show(corner.x, corner.y, 0);
        return std::size_t(rose_dom_prompt_wait(cancelAnswer_));
    }

private:
    int cancelAnswer_ = 0;
};

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    WebPromptSurface surface;
    const TextDirection direction = web::applicationReading(ControlKind::Dialog).rightToLeft
                                        ? TextDirection::RightToLeft
                                        : TextDirection::LeftToRight;
    return showErrorPrompt(WebModalWindows{}, surface, message, rest, title, direction);
}

void errorBox(const std::string &lead, const std::string &path) {
    WebPromptSurface surface;
    showErrorBox(WebModalWindows{}, surface, lead, path, platform::folderSeparators());
}

} // namespace rose

// Whether the key the user typed (a character's code point, or 0 for a key
// that types none) answers the prompt's button whose access key is `key`,
// asked by the page for each key pressed while the prompt is open.
extern "C" EMSCRIPTEN_KEEPALIVE int rose_web_answers_access_key(int key, int typed, int control,
                                                                int alt, int system) {
    return rose::answersAccessKey(char32_t(key), char32_t(typed), control != 0, alt != 0,
                                  system != 0)
               ? 1
               : 0;
}
