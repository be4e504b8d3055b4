// Qt's representation of the backend types: events come from QObjects.
#pragma once

#include <QIcon>
#include <QObject>
#include <Qt>

namespace rose {

using TObject = QObject;
using TBiDiMode = Qt::LayoutDirection;
inline constexpr TBiDiMode bdLeftToRight = Qt::LeftToRight;
inline constexpr TBiDiMode bdRightToLeft = Qt::RightToLeft;
using TIcon = QIcon;

} // namespace rose
