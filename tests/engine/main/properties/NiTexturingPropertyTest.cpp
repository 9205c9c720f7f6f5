/*
 * Checks the texturing property with its numbered map slots, shader maps and texture transforms.
 * Helpers build tiny textures filled with one byte value, so a texture can be recognised by its
 * pixels after a trip through a stream. The tests then follow the settings through saving, loading
 * and copying, with IsEqual as the overall check and single fields read where a mix-up could hide.
 * Others cover the matrix of a transform, the mask of wrap-only texture sets and the order of the
 * debug lines.
 */
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/ImageTestSupport.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
using Map = NiTexturingProperty::Map;

class NiTexturingPropertyTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureImageEngineStarted(); }

    static NiSourceTexturePtr Texture(uint8_t fill)
    {
        NiPixelDataPtr pixels = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
        // Two by two pixels of three bytes make 12 bytes, so the fill covers the whole image.
        std::fill(pixels->GetPixels(), pixels->GetPixels() + 12, fill);
        return NiSourceTexture::Create(pixels);
    }

    static std::unique_ptr<Map> MapWith(uint8_t fill, uint32_t set = 0)
    {
        auto map = std::make_unique<Map>();
        // The temporary from Texture lives until the end of this statement, so the map's smart
        // pointer takes its own reference before the temporary lets go.
        map->m_spTexture = Texture(fill).Get();
        map->m_uiIndex = set;
        return map;
    }

    // Saves the property as the only root and loads it with a second stream, so nothing can be
    // carried over in memory. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value; the result is null if the root is of another class, and callers test
    // for that.
    static NiRefPtr<NiTexturingProperty> RoundTrip(NiTexturingProperty* property)
    {
        NiSceneStream saver;
        saver.AddRoot(property);
        std::unique_ptr<char[]> buffer;
        uint32_t size = 0;
        EXPECT_TRUE(saver.SaveToBuffer(buffer, size));
        NiSceneStream loader;
        // The buffer stays owned by this function, so it must outlive the load.
        EXPECT_TRUE(loader.LoadFromBuffer(buffer.get(), size)) << loader.GetLastErrorMessage();
        return NiDynamicCast<NiTexturingProperty>(loader.GetRootAt(0));
    }
};
} // namespace

TEST_F(NiTexturingPropertyTest, Defaults)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    EXPECT_EQ(property->GetAllocatedMapCount(), 7u);
    EXPECT_EQ(property->GetApplyMode(), 2u);
    EXPECT_FALSE(property->HasShaderMapArray());
    EXPECT_FALSE(property->IsMultiTexture());
    EXPECT_EQ(property->Type(), NiProperty::TEXTURING);
    Map map;
    EXPECT_EQ(map.m_eClampMode, NiTexturingProperty::WRAP_S_WRAP_T);
    EXPECT_EQ(map.m_eFilterMode, NiTexturingProperty::FILTER_BILERP);
    EXPECT_EQ(map.m_sK, -75);
    NiTexturingProperty::BumpMap bump;
    EXPECT_EQ(bump.m_fBumpMat00, 0.5f);
    EXPECT_EQ(bump.m_fLumaScale, 1.0f);
}

TEST_F(NiTexturingPropertyTest, TransformMatrix)
{
    // The arguments are translation, rotation, scale and centre, then the method. With no rotation
    // and a scale of 1 the centre cancels out, and only the translation 0.25 remains in the last
    // column.
    NiTextureTransform transform(0.25f, 0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f,
                                 NiTextureTransform::MAYA_DEPRECATED_TRANSFORM);
    EXPECT_FALSE(transform.m_bMatrixDirty);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[0][0], 1.0f);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[0][1], 0.0f);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[0][2], 0.25f);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[1][0], 0.0f);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[1][1], 1.0f);
    EXPECT_FLOAT_EQ(transform.m_aafMatrix[1][2], 0.0f);

    // Method 1 with a scale of 2 about the centre: h = -(0 + 0.5), d = -0.5.
    NiTextureTransform max(0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.5f, 0.5f,
                           NiTextureTransform::MAX_TRANSFORM);
    EXPECT_FLOAT_EQ(max.m_aafMatrix[0][0], 2.0f);
    // This gives -0.5, which keeps the centre in place: 2 * 0.5 - 0.5 = 0.5, while 0 goes to -0.5
    // and 1 to 1.5.
    EXPECT_FLOAT_EQ(max.m_aafMatrix[0][2], 0.5f + 2.0f * -0.5f);
    EXPECT_FLOAT_EQ(max.m_aafMatrix[1][2], 0.5f + 2.0f * -0.5f);

    NiTextureTransform other(0.1f, 0.2f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 7);
    // Method 7 applies no rotation: an angle of 1 would put cos 1, about 0.54, in this corner. The
    // matrix still counts as up to date.
    EXPECT_FLOAT_EQ(other.m_aafMatrix[0][0], 1.0f);
    EXPECT_FALSE(other.m_bMatrixDirty);
}

