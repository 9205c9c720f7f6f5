/*
 * Gives typed tests one way to get a value of any variable type: Sample picks its branch at
 * compile time and calls itself for the elements of vectors. GTestTypes turns the program's own
 * type list into the form GoogleTest takes, so a typed suite follows that list without a copy of
 * it.
 */
#pragma once
// Sample values of every variable type, and the types as a GoogleTest list.

#include "objects/variables/VariableTypes.h"

#include <gtest/gtest.h>

#include <type_traits>

template <typename T> struct IsSTDvector : std::false_type
{
};
// Element exists only in this specialisation, so it may be named only where value is true.
template <typename E> struct IsSTDvector<STDvector<E>> : std::true_type
{
    using Element = E;
};

// A value other than the type's zero or empty value; which selects one of two.
template <typename T> T Sample(int which = 0)
{
    // Only the matching branch is compiled. bool, float and double must come before the arithmetic
    // branch, which would accept them too.
    if constexpr (IsSTDvector<T>::value)
    {
        using E = typename IsSTDvector<T>::Element;
        // The samples differ in length as well: for int32_t they are {7, -3} and {-3}.
        return which == 0 ? T{Sample<E>(0), Sample<E>(1)} : T{Sample<E>(1)};
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // A bool has just two values, so sample 1 is false.
        return which == 0;
    }
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
    {
        return which == 0 ? T(1.5) : T(-2.25);
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        // Unsigned types wrap: -3 becomes 253 in a uint8_t.
        return which == 0 ? T(7) : T(-3);
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        return which == 0 ? "park entrance" : "";
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return which == 0 ? u"Wide <text>" : u"";
    }
    else if constexpr (std::is_same_v<T, GameInt>)
    {
        return which == 0 ? -100000 : 42;
    }
    else if constexpr (std::is_same_v<T, AnimCode> || std::is_same_v<T, NeedCode>)
    {
        return static_cast<T>(which == 0 ? 12 : 0x7FFFFFFF);
    }
    else if constexpr (std::is_same_v<T, NiPoint3>)
    {
        return which == 0 ? NiPoint3(1.5f, -2.0f, 0.25f) : NiPoint3(0.0f, 3.0f, -4.0f);
    }
    else if constexpr (std::is_same_v<T, NiColor>)
    {
        return NiColor(0.25f, which == 0 ? 0.5f : 1.0f, 0.75f);
    }
    else if constexpr (std::is_same_v<T, NiColorA>)
    {
        return which == 0 ? NiColorA(1.0f, 0.0f, 0.0f, 1.0f) : NiColorA(0.0f, 1.0f, 1.0f, 0.0f);
    }
    else if constexpr (std::is_same_v<T, NiRotMatrix>)
    {
        const float s = which == 0 ? 1.0f : -1.0f;
        return NiRotMatrix(s * 0.5f, 1, 2, 3, 4, 5, 6, 7, s * 8);
    }
    else
    {
        // A type without a branch of its own stops the build here.
        static_assert(std::is_same_v<T, cPosition>);
        return which == 0 ? cPosition{100, -200, 3} : cPosition{-5, 6, 0};
    }
}

template <typename List> struct GTestTypes;
template <typename... Ts> struct GTestTypes<TypeList<Ts...>>
{
    using type = ::testing::Types<Ts...>;
};

using AllVariableTypes = GTestTypes<VariableTypes>::type;
