#include "toolkit/qt/tedit.h"

#include "toolkit/guarded.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/field_paste.h"
#include "toolkit/rules/form_rules.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

namespace rose {
namespace {

FocusCause focusCause(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
        return FocusCause::Click;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return FocusCause::Keyboard;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return FocusCause::Return;
    default:
        return FocusCause::Program;
    }
}

} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The field sets no length limit of its own.
    setMaxLength(std::numeric_limits<int>::max());
    followReading(*this, ControlKind::Field);
    applyAutoHeight();
    hideSelectionWithoutFocus();
}

void TEdit::hideSelectionWithoutFocus() {
    // The field lacks the focus when its window is inactive or disabled (a
    // move to another control of the window clears the selection anyway):
    // there the selection is drawn as plain text. It stays selected.
    QPalette colours;
    for (const auto group : {QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void TEdit::SetName(const std::string &name) {
    setObjectName(QString::fromStdString(name));
}

void TEdit::SetBounds(const Bounds &bounds) {
    const Bounds placed = placedBounds(Sizing::Field, bounds, {0, autoHeight()});
    setGeometry(placed.left, placed.top, placed.width, placed.height);
}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(const std::string &text) {
    setText(QString::fromStdString(text));
}

void TEdit::SetAccessibleName(const std::string &name) {
    setAccessibleName(QString::fromStdString(name));
}

int TEdit::autoHeight() const {
    const QFontMetrics metrics(font());
    return fieldHeight([&](std::string_view text) {
        const QSize extent =
            metrics.size(0, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return TextExtent{extent.width(), extent.height()};
    });
}

void TEdit::applyAutoHeight() {
    setFixedHeight(autoHeight());
}

void TEdit::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        applyAutoHeight();
    QLineEdit::changeEvent(event);
}

void TEdit::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    guarded([&] {
        if (entry_.focusIn(focusCause(event->reason())))
            selectAll();
    });
}

void TEdit::focusOutEvent(QFocusEvent *event) {
    entry_.focusOut();
    QLineEdit::focusOutEvent(event);
}

void TEdit::insertPasted(const QString &text) {
    const std::optional<QString> accepted =
        fieldPaste(text, this->text().size() - selectedText().size());
    if (!accepted) {
        QApplication::beep();
        return;
    }
    if (accepted->isEmpty() && !hasSelectedText())
        return;
    // A paste is an undo step of its own, as the stock paste makes it.
    separateUndoStep();
    insert(*accepted);
    separateUndoStep();
}

void TEdit::separateUndoStep() {
    // The line edit closes the current undo step whenever its cursor moves:
    // a move there and back, with the selection put back as it was.
    const int cursor = cursorPosition();
    const int length = static_cast<int>(text().size());
    if (length == 0)
        return;
    const int start = selectionStart();
    const int selected = static_cast<int>(selectedText().size());
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    if (selected == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + selected, -selected);
    else
        setSelection(start, selected);
}

void TEdit::pasteFrom(QClipboard::Mode mode) {
    if (!isReadOnly())
        insertPasted(QGuiApplication::clipboard()->text(mode));
}

void TEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

bool TEdit::refusesDrop(const QMimeData &offered) const {
    return offered.hasText() && !fieldPaste(offered.text(), text().size()).has_value();
}

void TEdit::dragEnterEvent(QDragEnterEvent *event) {
    // Refused while the drag is still over the field, not only at the drop:
    // the drag source shows that nothing would be taken, and a drag let go
    // here ends as no drop at all, so a source that moves its text keeps it.
    dropRefused_ = refusesDrop(*event->mimeData());
    // Entering is the drag's first move over the field.
    dragMoveEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent *event) {
    if (dropRefused_) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void TEdit::dropEvent(QDropEvent *event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The part of the text that goes in, dropped as it would be.
    const std::optional<QString> accepted = fieldPaste(event->mimeData()->text(), text().size());
    if (!accepted) {
        QApplication::beep();
        event->ignore();
        return;
    }
    QMimeData cutData;
    cutData.setText(*accepted);
    QDropEvent cut(event->position(), event->possibleActions(), &cutData, event->buttons(),
                   event->modifiers(), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void TEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The selection paste of the X Window System.
        if (!isReadOnly()) {
            deselect();
            insertPasted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && entry_.released())
        selectAll();
}

void TEdit::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        entry_.pressed();
    QLineEdit::mousePressEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    // The platform's other paste keys (a keyboard's own Paste key).
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TEdit::performKey(KeyAction action, const QKeyEvent &event) {
    switch (action) {
    case KeyAction::CaretBackward:
    case KeyAction::CaretForward: {
        const bool mark = event.modifiers() & Qt::ShiftModifier;
        if (action == KeyAction::CaretBackward)
            cursorBackward(mark);
        else
            cursorForward(mark);
        return true;
    }
    case KeyAction::Paste:
        pasteFrom(QClipboard::Clipboard);
        return true;
    case KeyAction::SelectAll:
        selectAll();
        // A released key reaches the field as usual.
        return event.type() == QEvent::KeyPress;
    default:
        return false;
    }
}

} // namespace rose
