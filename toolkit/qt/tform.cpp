#include "toolkit/qt/tform.h"

#include "toolkit/guarded.h"
#include "toolkit/qt/accessible_interfaces.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/tbutton.h"
#include "toolkit/qt/tedit.h"
#include "toolkit/qt/timage.h"
#include "toolkit/qt/tlabel.h"
#include "toolkit/resources.h"
#include "toolkit/tscreen.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rose {

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    installAccessibleInterfaces();
    setAttribute(Qt::WA_DeleteOnClose, false);
    followReading(*this, ControlKind::Form);
    TScreen::instance().addForm(this);
}

TForm::~TForm() {
    TScreen::instance().removeForm(this);
}

std::string TForm::ClassName() const {
    const std::string qualified = metaObject()->className();
    const auto colons = qualified.rfind("::");
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

void TForm::setDesignedGeometry(QPoint topLeft, QSize clientSize) {
    resize(clientSize);
    move(topLeft);
}

void TForm::setColor(const QColor &color) {
    color_ = color;
    update();
}

void TForm::HandleNeeded() {
    winId();
}

void TForm::ShowAndActivate() {
    show();
    raise();
    activateWindow();
}

std::optional<std::string> TForm::storedResource(const std::string &folder,
                                                 const std::string &name) const {
    return builtInResource(folder, name);
}

bool TForm::faceInstalled(const std::string &family) const {
    return rose::faceInstalled(family);
}

int TForm::textWidth(const std::string &text, const FontRequest &font) const {
    return rose::textWidth(text, font);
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

void TForm::SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) {
    setDesignedGeometry(QPoint(left, top), QSize(clientWidth, clientHeight));
}

ILabel *TForm::NewLabel() {
    return new TLabel(this);
}

IEdit *TForm::NewEdit() {
    return new TEdit(this);
}

IButton *TForm::NewButton() {
    return new TButton(this);
}

IImage *TForm::NewImage() {
    return new TImage(this);
}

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

void TForm::paintEvent(QPaintEvent *event) {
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
    guarded([&] { closeRequested(); });
}

void TForm::HideWindow() {
    hide();
}

bool TForm::CanTakeFocus(IControl *control) const {
    const auto *widget = dynamic_cast<const QWidget *>(control);
    return widget && widget->isEnabled() && widget->isVisibleTo(this) &&
           (widget->focusPolicy() & Qt::TabFocus);
}

void TForm::GiveFocus(IControl *control) {
    if (auto *widget = dynamic_cast<QWidget *>(control))
        widget->setFocus(Qt::TabFocusReason);
}

} // namespace rose
