// One-line text field whose whole text is selected when it is entered, and
// whose selection shows only while it has the focus.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QClipboard>
#include <QLineEdit>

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

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Every paste, by key, menu, middle button or drop, ends at a NUL and is
    // refused whole, with a beep, past the field's paste limit.
    void pasteFrom(QClipboard::Mode mode);
    void insertPasted(const QString &text);
    void separateUndoStep();

    void applyAutoHeight();
    void hideSelectionWithoutFocus();
    bool selectOnRelease_ = false;
};

} // namespace rose
