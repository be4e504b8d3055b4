/*
 * Shows a form as a top-level Qt window, placed in a screen's free area, with scroll bars where
 * the layout does not fit. Placing runs from the designed corner through fitClientArea to
 * arrangeBars, and once more after the first paint if the window's frame differs from the one
 * counted before. The fit in fit_ decides which bars are wanted, the bars' values decide how far
 * the controls are moved, and scrolled_ records that distance. Key events of the fields and
 * buttons pass through eventFilter, which asks the key rule before the control acts.
 */
#include "toolkit/qt/tform.h"

#include "toolkit/guarded.h"
#include "toolkit/qt/accessible_interfaces.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/tbutton.h"
#include "toolkit/qt/tedit.h"
#include "toolkit/qt/timage.h"
#include "toolkit/qt/tlabel.h"
#include "toolkit/qt/work_area.h"
#include "toolkit/tscreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

#include <utility>

namespace rose {
namespace {

ScreenRect screenRect(const QRect &rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Keys outside the list leave stroke.key at its initial value, while the modifiers, phase and
// repeat flag are filled in for them too.
KeyStroke keyStroke(const QKeyEvent &event) {
    KeyStroke stroke;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        stroke.key = KeyName::Tab;
        break;
    case Qt::Key_Left:
        stroke.key = KeyName::Left;
        break;
    case Qt::Key_Right:
        stroke.key = KeyName::Right;
        break;
    case Qt::Key_Up:
        stroke.key = KeyName::Up;
        break;
    case Qt::Key_Down:
        stroke.key = KeyName::Down;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        stroke.key = KeyName::Enter;
        break;
    case Qt::Key_Space:
        stroke.key = KeyName::Space;
        break;
    case Qt::Key_Escape:
        stroke.key = KeyName::Escape;
        break;
    case Qt::Key_A:
        stroke.key = KeyName::A;
        break;
    case Qt::Key_V:
        stroke.key = KeyName::V;
        break;
    case Qt::Key_Insert:
        stroke.key = KeyName::Insert;
        break;
    default:
        break;
    }
    // Backtab is Shift+Tab, whether or not the event says Shift.
    stroke.shift = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
    stroke.control = event.modifiers() & Qt::ControlModifier;
    stroke.alt = event.modifiers() & Qt::AltModifier;
    stroke.phase = event.type() == QEvent::KeyRelease ? KeyPhase::Release : KeyPhase::Press;
    stroke.repeat = event.isAutoRepeat();
    return stroke;
}

} // namespace

// The work area spans the whole desktop, so it is cut to this screen: a 1920 x 1080 screen at (0,
// 0) and a work area of 1920 x 1050 from (0, 30) give the latter. Where the two do not overlap,
// the screen's available geometry stands alone.
ScreenRect freeArea(const QScreen &screen) {
    const QRect available = screen.availableGeometry();
    const std::optional<QRect> work = desktopWorkArea();
    const QRect free = work ? available & *work : available;
    return screenRect(free.isEmpty() ? available : free);
}

std::vector<ScreenRect> screenAreas() {
    std::vector<ScreenRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back(freeArea(*primary));
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(freeArea(*screen));
    }
    return areas;
}

// Qt::Window makes the form a window of its own even when it has a parent. addForm is paired with
// removeForm in the destructor.
TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window), TCustomForm(backendServices()) {
    installAccessibleInterfaces();
    setAttribute(Qt::WA_DeleteOnClose, false);
    followReading(*this, ControlKind::Form);
    TScreen::instance().addForm(this);
}

TForm::~TForm() {
    TScreen::instance().removeForm(this);
}

