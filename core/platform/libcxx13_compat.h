// What the shared code uses of C++20 that the web build's standard library
// (the libc++ 13 of Debian's emscripten) lacks: std::bit_cast, the few
// range algorithms we call, and std::to_chars of a double (which only tests
// use, to name their rows). The web build includes this file ahead of every
// source (-include), so the shared code keeps its one spelling; with a library
// that has them, it adds nothing.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) To bit_cast(const From &from)
noexcept {
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}
} // namespace std
#endif

#if !defined(__cpp_lib_ranges)
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace std::ranges {
namespace compat {
struct Identity {
    template <class T> constexpr T &&operator()(T &&t) const noexcept { return std::forward<T>(t); }
};
} // namespace compat

template <class R, class Pred> bool all_of(R &&r, Pred pred) {
    return std::all_of(std::begin(r), std::end(r), std::move(pred));
}
template <class R, class Pred> bool any_of(R &&r, Pred pred) {
    return std::any_of(std::begin(r), std::end(r), std::move(pred));
}
template <class R, class Out> auto copy(R &&r, Out out) {
    struct Result {
        decltype(std::begin(r)) in;
        Out out;
    };
    auto last = std::end(r);
    return Result{last, std::copy(std::begin(r), last, out)};
}
template <class R, class Out, class Pred> auto copy_if(R &&r, Out out, Pred pred) {
    struct Result {
        decltype(std::begin(r)) in;
        Out out;
    };
    auto last = std::end(r);
    return Result{last, std::copy_if(std::begin(r), last, out, std::move(pred))};
}
template <class R, class Out, class F> auto transform(R &&r, Out out, F f) {
    struct Result {
        decltype(std::begin(r)) in;
        Out out;
    };
    auto last = std::end(r);
    return Result{last, std::transform(std::begin(r), last, out, std::move(f))};
}
template <class R, class T> auto find(R &&r, const T &value) {
    return std::find(std::begin(r), std::end(r), value);
}
template <class R, class T, class Proj> auto find(R &&r, const T &value, Proj proj) {
    return std::find_if(std::begin(r), std::end(r),
                        [&](const auto &e) { return std::invoke(proj, e) == value; });
}
template <class R, class Pred> auto find_if(R &&r, Pred pred) {
    return std::find_if(std::begin(r), std::end(r), std::move(pred));
}
template <class R, class T> auto fill(R &&r, const T &value) {
    std::fill(std::begin(r), std::end(r), value);
    return std::end(r);
}
template <class R, class T> auto replace(R &&r, const T &from, const T &to) {
    std::replace(std::begin(r), std::end(r), from, to);
    return std::end(r);
}
template <class R, class Comp = std::less<>, class Proj = compat::Identity>
auto stable_sort(R &&r, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(r), std::end(r), [&](const auto &a, const auto &b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
    return std::end(r);
}
} // namespace std::ranges
#endif

#if !defined(__cpp_lib_to_chars)
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace std {
// The fewest significant digits that read back as the same value, in the
// %g style; only tests name rows with it.
inline to_chars_result to_chars(char *first, char *last, double value) {
    char text[40];
    int length = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    if (length > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}
} // namespace std
#endif
