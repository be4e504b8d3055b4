// The exercise window: the fence sentence with its field, the button and the result line.
#pragma once

#include "toolkit/components.h"

namespace rose {

class TForm1 : public TForm {
public:
    TForm1();

    std::string ClassName() const override { return "TForm1"; }

    TButton *Button1 = nullptr;
    TEdit *Edit1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;

    // The side-length command: fence length from Edit1, side length into Label4.
    void Button1Click(TObject *Sender);

protected:
    void loaded() override;
};

} // namespace rose
