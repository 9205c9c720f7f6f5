#pragma once
// The value types of a game object's 36 variable tables, in table order. The
// position of a type in the list is its table number, which the saved forms
// and the copy of an object refer to.

#include "core/Strings.h"
#include "engine/main/NiColor.h"
#include "engine/main/NiColorA.h"
#include "engine/main/NiPoint3.h"
#include "engine/main/NiRotMatrix.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// The program's growable array, the element type of the array tables.
template <typename T> using STDvector = std::vector<T>;

// A 32-bit signed integer of the int kind. It has the width of the long kind
// (int32_t) but is a type of its own, so that the int table and the long table,
// and their typed tags, stay apart.
struct GameInt
{
    constexpr GameInt() = default;
    constexpr GameInt(int32_t v) : value(v) {} // NOLINT: converts like the integer it holds
    constexpr operator int32_t() const { return value; }

    int32_t value = 0;
};

// Animation and need codes: 32-bit enumerations whose values the game defines.
enum AnimCode : int32_t
{
};
enum NeedCode : int32_t
{
};

// The zero or empty value a new variable of a table starts with. The engine's
// matrix constructs as the identity, so its zero is made explicitly.
template <typename T> T ZeroValue()
{
    if constexpr (std::is_same_v<T, NiRotMatrix>)
    {
        NiRotMatrix zero;
        zero.MakeZero();
        return zero;
    }
    else
    {
        return T{};
    }
}

template <typename... Ts> struct TypeList
{
    static constexpr size_t kCount = sizeof...(Ts);
};

using VariableTypes =
    TypeList<int32_t, int16_t, int8_t, uint32_t, uint16_t, uint8_t, float, double, String, WString,
             bool, int64_t, NiPoint3, GameInt, AnimCode, NeedCode, NiColor, NiColorA, NiRotMatrix,
             cPosition, STDvector<int32_t>, STDvector<int16_t>, STDvector<int8_t>,
             STDvector<uint32_t>, STDvector<uint16_t>, STDvector<uint8_t>, STDvector<float>,
             STDvector<double>, STDvector<String>, STDvector<WString>, STDvector<bool>,
             STDvector<int64_t>, STDvector<GameInt>, STDvector<AnimCode>, STDvector<NeedCode>,
             STDvector<cPosition>>;

inline constexpr size_t kVariableTableCount = VariableTypes::kCount;
static_assert(kVariableTableCount == 36);

namespace detail {
template <typename T, typename List> struct TableIndexOf;

template <typename T, typename... Rest> struct TableIndexOf<T, TypeList<T, Rest...>>
{
    static constexpr size_t value = 0;
};

template <typename T, typename First, typename... Rest>
struct TableIndexOf<T, TypeList<First, Rest...>>
{
    static constexpr size_t value = 1 + TableIndexOf<T, TypeList<Rest...>>::value;
};

template <size_t I, typename List> struct TableTypeAt;

template <size_t I, typename First, typename... Rest>
struct TableTypeAt<I, TypeList<First, Rest...>> : TableTypeAt<I - 1, TypeList<Rest...>>
{
};

template <typename First, typename... Rest> struct TableTypeAt<0, TypeList<First, Rest...>>
{
    using type = First;
};
} // namespace detail

// The table number of a value type; a type that no table holds does not compile.
template <typename T>
inline constexpr size_t kTableIndex = detail::TableIndexOf<T, VariableTypes>::value;

// The value type of table I.
template <size_t I> using TableType = typename detail::TableTypeAt<I, VariableTypes>::type;
