// What a paste (or a drop) puts into the one-line field.
#pragma once

#include <QString>

#include <optional>

namespace rose {

// The longest text that a paste can leave in the field. A field of a million
// characters still takes a paste, and the click that reads it, in about a
// second and a hundred megabytes; the toolkit lays out and keeps undo steps
// for every character, so sixteen times that froze the window for seconds and
// took more than a gigabyte.
inline constexpr qsizetype kFieldPasteLimit = 1 << 20;

// The part of `pasted` that goes into the field: the text ends at its first
// NUL, which the field never holds. Nothing (the paste is refused whole) when
// it would make the field longer than kFieldPasteLimit; `kept` is the length
// of what stays in the field around it.
std::optional<QString> fieldPaste(const QString &pasted, qsizetype kept);

} // namespace rose
