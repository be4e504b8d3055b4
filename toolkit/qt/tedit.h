// One-line text field. Its text is selected on entry by the entry tracker
// (toolkit/rules/entry_selector.h) and by the keys the form leaves to it; the
// selection shows only while it has the focus.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/entry_selector.h"
#include "toolkit/rules/key_rule.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace rose {

class TEdit : public QLineEdit, public IEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);

    // The height follows the font (fieldHeight).
    int autoHeight() const;

    void SetName(const std::string &name) override;
    void SetBounds(const Bounds &bounds) override;
    std::string Text() const override;
    void SetText(const std::string &text) override;
    void SetAccessibleName(const std::string &name) override;
    // Carries out what the form left to the field of `event`; true when the
    // event must then go no further.
    bool performKey(KeyAction action, const QKeyEvent &event);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Every paste, by key, menu, middle button or drop, ends at a NUL and is
    // refused whole, with a beep, past the field's paste limit.
    void pasteFrom(QClipboard::Mode mode);
    void insertPasted(const QString &text);
    void separateUndoStep();

    void applyAutoHeight();
    void hideSelectionWithoutFocus();
    EntrySelector entry_;

    // A drop is refused, like a paste, when the field would then hold more
    // than its paste limit; decided as the drag enters, for the whole drag.
    bool refusesDrop(const QMimeData &offered) const;
    bool dropRefused_ = false;
};

} // namespace rose
