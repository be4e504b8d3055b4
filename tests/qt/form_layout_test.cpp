// The exercise window as laid out: place, size, colours, labels, field, picture.
#include "core/exceptions.h"
#include "toolkit/backend_services.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/jpeg_decoder.h"
#include "toolkit/rules/bad_picture.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <map>
#include <utility>

using namespace rose;

// A form class of its own with no layout record.
class TFormWithoutRecord : public TForm {
    Q_OBJECT
};

// Whether `label`, as `form` shows it, ends in "…": its last letter's ink
// lies only in the lower half, where a digit's would reach up, and nothing
// is drawn right of the label.
static bool endsInEllipsis(QWidget &form, const TLabel &label) {
    // The row up to the client area's right edge, or to its scroll bar.
    int right = form.width();
    for (const QScrollBar *bar : form.findChildren<QScrollBar *>())
        if (bar->isVisible() && bar->orientation() == Qt::Vertical)
            right = bar->x();
    const QRect row(label.x(), label.y(), right - label.x(), label.height());
    const QImage shown = form.grab(row).toImage();
    const QRgb ground = qRgb(255, 0, 255);
    int end = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != ground)
                end = std::max(end, x);
    if (end < 0 || end >= label.width())
        return false;
    const int ellipsis = QFontMetrics(label.font()).horizontalAdvance(QChar(0x2026));
    int low = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = std::max(0, end + 3 - ellipsis); x <= end; ++x)
            if (shown.pixel(x, y) != ground) {
                if (y < shown.height() / 2)
                    return false;
                ++low;
            }
    return low > 0;
}

class FormLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        RequireDerivedFormResource = true;
        form_ = std::make_unique<TForm1>();
        form_->loadLayout();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // The designed client area where the screen holds it; on a shorter
    // screen as tall as the screen allows, wider by the scroll bar beside the
    // layout.
    void windowPlaceSizeAndTitle() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Záhon"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (area.height() >= 741) {
            QCOMPARE(form_->size(), QSize(763, 741));
            return;
        }
        QCOMPARE(form_->height(), area.height());
        QCOMPARE(form_->width(), 763 + form_->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                   nullptr, form_.get()));
    }

    // The designed place where the window fits there, else moved the least
    // onto the screen, its top left first (no frame on this platform).
    void windowPlaceOnEachScreen() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        const std::map<std::pair<int, int>, QPoint> corners{{{1920, 1080}, {1126, 123}},
                                                            {{1366, 768}, {603, 27}},
                                                            {{1024, 768}, {261, 27}},
                                                            {{800, 600}, {23, 0}}};
        const auto corner = corners.find({screen.width(), screen.height()});
        QVERIFY(corner != corners.end());
        QCOMPARE(form_->pos(), corner->second);
    }

    // A result line longer than the window never ends at its edge, where a
    // cut would read as another number: the window widens to hold it, kept on
    // the screen, and where the screen is too narrow the line shows its cut.
    void aLongResultWidensTheWindowOrShowsItsCut() {
        form_->lengthField()->setText(QStringLiteral("1e-320"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // (Across: a screen lower than the window holds its top part.)
        QVERIFY(form_->frameGeometry().left() >= area.left());
        QVERIFY(form_->frameGeometry().right() <= area.right());
        QVERIFY2(form_->resultLine()->geometry().right() + 4 <= form_->width(),
                 qPrintable(QStringLiteral("the result ends at %1 in a window %2 wide")
                                .arg(form_->resultLine()->geometry().right())
                                .arg(form_->width())));
        const bool whole =
            form_->resultLine()->width() == form_->resultLine()->measuredSize().width();
        QCOMPARE(whole, area.width() >= 1024);
        if (whole)
            QVERIFY(form_->width() > 763);
        else
            QVERIFY(endsInEllipsis(*form_, *form_->resultLine()));
        // A short result brings the label back to its own size; the window stays.
        const int widened = form_->width();
        form_->lengthField()->setText(QStringLiteral("12"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        QCOMPARE(form_->resultLine()->size(), form_->resultLine()->measuredSize());
        QCOMPARE(form_->width(), widened);
    }

    void controlsStandWhereDesigned() {
        QCOMPARE(form_->heading()->pos(), QPoint(168, 48));
        QCOMPARE(form_->fenceSentence()->pos(), QPoint(32, 184));
        QCOMPARE(form_->question()->pos(), QPoint(216, 240));
        QCOMPARE(form_->resultLine()->pos(), QPoint(184, 664));
        QCOMPARE(form_->computeButton()->geometry(), QRect(320, 272, 112, 41));
        QCOMPARE(form_->photograph()->geometry(), QRect(88, 320, 592, 328));
        const int fieldHeight = QFontMetrics(form_->lengthField()->font()).height() + 8;
        QCOMPARE(form_->lengthField()->geometry(), QRect(600, 184, 80, fieldHeight));
        QCOMPARE(form_->lengthField()->font(), form_->font());
    }

    void captionsAndInitialState() {
        QCOMPARE(form_->heading()->caption(), QStringLiteral("ZÁHON RUŽÍ"));
        QCOMPARE(form_->fenceSentence()->caption(),
                 QStringLiteral("Na oplotenie  záhonu ruží sme potrebovali spolu             m."));
        QCOMPARE(form_->question()->caption(), QStringLiteral("Aka dlhá je strana záhonu?"));
        QCOMPARE(form_->computeButton()->text(), QStringLiteral("Výpočet"));
        QCOMPARE(form_->resultLine()->caption(), QString());
        QCOMPARE(form_->resultLine()->size(), QSize(1, 1));
        QCOMPARE(form_->lengthField()->text(), QString());
        QCOMPARE(form_->heading()->font().pixelSize(), 64);
        QCOMPARE(form_->fenceSentence()->font().pixelSize(), 21);
        QCOMPARE(form_->computeButton()->font().pixelSize(), 21);
    }

    // Assistive technology reads a label by its caption; a name given on
    // purpose stays when the caption changes. (That a new caption is announced
    // is read over the accessibility bus: tests/e2e/accessibility_test.sh.)
    void labelIsNamedByItsCaptionUnlessNamedOnPurpose() {
        TLabel *result = form_->resultLine();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(result);
        QVERIFY(read);
        result->SetCaption("5 m");
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("5 m"));
        result->setAccessibleName(QStringLiteral("Výsledok"));
        result->SetCaption("6 m");
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Výsledok"));
    }

    void labelsFitTheirCaptionPlusOnePixel() {
        for (TLabel *label : {form_->heading(), form_->fenceSentence(), form_->question()}) {
            const QFontMetrics metrics(label->font());
            const QSize text = metrics.size(Qt::TextShowMnemonic, label->caption());
            QCOMPARE(label->size(), QSize(text.width() + 1, text.height() + 1));
        }
    }

    void fontHeightIsTheEmWhenNegativeAndTheCellWhenPositive() {
        FontRequest request;
        request.name = "DejaVu Sans";
        request.height = -30;
        QCOMPARE(fontForRequest(request).pixelSize(), 30);
        request.height = 30;
        const QFontMetricsF cell(fontForRequest(request));
        QVERIFY2(std::abs(cell.ascent() + cell.descent() - 30) <= 1,
                 qPrintable(QString::number(cell.ascent() + cell.descent())));
    }

    void labelIsMeasuredAgainInANewFont() {
        TLabel *label = form_->question();
        const QSize before = label->size();
        QFont larger = label->font();
        larger.setPixelSize(42);
        label->setFont(larger);
        QVERIFY(label->width() > before.width());
        QCOMPARE(label->size(), label->measuredSize());
    }

    void resultLabelGrowsAndShrinksFromItsCorner() {
        TLabel *label = form_->resultLine();
        label->SetCaption("Strana záhonu ma dĺžku123456789012345m.");
        const QSize wide = label->size();
        label->SetCaption("Strana záhonu ma dĺžku5m.");
        QCOMPARE(label->pos(), QPoint(184, 664));
        QVERIFY(label->width() < wide.width());
        QCOMPARE(label->size(), label->measuredSize());
        // Nothing of the longer text stays on the background, as the screen shows it.
        QTest::qWait(50);
        const QImage shot = onScreen();
        for (int x = label->geometry().right() + 2; x < 184 + wide.width(); ++x)
            for (int y = 664; y < 664 + wide.height(); ++y)
                QCOMPARE(shot.pixelColor(x, y), QColor(255, 0, 255));
        label->SetCaption("");
        QCOMPARE(label->size(), QSize(1, 1));
    }

    void paintsMagentaWhiteTextAndThePhotograph() {
        const QImage shot = form_->grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), QColor(255, 0, 255));
        QCOMPARE(shot.pixelColor(750, 700), QColor(255, 0, 255));
        int white = 0;
        const QRect title = form_->heading()->geometry();
        for (int x = title.left(); x <= title.right(); ++x)
            for (int y = title.top(); y <= title.bottom(); ++y)
                white += shot.pixelColor(x, y) == QColor(255, 255, 255);
        QVERIFY2(white > 500, qPrintable(QString::number(white)));

        // The photograph is drawn unscaled from the control's corner.
        QFile file(QStringLiteral(":/images/roses.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage photo = decodeJpeg(file.readAll());
        QCOMPARE(photo.size(), QSize(600, 399));
        for (const QPoint p : {QPoint(0, 0), QPoint(300, 150), QPoint(591, 327)})
            QCOMPARE(shot.pixel(QPoint(88, 320) + p), photo.pixel(p));
        // Beyond the control's 592 x 328 pixels only the background shows.
        QCOMPARE(shot.pixelColor(88 + 592, 330), QColor(255, 0, 255));
        QCOMPARE(shot.pixelColor(100, 320 + 328), QColor(255, 0, 255));
    }

    void resizingMovesNothing() {
        const QRect button = form_->computeButton()->geometry();
        const QRect image = form_->photograph()->geometry();
        form_->resize(1200, 1000);
        QTest::qWait(10);
        QCOMPARE(form_->computeButton()->geometry(), button);
        QCOMPARE(form_->photograph()->geometry(), image);
        QCOMPARE(form_->grab().toImage().pixelColor(1100, 900), QColor(255, 0, 255));
        form_->resize(400, 300);
        QCOMPARE(form_->photograph()->geometry(), image);
    }

    void missingLayoutRecordIsAnError() {
        TFormWithoutRecord orphan;
        try {
            orphan.loadLayout();
            QFAIL("no error");
        } catch (const EResNotFound &e) {
            QCOMPARE(QString::fromStdString(e.message()),
                     QStringLiteral("Form resource TFormWithoutRecord not found. For resourceless "
                                    "forms CreateNew constructor must be used. See the global "
                                    "variable RequireDerivedFormResource."));
        }
        RequireDerivedFormResource = false;
        TFormWithoutRecord allowed;
        allowed.loadLayout();
        RequireDerivedFormResource = true;
    }

    void builtInResourcesAreTheFilesWhole() {
        // Stored as they are, and packed.
        QVERIFY(QResource(QStringLiteral(":/packed/TFORM1")).compressionAlgorithm() !=
                QResource::NoCompression);
        for (const auto &[folder, name] :
             {std::pair<std::string, std::string>{"images", "roses.jpg"},
              {"forms", "TFORM1"},
              {"packed", "TFORM1"}}) {
            QFile file(QString::fromStdString(":/" + folder + "/" + name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::optional<std::string> read = backendServices().resource(folder, name);
            QVERIFY(read && *read == file.readAll().toStdString());
        }
        // Neither a missing file nor a folder is a resource.
        QVERIFY(!backendServices().resource("images", "none.jpg"));
        QVERIFY(!backendServices().resource("images", ""));
        QVERIFY(!backendServices().resource("", "images"));
        // The folder is part of the name.
        QVERIFY(!backendServices().resource("images", "TFORM1"));
        QVERIFY(!backendServices().resource("forms", "roses.jpg"));
    }

    void resultCaptionComesFromTheBoundHandler() {
        form_->lengthField()->setText(QStringLiteral("20"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        QCOMPARE(form_->resultLine()->caption(), QStringLiteral("Strana záhonu ma dĺžku5m."));
        QCOMPARE(form_->resultLine()->pos(), QPoint(184, 664));
    }

    void nativeControlsKeepThePlatformColours() {
        const QPalette::ColorRole roles[] = {
            QPalette::Window,         QPalette::WindowText, QPalette::Base,
            QPalette::Text,           QPalette::Button,     QPalette::ButtonText,
            QPalette::Light,          QPalette::Midlight,   QPalette::Mid,
            QPalette::Dark,           QPalette::Shadow,     QPalette::Highlight,
            QPalette::HighlightedText};
        for (QWidget *control : {static_cast<QWidget *>(form_->lengthField()),
                                 static_cast<QWidget *>(form_->computeButton())}) {
            const QPalette platform = QApplication::palette(control);
            for (const QPalette::ColorRole role : roles)
                QVERIFY2(control->palette().color(QPalette::Active, role) ==
                             platform.color(QPalette::Active, role),
                         qPrintable(control->objectName() + QStringLiteral(" role %1").arg(role)));
        }
        // The form's own ground is still magenta, as the screen shows it.
        QTest::qWait(20);
        QCOMPARE(onScreen().pixelColor(5, 5), QColor(255, 0, 255));
    }

    void missingFaceIsReplacedByOneOfTheDesignedWidths() {
        // The stored sizes are the measured sizes of the designed face.
        const struct {
            TLabel *label;
            int designed;
        } labels[] = {
            {form_->heading(), 446}, {form_->fenceSentence(), 690}, {form_->question(), 326}};
        for (const auto &[label, designed] : labels)
            QVERIFY2(
                std::abs(label->width() - designed) * 100 <= designed * 5,
                qPrintable(label->objectName() +
                           QStringLiteral(": %1, designed %2").arg(label->width()).arg(designed)));
        // No letter of the sentence lies under the field: its words end left
        // of it, and its "m." stands right of it.
        const QString caption = form_->fenceSentence()->caption();
        auto endOf = [&](qsizetype characters) {
            return form_->fenceSentence()->x() +
                   form_->fenceSentence()->fontMetrics().horizontalAdvance(
                       caption.left(characters));
        };
        const int wordsEnd = endOf(caption.indexOf(QStringLiteral("spolu")) + 5);
        QVERIFY2(wordsEnd <= form_->lengthField()->x(), qPrintable(QString::number(wordsEnd)));
        const int mAt = endOf(caption.size() - 2);
        QVERIFY2(mAt >= form_->lengthField()->geometry().right() + 1,
                 qPrintable(QString::number(mAt)));
    }

    void faceSubstituteFollowsTheInstalledFonts() {
        // The button takes the labels' face; the field keeps the form's font.
        QCOMPARE(form_->computeButton()->font().family(), form_->fenceSentence()->font().family());
        QCOMPARE(form_->computeButton()->font().stretch(),
                 form_->fenceSentence()->font().stretch());
        QCOMPARE(backendServices().faceInstalled("DejaVu Sans"), true);
        QCOMPARE(backendServices().faceInstalled("No Such Face"), false);
        if (backendServices().faceInstalled("Bank Gothic Lt AT")) {
            QCOMPARE(form_->fenceSentence()->font().family(), QStringLiteral("Bank Gothic Lt AT"));
            QCOMPARE(form_->fenceSentence()->font().stretch(), int(QFont::AnyStretch));
        } else {
            QCOMPARE(form_->fenceSentence()->font().family(), QStringLiteral("DejaVu Sans"));
            // The most that keeps "spolu" left of the field (112 % would
            // keep the widths closest to the designed ones).
            QCOMPARE(form_->fenceSentence()->font().stretch(), 111);
        }
    }

    void refusesOtherBytesWithOneText() {
        QFile file(QStringLiteral(":/images/roses.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray photo = file.readAll();
        for (const QByteArray &bytes :
             {QByteArray("not a JPEG file"), QByteArray(), photo.left(2), photo.left(600)}) {
            try {
                decodeJpeg(bytes);
                QFAIL(qPrintable(QStringLiteral("%1 bytes decoded").arg(bytes.size())));
            } catch (const EInvalidGraphic &error) {
                QCOMPARE(QString::fromStdString(error.message()),
                         QString::fromUtf8(kBadPictureText.data(),
                                           static_cast<qsizetype>(kBadPictureText.size())));
            }
        }
    }

private:
    // The form's pixels as they are on the screen, not repainted for the occasion.
    QImage onScreen() const {
        return QGuiApplication::primaryScreen()->grabWindow(form_->winId()).toImage();
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
