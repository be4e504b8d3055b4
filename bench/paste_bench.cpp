// A huge paste into the field: from Ctrl+V to the field repainted with the new
// text, in the real window on the offscreen platform; then the click that reads
// it. One size per process, since the peak memory is the process's own.
//
//   paste_bench [MEGABYTES]   (default 16)
#include "app/tapplication.h"
#include "bench/offscreen_exercise.h"
#include "tests/support/exercise.h"
#include "tests/support/modal_dialog.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace rose;

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char **argv) {
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 16;
    bench::preferOffscreen();
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    TApplication application;
    TForm1 *form = bench::showExercise(application);
    if (!form)
        return 1;
    // Digits and one letter at the end: not a number, so the click shows the dialog.
    QString text(megabytes << 20, QLatin1Char('7'));
    text.back() = QLatin1Char('x');
    QGuiApplication::clipboard()->setText(text);
    text.clear();
    text.squeeze();
    form->lengthField()->setFocus();
    QCoreApplication::processEvents();
    const double before = peakMegabytes();

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(form->lengthField(), Qt::Key_V, Qt::ControlModifier);
    form->lengthField()->repaint();
    QCoreApplication::processEvents();
    const double pasteSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double pastePeak = peakMegabytes();
    const auto held = form->lengthField()->text().size();

    timer.restart();
    const test::DialogWatch answer(test::pressOk());
    QTest::mouseClick(form->computeButton(), Qt::LeftButton);
    const double clickSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    std::printf("paste of %ld MB: %.3f s, field holds %lld characters; click to dialog: %.3f s; "
                "peak RSS %.0f MB after the paste, %.0f MB at the end (%.0f MB before)\n",
                megabytes, pasteSeconds, static_cast<long long>(held), clickSeconds, pastePeak,
                peakMegabytes(), before);
    return 0;
}
