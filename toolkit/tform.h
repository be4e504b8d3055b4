// A top-level window built from its layout record, a resource named after its class.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <string>

namespace rose {

// When on, a form class other than TForm itself must find a layout record of its own.
extern bool RequireDerivedFormResource;

class TForm : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(QObject *sender)>;

    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // Second construction phase, once the most derived class is complete:
    // reads the class's layout record and applies it. Throws EResNotFound when
    // the record is missing and RequireDerivedFormResource is on.
    void create();

    // Event handlers that layout records may bind by method name.
    const Handler *publishedMethod(const std::string &name) const;

    // Positions the window's outer corner at `topLeft` with a client area of `clientSize`.
    void setDesignedGeometry(QPoint topLeft, QSize clientSize);

    // The colour of the client area. It is painted by the form itself, not
    // set in the palette, so the native controls keep the platform's colours.
    QColor color() const { return color_; }
    void setColor(const QColor &color);

protected:
    void publish(const std::string &name, Handler handler);
    // Called after the layout record has been applied, to bind the fields.
    virtual void loaded() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The class name that selects the layout record ("TForm1" -> "TFORM1").
    QString formClassName() const;

    std::map<std::string, Handler> published_;
    QColor color_;
    bool shownBefore_ = false;
};

} // namespace rose
