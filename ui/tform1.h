// The exercise window: the fence sentence with its field, the button and the result line.
#pragma once

#include "toolkit/components.h"

namespace rose {

class TForm1 : public TForm {
public:
    TForm1();

    std::string ClassName() const override { return "TForm1"; }

    // The controls under the layout record's names, which the record binds.
    TButton *Button1 = nullptr;
    TEdit *Edit1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;

    // The same controls named for what each is in the window.
    TLabel *heading() const { return Label1; }
    TLabel *fenceSentence() const { return Label2; } // the sentence the field completes
    TEdit *lengthField() const { return Edit1; }     // the fence's length, typed in
    TLabel *question() const { return Label3; }
    TButton *computeButton() const { return Button1; }
    TImage *photograph() const { return Image1; }
    TLabel *resultLine() const { return Label4; } // the side's length, once computed

    // The side-length command: the fence's length from the field, the side's
    // length into the result line.
    void Button1Click(TObject *Sender);

protected:
    void loaded() override;
};

} // namespace rose
