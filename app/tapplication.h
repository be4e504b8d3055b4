// The application object: owns the main window, runs the event loop and
// reports every error that escapes an event handler.
#pragma once

#include "toolkit/backend_types.h"
#include "toolkit/host.h"
#include "toolkit/tcustom_form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rose {

class Exception;

// Written once for every backend: the loop's steps and the dialog are the
// backend's (toolkit/message_loop.h, toolkit/error_prompt.h).
class TApplication : public TObject, public TFormHost {
public:
    using ExceptionEvent = std::function<void(TObject *sender, const Exception &error)>;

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
    std::string applicationTitle() const;

    // Error report: reports the error being handled (std::current_exception) on behalf of `sender`.
    void HandleException(TObject *sender);
    void ShowException(const Exception &error);

    // Destroys the components the application owns, newest first.
    void destroyComponents();

    // What the component layer asks of its host.
    TCustomForm *mainForm() const override { return MainForm; }
    void requestTermination() override { Terminate(); }
    void reportCurrentError(TObject *sender) override { HandleException(sender); }

    // An explicit title; nothing here sets one, so the executable's name is used.
    std::string Title;
    TCustomForm *MainForm = nullptr;
    TCustomForm *FormBeingCreated = nullptr;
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
    TBiDiMode BiDiMode = bdLeftToRight;
    TIcon Icon;

private:
    void createFormImpl(std::unique_ptr<TCustomForm> form);
    void idle();
    void reportException(TObject *sender, const Exception *error, const char *strangeWhat);
    std::vector<std::unique_ptr<TCustomForm>> components_;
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