TEST_F(NiTexturingPropertyTest, ShaderMaps)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    // Putting null beyond the end does not grow the array.
    property->PutShaderMap(3, nullptr);
    EXPECT_EQ(property->GetShaderMapCount(), 0u);
    auto* shader = new NiTexturingProperty::ShaderMap;
    shader->m_uiID = 9;
    property->PutShaderMap(1, shader);
    // The count is the highest used slot plus one, so a map in slot 1 gives 2 although slot 0 is
    // empty.
    EXPECT_EQ(property->GetShaderMapCount(), 2u);
    EXPECT_EQ(property->GetShaderMap(1)->m_uiID, 9u);
    // The replacement has the default ID 0, which shows that the old map with ID 9 is gone from
    // the slot.
    property->PutShaderMap(1, new NiTexturingProperty::ShaderMap);
    EXPECT_EQ(property->GetShaderMap(1)->m_uiID, 0u);
}

// A bit stays set while no map rules its texture set out. Set 0 only wraps and keeps its bit, the
// clamped map clears bit 2, and the map with a transform clears bit 1, because 33 wraps round to 1
// modulo 32. The result is 0xF9.
TEST_F(NiTexturingPropertyTest, WrapOnlyMask)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    property->SetMap(0, MapWith(1, 0));
    auto clamped = MapWith(2, 2);
    clamped->m_eClampMode = NiTexturingProperty::CLAMP_S_CLAMP_T;
    property->SetMap(1, std::move(clamped));
    auto transformed = MapWith(3, 33);
    transformed->m_pkTextureTransform = std::make_unique<NiTextureTransform>();
    property->SetMap(6, std::move(transformed));
    EXPECT_EQ(property->GetWrapOnlySetMask(), 0xFFu & ~(1u << 2) & ~(1u << 1));
}

TEST_F(NiTexturingPropertyTest, LoadSetsMultiTextureAndDecals)
{
    NiRefPtr<NiTexturingProperty> baseOnly = new NiTexturingProperty;
    baseOnly->SetFirstArrayRef(Texture(1).Get());
    NiRefPtr<NiTexturingProperty> loaded = RoundTrip(baseOnly);
    ASSERT_NE(loaded, nullptr);
    // A base texture alone is not multitexturing; the decal and dark map cases below turn the flag
    // on.
    EXPECT_FALSE(loaded->IsMultiTexture());
    EXPECT_TRUE(loaded->IsEqual(baseOnly));

    NiRefPtr<NiTexturingProperty> decals = new NiTexturingProperty;
    decals->SetMap(0, MapWith(1));
    decals->SetMap(6, MapWith(2));
    // A new property has 7 slots, 0 to 6, so slot 7 makes the array grow. Decals start at slot 6,
    // which gives the count of 2 after loading.
    decals->SetMap(7, MapWith(3));
    NiRefPtr<NiTexturingProperty> loadedDecals = RoundTrip(decals);
    ASSERT_NE(loadedDecals, nullptr);
    EXPECT_TRUE(loadedDecals->IsMultiTexture());
    EXPECT_EQ(loadedDecals->GetDecalCount(), 2u);
    ASSERT_NE(loadedDecals->GetMap(7), nullptr);
    auto* texture = static_cast<NiSourceTexture*>(loadedDecals->GetMap(7)->m_spTexture.Get());
    ASSERT_NE(texture, nullptr);
    // The 3 is the fill byte given to slot 7, so the texture came back in its own slot and was not
    // swapped with another.
    EXPECT_EQ(texture->GetSourcePixelData()->GetPixels()[0], 3);

    NiRefPtr<NiTexturingProperty> dark = new NiTexturingProperty;
    dark->SetMap(0, MapWith(1));
    auto darkMap = MapWith(2);
    // The values differ from one another, so a transform written and read in different orders
    // would fail the comparison.
    darkMap->m_pkTextureTransform =
        std::make_unique<NiTextureTransform>(0.5f, 0.25f, 1.0f, 2.0f, 3.0f, 0.1f, 0.2f, 1);
    dark->SetMap(1, std::move(darkMap));
    auto* shader = new NiTexturingProperty::ShaderMap;
    shader->m_uiID = 4;
    dark->PutShaderMap(0, shader);
    NiRefPtr<NiTexturingProperty> loadedDark = RoundTrip(dark);
    ASSERT_NE(loadedDark, nullptr);
    EXPECT_TRUE(loadedDark->IsMultiTexture());
    EXPECT_TRUE(loadedDark->IsEqual(dark));
    ASSERT_NE(loadedDark->GetMap(1)->m_pkTextureTransform, nullptr);
    EXPECT_EQ(loadedDark->GetMap(1)->m_pkTextureTransform->m_afScale[1], 3.0f);
    EXPECT_EQ(loadedDark->GetShaderMap(0)->m_uiID, 4u);
}

