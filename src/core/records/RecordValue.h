/*
 * Pairs a variant with an enumeration by position, so the index of the held alternative doubles as
 * its type tag and no tag is stored beside the value.
 */
#pragma once
// The typed values that a data record's parameters become in a game object,
// one alternative per variable type the typed copy produces.

#include "core/Strings.h"

#include <cstdint>
#include <variant>
#include <vector>

struct RecordPoint3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const RecordPoint3&) const = default;
};

struct RecordColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    bool operator==(const RecordColor&) const = default;
};

struct RecordColorA
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    bool operator==(const RecordColorA&) const = default;
};

// The alternatives in the order of RecordValueType.
using RecordValue =
    std::variant<int32_t, int16_t, int8_t, float, double, String, bool, uint32_t, uint16_t, uint8_t,
                 RecordPoint3, RecordColor, RecordColorA, std::vector<int32_t>,
                 std::vector<int16_t>, std::vector<int8_t>, std::vector<float>, std::vector<double>,
                 StringList, std::vector<bool>, std::vector<uint32_t>, std::vector<uint16_t>,
                 std::vector<uint8_t>>;

// The vector types repeat the first ten scalars in the same order, 13 places on: Long is 0 and
// LongVector 13, UChar 9 and UCharVector 22.
enum class RecordValueType : uint8_t
{
    Long,
    Short,
    Char,
    Float,
    Double,
    String,
    Bool,
    ULong,
    UShort,
    UChar,
    Point3,
    Color,
    ColorA,
    LongVector,
    ShortVector,
    CharVector,
    FloatVector,
    DoubleVector,
    StringVector,
    BoolVector,
    ULongVector,
    UShortVector,
    UCharVector,
    Count
};

// Compares only the number of entries; two swapped ones would pass and mislabel values, so both
// lists must change at the same position.
static_assert(std::variant_size_v<RecordValue> == static_cast<size_t>(RecordValueType::Count));

// A float has index 3 and gives Float; a default-constructed value holds int32_t 0 and gives Long.
inline RecordValueType TypeOf(const RecordValue& value)
{
    return static_cast<RecordValueType>(value.index());
}
