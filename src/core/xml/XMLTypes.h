#pragma once
// The value types of the program's XML files. A leaf element carries its
// value's type in its tag name: "name.type" for one value, "name.vtype" for a
// vector, with the type names of XMLTypeNames. The codes index that table and
// are what the tag tree stores with every entry; files carry only the names.
//
// The Windows program told its 32-bit "long" and "int" kinds apart ("l"/"i",
// "ul"/"ui"). Here both kinds are the same C++ types, so int32_t and uint32_t
// are the "long" kinds, and values tagged "i" and "ui" are held in the
// wrappers XMLInt and XMLUInt. A value is only read back into a variable of
// its own code.

#include "core/Strings.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

struct XMLInt
{
    int32_t value = 0;
    bool operator==(const XMLInt&) const = default;
};

struct XMLUInt
{
    uint32_t value = 0;
    bool operator==(const XMLUInt&) const = default;
};

enum XMLTypeCode : int32_t
{
    kXMLNoType = 0,
    kXMLNested = 1,
    kXMLLong = 2,
    kXMLShort = 3,
    kXMLChar = 4,
    kXMLFloat = 5,
    kXMLDouble = 6,
    kXMLString = 7,
    kXMLWString = 8,
    kXMLBool = 9,
    kXMLULong = 10,
    kXMLUShort = 11,
    kXMLUChar = 12,
    kXMLInt = 13,
    kXMLUInt = 14,
    kXMLLongLong = 15,
    kXMLULongLong = 16,
    kXMLTypeCount = 17
};

// The type names by code; codes 0 and 1 have none.
extern const char* const XMLTypeNames[kXMLTypeCount];

// The program value type of each code.
template <int32_t Code> struct XMLTypeOfCode;
template <> struct XMLTypeOfCode<kXMLLong>
{
    using type = int32_t;
};
template <> struct XMLTypeOfCode<kXMLShort>
{
    using type = int16_t;
};
template <> struct XMLTypeOfCode<kXMLChar>
{
    using type = int8_t;
};
template <> struct XMLTypeOfCode<kXMLFloat>
{
    using type = float;
};
template <> struct XMLTypeOfCode<kXMLDouble>
{
    using type = double;
};
template <> struct XMLTypeOfCode<kXMLString>
{
    using type = String;
};
template <> struct XMLTypeOfCode<kXMLWString>
{
    using type = WString;
};
template <> struct XMLTypeOfCode<kXMLBool>
{
    using type = bool;
};
template <> struct XMLTypeOfCode<kXMLULong>
{
    using type = uint32_t;
};
template <> struct XMLTypeOfCode<kXMLUShort>
{
    using type = uint16_t;
};
template <> struct XMLTypeOfCode<kXMLUChar>
{
    using type = uint8_t;
};
template <> struct XMLTypeOfCode<kXMLInt>
{
    using type = XMLInt;
};
template <> struct XMLTypeOfCode<kXMLUInt>
{
    using type = XMLUInt;
};
template <> struct XMLTypeOfCode<kXMLLongLong>
{
    using type = int64_t;
};
template <> struct XMLTypeOfCode<kXMLULongLong>
{
    using type = uint64_t;
};

namespace xml_detail {
template <typename T, int32_t Code = kXMLLong> constexpr int32_t FindCode()
{
    if constexpr (Code == kXMLTypeCount)
    {
        return kXMLNoType;
    }
    else if constexpr (std::is_same_v<T, typename XMLTypeOfCode<Code>::type>)
    {
        return Code;
    }
    else
    {
        return FindCode<T, Code + 1>();
    }
}
} // namespace xml_detail

// The code of a program value type, matched on the exact type; 0 for any
// type without one.
template <typename T> constexpr int32_t GetTypeCode()
{
    return xml_detail::FindCode<T>();
}

class XMLLevel;

// What an entry of the tag tree holds: a child level, one value, or a vector.
using XMLValue =
    std::variant<std::monostate, std::unique_ptr<XMLLevel>, int32_t, int16_t, int8_t, float, double,
                 String, WString, bool, uint32_t, uint16_t, uint8_t, XMLInt, XMLUInt, int64_t,
                 uint64_t, std::vector<int32_t>, std::vector<int16_t>, std::vector<int8_t>,
                 std::vector<float>, std::vector<double>, std::vector<String>, std::vector<WString>,
                 std::vector<bool>, std::vector<uint32_t>, std::vector<uint16_t>,
                 std::vector<uint8_t>, std::vector<XMLInt>, std::vector<XMLUInt>,
                 std::vector<int64_t>, std::vector<uint64_t>>;
