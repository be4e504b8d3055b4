// Run by the build: writes each of the icon's PNG images out as the pixels the
// window system takes for an icon (0xAARRGGBB words, not premultiplied, row
// after row), for the program to carry as resources and hand over undecoded.
//
// Usage: icon_pixels_writer DIRECTORY SIZE IMAGE.png [SIZE IMAGE.png]...
// writes DIRECTORY/icon-SIZE.argb for each.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "icon_pixels_writer: %s\n", message.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4 || argc % 2 != 0)
        fail("usage: icon_pixels_writer DIRECTORY SIZE IMAGE.png [SIZE IMAGE.png]...");
    for (int at = 2; at < argc; at += 2) {
        const int size = std::atoi(argv[at]);
        QImage image(QString::fromLocal8Bit(argv[at + 1]));
        if (image.isNull())
            fail(std::string("cannot read ") + argv[at + 1]);
        if (size <= 0 || image.width() != size || image.height() != size)
            fail(std::string(argv[at + 1]) + " is not " + argv[at] + " pixels square");
        image = image.convertToFormat(QImage::Format_ARGB32);
        const std::string name = std::string(argv[1]) + "/icon-" + argv[at] + ".argb";
        // Whole or not at all: a half-written file would pass for an up-to-date one.
        const std::string part = name + ".part";
        std::ofstream out(part, std::ios::binary);
        for (int y = 0; y < size; ++y)
            out.write(reinterpret_cast<const char *>(image.constScanLine(y)),
                      static_cast<std::streamsize>(size) * 4);
        out.close();
        if (!out || std::rename(part.c_str(), name.c_str()) != 0)
            fail("cannot write " + name);
    }
    return 0;
}
