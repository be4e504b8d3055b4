#include "toolkit/face_rule.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace rose {
namespace {

// How far the widths in a font stray from the designed ones, as fractions of
// the designed widths: the most any text is too wide, and the most any is too narrow.
struct Spread {
    double over = 0;
    double under = 0;
    double worst() const { return std::max(over, under); }
};

Spread spreadOf(const std::vector<DesignedText> &texts, const FaceChoice &font,
                const FaceProbe &probe) {
    Spread spread{-1, -1};
    for (const DesignedText &text : texts) {
        const double off = static_cast<double>(probe.width(text, font)) / text.width - 1;
        spread.over = std::max(spread.over, off);
        spread.under = std::max(spread.under, -off);
    }
    return spread;
}

// The stretch of `family` with the least worst deviation. Widening never
// narrows a text, so "too wide" grows with the stretch and "too narrow"
// shrinks: the best lies where the first overtakes the second.
int bestStretch(const std::vector<DesignedText> &texts, const std::string &family,
                const FaceProbe &probe) {
    auto spreadAt = [&](int stretch) { return spreadOf(texts, {family, stretch}, probe); };
    // The least stretch at which the texts are as much too wide as too narrow,
    // or more; the most of all when they are too narrow even then.
    int low = kLeastStretch;
    int high = kMostStretch;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const Spread spread = spreadAt(middle);
        if (spread.over >= spread.under)
            high = middle;
        else
            low = middle + 1;
    }
    if (low == kLeastStretch)
        return low;
    return spreadAt(low - 1).worst() < spreadAt(low).worst() ? low - 1 : low;
}

// How closely `family`'s natural widths follow the designed ones, whatever
// the stretch: the worst deviation left once the stretch evens out the
// widest and the narrowest text. Nullopt for a family that draws nothing.
std::optional<double> mismatch(const std::vector<DesignedText> &texts, const std::string &family,
                               const FaceProbe &probe) {
    double least = 0;
    double most = 0;
    bool first = true;
    for (const DesignedText &text : texts) {
        const int natural = probe.width(text, {family, kNaturalStretch});
        if (natural <= 0)
            return std::nullopt;
        const double ratio = static_cast<double>(natural) / text.width;
        least = first ? ratio : std::min(least, ratio);
        most = first ? ratio : std::max(most, ratio);
        first = false;
    }
    return (most - least) / (most + least);
}

} // namespace

FaceChoice chooseFace(const std::string &face, const std::vector<DesignedText> &texts,
                      const FaceProbe &probe) {
    std::vector<DesignedText> laidOut;
    std::ranges::copy_if(texts, std::back_inserter(laidOut),
                         [](const DesignedText &text) { return text.width > 0; });
    if (laidOut.empty() || probe.installed(face))
        return {face, kNaturalStretch};

    std::optional<std::string> closest;
    double closestMismatch = 0;
    for (const std::string_view name : kSubstituteFamilies) {
        const std::string family(name);
        if (!probe.installed(family))
            continue;
        const std::optional<double> off = mismatch(laidOut, family, probe);
        if (off && (!closest || *off < closestMismatch)) {
            closest = family;
            closestMismatch = *off;
        }
    }
    if (!closest)
        return {face, kNaturalStretch};
    return {*closest, bestStretch(laidOut, *closest, probe)};
}

} // namespace rose
