// Substitutes for designed font faces that may be missing on a machine.
#pragma once

#include <QFont>
#include <QString>

namespace rose {

// Where `face` is not installed, fonts asking for it take `family` instead,
// widened horizontally to `stretch` percent so that texts keep their designed
// widths. Where it is installed, it is used as it is.
void setFaceSubstitute(const QString &face, const QString &family, int stretch);

// A font of `face`, or of its substitute when the face is missing.
QFont fontForFace(const QString &face);

} // namespace rose
