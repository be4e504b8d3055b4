// The Qt window of a form. Reading the layout record is TCustomForm's; this
// supplies the window, paints the client area and makes the controls.
#pragma once

#include "toolkit/tcustom_form.h"

#include "toolkit/rules/prompt_place.h"
#include "toolkit/rules/window_fit.h"

#include <QColor>
#include <QScrollBar>
#include <QWidget>

#include <optional>
#include <vector>

namespace rose {

// The free area of every screen, the primary first.
std::vector<ScreenRect> screenAreas();
// The free area of `screen`: its available geometry, within the desktop's
// work area where the window manager publishes one.
ScreenRect freeArea(const QScreen &screen);

class TForm : public QWidget, public TCustomForm {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // The class's name as Qt's meta-object knows it, without the namespace; a
    // form class without Q_OBJECT overrides it.
    std::string ClassName() const override;

    void HandleNeeded() override;
    void ShowAndActivate() override;

protected:
    void SetName(const std::string &name) override;
    void SetCaption(const std::string &caption) override;
    void SetColor(Rgb color) override;
    void SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) override;
    ILabel *NewLabel() override;
    IEdit *NewEdit() override;
    IButton *NewButton() override;
    IImage *NewImage() override;
    void SetTabOrder(const std::vector<IControl *> &controls) override;
    void HideWindow() override;
    bool CanTakeFocus(IControl *control, bool tabStopsOnly) const override;
    void GiveFocus(IControl *control, FocusCause cause) override;
    int ClientWidth() const override;
    int WidestClientWidth() const override;
    void SetClientWidth(int width) override;
    InSight Sighted(const Bounds &bounds) const override;
    void ScrollView(ScrollStep step) override;
    // Every key pressed or released in a control of the form goes through
    // the key rule (TCustomForm::handleKey) before the control sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Sizes the client area for the layout in `area` (a screen's free area,
    // less the frame `frame`): whole where it fits, else scrolling (fitClient).
    void fitClientArea(const ScreenRect &area, const QMargins &frame);
    // Shows, places and ranges the scroll bars the fit asks for.
    void arrangeBars();
    // Moves the controls to show the layout from the scroll bars' values on.
    void scrollToBars();
    int barThickness() const;
    // The part of the client area the scroll bars leave.
    QSize seenSize() const;
    // Positions the window's outer corner at `topLeft` with a client area of
    // `clientSize`, or as near as keeps it on its screen (placeForm).
    void setDesignedGeometry(QPoint topLeft, QSize clientSize);
    // The colour of the client area. It is painted by the form itself, not
    // set in the palette, so the native controls keep the platform's colours.
    void setColor(const QColor &color);
    // Moves the window to its designed place, kept on the screen with the
    // frame it has now.
    void placeDesigned();

    QColor color_;
    // The layout's size, the client area's where nothing scrolls.
    QSize layoutSize_;
    ClientFit fit_;
    QScrollBar *across_ = nullptr;
    QScrollBar *down_ = nullptr;
    // How far the controls stand moved from their places in the layout.
    QPoint scrolled_;
    std::optional<QPoint> designedCorner_;
    QMargins placedFrame_;
    bool framed_ = false;
};

} // namespace rose
