/*
 * Converts lists of value texts into typed variables of a RecordObject. kRows maps each type name
 * to an instance of CopyScalar, CopyList or CopyFloats, and FindParameterCopier picks one by name.
 * The first two parse each text through ParseElement and store the result through Replace;
 * CopyFloats removes and adds on its own, because it may have nothing to add.
 */
#include "core/records/CopyParameter.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace {
// A number as the standard extraction reads it from its own stream; what does
// not parse stays 0.
template <typename ReadAs> ReadAs Parse(const String& text)
{
    s2vstream in(text);
    ReadAs value{};
    in >> value;
    return value;
}

// Read as an integer: 0 is false, 1 and every other text true.
bool ParseBool(const String& text)
{
    s2vstream in(text);
    int32_t value = 1;
    // The failure is tested before the value: a failed extraction can leave 0 in value, and "yes"
    // would then count as false.
    return !(in >> value) || value != 0;
}

// ReadAs is the type the stream extracts. Extracting into an 8-bit type would take one character,
// so "7" would become its code 55; read as 16 bits it is 7. For uchar, "300" keeps 44.
template <typename T, typename ReadAs = T> T ParseElement(const String& text)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return ParseBool(text);
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        return text;
    }
    else
    {
        // char and uchar are read as 16-bit numbers and keep their low 8 bits.
        return static_cast<T>(Parse<ReadAs>(text));
    }
}

void Replace(std::string_view name, RecordObject& object, RecordValue value)
{
    object.RemoveVariable(TypeOf(value), name);
    object.AddVariable(name, value);
}

template <typename T, typename ReadAs = T>
void CopyScalar(std::string_view name, RecordObject& object, const StringList& values)
{
    // Needs at least one value, as front() on an empty list is undefined; values after the first
    // are ignored.
    Replace(name, object, ParseElement<T, ReadAs>(values.front()));
}

template <typename T, typename ReadAs = T>
void CopyList(std::string_view name, RecordObject& object, const StringList& values)
{
    std::vector<T> list;
    // An empty list of texts is allowed here and stores an empty list; order and duplicates are
    // kept.
    list.reserve(values.size());
    for (const auto& text : values)
    {
        list.push_back(ParseElement<T, ReadAs>(text));
    }
    // Lists of strings are stored as a StringList, not as the vector they were gathered in.
    if constexpr (std::is_same_v<T, String>)
    {
        Replace(name, object, StringList(list.begin(), list.end()));
    }
    else
    {
        Replace(name, object, std::move(list));
    }
}

template <typename T> T MakeFloats(const std::vector<float>& f)
{
    // Indexes without a check: CopyFloats has already made sure that there are three or four
    // values.
    if constexpr (std::is_same_v<T, RecordColorA>)
    {
        return T{f[0], f[1], f[2], f[3]};
    }
    else
    {
        return T{f[0], f[1], f[2]};
    }
}

// A point or colour takes exactly its number of values; with any other number
// the old variable is gone and nothing takes its place.
template <typename T, size_t Count>
void CopyFloats(std::string_view name, RecordObject& object, const StringList& values)
{
    // No value exists yet, so a default-built T supplies the type to remove.
    object.RemoveVariable(TypeOf(RecordValue(T{})), name);
    if (values.size() != Count)
    {
        return;
    }
    std::vector<float> floats;
    for (const auto& text : values)
    {
        floats.push_back(Parse<float>(text));
    }
    object.AddVariable(name, MakeFloats<T>(floats));
}

struct Row
{
    const char* name;
    ParameterCopier copier;
};

// One name can share a converter with another, as "color3" and "nicolor" do. The order here is the
// order CopyableTypeNames reports.
const std::array<Row, 25> kRows = {{
    {"long", &CopyScalar<int32_t>},
    {"short", &CopyScalar<int16_t>},
    {"char", &CopyScalar<int8_t, int16_t>},
    {"float", &CopyScalar<float>},
    {"double", &CopyScalar<double>},
    {"string", &CopyScalar<String>},
    {"bool", &CopyScalar<bool>},
    {"ulong", &CopyScalar<uint32_t>},
    {"ushort", &CopyScalar<uint16_t>},
    {"uchar", &CopyScalar<uint8_t, uint16_t>},
    {"vec3float", &CopyFloats<RecordPoint3, 3>},
    {"color3", &CopyFloats<RecordColor, 3>},
    {"color4", &CopyFloats<RecordColorA, 4>},
    {"long_vector", &CopyList<int32_t>},
    {"short_vector", &CopyList<int16_t>},
    {"char_vector", &CopyList<int8_t, int16_t>},
    {"float_vector", &CopyList<float>},
    {"double_vector", &CopyList<double>},
    {"string_vector", &CopyList<String>},
    {"bool_vector", &CopyList<bool>},
    {"ulong_vector", &CopyList<uint32_t>},
    {"ushort_vector", &CopyList<uint16_t>},
    {"uchar_vector", &CopyList<uint8_t, uint16_t>},
    {"nicolor", &CopyFloats<RecordColor, 3>},
    {"nicolora", &CopyFloats<RecordColorA, 4>},
}};
} // namespace

ParameterCopier FindParameterCopier(std::string_view typeName)
{
    for (const auto& row : kRows)
    {
        // Compares exactly, case included, so type names have to arrive in lower case as
        // LoadDataTypes stores them.
        if (typeName == row.name)
        {
            return row.copier;
        }
    }
    return nullptr;
}

const StringList& CopyableTypeNames()
{
    static const StringList names = [] {
        StringList list;
        for (const auto& row : kRows)
        {
            list.emplace_back(row.name);
        }
        return list;
    }();
    return names;
}
