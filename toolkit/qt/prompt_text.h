// Fitting a message of any size and content into the error prompt.
#pragma once

#include <QFont>
#include <QString>

namespace rose {

// The message as the prompt shows it: broken into lines no wider than
// `width` pixels (between words where it can, else between characters); if
// that takes more than `maxLines` lines, the first lines, "…" and the end of
// the last paragraph that fits one line. Explicit bidirectional formatting
// characters are left out and each line starts with a mark of the direction
// `direction`, so nothing in the message can reorder the text around it.
// Lines are separated by '\n'; an empty message stays empty.
QString fitPromptMessage(const QString &message, const QFont &font, int width, int maxLines,
                         Qt::LayoutDirection direction);

} // namespace rose
