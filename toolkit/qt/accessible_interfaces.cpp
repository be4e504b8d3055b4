#include "toolkit/qt/accessible_interfaces.h"

#include "toolkit/qt/tform.h"
#include "toolkit/qt/tlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rose {
namespace {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
};

QAccessibleInterface *createInterface(const QString &className, QObject *object) {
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