// For rose::TForm the last "::" is at 4, so the name starts at 6: TForm. A name without a
// namespace is returned whole.
std::string TForm::ClassName() const {
    const std::string qualified = metaObject()->className();
    const auto colons = qualified.rfind("::");
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

// The resize comes before placeDesigned, which chooses the screen by the window's current size.
void TForm::setDesignedGeometry(QPoint topLeft, QSize clientSize) {
    layoutSize_ = clientSize;
    resize(clientSize);
    designedCorner_ = topLeft;
    placeDesigned();
}

void TForm::placeDesigned() {
    if (!designedCorner_)
        return;
    // Until the window manager has framed the window its frame is unknown
    // (none is counted); the first paint places it again with the real one.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    placedFrame_ = frame;
    const std::vector<ScreenRect> screens = screenAreas();
    // Measured at each call, because fitClientArea may resize the window between the choice of the
    // screen and the final placing. A client area of 400 x 300 in a frame of 4 left, 4 right, 30
    // top and 4 bottom gives 408 x 334.
    const auto outer = [&] {
        return ScreenRect{designedCorner_->x(), designedCorner_->y(),
                          width() + frame.left() + frame.right(),
                          height() + frame.top() + frame.bottom()};
    };
    if (!screens.empty())
        fitClientArea(promptScreen(screens, outer()), frame);
    const ScreenPoint corner = placeForm(screens, outer());
    // A top-level widget's position is its frame's.
    move(corner.x, corner.y);
}

int TForm::barThickness() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// The frame is taken off first: an area of 800 x 600 with 5 pixels of frame left, right and below
// and 30 above leaves 790 x 565 for the client. fit_ must be set before resize, whose resizeEvent
// reads it. The bars are arranged explicitly as well, since a resize to the same size sends no
// event.
void TForm::fitClientArea(const ScreenRect &area, const QMargins &frame) {
    fit_ = fitClient(layoutSize_.width(), layoutSize_.height(),
                     area.width - frame.left() - frame.right(),
                     area.height - frame.top() - frame.bottom(), barThickness());
    resize(fit_.width, fit_.height);
    arrangeBars();
}

// A vertical bar takes from the width and a horizontal one from the height: 400 x 300 with only a
// 16 pixel vertical bar leaves 384 x 300.
QSize TForm::seenSize() const {
    return {width() - (fit_.scrollsDown ? barThickness() : 0),
            height() - (fit_.scrollsAcross ? barThickness() : 0)};
}

void TForm::arrangeBars() {
    const int thickness = barThickness();
    const QSize seen = seenSize();
    // The bar is passed as a reference to the member pointer, so a bar made here is kept in
    // across_ or down_. One no longer wanted is hidden and used again later.
    const auto arrange = [&](QScrollBar *&bar, Qt::Orientation orientation, bool wanted,
                             const QRect &place, int length, int seenLength) {
        if (!wanted) {
            if (bar)
                bar->hide();
            return;
        }
        if (!bar) {
            bar = new QScrollBar(orientation, this);
            // The layout's own controls alone take the focus.
            bar->setFocusPolicy(Qt::NoFocus);
            connect(bar, &QScrollBar::valueChanged, this, [this] { scrollToBars(); });
        }
        bar->setGeometry(place);
        // A layout 900 high with 600 seen scrolls from 0 to 300. A shrinking range can lower the
        // value, which calls scrollToBars from within this function.
        bar->setRange(0, std::max(0, length - seenLength));
        bar->setPageStep(seenLength);
        bar->setSingleStep(20);
        // SetTabOrder raises the controls, so the bar has to be brought above them again.
        bar->raise();
        bar->show();
    };
    arrange(down_, Qt::Vertical, fit_.scrollsDown, {seen.width(), 0, thickness, seen.height()},
            layoutSize_.height(), seen.height());
    arrange(across_, Qt::Horizontal, fit_.scrollsAcross,
            {0, seen.height(), seen.width(), thickness}, layoutSize_.width(), seen.width());
}

// The bars' values are absolute but the controls move by the difference: going from 40 to 60 makes
// wanted -60 against a scrolled_ of -40, a move of -20. A hidden bar counts as 0, which brings the
// controls back to their layout places.
void TForm::scrollToBars() {
    const QPoint wanted(across_ && across_->isVisible() ? -across_->value() : 0,
                        down_ && down_->isVisible() ? -down_->value() : 0);
    const QPoint by = wanted - scrolled_;
    if (by.isNull())
        return;
    // Recorded before arrangeBars, which may change a value and come back here; that nested call
    // then finds only the remaining distance to move.
    scrolled_ = wanted;
    // Moves every child, the bars too: they go back to their edges.
    scroll(by.x(), by.y());
    arrangeBars();
}

// The fit is not worked out again here: a new window size changes the bars' places and ranges, not
// which bars are wanted. scrollToBars is called too because hiding a bar emits no valueChanged.
void TForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrangeBars();
    scrollToBars();
}

// The vertical bar takes the wheel when it is visible; the horizontal one gets it only in its
// absence.
void TForm::wheelEvent(QWheelEvent *event) {
    QScrollBar *bar = down_ && down_->isVisible() ? down_ : across_;
    if (bar && bar->isVisible())
        QCoreApplication::sendEvent(bar, event);
    else
        QWidget::wheelEvent(event);
}

TCustomForm::InSight TForm::Sighted(const Bounds &bounds) const {
    // In the client area's pixels: the controls stand where scrolling put them.
    const QSize seen = seenSize();
    return {{0, 0, seen.width(), seen.height()},
            {bounds.left, bounds.top, bounds.width, bounds.height}};
}

// Only the bars' values are set; they clamp to their ranges, and valueChanged moves the controls.
void TForm::ScrollView(ScrollStep step) {
    if (down_ && down_->isVisible())
        down_->setValue(down_->value() + step.down);
    if (across_ && across_->isVisible())
        across_->setValue(across_->value() + step.across);
}

void TForm::setColor(const QColor &color) {
    color_ = color;
    update();
}

// Asking for the id makes Qt create the native window without showing it.
void TForm::HandleNeeded() {
    winId();
}

void TForm::ShowAndActivate() {
    show();
    raise();
    activateWindow();
}

void TForm::SetName(const std::string &name) {
    setObjectName(QString::fromStdString(name));
}

