/*
 * Finds an operator's enumerator by walking a constant table of names; a new operator needs a row
 * here as well as a case in HoldsComparison.
 */
#include "objects/CompareOperator.h"

#include <array>
#include <utility>

CompareOperator ParseCompareOperator(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, CompareOperator>, 5> kNames{{
        {"lesser", CompareLesser},
        {"lesserequal", CompareLesserEqual},
        {"equal", CompareEqual},
        {"greaterequal", CompareGreaterEqual},
        {"greater", CompareGreater},
    }};
    for (const auto& [text, value] : kNames)
    {
        if (name == text)
        {
            return value;
        }
    }
    return CompareInvalid;
}
