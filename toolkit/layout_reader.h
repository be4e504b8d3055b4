// Reads a layout record (JSON) into a form: its own settings, then its
// controls in record order, which is also their creation and stacking order.
#pragma once

#include <QByteArray>

namespace rose {

class TForm;

// Throws EReadError for a record that can't be read or names an unknown
// class, property, colour or handler.
void readLayout(TForm &form, const QByteArray &record);

} // namespace rose
