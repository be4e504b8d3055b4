// Fonts as layout records ask for them, and text measured as labels measure it.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <string>

namespace rose {

// The font a layout record asks for: its face (the substitute the form chose
// for a missing one), pixel height and stretch, normal weight.
QFont fontForRequest(const FontRequest &request);

// How a label lays out its caption: one left-aligned line per line break from
// its top-left corner, tabs expanded, "&" marking an accelerator.
inline constexpr int kLabelTextFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The size of `text` in `font` as a label lays it out.
QSize measureText(const QFont &font, const QString &text);

} // namespace rose
