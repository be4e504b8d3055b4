#include "toolkit/host.h"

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

} // namespace rose
