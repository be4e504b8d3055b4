#include "toolkit/resources.h"

#include <QFile>

namespace rose {

std::optional<std::string> builtInResource(const std::string &folder, const std::string &name) {
    QFile file(QStringLiteral(":/%1/%2").arg(QString::fromStdString(folder),
                                             QString::fromStdString(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

} // namespace rose