TEST_F(NiTexturingPropertyTest, CopyKeepsBumpValues)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    property->SetMap(0, MapWith(1));
    auto bump = std::make_unique<NiTexturingProperty::BumpMap>();
    bump->m_fLumaScale = 3.0f;
    bump->m_fBumpMat10 = -0.25f;
    property->SetMap(NiTexturingProperty::BUMP_INDEX, std::move(bump));
    NiCloneContext context;
    NiRefPtr<NiTexturingProperty> copy =
        static_cast<NiTexturingProperty*>(property->CreateCopy(context));
    // The cast succeeds only if the copy made a real BumpMap. Copying through the base Map would
    // lose the luma and matrix values. Index 5 is the slot filled through BUMP_INDEX above.
    auto* copied = dynamic_cast<NiTexturingProperty::BumpMap*>(copy->GetMap(5));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_fLumaScale, 3.0f);
    EXPECT_EQ(copied->m_fBumpMat10, -0.25f);
    // Maps are copied but the textures they point to are shared.
    EXPECT_EQ(copy->GetMap(0)->m_spTexture, property->GetMap(0)->m_spTexture);
    EXPECT_TRUE(copy->IsEqual(property));
    // Changing the copy leaves the source alone, and the comparison has to look at the bump map's
    // own fields to notice the difference.
    copied->m_fLumaOffset = 1.0f;
    EXPECT_FALSE(copy->IsEqual(property));
}

TEST_F(NiTexturingPropertyTest, BumpSettingsRoundTripInOrder)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    property->SetMap(0, MapWith(1));
    auto bump = std::make_unique<NiTexturingProperty::BumpMap>();
    bump->m_spTexture = Texture(2).Get();
    // Six different values, so that two fields swapped between writing and reading would show up.
    bump->m_fLumaScale = 1.5f;
    bump->m_fLumaOffset = 2.5f;
    bump->m_fBumpMat00 = 3.5f;
    bump->m_fBumpMat01 = 4.5f;
    bump->m_fBumpMat10 = 5.5f;
    bump->m_fBumpMat11 = 6.5f;
    property->SetMap(NiTexturingProperty::BUMP_INDEX, std::move(bump));
    NiRefPtr<NiTexturingProperty> loaded = RoundTrip(property);
    ASSERT_NE(loaded, nullptr);
    auto* read = dynamic_cast<NiTexturingProperty::BumpMap*>(loaded->GetMap(5));
    ASSERT_NE(read, nullptr);
    const float values[] = {read->m_fLumaScale, read->m_fLumaOffset, read->m_fBumpMat00,
                            read->m_fBumpMat01, read->m_fBumpMat10,  read->m_fBumpMat11};
    // The extra parentheses keep the commas of the braced list from being taken as separators of
    // macro arguments.
    EXPECT_EQ(std::vector<float>(std::begin(values), std::end(values)),
              (std::vector<float>{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
    EXPECT_TRUE(loaded->IsEqual(property));
}

TEST_F(NiTexturingPropertyTest, MapDebugStringsListOwnSettingsFirst)
{
    NiTexturingProperty::ShaderMap shader;
    shader.m_uiID = 7;
    NiDebugStrings strings;
    shader.AddDebugStrings(strings);
    ASSERT_GE(strings.size(), 3u);
    EXPECT_EQ(strings[0], "Shader Map");
    EXPECT_EQ(strings[1].rfind("m_uiID", 0), 0u);
    EXPECT_EQ(strings[2].rfind("m_spTexture", 0), 0u);

    NiTexturingProperty::BumpMap bump;
    // AddDebugStrings appends, so the list must be emptied for the indices below to start at 0.
    strings.clear();
    bump.AddDebugStrings(strings);
    ASSERT_GE(strings.size(), 7u);
    // The bump map's six own lines take positions 0 to 5, and the lines common to maps follow from
    // 6.
    EXPECT_EQ(strings[0].rfind("m_fLumaScale", 0), 0u);
    EXPECT_EQ(strings[5].rfind("m_fBumpMat11", 0), 0u);
    EXPECT_EQ(strings[6].rfind("m_spTexture", 0), 0u);
}

TEST_F(NiTexturingPropertyTest, DebugStringsLabelTheSlots)
{
    NiRefPtr<NiTexturingProperty> property = new NiTexturingProperty;
    property->SetMap(2, MapWith(1));
    NiDebugStrings strings;
    property->GetDebugStrings(strings);
    // Slot 2 is labelled as the detail map. The search needs the whole line, including the two
    // spaces after m_eClamp in the next check.
    EXPECT_NE(std::find(strings.begin(), strings.end(), "MultiTexture Detail Map"), strings.end());
    EXPECT_NE(std::find(strings.begin(), strings.end(), "m_eClamp  = WRAP_S_WRAP_T"),
              strings.end());
}
