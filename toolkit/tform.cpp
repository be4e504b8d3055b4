/*
 * Runs a top-level window from construction to closing. The constructor only registers the form
 * with TScreen; create() then looks up the layout record by class name, has readLayout() apply it
 * and calls loaded(). publish() fills the table that publishedMethod() searches, so a handler is
 * found only once it has been published.
 */
#include "toolkit/tform.h"

#include "core/exceptions.h"
#include "toolkit/guarded.h"
#include "toolkit/layout_reader.h"
#include "toolkit/tscreen.h"

#include <QCloseEvent>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>

namespace rose {

bool RequireDerivedFormResource = false;

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    TScreen::instance().addForm(this);
}

// Without this, TScreen's list would keep a dangling pointer.
TForm::~TForm() {
    TScreen::instance().removeForm(this);
}

QString TForm::formClassName() const {
    // The class name without its namespace.
    const QString qualified = QString::fromLatin1(metaObject()->className());
    const qsizetype colons = qualified.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? qualified : qualified.mid(colons + 2);
}

void TForm::create() {
    // metaObject() is virtual, so the derived name is seen only after the base constructor has
    // finished: "rose::TForm1" gives "TForm1" and the path ":/forms/TFORM1".
    const QString className = formClassName();
    QFile record(QStringLiteral(":/forms/") + className.toUpper());
    if (!record.open(QIODevice::ReadOnly)) {
        // Otherwise a missing record leaves the form as constructed, and loaded() is not called.
        if (RequireDerivedFormResource && className != QLatin1String("TForm")) {
            throw EResNotFound("Form resource " + className.toStdString() +
                               " not found. For resourceless forms CreateNew constructor must "
                               "be used. See the global variable RequireDerivedFormResource.");
        }
        return;
    }
    readLayout(*this, record.readAll());
    loaded();
}

const TForm::Handler *TForm::publishedMethod(const std::string &name) const {
    const auto found = published_.find(name);
    // The pointer survives later insertions, since map nodes do not move; publishing the same name
    // again replaces the handler behind it.
    return found == published_.end() ? nullptr : &found->second;
}

void TForm::publish(const std::string &name, Handler handler) {
    published_[name] = std::move(handler);
}

void TForm::setDesignedGeometry(QPoint topLeft, QSize clientSize) {
    resize(clientSize);
    move(topLeft);
}

void TForm::setColor(const QColor &color) {
    color_ = color;
    update();
}

void TForm::paintEvent(QPaintEvent *event) {
    // Until setColor() supplies a valid colour, nothing is filled here.
    if (!color_.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), color_);
}

void TForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        // The first showing gives the focus to the first control in tab order.
        focusNextPrevChild(true);
    }
}

void TForm::closeEvent(QCloseEvent *event) {
    // The window stays until shutdown destroys it: closing the main window ends
    // the application, closing any other form hides it.
    event->ignore();
    guarded([&] {
        TFormHost *host = formHost();
        // With no host, the form is merely hidden.
        if (host && host->mainForm() == this)
            host->requestTermination();
        else
            hide();
    });
}

} // namespace rose
