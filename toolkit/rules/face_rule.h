// Which font stands in for a face that is not installed: a family and a
// horizontal stretch, chosen so that the texts keep the widths they were laid
// out with. A backend answers whether a family is installed and how wide a
// text is; the choice is made here, the same for every backend.
#pragma once

#include "toolkit/component_interfaces.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rose {

// A family at `stretch` percent of its natural width.
struct FaceChoice {
    std::string family;
    int stretch = kNaturalStretch;
    friend bool operator==(const FaceChoice &, const FaceChoice &) = default;
};

// The stretches a substitute may take: beyond them letters look deformed.
inline constexpr int kLeastStretch = 50;
inline constexpr int kMostStretch = 200;

// How far, as a fraction of its designed width, a text may stray in a
// substitute: a family that keeps every text within it once stretched is
// taken without measuring the families after it.
inline constexpr double kWidthTolerance = 0.05;

// The families tried for a missing face: proportional sans-serif faces with
// the letters of Central European languages, common on Linux and Windows.
inline constexpr std::array<std::string_view, 7> kSubstituteFamilies{
    "DejaVu Sans", "Verdana", "Tahoma", "Segoe UI", "Arial", "Liberation Sans", "Noto Sans"};

// Where a control stands over a text as the layout was made, in pixels from
// the text's left edge: it fills a gap of blanks, the letters before the gap
// end by `from` and those after it begin at `to`.
struct Cover {
    int from = 0;
    int to = 0;
};

// A text as the layout was made: its font's height (as a layout record gives
// it, negative for a character height), the width it measured then, and the
// controls that stand over it.
struct DesignedText {
    std::string text;
    int height = 0;
    int width = 0;
    std::vector<Cover> covers = {};
};

// The controls of `controls` that stand over a text drawn in `text`: those
// whose rectangle lies across its line, as spans from its left edge.
std::vector<Cover> coversOf(const Bounds &text, const std::vector<Bounds> &controls);

// What the platform's font service answers.
struct FaceProbe {
    // Whether `family` is installed under exactly that name.
    std::function<bool(const std::string &family)> installed;
    // The width in pixels of one line of `text.text` at `text.height` in `font`.
    std::function<int(const DesignedText &text, const FaceChoice &font)> width;
};

// The font for `face`: the face itself, unstretched, when it is installed or
// when nothing was laid out in it; else the first installed family of
// kSubstituteFamilies whose widths follow those of `texts` within
// kWidthTolerance, or failing that the one that follows them most closely, at
// the stretch that keeps every text nearest its designed width (the largest
// deviation, in per cent of the designed width, is the least). Letters under a
// control cannot be read, so the stretch keeps every covered gap clear (the
// letters before it end by the control's left edge, those after it begin at
// its right edge), and a family that can is taken before one that cannot;
// where none can, the one that hides the fewest pixels of letters. Without any
// of those families the face is left to the platform's own font matcher.
FaceChoice chooseFace(const std::string &face, const std::vector<DesignedText> &texts,
                      const FaceProbe &probe);

// The face to ask for where no text was laid out in `face` (the form's own
// font, whose face the platform names): the face itself when installed, else
// the first installed family of kSubstituteFamilies, else the face, left to
// the platform's font matcher.
std::string installedFace(const std::string &face,
                          const std::function<bool(const std::string &family)> &installed);

// Where each letter of a line ends, in whole pixels from the line's start, in
// a family drawn at `stretch`: `advances` are the letters' natural advances in
// pixels as the face is designed, fractions kept. Each end is the running
// total, stretched, then rounded: every letter stands within half a pixel of
// its place in the stretched design, and the roundings never add up.
std::vector<int> stretchedLetterEnds(const std::vector<double> &advances, int stretch);

} // namespace rose
