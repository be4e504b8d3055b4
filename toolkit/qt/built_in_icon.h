// The application icon, from the sizes built into the program.
#pragma once

#include <QIcon>

namespace rose {

// The icon set, each size made only when asked for.
QIcon builtInIcon();

} // namespace rose
