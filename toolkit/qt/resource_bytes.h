// A built-in resource's bytes as Qt holds them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rose {

// The bytes of the resource at `path` (":/folder/name"): where the program
// holds them when they are stored unpacked, else unpacked into a copy. Nullopt
// for a missing resource or a folder.
std::optional<QByteArray> resourceBytes(const QString &path);

} // namespace rose
