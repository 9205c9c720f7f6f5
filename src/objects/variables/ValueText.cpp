/*
 * Compound values are written by joining their converted components, and read by narrowing the
 * text and running one ComponentReader along it. Each reader sets its defaults first, since the
 * chain carries on after a failure without reporting it.
 */
#include "objects/variables/ValueText.h"

namespace {
// Reads components in order from a text the way a standard input stream
// does; after the first failure nothing more is read.
class ComponentReader
{
public:
    explicit ComponentReader(std::u16string_view text) : m_in(WStringToString(text)) {}

    template <typename T> ComponentReader& Read(T& component)
    {
        // A failed extraction may store 0 in its target, so the value is read into a temporary and
        // copied only on success. This keeps a default such as the cell's -1 for the text "5,7,x".
        T read{};
        if (m_in >> read)
        {
            component = read;
        }
        return *this;
    }
    ComponentReader& Separator()
    {
        // Extracting a char skips blanks and takes whatever comes next, so "1;2;3" reads like "1,
        // 2, 3". At the end of the text it fails the stream, which turns the remaining reads into
        // no-ops.
        char separator = 0;
        m_in >> separator;
        return *this;
    }

private:
    IStringStream m_in;
};

WString JoinComponents(std::initializer_list<WString> parts)
{
    WString text;
    for (const WString& part : parts)
    {
        text += part;
        text += u',';
    }
    // Drops the comma after the last part: "1,2,3," becomes "1,2,3". The list must hold at least
    // one part, as pop_back needs a non-empty string.
    text.pop_back();
    return text;
}
} // namespace

WString ConvertToWString(const NiPoint3& value)
{
    return JoinComponents(
        {FloatToWString(value.x), FloatToWString(value.y), FloatToWString(value.z)});
}

WString ConvertToWString(const NiColor& value)
{
    return JoinComponents(
        {FloatToWString(value.r), FloatToWString(value.g), FloatToWString(value.b)});
}

WString ConvertToWString(const NiColorA& value)
{
    return JoinComponents({FloatToWString(value.r), FloatToWString(value.g),
                           FloatToWString(value.b), FloatToWString(value.a)});
}

WString ConvertToWString(const cPosition& value)
{
    return JoinComponents({ToWString(value.x), ToWString(value.y), ToWString(value.cell)});
}

NiPoint3 ReadPointText(std::u16string_view text)
{
    NiPoint3 point(0.0f, 0.0f, 0.0f);
    // The text "0.5,2" gives (0.5, 2, 0): the second separator finds nothing and z keeps its start
    // value.
    ComponentReader(text).Read(point.x).Separator().Read(point.y).Separator().Read(point.z);
    return point;
}

NiColor ReadColorText(std::u16string_view text)
{
    NiColor color(0.0f, 0.0f, 0.0f);
    ComponentReader(text).Read(color.r).Separator().Read(color.g).Separator().Read(color.b);
    return color;
}

NiColorA ReadColorAText(std::u16string_view text)
{
    NiColorA color(0.0f, 0.0f, 0.0f, 0.0f);
    ComponentReader(text)
        .Read(color.r)
        .Separator()
        .Read(color.g)
        .Separator()
        .Read(color.b)
        .Separator()
        .Read(color.a);
    return color;
}

cPosition ReadPositionText(std::u16string_view text)
{
    cPosition position;
    position.cell = -1;
    ComponentReader(text)
        .Read(position.x)
        .Separator()
        .Read(position.y)
        .Separator()
        .Read(position.cell);
    return position;
}

bool ReadBoolText(std::u16string_view text)
{
    const LeadingInteger read = ReadLeadingInteger(WStringToString(text));
    // The magnitude carries no sign, so "-1" is ruled out by the negative flag alone.
    return read.found && !read.negative && read.magnitude == 1;
}
