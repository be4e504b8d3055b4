// Fonts as layout records ask for them, with substitutes for designed faces
// that may be missing on a machine.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QFont>
#include <QString>

namespace rose {

// Where `face` is not installed, fonts asking for it take `family` instead,
// widened horizontally to `stretch` percent so that texts keep their designed
// widths. Where it is installed, it is used as it is.
void setFaceSubstitute(const QString &face, const QString &family, int stretch);

// A font of `face`, or of its substitute when the face is missing.
QFont fontForFace(const QString &face);

// The font a layout record asks for: face (or its substitute), pixel height, normal weight.
QFont fontForRequest(const FontRequest &request);

} // namespace rose
