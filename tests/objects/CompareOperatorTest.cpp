/*
 * Runs a table of names through ParseCompareOperator and expects an operator for five exact
 * lower-case names and CompareInvalid for the rest.
 */
#include "objects/CompareOperator.h"

#include <gtest/gtest.h>

TEST(CompareOperator, NamesOfQuestFiles)
{
    const struct
    {
        const char* name;
        CompareOperator expected;
    } kCases[] = {
        {"lesser", CompareLesser},
        {"lesserequal", CompareLesserEqual},
        {"equal", CompareEqual},
        {"greaterequal", CompareGreaterEqual},
        {"greater", CompareGreater},
        // Exact names only: case, blanks and prefixes count.
        {"Equal", CompareInvalid},
        {" equal", CompareInvalid},
        {"equal ", CompareInvalid},
        {"GREATER", CompareInvalid},
        {"less", CompareInvalid},
        {"lesserequalx", CompareInvalid},
        {"", CompareInvalid},
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(ParseCompareOperator(c.name), c.expected) << '"' << c.name << '"';
    }
    // The number itself is pinned here, because the table compares enumerators and would still
    // pass if their values were shifted.
    EXPECT_EQ(static_cast<int32_t>(ParseCompareOperator("equal")), 3);
}
