#include "ui/tform1.h"

#include "calc/rose_calc.h"
#include "core/exceptions.h"
#include "toolkit/accessible_interfaces.h"
#include "toolkit/face_substitutes.h"

#include <QRegularExpression>

namespace rose {
namespace {

template <typename T> T *field(TForm &form, const char *name) {
    auto *control = form.findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!control)
        throw EReadError(std::string("Field ") + name + " not found in the layout record");
    return control;
}

} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    installAccessibleInterfaces();
    // Without the designed face the texts keep their designed widths (within a
    // few per cent), so that the sentence's "m." stands right of the field:
    // DejaVu Sans, the widest of the common free faces, widened to 112 %.
    setFaceSubstitute(QStringLiteral("Bank Gothic Lt AT"), QStringLiteral("DejaVu Sans"), 112);
    publish("Button1Click", [this](QObject *sender) { Button1Click(sender); });
}

void TForm1::loaded() {
    Button1 = field<TButton>(*this, "Button1");
    Edit1 = field<TEdit>(*this, "Edit1");
    Image1 = field<TImage>(*this, "Image1");
    Label1 = field<TLabel>(*this, "Label1");
    Label2 = field<TLabel>(*this, "Label2");
    Label3 = field<TLabel>(*this, "Label3");
    Label4 = field<TLabel>(*this, "Label4");

    // A screen reader meets the field on its own, not inside the sentence it
    // completes: name it by that sentence, with the gap it stands in marked.
    QString sentence = Label2->caption();
    sentence.replace(QRegularExpression(QStringLiteral("\\s{3,}")), QStringLiteral(" \u2026 "));
    Edit1->setAccessibleName(sentence.simplified());
}

void TForm1::Button1Click(QObject *) {
    const std::string caption =
        sideLengthCaption(Edit1->text().toStdString(), numberFormatSettings());
    Label4->setCaption(QString::fromStdString(caption));
}

} // namespace rose
