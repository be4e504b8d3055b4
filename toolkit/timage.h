// Picture drawn opaque and unscaled from the control's top-left corner, clipped to the control.
#pragma once

#include <QImage>
#include <QWidget>

namespace rose {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    const QImage &picture() const { return picture_; }
    void setPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace rose
