#include "ui/tform1.h"

#include "calc/rose_calc.h"

#include <algorithm>
#include <string>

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
    // A run of three or more blanks is the gap; any other run is one blank.
    const std::string caption = fenceSentence()->Caption();
    std::string sentence;
    for (std::size_t at = 0; at < caption.size();) {
        if (caption[at] != ' ') {
            sentence += caption[at++];
            continue;
        }
        const std::size_t end = std::min(caption.find_first_not_of(' ', at), caption.size());
        sentence += end - at >= 3 ? " \u2026 " : " ";
        at = end;
    }
    lengthField()->SetAccessibleName(sentence);
    // The result line never takes the focus: a screen reader must be told
    // when it changes, or the answer to the exercise goes unheard.
    resultLine()->SetLiveRegion(true);
}

void TForm1::Button1Click(TObject *) {
    resultLine()->SetCaption(sideLengthCaption(lengthField()->Text(), numberFormatSettings()));
    // Each press answers, the same result again too: a pupil who can't see
    // the line must hear that the button worked.
    resultLine()->Announce();
}

} // namespace rose
