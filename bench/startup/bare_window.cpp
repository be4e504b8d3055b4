// The baselines: a bare Qt program that shows an empty window of the
// exercise's size, and (WITH_TEXT) the same window with a line of text in the
// exercise's title font, which needs the font database as any text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(763, 741);
#ifdef WITH_TEXT
    auto *title = new QLabel(QStringLiteral("ZÁHON RUŽÍ"), &window);
    QFont font(QStringLiteral("Bank Gothic Lt AT"));
    font.setPixelSize(64);
    title->setFont(font);
    title->move(168, 48);
#endif
    window.show();
    return application.exec();
}
