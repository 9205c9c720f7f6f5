/*
 * Converts vertex data from a source layout into the element types of a Direct3D 9 vertex
 * declaration. Templates produce one routine per supported pair of declaration type and source
 * code, and a table filled at compile time maps the pair to its routine, so the conversion is
 * chosen once and not per vertex. A routine walks the vertices, finds each source element through
 * the optional index map, converts it and writes it at the destination stride. Without source data
 * it writes a constant instead. A pair without a conversion has a null entry, which callers must
 * check for.
 */
#include "engine/renderer/NiD3DPackFunction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using Routine = NiD3DPackFunction::Routine;
using Source = NiD3DPackFunction::Source;

// Declaration types 0-16 (FLOAT1 … FLOAT16_4); 17 is unused.
constexpr uint32_t kPackTypeSizes[NiD3DPackFunction::DEST_TYPE_COUNT] = {
    4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8, 0};

enum PackDestType : uint32_t
{
    // Types 0 to 3 are one to four floats, so this value also serves as the upper limit of the
    // float types.
    PACK_FLOAT4 = 3,
    PACK_D3DCOLOR = 4,
    PACK_UBYTE4 = 5,
    PACK_SHORT2 = 6,
    PACK_SHORT4 = 7
};

// Source codes come in groups of four (1-4 components): floats, signed and
// unsigned normalised 32-bit, 16-bit and 8-bit integers, colour floats.
enum PackGroupKind : uint32_t
{
    // PackGroup computes these values by division, so their order must follow the source codes:
    // 1-4 are floats, 5-8 the next group, up to 29-32 for colour floats.
    GROUP_FLOAT,
    GROUP_INT32_SIGNED,
    GROUP_INT32_UNSIGNED,
    GROUP_INT16_SIGNED,
    GROUP_INT16_UNSIGNED,
    GROUP_BYTE_SIGNED,
    GROUP_BYTE_UNSIGNED,
    GROUP_COLOR_FLOAT
};

// Codes start at 1 because 0 means no source; callers rule out 0 first, since the unsigned
// subtraction would wrap. Code 14 gives (14 - 1) / 4 = 3, the signed 16-bit group.
constexpr uint32_t PackGroup(uint32_t source)
{
    return (source - 1) / 4;
}

// Code 14 gives 13 % 4 + 1 = 2 components.
constexpr uint32_t PackComponents(uint32_t source)
{
    return (source - 1) % 4 + 1;
}

constexpr uint32_t PackComponentSize(uint32_t group)
{
    switch (group)
    {
    case GROUP_INT16_SIGNED:
    case GROUP_INT16_UNSIGNED:
        return 2;
    case GROUP_BYTE_SIGNED:
    case GROUP_BYTE_UNSIGNED:
        return 1;
    default:
        return 4;
    }
}

constexpr bool PackIsFloatGroup(uint32_t group)
{
    return group == GROUP_FLOAT || group == GROUP_COLOR_FLOAT;
}

