// Static text: transparent, one line, sized to its caption plus one pixel.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

namespace rose {

class TLabel : public QWidget, public ILabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString caption() const { return caption_; }
    // The size the caption needs: (w + 1) x (h + 1), or 1 x 1 when empty.
    QSize measuredSize() const;
    // A live label tells assistive technology of each new caption as text put
    // into it, and shows it again as a notification: Orca 43 speaks an unfocused
    // object only when a notification comes up, not for text put into it.
    void SetLiveRegion(bool live) override;
    // The notification again, whether the caption changed or not.
    void Announce() override;
    bool liveRegion() const { return live_; }
    // The object whose accessible interface is the live label's notification
    // (accessible_interfaces.cpp); null unless the label is live.
    QObject *notification() const { return notification_; }

    void SetName(const std::string &name) override;
    void SetBounds(const Bounds &bounds) override;
    std::string Caption() const override;
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetCutWidth(int width) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void autoSize();
    QString caption_;
    bool cut_ = false;
    struct Measured {
        QString caption;
        QFont font;
    };
    std::optional<Measured> measured_;
    bool live_ = false;
    QObject *notification_ = nullptr;
};

} // namespace rose
