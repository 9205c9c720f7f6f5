#pragma once
// The comparison operators that quest objectives name in their "operator"
// entry. The measured value stands left of the operator, the reference value
// from the quest file right of it.

#include <cstdint>
#include <string_view>

enum CompareOperator : int32_t
{
    CompareInvalid = 0,
    CompareLesser = 1,
    CompareLesserEqual = 2,
    CompareEqual = 3,
    CompareGreaterEqual = 4,
    CompareGreater = 5,
};

// The operator of that exact name (case and blanks count); CompareInvalid for
// any other text. Callers report an invalid operator themselves.
CompareOperator ParseCompareOperator(std::string_view name);

// Whether "left op right" holds; false for CompareInvalid and any other value.
template <typename T> bool HoldsComparison(CompareOperator op, const T& left, const T& right)
{
    switch (op)
    {
    case CompareLesser:
        return left < right;
    case CompareLesserEqual:
        return left <= right;
    case CompareEqual:
        return left == right;
    case CompareGreaterEqual:
        return left >= right;
    case CompareGreater:
        return left > right;
    default:
        return false;
    }
}
