// 10,000 activations of "Výpočet" with random field texts, every error dialog
// answered OK: nothing may crash, and memory must stay steady.
#include "app/tapplication.h"
#include "tests/support/exercise.h"
#include "tests/support/modal_dialog.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

using namespace rose;

namespace {

// Gives the resident memory from the VmRSS line, or -1 if there is none. The six characters of the
// label are cut off; stol then skips the blanks and stops before the unit.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Picks one of four kinds with equal chance: a chosen sample, a number with 17 digits, up to 39
// mixed characters, or one digit repeated up to 299 times. The last two can be empty.
QString randomText(std::mt19937_64 &random) {
    static const char *samples[] = {"20",       "12.5", "-8",     "1e308",   "1e400",
                                    "abc",      "",     "  7  ",  "1,5",     "0x10",
                                    "4.9e-324", "%s%n", "1e-400", "99999999"};
    switch (random() % 4) {
    case 0:
        return QString::fromLatin1(samples[random() % std::size(samples)]);
    case 1:
        return QString::number(std::uniform_real_distribution<double>(-1e6, 1e6)(random), 'g', 17);
    case 2: {
        QString text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            text += QChar(static_cast<char16_t>(1 + random() % 0x2FF));
        return text;
    }
    default:
        return QString(static_cast<int>(random() % 300),
                       QChar(static_cast<char16_t>(u'0' + random() % 10)));
    }
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Qt is told of the program name only, so the round count is not offered to it as an option.
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    TApplication application;
    TForm1 *form = test::createExerciseForm(application);
    form->show();

    int dialogs = 0;
    // Set up before the first click and kept for the whole run, so that each dialog finds its
    // answer.
    const test::DialogWatch answer(
        [&dialogs](QMessageBox *box) {
            ++dialogs;
            test::clickRole(box, QMessageBox::AcceptRole);
        },
        test::DialogWatch::Times::Every);

    std::mt19937_64 random(20261215);
    long startKiB = 0;
    for (int i = 0; i < rounds; ++i) {
        // The first hundred rounds let one-time allocations settle before the baseline is taken.
        // With 100 rounds or fewer it stays 0.
        if (i == 100)
            startKiB = residentKiB();
        form->lengthField()->setText(randomText(random));
        form->computeButton()->click();
        QCoreApplication::processEvents();
    }
    std::printf("%d activations, %d error dialogs; RSS after 100: %ld KiB, at the end: %ld KiB\n",
                rounds, dialogs, startKiB, residentKiB());
    return 0;
}
