/*
 * Looks up a built-in resource and returns its bytes, unpacking them only when they are stored
 * compressed.
 */
#include "toolkit/qt/resource_bytes.h"

#include <QResource>

namespace rose {

std::optional<QByteArray> resourceBytes(const QString &path) {
    const QResource resource(path);
    // A folder has no data of its own.
    if (!resource.isValid() || resource.data() == nullptr)
        return std::nullopt;
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // fromRawData copies nothing: the array points into the resource, which must stay registered
    // meanwhile.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

} // namespace rose
