/*
 * Runs vertex and pixel constant maps against a RecordingProgram and compares what reaches it. A
 * test adds entries with AddEntry, then Draw hands the shape, the properties and the pass to
 * SetShaderConstants. That finds each entry's value, in its own data, behind a predefined name,
 * from two other entries or in the shape's extra data, and sends it to the program. The program's
 * m_kCalls keeps the calls in order and is not emptied by Draw, so tests clear it between draws. A
 * result of 0 means success, for adding as well as for drawing.
 */
#include "RecordingProgram.h"
#include "ShaderReportCapture.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/renderer/NiSCMExtraData.h"
#include "engine/shaders/NiD3DPixelShaderConstantMap.h"
#include "engine/shaders/NiD3DVertexShaderConstantMap.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace {

using Entry = NiD3DShaderConstantEntry;
constexpr uint32_t kConstant = Entry::KIND_CONSTANT;

// Has no vertices or triangles: it serves as the geometry of the draw context and as the holder of
// extra data.
NiRefPtr<NiTriShape> MapTestShape()
{
    return new NiTriShape(
        new NiTriShapeData(0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, nullptr));
}

// Comparing bits tells apart integer patterns that are stored in floats, and memcpy reads them
// without breaking the aliasing rules.
uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

class ConstantMapTest : public ::testing::Test
{
protected:
    // Sets the map's constants with a context of the shape.
    uint32_t Draw(NiD3DShaderConstantMap& map, uint32_t pass = 0,
                  const NiPropertySet* properties = nullptr)
    {
        NiD3DDrawContext context;
        // The context refers to the fixture's shape, so extra data that a test adds to m_spShape
        // is there for the next draw.
        context.m_pkGeometry = m_spShape;
        context.m_pkProperties = properties;
        return map.SetShaderConstants(m_spProgram, context, pass);
    }

    ShaderReportCapture m_kReports;
    NiRefPtr<RecordingProgram> m_spProgram = new RecordingProgram;
    NiRefPtr<NiTriShape> m_spShape = MapTestShape();
};

} // namespace

