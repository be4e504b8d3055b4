// The text of a message box about a file: a lead ("Cannot open file: ") and the
// file's full path. A path too long for the box is shortened in its middle, so
// that the user still sees where it starts and which file it names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rose {

// How wide, in pixels, such a box's text may be on a screen whose work area is
// `screenWidth` pixels wide: the box stays well inside the screen.
int pathBoxTextWidth(int screenWidth);

// `lead` followed by `path` (UTF-8) as a message shows it (lineForDisplay,
// its bidirectional controls escaped) when `fits` accepts that whole; else
// the longest text that it accepts of the lead, the start of the path's
// folder, an ellipsis "…" and the file name after the last of `separators`.
// A file name that does not fit even so loses its start to the ellipsis
// instead. The path is cut only between its characters, so never inside the
// escape that shows one. `fits` must accept a shorter text whenever it
// accepts a longer one.
std::string fitPathInBox(std::string_view lead, std::string_view path, std::string_view separators,
                         const std::function<bool(std::string_view)> &fits);

} // namespace rose
