#include "toolkit/win32/dialog_keys.h"

#include "toolkit/win32/tform.h"
#include "toolkit/win32/tscreen.h"

namespace rose {

bool handleDialogKey(const MSG &message) {
    if (message.message != WM_KEYDOWN)
        return false;
    TForm *form = TScreen::instance().formOf(message.hwnd);
    return form && form->DialogKey(message.hwnd, message.wParam);
}

} // namespace rose
