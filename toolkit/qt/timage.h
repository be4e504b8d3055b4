// Picture drawn opaque and unscaled from the control's top-left corner, clipped to the control.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QImage>
#include <QWidget>

namespace rose {

class TImage : public QWidget, public IImage {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    void SetName(const std::string &name) override;
    void SetBounds(const Bounds &bounds) override;
    void SetPicture(const std::string &jpeg) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setPicture(QImage picture);
    QImage picture_;
};

} // namespace rose
