#include "toolkit/rules/face_rule.h"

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

// The gap of blanks a control fills, and the parts of the text on either side
// of it: the text before the gap, and the text through it (empty when no
// letters follow the gap).
struct Gap {
    int height = 0;
    std::string before;
    std::string through;
    Cover cover;
};

// The run of blanks a control fills: the one whose place in the text, by its
// share of the characters, lies nearest the control's middle. Nullopt for a
// text without blanks, whose letters a control hides whatever the font.
std::optional<Gap> gapOf(const DesignedText &text, const Cover &cover) {
    // Byte offsets of the characters, and of the end.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.text.size(); ++at) {
        if ((static_cast<unsigned char>(text.text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    }
    const auto count = static_cast<double>(starts.size());
    starts.push_back(text.text.size());
    const double middle = (cover.from + cover.to) / 2.0 / text.width * count;
    std::optional<Gap> nearest;
    double nearestOff = 0;
    for (std::size_t first = 0; first + 1 < starts.size(); ++first) {
        if (text.text[starts[first]] != ' ' || (first > 0 && text.text[starts[first - 1]] == ' '))
            continue;
        std::size_t last = first;
        while (last + 1 < starts.size() - 1 && text.text[starts[last + 1]] == ' ')
            ++last;
        const double off = std::abs((static_cast<double>(first + last) + 1) / 2 - middle);
        if (!nearest || off < nearestOff) {
            const std::size_t end = starts[last + 1];
            nearest = Gap{text.height, text.text.substr(0, starts[first]),
                          end < text.text.size() ? text.text.substr(0, end) : std::string(), cover};
            nearestOff = off;
        }
    }
    return nearest;
}

std::vector<Gap> gapsOf(const std::vector<DesignedText> &texts) {
    std::vector<Gap> gaps;
    for (const DesignedText &text : texts) {
        for (const Cover &cover : text.covers) {
            if (const std::optional<Gap> gap = gapOf(text, cover))
                gaps.push_back(*gap);
        }
    }
    return gaps;
}

// Pixels of letters that lie under the controls in `font`: of the letters
// before the gaps, and of those after them.
struct Hidden {
    int before = 0;
    int after = 0;
};

Hidden hiddenIn(const std::vector<Gap> &gaps, const FaceChoice &font, const FaceProbe &probe) {
    Hidden hidden;
    for (const Gap &gap : gaps) {
        if (!gap.before.empty())
            hidden.before +=
                std::max(0, probe.width({gap.before, gap.height, 0, {}}, font) - gap.cover.from);
        if (!gap.through.empty())
            hidden.after +=
                std::max(0, gap.cover.to - probe.width({gap.through, gap.height, 0, {}}, font));
    }
    return hidden;
}

// The stretches of a family that keep every gap clear, from `low` to `high`:
// the letters before a gap reach further right as the stretch grows, so they
// stay clear up to some stretch; the letters after it, from some stretch on.
struct Window {
    int low = kLeastStretch;
    int high = kMostStretch;
    bool open() const { return low <= high; }
};

Window clearWindow(const std::vector<Gap> &gaps, const std::string &family,
                   const FaceProbe &probe) {
    auto hidden = [&](int stretch) { return hiddenIn(gaps, {family, stretch}, probe); };
    // The least stretch from which `holds` holds, or one past kMostStretch.
    auto firstWhere = [](auto holds) {
        int low = kLeastStretch;
        int high = kMostStretch + 1;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    return {firstWhere([&](int stretch) { return hidden(stretch).after == 0; }),
            firstWhere([&](int stretch) { return hidden(stretch).before > 0; }) - 1};
}

} // namespace

FaceChoice chooseFace(const std::string &face, const std::vector<DesignedText> &texts,
                      const FaceProbe &probe) {
    std::vector<DesignedText> laidOut;
    std::ranges::copy_if(texts, std::back_inserter(laidOut),
                         [](const DesignedText &text) { return text.width > 0; });
    if (laidOut.empty() || probe.installed(face))
        return {face, kNaturalStretch};

    const std::vector<Gap> gaps = gapsOf(laidOut);
    struct Candidate {
        std::string family;
        Ratios ratios;
        Window clear;
    };
    std::optional<Candidate> closest;
    for (const std::string_view name : kSubstituteFamilies) {
        const std::string family(name);
        if (!probe.installed(family))
            continue;
        const std::optional<Ratios> ratios = ratiosOf(laidOut, family, probe);
        if (!ratios)
            continue;
        const Window clear = gaps.empty() ? Window{} : clearWindow(gaps, family, probe);
        if (!closest || clear.open() > closest->clear.open() ||
            (clear.open() == closest->clear.open() &&
             ratios->mismatch() < closest->ratios.mismatch()))
            closest = Candidate{family, *ratios, clear};
        if (closest->clear.open() && closest->ratios.mismatch() <= kWidthTolerance)
            break;
    }
    if (!closest)
        return {face, kNaturalStretch};
    const std::string &family = closest->family;
    const Window &clear = closest->clear;
    const int best = bestStretch(laidOut, family, closest->ratios.evenStretch(), probe);
    if (clear.open())
        return {family, std::clamp(best, clear.low, clear.high)};
    // No stretch keeps every gap clear: of the two that come nearest, one with
    // the letters before the gaps clear, one with those after them, the one
    // that hides less.
    auto hides = [&](int stretch) {
        const Hidden hidden = hiddenIn(gaps, {family, stretch}, probe);
        return hidden.before + hidden.after;
    };
    if (clear.high < kLeastStretch)
        return {family, std::min(clear.low, kMostStretch)};
    if (clear.low > kMostStretch || hides(clear.high) <= hides(clear.low))
        return {family, clear.high};
    return {family, clear.low};
}

std::string installedFace(const std::string &face,
                          const std::function<bool(const std::string &family)> &installed) {
    if (installed(face))
        return face;
    const auto found = std::ranges::find_if(kSubstituteFamilies, [&](std::string_view family) {
        return installed(std::string(family));
    });
    return found == kSubstituteFamilies.end() ? face : std::string(*found);
}

std::vector<Cover> coversOf(const Bounds &text, const std::vector<Bounds> &controls) {
    std::vector<Cover> covers;
    for (const Bounds &control : controls) {
        const int from = std::max(control.left, text.left) - text.left;
        const int to = std::min(control.left + control.width, text.left + text.width) - text.left;
        const bool acrossLine =
            control.top < text.top + text.height && text.top < control.top + control.height;
        if (acrossLine && from < to)
            covers.push_back({from, to});
    }
    return covers;
}

std::vector<int> stretchedLetterEnds(const std::vector<double> &advances, int stretch) {
    std::vector<int> ends;
    ends.reserve(advances.size());
    double total = 0;
    for (const double advance : advances) {
        total += advance;
        ends.push_back(static_cast<int>(std::lround(total * stretch / kNaturalStretch)));
    }
    return ends;
}

} // namespace rose
