// What assistive technology (a screen reader, the AT-SPI bus) sees of our own
// controls: a TLabel is static text named by its caption, a TForm is a window
// named by its title. Native controls (field, button, message box) have Qt's own.
#pragma once

namespace rose {

// Installs the interfaces once; later calls do nothing. Call it before any
// TLabel or TForm is made, so that no default interface is cached for them.
void installAccessibleInterfaces();

} // namespace rose
