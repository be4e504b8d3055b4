// The application object: owns the main window, runs the event loop and
// reports every error that escapes an event handler.
#pragma once

#include "toolkit/host.h"
#include "toolkit/tform.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace rose {

class Exception;

class TApplication : public QObject, public TFormHost {
    Q_OBJECT
public:
    using ExceptionEvent = std::function<void(QObject *sender, const Exception &error)>;

    TApplication();
    ~TApplication() override;

    // PascalCase names are the exercise's own application object; camelCase
    // ones are ours. Members no code of ours sets are the exercise's state
    // that the error report reads, kept at their defaults here.

    // The system's own start-up calls these, in this order.
    void Initialize();
    template <typename T> void CreateForm(T *&variable);
    void Run();

    // One turn of Run's loop: all pending events, the idle step, then a wait for the next event.
    void HandleMessage();
    void Terminate();
    // The explicit title, else the executable's file name without folder and extension.
    QString applicationTitle() const;

    // Error report: reports the error being handled (std::current_exception) on behalf of `sender`.
    void HandleException(QObject *sender);
    void ShowException(const Exception &error);

    // Destroys the components the application owns, newest first.
    void destroyComponents();

    // What the component layer asks of its host.
    TForm *mainForm() const override { return MainForm; }
    void requestTermination() override { Terminate(); }
    void reportCurrentError(QObject *sender) override { HandleException(sender); }

    // An explicit title; nothing here sets one, so the executable's name is used.
    QString Title;
    TForm *MainForm = nullptr;
    TForm *FormBeingCreated = nullptr;
    bool Terminated = false;
    bool Initialized = false;
    // Never set here: when set, the first error handled ends the event loop.
    bool StopOnException = false;
    int IdleLock = 0;
    bool HandlingException = false;
    // Set as a Cancel answer ends the program: errors while it ends are neither logged nor shown.
    bool ErrorReportsOff = false;
    ExceptionEvent OnException;
    // Never added to here: handlers that, like OnException, take every error instead of the dialog.
    std::vector<ExceptionEvent> ExceptionHandlers;
    Qt::LayoutDirection BiDiMode = Qt::LeftToRight;
    QIcon Icon;

private:
    void createFormImpl(std::unique_ptr<TForm> form);
    void idle();
    void reportException(QObject *sender, const Exception *error, const char *strangeWhat);
    std::vector<std::unique_ptr<TForm>> components_;
};

// The one application object of the process, while it exists.
extern TApplication *Application;

template <typename T> void TApplication::CreateForm(T *&variable) {
    // The variable refers to the form while it is being built, and is cleared if that fails.
    auto form = std::make_unique<T>();
    variable = form.get();
    try {
        createFormImpl(std::move(form));
    } catch (...) {
        variable = nullptr;
        throw;
    }
}

} // namespace rose