TEST_F(ConstantMapTest, OwnDataReachesTheProgramInRegisterLayout)
{
    const float f[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const uint32_t u[4] = {0x11, 0x22, 0x33, 0x44};
    const uint8_t b[1] = {1};
    const float one = 1.0f;
    // Holds the bits of integer 1, which differ from those of 1.0f. Three uints are filled up with
    // it, and a true bool arrives as it.
    const float oneInt = [] {
        float bits;
        const int32_t integer = 1;
        std::memcpy(&bits, &integer, sizeof(bits));
        return bits;
    }();
    // Reinterpreted, not converted: 0x11 has to arrive as that bit pattern and not as 17.0f.
    const float uf[4] = {std::bit_cast<float>(u[0]), std::bit_cast<float>(u[1]),
                         std::bit_cast<float>(u[2]), std::bit_cast<float>(u[3])};
    struct Case
    {
        const char* name;
        uint32_t type;
        uint32_t elements;
        std::vector<float> expected;
    };
    // A register holds four floats. One value is repeated four times, two are repeated as a pair,
    // and three get a one. Nine floats are laid out as three rows of three, each with a 0 in
    // fourth place, whereas 8 and 12 stay packed and are followed by zeros up to 16.
    const Case cases[] = {
        {"float 1", 4, 1, {1, 1, 1, 1}},
        {"float 2", 4, 2, {1, 2, 1, 2}},
        {"float 3", 4, 3, {1, 2, 3, one}},
        {"float 4", 4, 4, {1, 2, 3, 4}},
        {"float 8", 4, 8, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"float 9", 4, 9, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 0}},
        {"float 12", 4, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0}},
        {"float 16", 4, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"uint 1", 3, 1, {uf[0], uf[0], uf[0], uf[0]}},
        {"uint 2", 3, 2, {uf[0], uf[1], uf[0], uf[1]}},
        {"uint 3", 3, 3, {uf[0], uf[1], uf[2], oneInt}},
        {"uint 4", 3, 4, {uf[0], uf[1], uf[2], uf[3]}},
        {"bool 1", 1, 1, {oneInt, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        NiD3DVertexShaderConstantMap map(nullptr);
        const void* data = c.type == 4   ? static_cast<const void*>(f)
                           : c.type == 3 ? static_cast<const void*>(u)
                                         : static_cast<const void*>(b);
        // The map is given sizes in bytes and derives the element count from them: nine floats are
        // 36 bytes in elements of 4.
        const uint32_t elementSize = c.type == 1 ? 1 : 4;
        ASSERT_EQ(map.AddEntry("value", kConstant | c.type, 0, 0, 1, nullptr,
                               c.elements * elementSize, elementSize, data, true),
                  0u)
            << c.name;
        // The program is shared by all cases, so the previous case's call has to go before call 0
        // is read.
        m_spProgram->m_kCalls.clear();
        EXPECT_EQ(Draw(map), 0u) << c.name;
        ASSERT_EQ(m_spProgram->m_kCalls.size(), 1u) << c.name;
        EXPECT_EQ(m_spProgram->m_kCalls[0].m_uiHint, 0u) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(m_spProgram->Bits(i), FloatBits(c.expected[i])) << c.name << " value " << i;
    }
}

TEST_F(ConstantMapTest, EntriesWithoutAValueFailAloneAndTheRestIsSet)
{
    const float f[5] = {1, 2, 3, 4, 5};
    NiD3DPixelShaderConstantMap map(nullptr);
    // An element size of 0 from a shader file has no elements, so no value.
    ASSERT_EQ(map.AddEntry("zero", kConstant | 4, 0, 0, 1, nullptr, 16, 0, f, true), 0u);
    // 20 bytes in elements of 4 are five floats, a count that gives no value. Adding still
    // succeeds; the failure shows when drawing.
    ASSERT_EQ(map.AddEntry("five", kConstant | 4, 0, 1, 1, nullptr, 20, 4, f, true), 0u);
    ASSERT_EQ(map.AddEntry("fine", kConstant | 4, 0, 2, 1, nullptr, 16, 4, f, true), 0u);
    // An entry without a register is not sent, and that is no error. Operands of operator entries
    // are added this way further down.
    ASSERT_EQ(
        map.AddEntry("unbound", kConstant | 4, 0, Entry::NO_REGISTER, 1, nullptr, 16, 4, f, true),
        0u);
    // Two entries fail and the result is still 1, so it is a flag and not a count.
    EXPECT_EQ(Draw(map), 1u);
    ASSERT_EQ(m_spProgram->m_kCalls.size(), 1u);
    EXPECT_EQ(m_spProgram->m_kCalls[0].m_kKey, "fine");

    // A refusing program fails the entry.
    m_spProgram->m_bAccept = false;
    NiD3DPixelShaderConstantMap single(nullptr);
    single.AddEntry("fine", kConstant | 4, 0, 2, 1, nullptr, 16, 4, f, true);
    EXPECT_EQ(Draw(single), 1u);
}

TEST_F(ConstantMapTest, KeysAreUniqueWithoutCaseAndRemovedSlotsAreReused)
{
    const float f[4] = {1, 2, 3, 4};
    NiD3DVertexShaderConstantMap map(nullptr);
    ASSERT_EQ(
        map.AddEntry("WorldViewProj", Entry::KIND_DEFINED, 0, 0, 4, nullptr, 0, 0, nullptr, false),
        0u);
    ASSERT_EQ(map.AddEntry("Tint", kConstant, 0, 4, 1, nullptr, 16, 4, f, true), 0u);
    // Differs from Tint only in case, so it is refused, and the entry count below stays at 2.
    EXPECT_EQ(map.AddEntry("tint", kConstant, 0, 5, 1, nullptr, 16, 4, f, true), 0x80000020u);
    EXPECT_EQ(map.GetLastResult(), 0x80000020u);
    EXPECT_EQ(map.GetEntryCount(), 2u);
    EXPECT_EQ(map.GetEntry("worldviewproj"), map.GetEntryAtIndex(0));
    EXPECT_EQ(map.GetEntry("tint")->GetValueType(), 7u); // from its 16 bytes
    // A predefined entry needs a name the map knows. An unknown kind, as in the next call, gives
    // the same code.
    EXPECT_EQ(map.AddEntry("Unknown", Entry::KIND_DEFINED, 0, 0, 4, nullptr, 0, 0, nullptr, false),
              0x80000040u);
    EXPECT_EQ(map.AddEntry("Odd", 0x60000000, 0, 0, 4, nullptr, 0, 0, nullptr, false), 0x80000040u);

    EXPECT_EQ(map.RemoveEntry("WORLDVIEWPROJ"), 0u);
    EXPECT_EQ(map.RemoveEntry("WorldViewProj"), 0x80000010u);
    // Removal leaves a hole and does not shift later entries. Operator entries depend on this,
    // since they name their operands by index. The next new entry fills the hole at 0.
    EXPECT_EQ(map.GetEntryIndex("Tint"), 1);
    ASSERT_EQ(map.AddEntry("Other", kConstant, 0, 6, 1, nullptr, 16, 4, f, true), 0u);
    EXPECT_EQ(map.GetEntryIndex("Other"), 0);
    EXPECT_EQ(map.GetEntryCount(), 2u);
}

TEST_F(ConstantMapTest, PredefinedEntriesTakeTheirMappingTypeAndRegisters)
{
    NiD3DVertexShaderConstantMap vertex(nullptr);
    struct Case
    {
        const char* key;
        // For the two bone entries the upper half is the number of matrices: 20 of three registers
        // make 60, and 2 of four make 8.
        uint32_t extra;
        uint32_t id;
        uint32_t type;
        uint32_t registers;
    };
    // The first two names share mapping id 11 and differ in shape: the one ending in _3 has type 8
    // with three registers, the other type 9 with four.
    const Case cases[] = {
        {"worldviewprojection_3", 0, 11, 8, 3},  {"WorldViewProj", 0, 11, 9, 4},
        {"SkinWorldView", 0, 25, 9, 4},          {"BoneMatrix3", 20u << 16, 33, 8, 60},
        {"SkinBoneMatrix4", 2u << 16, 36, 9, 8}, {"time_sin_cos_tan", 0, 86, 7, 0},
    };
    for (const Case& c : cases)
    {
        // The register count passed in is 7 for each case, and the count that belongs to the
        // predefined name has to replace it.
        ASSERT_EQ(vertex.AddEntry(c.key, Entry::KIND_DEFINED, c.extra, 0, 7, nullptr, 0, 0, nullptr,
                                  false),
                  0u)
            << c.key;
        const Entry* entry = vertex.GetEntry(c.key);
        EXPECT_EQ(entry->m_uiMapping, c.id) << c.key;
        EXPECT_EQ(entry->GetValueType(), c.type) << c.key;
        EXPECT_EQ(entry->m_uiRegisterCount, c.registers) << c.key;
    }
    // "Emissive" is a pixel name only.
    EXPECT_EQ(
        vertex.AddEntry("Emissive", Entry::KIND_DEFINED, 0, 0, 1, nullptr, 0, 0, nullptr, false),
        0x80000040u);
    NiD3DPixelShaderConstantMap pixel(nullptr);
    ASSERT_EQ(
        pixel.AddEntry("Emissive", Entry::KIND_DEFINED, 0, 0, 1, nullptr, 0, 0, nullptr, false),
        0u);
    // Mapping ids are numbered per kind of map: 11 is Emissive here, while the vertex map above
    // uses 11 for WorldViewProj.
    EXPECT_EQ(pixel.GetEntry("Emissive")->m_uiMapping, 11u);
    EXPECT_EQ(pixel.GetEntry("Emissive")->GetValueType(), 7u);
}

TEST_F(ConstantMapTest, TaylorAndTimeValues)
{
    for (const bool pixelMap : {false, true})
    {
        NiRefPtr<NiD3DShaderConstantMap> map =
            pixelMap
                ? static_cast<NiD3DShaderConstantMap*>(new NiD3DPixelShaderConstantMap(nullptr))
                : new NiD3DVertexShaderConstantMap(nullptr);
        ASSERT_EQ(
            map->AddEntry("TaylorSin", Entry::KIND_DEFINED, 0, 0, 1, nullptr, 0, 0, nullptr, false),
            0u);
        m_spProgram->m_kCalls.clear();
        ASSERT_EQ(Draw(*map), 0u);
        ASSERT_EQ(m_spProgram->m_kCalls.size(), 1u);
        EXPECT_TRUE(m_spProgram->m_kCalls[0].m_bOwnData);
        // Given as bit patterns to pin the values exactly; the first, 0x3F800000, is 1.0f.
        const uint32_t expected[] = {0x3F800000, 0xBE257EB5, 0x3C088865, 0xB9500C47};
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(m_spProgram->Bits(i), expected[i]) << pixelMap << " " << i;

        // Time needs the geometry's update time; without it the entry fails.
        ASSERT_EQ(map->AddEntry("time_sin_cos_tan", Entry::KIND_DEFINED, 0, 1, 1, nullptr, 0, 0,
                                nullptr, false),
                  0u);
        m_spProgram->m_kCalls.clear();
        // Only the time entry fails. The one recorded call is the Taylor entry, which is still
        // sent.
        EXPECT_EQ(Draw(*map), 1u);
        EXPECT_EQ(m_spProgram->m_kCalls.size(), 1u);
    }
    // Added only after the loop, since the shape is shared and the failing case above needs the
    // time to be absent.
    NiRefPtr<NiFloatExtraData> time = new NiFloatExtraData(0.5f);
    time->SetName("NDL_UpdateTime");
    m_spShape->AddExtraData(time);
    NiD3DPixelShaderConstantMap map(nullptr);
    map.AddEntry("time_sin_cos_tan", Entry::KIND_DEFINED, 0, 1, 1, nullptr, 0, 0, nullptr, false);
    m_spProgram->m_kCalls.clear();
    ASSERT_EQ(Draw(map), 0u);
    const float* value = m_spProgram->m_kCalls.at(0).m_afValue;
    // One register carries the update time t as t, sin t, cos t and tan t.
    EXPECT_FLOAT_EQ(value[0], 0.5f);
    EXPECT_FLOAT_EQ(value[1], std::sin(0.5f));
    EXPECT_FLOAT_EQ(value[2], std::cos(0.5f));
    EXPECT_FLOAT_EQ(value[3], std::tan(0.5f));
}

TEST_F(ConstantMapTest, TaylorCosineAndMaterialValuesOfBothMaps)
{
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    material->SetDiffuseColor(NiColor(0.25f, 0.5f, 0.75f));
    material->SetAlpha(0.5f);
    material->SetShineness(8.0f);
    NiPropertySetPtr properties = new NiPropertySet;
    properties->SetProperty(material);
    for (const bool pixelMap : {false, true})
    {
        NiRefPtr<NiD3DShaderConstantMap> map =
            pixelMap
                ? static_cast<NiD3DShaderConstantMap*>(new NiD3DPixelShaderConstantMap(nullptr))
                : new NiD3DVertexShaderConstantMap(nullptr);
        for (const char* key : {"TaylorCos", "MaterialDiffuse", "MaterialPower"})
            ASSERT_EQ(
                map->AddEntry(key, Entry::KIND_DEFINED, 0, 0, 1, nullptr, 0, 0, nullptr, false), 0u)
                << key;
        // Without a material the material entries send nothing and succeed.
        m_spProgram->m_kCalls.clear();
        ASSERT_EQ(Draw(*map), 0u) << pixelMap;
        // The single call is TaylorCos. A missing material is not a failure, in contrast to a
        // missing update time.
        ASSERT_EQ(m_spProgram->m_kCalls.size(), 1u) << pixelMap;
        EXPECT_TRUE(m_spProgram->m_kCalls[0].m_bOwnData);
        EXPECT_EQ(m_spProgram->Bits(0), FloatBits(-0.5f)) << pixelMap;

        m_spProgram->m_kCalls.clear();
        ASSERT_EQ(Draw(*map, 0, properties), 0u) << pixelMap;
        ASSERT_EQ(m_spProgram->m_kCalls.size(), 3u) << pixelMap;
        // Calls follow the order in which the keys were added: 1 is the diffuse colour with the
        // material's alpha as its fourth value, and 2 is the power, which also sits in the fourth
        // value.
        const float* diffuse = m_spProgram->m_kCalls[1].m_afValue;
        EXPECT_FLOAT_EQ(diffuse[0], 0.25f);
        EXPECT_FLOAT_EQ(diffuse[2], 0.75f);
        EXPECT_FLOAT_EQ(diffuse[3], 0.5f);
        EXPECT_FLOAT_EQ(m_spProgram->m_kCalls[2].m_afValue[3], 8.0f);
    }
}

TEST_F(ConstantMapTest, OperatorsCombineTwoEntries)
{
    // A x B with invert and transpose gives transpose(inverse(A x B)).
    const float a[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
    const float b[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    NiD3DVertexShaderConstantMap map(nullptr);
    map.AddEntry("A", kConstant | 9, 0, Entry::NO_REGISTER, 4, nullptr, 64, 4, a, true);
    map.AddEntry("B", kConstant | 9, 0, Entry::NO_REGISTER, 4, nullptr, 64, 4, b, true);
    // The word holds the operation in its top bits, here multiply, then the two flags for invert
    // and transpose, the second operand's entry index from bit 12 and the first operand's index in
    // the low bits. A is entry 0 and B is entry 1.
    const uint32_t product = 0x10000000 | 0x01000000 | 0x02000000 | (1u << 12) | 0u;
    map.AddEntry("AB", Entry::KIND_OPERATOR | 9, product, 0, 4, nullptr, 0, 0, nullptr, false);
    ASSERT_EQ(Draw(map), 0u);
    // A and B have no register, so they serve as operands without being sent, and the product is
    // the only call.
    ASSERT_EQ(m_spProgram->m_kCalls.size(), 1u);
    D3DXMATRIX ma;
    D3DXMATRIX mb;
    std::memcpy(&ma.m[0][0], a, sizeof(a));
    std::memcpy(&mb.m[0][0], b, sizeof(b));
    D3DXMATRIX ab;
    D3DXMatrixMultiply(&ab, &ma, &mb);
    D3DXMATRIX inverse;
    ASSERT_NE(D3DXMatrixInverse(&inverse, nullptr, &ab), nullptr);
    // The expected side is read with row and column swapped, which transposes it. The tolerance
    // allows for rounding in the inverse.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(m_spProgram->m_kCalls[0].m_afValue[row * 4 + column],
                        inverse.m[column][row], 1e-5)
                << row << "," << column;

    // A vector times a scalar, a scalar plus a vector.
    const float v[4] = {1, 2, 3, 4};
    const float s = 2.0f;
    map.AddEntry("V", kConstant | 7, 0, Entry::NO_REGISTER, 1, nullptr, 16, 4, v, true);
    map.AddEntry("S", kConstant | 4, 0, Entry::NO_REGISTER, 1, nullptr, 4, 4, &s, true);
    // Entries 0 to 2 are A, B and AB, so V is 3 and S is 4. This word puts V first and S second.
    // The one after it puts S first and uses 0x30000000, which adds: 2 + {1, 2, 3, 4} is {3, 4, 5,
    // 6}.
    map.AddEntry("VS", Entry::KIND_OPERATOR | 7, 0x10000000 | (4u << 12) | 3u, 5, 1, nullptr, 0, 0,
                 nullptr, false);
    map.AddEntry("SV", Entry::KIND_OPERATOR | 7, 0x30000000 | (3u << 12) | 4u, 6, 1, nullptr, 0, 0,
                 nullptr, false);
    m_spProgram->m_kCalls.clear();
    ASSERT_EQ(Draw(map), 0u);
    // AB is still in the map and is sent first, which puts VS at call 1 and SV at call 2.
    ASSERT_EQ(m_spProgram->m_kCalls.size(), 3u);
    EXPECT_EQ(std::vector<float>(m_spProgram->m_kCalls[1].m_afValue,
                                 m_spProgram->m_kCalls[1].m_afValue + 4),
              (std::vector<float>{2, 4, 6, 8}));
    EXPECT_EQ(std::vector<float>(m_spProgram->m_kCalls[2].m_afValue,
                                 m_spProgram->m_kCalls[2].m_afValue + 4),
              (std::vector<float>{3, 4, 5, 6}));
}

TEST_F(ConstantMapTest, OperatorsWithMissingOrUntypedOperandsAreReported)
{
    const float f[4] = {1, 2, 3, 4};
    NiD3DPixelShaderConstantMap map(nullptr);
    map.AddEntry("gone", kConstant | 7, 0, Entry::NO_REGISTER, 1, nullptr, 16, 4, f, true);
    map.AddEntry("A", kConstant | 7, 0, Entry::NO_REGISTER, 1, nullptr, 16, 4, f, true);
    // Refers to entry 1, which is A, and to entry 0, which is removed next. The stale index stays
    // in the word and is noticed when drawing.
    map.AddEntry("op", Entry::KIND_OPERATOR | 7, 0x10000000 | (0u << 12) | 1u, 0, 1, nullptr, 0, 0,
                 nullptr, false);
    map.RemoveEntry("gone");
    EXPECT_EQ(Draw(map), 1u);
    EXPECT_EQ(m_kReports.All(), "Invalid entries in OperatorConstant\n");
    EXPECT_TRUE(m_spProgram->m_kCalls.empty());

    // Reports add up, so the first message has to go before the second is compared as a whole.
    ShaderReportCapture::Reports().clear();
    // Takes the freed slot 0, so the operator finds an entry there again, but one without a usable
    // type. Four bytes do not supply one here, whereas the 16 bytes of Tint in the key test gave
    // type 7.
    map.AddEntry("untyped", kConstant, 0, Entry::NO_REGISTER, 1, nullptr, 4, 4, f, true);
    EXPECT_EQ(Draw(map), 1u);
    EXPECT_EQ(m_kReports.All(), "Invalid operands in OperatorConstant\n");
}

TEST_F(ConstantMapTest, AttributesReadTheMatchingConstantMapDataOrTheirName)
{
    const float fallback[4] = {9, 9, 9, 9};
    NiRefPtr<NiFloatsExtraData> scale = new NiFloatsExtraData;
    const float values[3] = {1, 2, 3};
    scale->SetArray(3, values);
    scale->SetName("Scale");
    m_spShape->AddExtraData(scale);
    // Gets no name, so the map can reach it only through the pair stored in the constant map data
    // below.
    NiRefPtr<NiFloatsExtraData> other = new NiFloatsExtraData;
    const float others[3] = {4, 5, 6};
    other->SetArray(3, others);

    NiD3DVertexShaderConstantMap map(nullptr);
    // The shape has extra data named Scale, so the 9s given here are just the fallback and must
    // not show up in the results.
    map.AddEntry("Scale", Entry::KIND_ATTRIBUTE | 6, 0, 3, 1, nullptr, 16, 4, fallback, true);
    map.AddEntry("Missing", Entry::KIND_ATTRIBUTE | 7, 0, 4, 1, nullptr, 16, 4, fallback, true);
    map.AddEntry("Empty", Entry::KIND_ATTRIBUTE | 7, 0, 5, 1, nullptr, 0, 0, nullptr, false);

    // The data's pair for pass 1, register 3 holds the other floats.
    NiRefPtr<NiSCMExtraData> data = new NiSCMExtraData(NiSCMExtraData::NAME, 1, 0);
    data->SetEntry(NiSCMExtraData::VERTEX_LIST, 0, NiSCMExtraData::MakeKey(1, 3), other);
    m_spShape->AddExtraData(data);

    const auto first = [this] {
        return std::vector<float>(m_spProgram->m_kCalls.at(0).m_afValue,
                                  m_spProgram->m_kCalls.at(0).m_afValue + 4);
    };
    // Pass 0 does not match the pair: the name is looked up, nothing moves.
    EXPECT_EQ(Draw(map, 0), 1u); // "Empty" has neither
    // Three floats are filled up with a 1, the same as for constants with their own data.
    EXPECT_EQ(first(), (std::vector<float>{1, 2, 3, 1}));
    // Nothing on the shape is called Missing, so the entry's own data is sent.
    EXPECT_EQ(m_spProgram->m_kCalls.at(1).m_afValue[0], 9.0f);
    EXPECT_EQ(data->GetPosition(NiSCMExtraData::VERTEX_LIST), 0u);
    m_spProgram->m_kCalls.clear();
    EXPECT_EQ(Draw(map, 1), 1u);
    EXPECT_EQ(first(), (std::vector<float>{4, 5, 6, 1}));
    // A matching pair moves the list's position on by one, while a mismatch leaves it. Drawing
    // pass 1 first would therefore spoil the check for position 0 above.
    EXPECT_EQ(data->GetPosition(NiSCMExtraData::VERTEX_LIST), 1u);
}
