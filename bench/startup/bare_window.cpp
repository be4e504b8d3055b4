// The baseline: a bare Qt program that shows an empty window of the exercise's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(763, 741);
    window.show();
    return application.exec();
}
