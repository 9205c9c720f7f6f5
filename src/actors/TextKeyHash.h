#pragma once
// Hashes a narrow text key by its characters, so that tables keyed by the
// program's strings can be hash tables and be searched without a copy.

#include <functional>
#include <string_view>

struct TextKeyHash
{
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};
