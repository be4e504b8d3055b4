#include "toolkit/backend_services.h"

#include "toolkit/qt/fonts.h"
#include "toolkit/qt/resource_bytes.h"

#include <QFontDatabase>
#include <QStringList>

namespace rose {
namespace {

class QtServices final : public BackendServices {
public:
    std::optional<std::string> resourceAt(const std::string &path) const override {
        // One copy, into the answer.
        const std::optional<QByteArray> bytes =
            resourceBytes(QStringLiteral(":/") + QString::fromStdString(path));
        if (!bytes)
            return std::nullopt;
        return bytes->toStdString();
    }

    bool faceInstalled(const std::string &family) const override {
        // The installed families' own names, not the font configuration's
        // aliases (hasFamily resolves those, at a cost, and would take
        // "Arial" for the face it stands in for).
        return QFontDatabase::families().contains(QString::fromStdString(family),
                                                  Qt::CaseInsensitive);
    }

    int textWidth(const std::string &text, const FontRequest &font) const override {
        return measureText(fontForRequest(font), QString::fromStdString(text)).width();
    }
};

} // namespace

const BackendServices &backendServices() {
    static const QtServices services;
    return services;
}

} // namespace rose
