#pragma once
// The data-type codes that name the kind of a game-object variable on the wire, and the value
// type of each code. Codes 0 to 30 are variables of the object's typed tables; code 31 is the
// object's path, which is no variable. Variables of the other tables have no code.

#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <cstdint>
#include <utility>

enum NetDataType : uint8_t
{
    NDT_BOOL = 0,
    NDT_CHAR,
    NDT_UCHAR,
    NDT_SHORT,
    NDT_USHORT,
    NDT_LONG,
    NDT_ULONG,
    NDT_INT64,
    NDT_FLOAT,
    NDT_DOUBLE,
    NDT_ANIMCODE,
    NDT_NEEDCODE,
    NDT_POINT3,
    NDT_POSITION,
    NDT_STRING,
    NDT_WSTRING,
    NDT_BOOL_LIST,
    NDT_CHAR_LIST,
    NDT_UCHAR_LIST,
    NDT_SHORT_LIST,
    NDT_USHORT_LIST,
    NDT_LONG_LIST,
    NDT_ULONG_LIST,
    NDT_INT64_LIST,
    NDT_FLOAT_LIST,
    NDT_DOUBLE_LIST,
    NDT_ANIMCODE_LIST,
    NDT_NEEDCODE_LIST,
    NDT_POSITION_LIST,
    NDT_STRING_LIST,
    NDT_WSTRING_LIST,
    NDT_PATH,
    NDT_NUM_TYPES
};

// The value types of codes 0 to 30, in code order.
using NetDataTypes =
    TypeList<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, float, double,
             AnimCode, NeedCode, NiPoint3, cPosition, String, WString, STDvector<bool>,
             STDvector<int8_t>, STDvector<uint8_t>, STDvector<int16_t>, STDvector<uint16_t>,
             STDvector<int32_t>, STDvector<uint32_t>, STDvector<int64_t>, STDvector<float>,
             STDvector<double>, STDvector<AnimCode>, STDvector<NeedCode>, STDvector<cPosition>,
             STDvector<String>, STDvector<WString>>;
static_assert(NetDataTypes::kCount == NDT_PATH);

template <size_t Code> using NetDataValue = typename detail::TableTypeAt<Code, NetDataTypes>::type;

template <typename T>
inline constexpr uint8_t kNetDataType = uint8_t(detail::TableIndexOf<T, NetDataTypes>::value);

namespace detail {
template <typename F, size_t... Codes>
bool VisitNetDataType(uint8_t code, F& visitor, std::index_sequence<Codes...>)
{
    return ((code == Codes ? (visitor.template operator()<NetDataValue<Codes>>(), true) : false) ||
            ...);
}

template <size_t First, size_t... Offsets>
constexpr std::index_sequence<(First + Offsets)...> CodesFrom(std::index_sequence<Offsets...>)
{
    return {};
}
} // namespace detail

// Calls visitor.operator()<T>() with the value type of a variable code from First to Last;
// false for the other codes.
template <uint8_t First, uint8_t Last, typename F>
bool VisitNetDataTypeIn(uint8_t code, F&& visitor)
{
    static_assert(First <= Last && Last < NDT_PATH);
    return detail::VisitNetDataType(
        code, visitor, detail::CodesFrom<First>(std::make_index_sequence<Last - First + 1>()));
}

// Calls visitor.operator()<T>() with the value type of a variable code; false for code 31 and
// codes beyond.
template <typename F> bool VisitNetDataType(uint8_t code, F&& visitor)
{
    return VisitNetDataTypeIn<0, NDT_PATH - 1>(code, visitor);
}