// Source data need not be aligned.
template <class T> T PackLoad(const uint8_t* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The map, when present, redirects a vertex to another source element: with a map entry of 7 and a
// stride of 12 the element starts at byte 84. Null source data must be ruled out before the call.
const uint8_t* PackElement(const Source& source, uint32_t vertex)
{
    const size_t index = source.m_pusMap ? source.m_pusMap[vertex] : vertex;
    return source.m_pucData + index * source.m_uiStride;
}

template <uint32_t S> const uint8_t* PackComponent(const uint8_t* element, uint32_t component)
{
    return element + component * PackComponentSize(PackGroup(S));
}

// The branch is picked at compile time from the source code, so each instance holds a single
// conversion and no test per component.
template <uint32_t S> float PackReadFloat(const uint8_t* element, uint32_t component)
{
    constexpr uint32_t group = PackGroup(S);
    const uint8_t* at = PackComponent<S>(element, component);
    if constexpr (PackIsFloatGroup(group))
        return PackLoad<float>(at);
    else if constexpr (group == GROUP_INT32_SIGNED)
        return static_cast<float>(PackLoad<int32_t>(at)) * 0x1p-31f - 1.0f;
    else if constexpr (group == GROUP_INT32_UNSIGNED)
        return static_cast<float>(PackLoad<int32_t>(at)) * 0x1p-32f;
    else if constexpr (group == GROUP_INT16_SIGNED)
        return static_cast<float>(PackLoad<int16_t>(at)) * (2.0f / 65535.0f) - 1.0f;
    else if constexpr (group == GROUP_INT16_UNSIGNED)
        return static_cast<float>(PackLoad<int16_t>(at)) / 65535.0f;
    else if constexpr (group == GROUP_BYTE_SIGNED)
        return static_cast<float>(*at) / 127.0f - 1.0f;
    else
        return static_cast<float>(*at) / 255.0f;
}

// Floats are truncated and held inside T's range (NaN gives 0); integers keep
// their low bits.
template <uint32_t S, class T> T PackReadInteger(const uint8_t* element, uint32_t component)
{
    constexpr uint32_t group = PackGroup(S);
    const uint8_t* at = PackComponent<S>(element, component);
    if constexpr (PackIsFloatGroup(group))
    {
        const float value = PackLoad<float>(at);
        // The negated comparison is also true for NaN, which is then told apart by being unequal
        // to itself. Casting an out-of-range float to an integer is undefined, so both limits are
        // handled before the cast: for uint8_t, -3.0 gives 0, 300.7 gives 255 and 12.9 gives 12.
        if (!(value > static_cast<float>(std::numeric_limits<T>::lowest())))
            return value != value ? T{0} : std::numeric_limits<T>::lowest();
        if (!(value < static_cast<float>(std::numeric_limits<T>::max())))
            return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }
    else if constexpr (PackComponentSize(group) == 4)
        return static_cast<T>(PackLoad<int32_t>(at));
    else if constexpr (PackComponentSize(group) == 2)
        return static_cast<T>(PackLoad<int16_t>(at));
    else
        return static_cast<T>(*at);
}

void PackStoreWord(uint8_t* destination, uint32_t value)
{
    std::memcpy(destination, &value, sizeof value);
}

// N values of T for each element, converted by Read from the source's
// components and padded with 0; all 0 without a source.
template <class T, uint32_t N, uint32_t S, T (*Read)(const uint8_t*, uint32_t)>
uint32_t PackConverted(const Source& source, uint8_t* destination, uint32_t stride, uint32_t count)
{
    // Surplus source components are dropped and absent ones stay 0: three components into FLOAT2
    // lose the third, two into FLOAT4 give (x, y, 0, 0), so w is not set to 1.
    constexpr uint32_t copied = std::min(N, PackComponents(S));
    for (uint32_t v = 0; v < count; ++v)
    {
        T values[N] = {};
        if (source.m_pucData)
        {
            const uint8_t* element = PackElement(source, v);
            for (uint32_t c = 0; c < copied; ++c)
                values[c] = Read(element, c);
        }
        // Only the element's own bytes are written, which leaves interleaved neighbours within the
        // stride untouched. Widening v first keeps the offset from wrapping at 32 bits where
        // size_t is larger.
        std::memcpy(destination + size_t{v} * stride, values, sizeof values);
    }
    // Counts the bytes of converted data, not the span covered: ten vertices of FLOAT3 return 120
    // whatever the stride.
    return count * static_cast<uint32_t>(sizeof(T)) * N;
}

// A D3DCOLOR word from each element, or the fill word without a source.
template <class F>
uint32_t PackColorWords(const Source& source, uint8_t* destination, uint32_t stride, uint32_t count,
                        uint32_t fill, F word)
{
    for (uint32_t v = 0; v < count; ++v)
        PackStoreWord(destination + size_t{v} * stride,
                      source.m_pucData ? word(PackElement(source, v)) : fill);
    return count * 4;
}

uint32_t PackChannel(float value)
{
    // NaN fails the comparison and becomes 0.
    const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    // Adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 stays at 255 after
    // truncation.
    return static_cast<uint32_t>(clamped * 255.0f + 0.5f);
}

template <uint32_t S>
uint32_t PackColorFromFloats(const Source& source, uint8_t* destination, uint32_t stride,
                             uint32_t count)
{
    return PackColorWords(
        source, destination, stride, count, 0xFFFFFFFF, [](const uint8_t* element) {
            // Alpha starts at 1, so a source of fewer than four components comes out opaque.
            float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            for (uint32_t c = 0; c < PackComponents(S); ++c)
                channels[c] = PackReadFloat<S>(element, c);
            // D3DCOLOR holds alpha in the top byte, then red, green and blue: (1, 0.5, 0) without
            // alpha packs to 0xFFFF8000.
            return PackChannel(channels[3]) << 24 | PackChannel(channels[0]) << 16 |
                   PackChannel(channels[1]) << 8 | PackChannel(channels[2]);
        });
}

uint32_t PackColorWord(const Source& source, uint8_t* destination, uint32_t stride, uint32_t count)
{
    return PackColorWords(source, destination, stride, count, 0xFFFFFFFF,
                          [](const uint8_t* element) { return PackLoad<uint32_t>(element); });
}

// Byte i of the word is the high byte of 16-bit component i.
uint32_t PackColorHighBytes(const Source& source, uint8_t* destination, uint32_t stride,
                            uint32_t count)
{
    return PackColorWords(source, destination, stride, count, 0xFFFFFFF0,
                          [](const uint8_t* element) {
                              uint32_t word = 0;
                              // The odd offset is the high byte of a little-endian 16-bit value:
                              // component 0 holding 0x1234 puts 0x12 into the lowest byte of the
                              // word.
                              for (uint32_t c = 0; c < 4; ++c)
                                  word |= uint32_t{element[2 * c + 1]} << (8 * c);
                              return word;
                          });
}

template <uint32_t S>
uint32_t PackColorBytes(const Source& source, uint8_t* destination, uint32_t stride, uint32_t count)
{
    return PackColorWords(source, destination, stride, count, 0xFFFFFFFF,
                          [](const uint8_t* element) {
                              // Bytes keep their memory order, with no channel swap. Components
                              // the source lacks stay 0, alpha included, unlike in the float
                              // conversion: 11 22 33 in hex loads as 0x00332211 on a little-endian
                              // machine.
                              uint8_t bytes[4] = {};
                              std::memcpy(bytes, element, PackComponents(S));
                              return PackLoad<uint32_t>(bytes);
                          });
}

// Picks the routine for one pair, or null when there is none. The constexpr branches matter: a
// discarded one is not instantiated, so no routine is generated for source 0 or for an unsupported
// pair.
template <uint32_t D, uint32_t S> constexpr Routine PackChoose()
{
    constexpr uint32_t group = S == 0 ? 0 : PackGroup(S);
    // Covers the plain floats and the integer groups; colour floats (29-32) convert only to the
    // float types and D3DCOLOR.
    constexpr bool integerSource = S >= 1 && S <= 28;
    if constexpr (S == 0)
        return nullptr;
    else if constexpr (D <= PACK_FLOAT4)
        return &PackConverted<float, D + 1, S, &PackReadFloat<S>>;
    else if constexpr (D == PACK_D3DCOLOR)
    {
        if constexpr (S == 3 || S == 4 || group == GROUP_COLOR_FLOAT)
            return &PackColorFromFloats<S>;
        else if constexpr (S == 5 || S == 9)
            return &PackColorWord;
        else if constexpr (S == 16 || S == 20)
            return &PackColorHighBytes;
        else if constexpr (group == GROUP_BYTE_SIGNED || group == GROUP_BYTE_UNSIGNED)
            return &PackColorBytes<S>;
        else
            return nullptr;
    }
    else if constexpr (D == PACK_UBYTE4 && integerSource)
        return &PackConverted<uint8_t, 4, S, &PackReadInteger<S, uint8_t>>;
    else if constexpr (D == PACK_SHORT2 && integerSource)
        return &PackConverted<int16_t, 2, S, &PackReadInteger<S, int16_t>>;
    else if constexpr (D == PACK_SHORT4 && integerSource)
        return &PackConverted<int16_t, 4, S, &PackReadInteger<S, int16_t>>;
    else
        return nullptr;
}

using PackRow = std::array<Routine, NiD3DPackFunction::SOURCE_TYPE_COUNT>;

// Expands to one entry per source code, in order, so the code itself is the index into the row.
template <uint32_t D, size_t... S> constexpr PackRow PackMakeRow(std::index_sequence<S...>)
{
    return {PackChoose<D, static_cast<uint32_t>(S)>()...};
}

template <size_t... D>
constexpr std::array<PackRow, NiD3DPackFunction::DEST_TYPE_COUNT>
PackMakeTable(std::index_sequence<D...>)
{
    return {PackMakeRow<static_cast<uint32_t>(D)>(
        std::make_index_sequence<NiD3DPackFunction::SOURCE_TYPE_COUNT>())...};
}

constexpr auto kPackTable =
    PackMakeTable(std::make_index_sequence<NiD3DPackFunction::DEST_TYPE_COUNT>());

} // namespace

NiD3DPackFunction::Routine NiD3DPackFunction::Get(uint32_t declarationType, uint32_t sourceType)
{
    // Both values index the table directly, so the range check has to come first. A null result
    // can also mean that the pair is in range but has no conversion.
    if (declarationType >= DEST_TYPE_COUNT || sourceType >= SOURCE_TYPE_COUNT)
        return nullptr;
    return kPackTable[declarationType][sourceType];
}

uint32_t NiD3DPackFunction::GetTypeSize(uint32_t declarationType)
{
    // A size does not imply a conversion: type 8 reports 4 bytes, yet its row in the table is all
    // null.
    return declarationType < DEST_TYPE_COUNT ? kPackTypeSizes[declarationType] : 0;
}

uint32_t NiD3DPackFunction::GetSourceSize(uint32_t sourceType)
{
    // Zero is refused here because the helpers below subtract 1 from the code. Code 15, three
    // 16-bit components, gives 3 * 2 = 6 bytes.
    if (sourceType == 0 || sourceType >= SOURCE_TYPE_COUNT)
        return 0;
    return PackComponents(sourceType) * PackComponentSize(PackGroup(sourceType));
}
