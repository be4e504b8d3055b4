// An application for the component layer that records what the forms ask of it.
#pragma once

#include "toolkit/host.h"

namespace rose::test {

class RecordingHost : public TFormHost {
public:
    TCustomForm *mainForm() const override { return main; }
    void requestTermination() override { ++terminations; }
    void reportCurrentError(TObject *sender) override {
        ++errors;
        lastSender = sender;
    }
    TCustomForm *main = nullptr;
    int terminations = 0;
    int errors = 0;
    TObject *lastSender = nullptr;
};

} // namespace rose::test
