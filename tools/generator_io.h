// What the image generators share: painting with no display, and writing a
// file whole or not at all.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace generator {

// Before the QGuiApplication exists: paint off screen unless a platform is chosen.
inline void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Writes `data` to `path`, replacing the file only once all of it is written.
// Says why on stderr, prefixed with the tool's name, when it can't.
inline bool writeFile(const char *tool, const QString &path, const QByteArray &data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    return true;
}

} // namespace generator
