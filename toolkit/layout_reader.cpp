/*
 * Builds live Qt widgets on a form from a JSON layout record. readLayout parses the bytes, applies
 * the form's own keys, then creates one widget per entry of Controls and has applyControl set its
 * properties; stacking and tab order come last, once the widgets exist. Geometry is collected
 * while keys are read and applied afterwards, so its parts may come in any order. Problems found
 * here are thrown as EReadError through fail, and nothing is undone: settings already applied to
 * the form stay applied.
 */
#include "toolkit/layout_reader.h"

#include "core/exceptions.h"
#include "toolkit/colors.h"
#include "toolkit/face_substitutes.h"
#include "toolkit/jpeg_decoder.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tform.h"
#include "toolkit/timage.h"
#include "toolkit/tlabel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace rose {
namespace {

[[noreturn]] void fail(const QString &what) {
    throw EReadError(what.toStdString());
}

QColor colorValue(const QJsonValue &value) {
    const auto color = colorByName(value.toString());
    if (!color)
        fail(QStringLiteral("Invalid property value: ") + value.toString());
    return *color;
}

// Face, character height in pixels, colour and quality. The record's character
// set and pitch are not read: our text is Unicode whatever the set, and the
// pitch is the face's own, so neither would change what the matcher picks.
void applyFont(QWidget &control, const QJsonObject &record) {
    QFont font = fontForFace(record.value(QLatin1String("Name")).toString());
    const int height = record.value(QLatin1String("Height")).toInt();
    // A negative height is the character height without internal leading: the em size.
    font.setPixelSize(height < 0 ? -height : height);
    // Set explicitly, so that weight and slant count as this font's own and are not taken from the
    // parent's font when Qt resolves the two.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Draft quality asks for no particular rendering: Qt's default strategy.
    if (record.value(QLatin1String("Quality")).toString() == QLatin1String("fqDraft"))
        font.setStyleStrategy(QFont::PreferDefault);
    control.setFont(font);
    // Looked up before the label test, so an unknown colour name fails the load for a button or
    // field too, although neither shows the colour.
    const QColor color = colorValue(record.value(QLatin1String("Color")));
    // Only static text takes the colour, on top of the application's palette: the
    // native push button paints its caption in the platform colour, and the field
    // keeps the platform's colours (TEdit changes only its hidden selection).
    if (qobject_cast<TLabel *>(&control)) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, color);
        control.setPalette(palette);
    }
}

// Data is a file path, not the picture's bytes. The file is read whole and decoded before the
// control is given anything, and it closes when QFile goes out of scope.
QImage pictureValue(const QJsonObject &picture) {
    if (picture.value(QLatin1String("Kind")).toString() != QLatin1String("TJpegImage"))
        fail(QStringLiteral("Unknown picture kind"));
    QFile file(picture.value(QLatin1String("Data")).toString());
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Picture data missing: ") + file.fileName());
    return decodeJpeg(file.readAll());
}

QWidget *createControl(TForm &form, const QString &className) {
    if (className == QLatin1String("TLabel"))
        return new TLabel(&form);
    if (className == QLatin1String("TEdit"))
        return new TEdit(&form);
    if (className == QLatin1String("TButton"))
        return new TButton(&form);
    if (className == QLatin1String("TImage"))
        return new TImage(&form);
    fail(QStringLiteral("Class ") + className + QStringLiteral(" not found"));
}

