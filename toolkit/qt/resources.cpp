#include "toolkit/resources.h"

#include <QResource>

namespace rose {

std::optional<std::string> builtInResource(const std::string &folder, const std::string &name) {
    // Read in place, where the program holds it: one copy, into the answer.
    const QResource resource(QStringLiteral(":/%1/%2").arg(QString::fromStdString(folder),
                                                           QString::fromStdString(name)));
    // A folder has no data of its own.
    if (!resource.isValid() || resource.data() == nullptr)
        return std::nullopt;
    return resource.uncompressedData().toStdString();
}

} // namespace rose
