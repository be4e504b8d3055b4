#include "toolkit/qt/accessible_interfaces.h"

#include "toolkit/qt/tform.h"
#include "toolkit/qt/tlabel.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace rose {
namespace {

// Static text, named by its caption and read through the text interface too,
// which is where a screen reader takes the text of a live label's changes.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // A name given on purpose wins over the caption, as for any widget.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? label()->caption() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = false;
        return s;
    }

    // A live label's one child is its notification.
    int childCount() const override { return label()->liveRegion() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(label()->notification())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return childCount() == 1 && child && child->object() == label()->notification() ? 0 : -1;
    }

    // The caption as text: one line, nothing selectable, no caret.
    QString text(int startOffset, int endOffset) const override {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = caption();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        return {label()->mapToGlobal(QPoint(left, 0)), QSize(width, metrics.height())};
    }
    int offsetAtPoint(const QPoint &point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // One run without attributes of its own.
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
    QString caption() const { return label()->caption(); }
};

// A live label's new caption, shown as a notification over the label: what a
// screen reader speaks of a change away from the focus. Hidden while the
// label is empty.
class AccessibleNotification : public QAccessibleObject {
public:
    explicit AccessibleNotification(QObject *notification) : QAccessibleObject(notification) {}

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(label());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? label()->caption() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = label()->caption().isEmpty() || !label()->isVisible();
        return s;
    }
    QRect rect() const override { return {label()->mapToGlobal(QPoint(0, 0)), label()->size()}; }

private:
    TLabel *label() const { return static_cast<TLabel *>(object()->parent()); }
};

QAccessibleInterface *createInterface(const QString &className, QObject *object) {
    if (auto *label = qobject_cast<TLabel *>(object ? object->parent() : nullptr);
        label && object == label->notification())
        return new AccessibleNotification(object);
    if (className == QLatin1String(TLabel::staticMetaObject.className()))
        return new AccessibleLabel(static_cast<TLabel *>(object));
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TForm *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // Qt keeps a factory only once, however often it is installed.
    QAccessible::installFactory(createInterface);
}

} // namespace rose
