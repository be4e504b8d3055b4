// From the click on "Výpočet" to the repainted result line, in the real window
// on the offscreen platform.
#include "app/tapplication.h"
#include "bench/offscreen_exercise.h"
#include "tests/support/exercise.h"
#include "tests/support/modal_dialog.h"
#include "toolkit/qt/jpeg_decoder.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace rose;

namespace {

TForm1 *gForm = nullptr;

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void BM_ClickToRepaintedResult(benchmark::State &state) {
    PaintCounter counter;
    gForm->resultLine()->installEventFilter(&counter);
    const QString texts[] = {QStringLiteral("20"), QStringLiteral("12.5"),
                             QStringLiteral("100.75")};
    std::size_t i = 0;
    for (auto _ : state) {
        gForm->lengthField()->setText(texts[i++ % 3]);
        gForm->computeButton()->click();
        // The repaint happens when the queued update request is handled.
        QCoreApplication::processEvents();
    }
    state.counters["label_paints_per_click"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    gForm->resultLine()->removeEventFilter(&counter);
}
BENCHMARK(BM_ClickToRepaintedResult)->Unit(benchmark::kMicrosecond);

// The photograph is decoded once, while the layout record is read.
void BM_DecodePhotograph(benchmark::State &state) {
    QFile file(QStringLiteral(":/images/roses.jpg"));
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeJpeg(data));
}
BENCHMARK(BM_DecodePhotograph)->Unit(benchmark::kMillisecond);

// A pasted megabyte that is not a number: from the click to the error dialog on
// screen (its OK is pressed at once, outside the measured time).
void BM_HugePasteToErrorDialog(benchmark::State &state) {
    const QString huge(1 << 20, QLatin1Char('7'));
    const QString text = huge + QStringLiteral("x");
    for (auto _ : state) {
        state.PauseTiming();
        gForm->lengthField()->setText(text);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const test::DialogWatch answer([&state](QMessageBox *box) {
            state.PauseTiming();
            test::clickRole(box, QMessageBox::AcceptRole);
        });
        gForm->computeButton()->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HugePasteToErrorDialog)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) {
    bench::preferOffscreen();
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    TApplication application;
    gForm = bench::showExercise(application);
    if (!gForm)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
