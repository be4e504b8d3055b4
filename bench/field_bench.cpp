// The field at the length of the paste limit and around it: a paste of the
// whole length into the empty field, a key typed at its end, and Home then
// End, each until the field is repainted, in the real window on the
// offscreen platform. The limit is the longest text at which each of these
// stays within a frame (16 ms).
//
//   field_bench [LENGTH...]   (default: 8192 16384 32767 65536 131072 1048576)
#include "app/tapplication.h"
#include "bench/offscreen_exercise.h"
#include "tests/support/exercise.h"
#include "toolkit/rules/field_policy.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace rose;

namespace {

// The median time in milliseconds of `rounds` runs of `act`, each followed by
// the field's repaint; `prepare` runs untimed before each.
double medianMs(int rounds, const std::function<void()> &prepare, const std::function<void()> &act,
                QWidget *field) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        act();
        field->repaint();
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    std::vector<long> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.push_back(std::strtol(argv[i], nullptr, 10));
    if (lengths.empty())
        lengths = {8192, 16384, 32767, 65536, 131072, 1048576};
    bench::preferOffscreen();
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    TApplication application;
    TForm1 *form = bench::showExercise(application);
    if (!form)
        return 1;
    auto *field = form->lengthField();
    field->setFocus();
    std::printf("paste limit: %zu\n", kFieldPasteLimit);
    std::printf("%9s %10s %10s %10s %10s\n", "length", "paste ms", "key ms", "Home ms", "End ms");
    for (const long length : lengths) {
        const QString text(length, QLatin1Char('7'));
        const int rounds = length > 200000 ? 3 : 9;
        const double paste = medianMs(
            rounds,
            [&] {
                field->clear();
                QGuiApplication::clipboard()->setText(text);
            },
            [&] {
                // Straight into the field: the paste rule would refuse more than the limit.
                field->insert(QGuiApplication::clipboard()->text());
            },
            field);
        field->setText(text);
        field->end(false);
        const double key = medianMs(
            rounds, [&] { field->end(false); }, [&] { QTest::keyClick(field, Qt::Key_8); }, field);
        field->setText(text);
        const double home = medianMs(
            rounds, [&] { field->end(false); }, [&] { QTest::keyClick(field, Qt::Key_Home); },
            field);
        const double end = medianMs(
            rounds, [&] { field->home(false); }, [&] { QTest::keyClick(field, Qt::Key_End); },
            field);
        std::printf("%9ld %10.2f %10.2f %10.2f %10.2f\n", length, paste, key, home, end);
        std::fflush(stdout);
    }
    return 0;
}