void TForm::SetCaption(const std::string &caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(Rgb color) {
    setColor(QColor(color.red, color.green, color.blue));
}

int TForm::ClientWidth() const {
    // What the controls stand on: the layout, and as much more as is seen.
    return std::max(seenSize().width(), layoutSize_.width());
}

// With 1920 pixels free, a frame of 5 on either side and a 16 pixel vertical bar, the answer is
// 1894.
int TForm::WidestClientWidth() const {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return freeArea(*screen()).width - frame.left() - frame.right() -
           (fit_.scrollsDown ? barThickness() : 0);
}

// Works from the screen the window is on and from its present corner, not from the designed one.
// The layout's height stays as it was.
void TForm::SetClientWidth(int clientWidth) {
    layoutSize_.setWidth(clientWidth);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const ScreenRect area = freeArea(*screen());
    fitClientArea(area, frame);
    const ScreenPoint corner = keptOn(area, {x(), y(), width() + frame.left() + frame.right(),
                                             height() + frame.top() + frame.bottom()});
    // A top-level widget's position is its frame's.
    move(corner.x, corner.y);
}

void TForm::SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) {
    setDesignedGeometry(QPoint(left, top), QSize(clientWidth, clientHeight));
}

ILabel *TForm::NewLabel() {
    return new TLabel(this);
}

// The event filter sends the field's keys through eventFilter first. Buttons get it too; labels
// and images take no focus and go without.
IEdit *TForm::NewEdit() {
    auto *edit = new TEdit(this);
    edit->installEventFilter(this);
    return edit;
}

IButton *TForm::NewButton() {
    auto *button = new TButton(this);
    button->installEventFilter(this);
    return button;
}

IImage *TForm::NewImage() {
    return new TImage(this);
}

// Qt links tab stops in pairs, so each widget is tied to the one before it. An entry that is no
// QWidget is skipped and its neighbours are linked directly.
void TForm::SetTabOrder(const std::vector<IControl *> &controls) {
    QWidget *previous = nullptr;
    for (IControl *control : controls) {
        auto *widget = dynamic_cast<QWidget *>(control);
        if (!widget)
            continue;
        // The native controls stand above everything the form draws itself.
        widget->raise();
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// The new placing is queued so that the window is not moved or resized in the middle of its own
// paint.
void TForm::paintEvent(QPaintEvent *event) {
    // By its first paint the window manager has framed the window: with
    // another frame than it was placed with, it goes to its place again. Only
    // then: later the user may have moved it.
    if (!std::exchange(framed_, true) && windowHandle() &&
        windowHandle()->frameMargins() != placedFrame_)
        QMetaObject::invokeMethod(
            this, [this] { placeDesigned(); }, Qt::QueuedConnection);
    if (!color_.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), color_);
}

void TForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    windowShown();
}

void TForm::closeEvent(QCloseEvent *event) {
    // The window stays until shutdown destroys it.
    event->ignore();
    // The event is already refused here, so the window stays open even if closeRequested fails.
    guarded([&] { closeRequested(); });
}

void TForm::HideWindow() {
    hide();
}

// isVisibleTo asks whether the control would show along with the form, so the answer also holds
// before the form is shown. StrongFocus combines the Tab and click bits, so either one suffices
// unless only tab stops count. A null control gives false.
bool TForm::CanTakeFocus(IControl *control, bool tabStopsOnly) const {
    const auto *widget = dynamic_cast<const QWidget *>(control);
    return widget && widget->isEnabled() && widget->isVisibleTo(this) &&
           (widget->focusPolicy() & (tabStopsOnly ? Qt::TabFocus : Qt::StrongFocus));
}

// The reason reaches the control's focusInEvent, where a field can tell a Tab from a click.
void TForm::GiveFocus(IControl *control, FocusCause cause) {
    auto *widget = dynamic_cast<QWidget *>(control);
    if (!widget)
        return;
    switch (cause) {
    case FocusCause::Keyboard:
        widget->setFocus(Qt::TabFocusReason);
        break;
    case FocusCause::Click:
        widget->setFocus(Qt::MouseFocusReason);
        break;
    case FocusCause::Return:
        widget->setFocus(Qt::ActiveWindowFocusReason);
        break;
    case FocusCause::Program:
        widget->setFocus(Qt::OtherFocusReason);
        break;
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    KeyStroke stroke = keyStroke(key);
    auto *control = dynamic_cast<IControl *>(watched);
    // Native is what remains if handleKey ends without giving an action.
    KeyAction action = KeyAction::Native;
    guarded([&] { action = handleKey(control, stroke); });
    if (action == KeyAction::Ignore)
        return true;
    // Returning true stops the event. A button gets every key whose action is not Ignore; a field
    // first carries out the action in performKey, which decides whether the event goes on.
    auto *edit = dynamic_cast<TEdit *>(watched);
    return edit && edit->performKey(action, key);
}

} // namespace rose
