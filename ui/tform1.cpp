#include "ui/tform1.h"

#include "calc/rose_calc.h"

#include <regex>

namespace rose {

TForm1::TForm1() {
    publish("Button1Click", [this](TObject *sender) { Button1Click(sender); });
}

void TForm1::loaded() {
    Button1 = componentField<TButton>(*this, "Button1");
    Edit1 = componentField<TEdit>(*this, "Edit1");
    Image1 = componentField<TImage>(*this, "Image1");
    Label1 = componentField<TLabel>(*this, "Label1");
    Label2 = componentField<TLabel>(*this, "Label2");
    Label3 = componentField<TLabel>(*this, "Label3");
    Label4 = componentField<TLabel>(*this, "Label4");

    // A screen reader meets the field on its own, not inside the sentence it
    // completes: name it by that sentence, with the gap it stands in marked.
    std::string sentence = std::regex_replace(Label2->Caption(), std::regex(" {3,}"), " \u2026 ");
    sentence = std::regex_replace(sentence, std::regex(" +"), " ");
    Edit1->SetAccessibleName(sentence);
}

void TForm1::Button1Click(TObject *) {
    Label4->SetCaption(sideLengthCaption(Edit1->Text(), numberFormatSettings()));
}

} // namespace rose
