// Writes where the Linux window draws each of its labels, as the box of the
// pixels its text inks (left, top, right, bottom, relative to the client
// area), after a side length of 20 has been computed; and the other controls'
// rectangles, as JSON into the file the first argument names. The browser
// tests compare the page with it (tests/web).
#include "ui/tform1.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>

using namespace rose;

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: form_ink_boxes FILE\n");
        return 2;
    }
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    RequireDerivedFormResource = true;
    TForm1 form;
    form.loadLayout();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.lengthField()->setText(QStringLiteral("20"));
    form.computeButton()->click();
    const QImage shown = form.grab().toImage();
    const QRgb ground = shown.pixel(2, 2);
    std::fprintf(out, "{\"labels\":{");
    const char *separator = "";
    for (const TLabel *label :
         {form.heading(), form.fenceSentence(), form.question(), form.resultLine()}) {
        int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
        for (int y = label->y(); y < label->y() + label->height(); ++y)
            for (int x = label->x(); x < label->x() + label->width(); ++x)
                if (shown.pixel(x, y) != ground) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        std::fprintf(out, "%s\"%s\":[%d,%d,%d,%d]", separator, qPrintable(label->objectName()),
                     left, top, right, bottom);
        separator = ",";
    }
    std::fprintf(out, "},\"controls\":{");
    separator = "";
    for (const QWidget *control :
         {static_cast<QWidget *>(form.lengthField()), static_cast<QWidget *>(form.computeButton()),
          static_cast<QWidget *>(form.photograph())}) {
        const QRect box = control->geometry();
        std::fprintf(out, "%s\"%s\":[%d,%d,%d,%d]", separator, qPrintable(control->objectName()),
                     box.left(), box.top(), box.right(), box.bottom());
        separator = ",";
    }
    const QRgb colour = shown.pixel(2, 2);
    std::fprintf(out, "},\"colour\":[%d,%d,%d],\"client\":[%d,%d]}\n", qRed(colour), qGreen(colour),
                 qBlue(colour), form.width(), form.height());
    return std::fclose(out) == 0 ? 0 : 1;
}