void applyControl(TForm &form, QWidget &control, const QJsonObject &record) {
    QRect geometry;
    // QJsonObject iterates in sorted key order, whatever the order in the record: Caption is
    // applied before Font, and Height before Left, Top and Width. No branch may count on the
    // record's own order.
    for (auto it = record.begin(); it != record.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (key == QLatin1String("Class")) {
        } else if (key == QLatin1String("Name")) {
            control.setObjectName(value.toString());
        } else if (key == QLatin1String("Left")) {
            geometry.moveLeft(value.toInt());
        } else if (key == QLatin1String("Top")) {
            // moveTop keeps the height already read, where setTop would shift only the upper edge.
            // With Height 25 and then Top 40, the rectangle covers rows 40 to 64; setTop would
            // leave its bottom at row 24.
            geometry.moveTop(value.toInt());
        } else if (key == QLatin1String("Width")) {
            geometry.setWidth(value.toInt());
        } else if (key == QLatin1String("Height")) {
            geometry.setHeight(value.toInt());
        } else if (key == QLatin1String("TabOrder")) {
            // Applied once every control exists.
        } else if (key == QLatin1String("Caption")) {
            if (auto *label = qobject_cast<TLabel *>(&control))
                label->setCaption(value.toString());
            else if (auto *button = qobject_cast<TButton *>(&control))
                button->setText(value.toString());
            else
                fail(QStringLiteral("Property Caption does not exist"));
        } else if (key == QLatin1String("Text")) {
            auto *edit = qobject_cast<TEdit *>(&control);
            if (!edit)
                fail(QStringLiteral("Property Text does not exist"));
            edit->setText(value.toString());
        } else if (key == QLatin1String("Font")) {
            applyFont(control, value.toObject());
        } else if (key == QLatin1String("ParentFont")) {
            // Controls without a font of their own take the form's.
        } else if (key == QLatin1String("Picture")) {
            auto *image = qobject_cast<TImage *>(&control);
            if (!image)
                fail(QStringLiteral("Property Picture does not exist"));
            image->setPicture(pictureValue(value.toObject()));
        } else if (key == QLatin1String("OnClick")) {
            auto *button = qobject_cast<TButton *>(&control);
            // The handler is looked up by name in the form. An unknown name and a control that is
            // not a button end in the same error, so the pointer is not null when it is
            // dereferenced below.
            const auto *handler = form.publishedMethod(value.toString().toStdString());
            if (!button || !handler)
                fail(QStringLiteral("Invalid property value: OnClick = ") + value.toString());
            button->setOnClick(*handler);
        } else {
            fail(QStringLiteral("Property ") + key + QStringLiteral(" does not exist"));
        }
    }
    // Self-sizing controls keep their corner and measure their own size.
    if (auto *label = qobject_cast<TLabel *>(&control))
        label->move(geometry.topLeft());
    else if (auto *edit = qobject_cast<TEdit *>(&control))
        edit->setGeometry(geometry.x(), geometry.y(), geometry.width(), edit->autoHeight());
    else
        control.setGeometry(geometry);
}

} // namespace

void readLayout(TForm &form, const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Malformed text and a valid document whose top level is not an object are both refused before
    // the form is touched.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(QStringLiteral("Invalid stream format: ") + error.errorString());
    const QJsonObject record = document.object();

    QPoint corner;
    // A default QSize is -1 by -1, unlike QPoint's 0, 0, so a record without ClientWidth passes -1
    // on to setDesignedGeometry.
    QSize client;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        // Known keys with nothing to do in this loop; without this branch they would be reported
        // as unknown. Controls is read further down, after the form has its geometry.
        if (key == QLatin1String("Class") || key == QLatin1String("Controls") ||
            key == QLatin1String("ToolkitVersion")) {
        } else if (key == QLatin1String("Name")) {
            form.setObjectName(value.toString());
        } else if (key == QLatin1String("Left")) {
            corner.setX(value.toInt());
        } else if (key == QLatin1String("Top")) {
            corner.setY(value.toInt());
        } else if (key == QLatin1String("ClientWidth")) {
            client.setWidth(value.toInt());
        } else if (key == QLatin1String("ClientHeight")) {
            client.setHeight(value.toInt());
        } else if (key == QLatin1String("Caption")) {
            form.setWindowTitle(value.toString());
        } else if (key == QLatin1String("Color")) {
            form.setColor(colorValue(value));
        } else {
            fail(QStringLiteral("Property ") + key + QStringLiteral(" does not exist"));
        }
    }
    form.setDesignedGeometry(corner, client);

    struct Tab {
        int order;
        QWidget *control;
    };
    std::vector<Tab> tabs;
    // The same controls as in tabs, but left in record order. Raising them one after another keeps
    // that order among themselves, which the sort by tab order would lose.
    std::vector<QWidget *> windowed;
    for (const QJsonValue &entry : record.value(QLatin1String("Controls")).toArray()) {
        const QJsonObject controlRecord = entry.toObject();
        QWidget *control =
            createControl(form, controlRecord.value(QLatin1String("Class")).toString());
        applyControl(form, *control, controlRecord);
        if (controlRecord.contains(QLatin1String("TabOrder"))) {
            tabs.push_back({controlRecord.value(QLatin1String("TabOrder")).toInt(), control});
            windowed.push_back(control);
        }
    }
    // The native controls stand above everything the form draws itself.
    for (QWidget *control : windowed)
        control->raise();
    // The sort is not stable, so controls that share a TabOrder may end up either way round.
    std::ranges::sort(tabs, {}, &Tab::order);
    // Each call puts the second widget right after the first, so the pairs are linked from the
    // lowest order up: A, B, C gives A to B, then B to C. With fewer than two entries the loop
    // does nothing.
    for (std::size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1].control, tabs[i].control);
}

} // namespace rose
