// The application object: owns the forms and runs the event loop; every
// error that escapes an event handler goes to its error report.
#pragma once

#include "app/error_report.h"
#include "toolkit/host.h"
#include "toolkit/tcustom_form.h"
#include "toolkit/toolkit_types.h"

#include <memory>
#include <string>
#include <vector>

namespace rose {

class Exception;

// Written once for every backend: the loop's steps and the dialog are the
// backend's (toolkit/application_platform.h, toolkit/error_prompt.h).
class TApplication : public TObject, public TFormHost {
public:
    TApplication();
    ~TApplication() override;

    // The system's own start-up calls these, in this order.
    void Initialize();
    template <typename T> void CreateForm(T *&variable);
    void Run();

    // Reports the error being handled that escaped the start-up steps; ends the process.
    [[noreturn]] void handleStartupError() noexcept;

    // Destroys the components the application owns, newest first.
    void destroyComponents();

    // What the component layer asks of its host.
    TCustomForm *mainForm() const override { return MainForm; }
    void requestTermination() override { Terminate(); }
    void reportCurrentError(TObject *sender) override { HandleException(sender); }

private:
    // Tests reach the error report and the direction through it.
    friend struct TApplicationTestAccess;

    // One turn of Run's loop: all pending events, the idle step, then a wait for the next event.
    void HandleMessage();
    void Terminate();
    // The explicit title, else the executable's file name without folder and extension.
    std::string applicationTitle() const;
    // Reports the error being handled (std::current_exception) on behalf of `sender`.
    void HandleException(TObject *sender);
    void createFormImpl(std::unique_ptr<TCustomForm> form);
    void idle();

    // An explicit title; nothing here sets one, so the executable's name is used.
    std::string Title;
    TCustomForm *MainForm = nullptr;
    TCustomForm *FormBeingCreated = nullptr;
    bool Terminated = false;
    bool Initialized = false;
    TextDirection BiDiMode = TextDirection::LeftToRight;
    TIcon Icon;
    std::vector<std::unique_ptr<TCustomForm>> components_;
    ErrorReport errorReport_;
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
