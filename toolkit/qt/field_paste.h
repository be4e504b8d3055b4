// What a paste (or a drop) puts into the one-line field.
#pragma once

#include <QString>

#include <optional>

namespace rose {

// The part of `pasted` that goes into the field by the field's paste rule
// (toolkit/rules/field_policy.h); nothing when the paste is refused whole. `kept`
// is the length of what stays in the field around it.
std::optional<QString> fieldPaste(const QString &pasted, qsizetype kept);

} // namespace rose
