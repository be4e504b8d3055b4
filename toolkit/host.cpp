/*
 * Holds the one host pointer, which it never deletes, and routes a request to close the
 * application through the main form.
 */
#include "toolkit/host.h"

#include "toolkit/tcustom_form.h"

namespace rose {
namespace {
TFormHost *gHost = nullptr;
}

TFormHost *formHost() {
    return gHost;
}
void setFormHost(TFormHost *host) {
    gHost = host;
}

void closeApplication() {
    if (!gHost)
        return;
    if (TCustomForm *main = gHost->mainForm())
        main->closeRequested();
    else
        gHost->requestTermination();
}

} // namespace rose
