// Decodes a baseline JPEG file held in memory, at full size and best quality.
#pragma once

#include <QByteArray>
#include <QImage>

namespace rose {

// Throws EInvalidGraphic when the data is not a JPEG image it can decode.
QImage decodeJpeg(const QByteArray &data);

} // namespace rose
