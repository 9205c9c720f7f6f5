#pragma once
// The two forms the generated code tables are written in: a common value, or each code
// mapping to itself, with the entries that differ listed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace codetables {

// A table of N entries holding `common` but for the listed {code, value} entries.
template <typename T, size_t N>
constexpr std::array<T, N> FilledTable(T common,
                                       std::initializer_list<std::pair<int32_t, T>> entries)
{
    std::array<T, N> table{};
    table.fill(common);
    for (const auto& [code, value] : entries)
    {
        table[size_t(code)] = value;
    }
    return table;
}

// A table of N entries mapping each code to itself but for the listed {code, value} entries.
template <typename T, size_t N>
constexpr std::array<T, N> IdentityTable(std::initializer_list<std::pair<int32_t, T>> entries)
{
    std::array<T, N> table{};
    for (size_t code = 0; code < N; ++code)
    {
        table[code] = T(code);
    }
    for (const auto& [code, value] : entries)
    {
        table[size_t(code)] = value;
    }
    return table;
}

} // namespace codetables
