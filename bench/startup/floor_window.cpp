// The floor: the program's window built by hand in plain Qt, with the same
// texts, faces, heights, colours and places, and the photograph decoded by
// libjpeg as the program decodes it. No layout record, no component layer, no
// locale or log start-up, no search for a substitute face: what is left is
// what Qt itself needs to show this window.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QWidget>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The face the program shows where the designed one is not installed.
QFont face(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(112);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

class Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::Window) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(255, 0, 255));
    }
};

class Text : public QWidget {
public:
    Text(QWidget *parent, const QString &text, int pixelSize, QPoint at)
        : QWidget(parent), text_(text) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(face(pixelSize));
        const QSize size =
            text_.isEmpty() ? QSize(0, 0) : QFontMetrics(font()).size(kTextFlags, text_);
        setFixedSize(size.width() + 1, size.height() + 1);
        move(at);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (text_.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(rect(), kTextFlags, text_);
    }

private:
    QString text_;
};

class Picture : public QWidget {
public:
    Picture(QWidget *parent, QImage image) : QWidget(parent), image_(std::move(image)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
    }

private:
    QImage image_;
};

struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

QImage decode(const QByteArray &data) {
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    QImage image;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    QApplication application(argc, argv);

    Window window;
    window.setWindowTitle(QStringLiteral("Záhon"));
    window.resize(763, 741);
    window.move(1126, 123);

    new Text(&window, QStringLiteral("ZÁHON RUŽÍ"), 64, {168, 48});
    new Text(&window,
             QStringLiteral("Na oplotenie  záhonu ruží sme potrebovali spolu             m."), 21,
             {32, 184});
    new Text(&window, QStringLiteral("Aka dlhá je strana záhonu?"), 21, {216, 240});
    auto *button = new QPushButton(QStringLiteral("Výpočet"), &window);
    button->setFont(face(21));
    button->setAutoDefault(false);
    button->setGeometry(320, 272, 112, 41);
    new Text(&window, QString(), 21, {184, 664});
    auto *field = new QLineEdit(&window);
    field->setGeometry(600, 184, 80, QFontMetrics(field->font()).height() + 8);

    QFile photograph(QStringLiteral(":/images/roses.jpg"));
    photograph.open(QIODevice::ReadOnly);
    auto *picture = new Picture(&window, decode(photograph.readAll()));
    picture->setGeometry(88, 320, 592, 328);

    // The controls stand above the photograph; the button comes first in tab order.
    button->raise();
    field->raise();
    QWidget::setTabOrder(button, field);
    button->setFocus();
    button->setDefault(true);

    window.show();
#ifndef WITHOUT_ICON
    // The window's icon, made as the program makes it (from the pixels the
    // window system takes, built in unpacked), and given once the window is
    // made, so that it is handed over once.
    QIcon icon;
    for (const int size : {ROSE_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/images/icon-%1.argb").arg(size));
        icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_ARGB32),
                                          Qt::NoFormatConversion));
    }
    QApplication::setWindowIcon(icon);
#endif
    return application.exec();
}
