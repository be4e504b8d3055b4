#include "toolkit/face_rule.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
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

// How `family`'s natural widths stand to the designed ones: the least and the
// most of the ratios natural/designed over the texts.
struct Ratios {
    double least = 0;
    double most = 0;
    // How closely the widths follow the designed ones whatever the stretch: the
    // worst deviation left once the stretch evens out the widest and the narrowest.
    double mismatch() const { return (most - least) / (most + least); }
    // Where the widest text comes out as much too wide as the narrowest too
    // narrow, were widths to scale exactly with the stretch.
    int evenStretch() const {
        return std::clamp(static_cast<int>(std::lround(2 * kNaturalStretch / (least + most))),
                          kLeastStretch, kMostStretch);
    }
};

// Nullopt for a family that draws nothing.
std::optional<Ratios> ratiosOf(const std::vector<DesignedText> &texts, const std::string &family,
                               const FaceProbe &probe) {
    std::optional<Ratios> ratios;
    for (const DesignedText &text : texts) {
        const int natural = probe.width(text, {family, kNaturalStretch});
        if (natural <= 0)
            return std::nullopt;
        const double ratio = static_cast<double>(natural) / text.width;
        if (!ratios)
            ratios = Ratios{ratio, ratio};
        ratios->least = std::min(ratios->least, ratio);
        ratios->most = std::max(ratios->most, ratio);
    }
    return ratios;
}

// The stretch of `family` with the least worst deviation. Widening never
// narrows a text, so "too wide" grows with the stretch and "too narrow"
// shrinks: the best lies where the first overtakes the second. Widths scale
// with the stretch in steps at most, so the search starts where they would
// cross if they scaled exactly, and widens its steps from there: each stretch
// measured is a font the service makes.
int bestStretch(const std::vector<DesignedText> &texts, const std::string &family, int start,
                const FaceProbe &probe) {
    std::map<int, Spread> measured;
    auto spreadAt = [&](int stretch) {
        const auto found = measured.find(stretch);
        if (found != measured.end())
            return found->second;
        return measured[stretch] = spreadOf(texts, {family, stretch}, probe);
    };
    auto crossed = [&](int stretch) {
        const Spread spread = spreadAt(stretch);
        return spread.over >= spread.under;
    };
    // Bracket the least stretch at which the texts are as much too wide as too
    // narrow, or more (the most of all when they are too narrow even then):
    // `crossed` is false below `low` and true from `high` on.
    int low = start;
    int high = start;
    if (crossed(start)) {
        for (int step = 1; low > kLeastStretch && crossed(low); step *= 2) {
            high = low;
            low = std::max(kLeastStretch, low - step);
        }
    } else {
        for (int step = 1; high < kMostStretch && !crossed(high); step *= 2) {
            low = high + 1;
            high = std::min(kMostStretch, high + step);
        }
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (crossed(middle))
            high = middle;
        else
            low = middle + 1;
    }
    if (low == kLeastStretch)
        return low;
    return spreadAt(low - 1).worst() < spreadAt(low).worst() ? low - 1 : low;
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
    Ratios closestRatios;
    for (const std::string_view name : kSubstituteFamilies) {
        const std::string family(name);
        if (!probe.installed(family))
            continue;
        const std::optional<Ratios> ratios = ratiosOf(laidOut, family, probe);
        if (ratios && (!closest || ratios->mismatch() < closestRatios.mismatch())) {
            closest = family;
            closestRatios = *ratios;
        }
        if (closest && closestRatios.mismatch() <= kWidthTolerance)
            break;
    }
    if (!closest)
        return {face, kNaturalStretch};
    return {*closest, bestStretch(laidOut, *closest, closestRatios.evenStretch(), probe)};
}

} // namespace rose
