#pragma once
// printf-style formatting of the pack's own texts into a string of any
// length. Only %d, %s and %c of integers and texts are used; none of them
// depends on the C locale.

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace vtr::printpack {

namespace detail {
template <class T> auto Argument(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return v.c_str();
    else
        return v;
}
} // namespace detail

template <class... A> std::string Format(std::string_view modele, const A&... args) {
    const std::string m(modele);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int n = std::snprintf(nullptr, 0, m.c_str(), detail::Argument(args)...);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), m.c_str(), detail::Argument(args)...);
#pragma GCC diagnostic pop
    out.resize(static_cast<std::size_t>(n));
    return out;
}

} // namespace vtr::printpack
