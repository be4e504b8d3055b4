// Colour identifiers of the layout records.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace rose {

inline const QColor clFuchsia{255, 0, 255};
inline const QColor clWhite{255, 255, 255};
inline const QColor clOlive{128, 128, 0};

// A colour by its identifier ("clFuchsia"); nullopt for an unknown name or "clNone".
std::optional<QColor> colorByName(const QString &name);

} // namespace rose
