#include "toolkit/win32/dialog_keys.h"

#include "toolkit/tscreen.h"
#include "toolkit/win32/tform.h"

namespace rose {

bool handleDialogKey(const MSG &message) {
    if (message.message != WM_KEYDOWN)
        return false;
    TForm *form = formOfWindow(message.hwnd);
    return form && form->DialogKey(message.hwnd, message.wParam);
}

} // namespace rose
