#include "toolkit/rules/path_in_box.h"

#include "core/log_escape.h"

#include <algorithm>
#include <vector>

namespace rose {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The byte offsets at which the code points of `text` start, and its end.
std::vector<std::size_t> codePointStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

// The largest index into `cuts` for which `make(cuts[i])` fits, or -1 when
// none does; `make` grows with the index.
template <typename Make>
std::ptrdiff_t largestFitting(const std::vector<std::size_t> &cuts, const Make &make,
                              const std::function<bool(std::string_view)> &fits) {
    std::ptrdiff_t low = -1;
    auto high = static_cast<std::ptrdiff_t>(cuts.size());
    while (high - low > 1) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        if (fits(make(cuts[static_cast<std::size_t>(middle)])))
            low = middle;
        else
            high = middle;
    }
    return low;
}

} // namespace

int pathBoxTextWidth(int screenWidth) {
    // As wide as the toolkits lay out a message on one line without wrapping it.
    return std::clamp(screenWidth / 2 - 100, 200, 400);
}

std::string fitPathInBox(std::string_view lead, std::string_view path, std::string_view separators,
                         const std::function<bool(std::string_view)> &fits) {
    // Each part shown by itself reads as it does in the whole: the escapes
    // stand for whole characters.
    const auto shown = [](std::string_view part) {
        return lineForDisplay(part, BidiControls::Escaped);
    };
    std::string whole = std::string(lead) + shown(path);
    if (fits(whole))
        return whole;
    const std::size_t slash = path.find_last_of(separators);
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash;
    const std::string_view folder = path.substr(0, nameStart);
    const std::string_view name = path.substr(nameStart);
    const std::string nameShown = shown(name);

    // As much of the folder's start as fits before the ellipsis and the name.
    const std::vector<std::size_t> folderCuts = codePointStarts(folder);
    const auto withFolder = [&](std::size_t end) {
        return std::string(lead) + shown(folder.substr(0, end)) + std::string(kEllipsis) +
               nameShown;
    };
    if (const std::ptrdiff_t kept = largestFitting(folderCuts, withFolder, fits); kept >= 0)
        return withFolder(folderCuts[static_cast<std::size_t>(kept)]);

    // Not even the name fits: as much of its end as does.
    std::vector<std::size_t> nameCuts = codePointStarts(name);
    std::reverse(nameCuts.begin(), nameCuts.end());
    const auto withNameEnd = [&](std::size_t start) {
        return std::string(lead) + std::string(kEllipsis) + shown(name.substr(start));
    };
    const std::ptrdiff_t kept = largestFitting(nameCuts, withNameEnd, fits);
    return withNameEnd(nameCuts[static_cast<std::size_t>(std::max<std::ptrdiff_t>(kept, 0))]);
}

} // namespace rose
