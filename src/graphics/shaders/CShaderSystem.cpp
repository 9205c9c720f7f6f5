/*
 * Keeps one reference to each named shader, in a table indexed by EShader, and answers which
 * shader stands in for another in a given pass. Initialize fills the table from the shader factory
 * and records the newest effect file's time; lookups read the table until ReleaseShaders empties
 * it. The mapping functions are static and need no loaded shader. They work on bare numbers that
 * are positions in the name table, so names, enum values and mapping tables have to change
 * together.
 */
#include "graphics/shaders/CShaderSystem.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/records/DataImpl.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// The position is the EShader value: "LitSkinning" is 1, "Standard" 11, "Fur" 105. Inserting or
// removing a name shifts all later ones and breaks the numbers used below. The empty names at 0
// and 103 hold their places; Initialize leaves those slots null.
const char* const kShaderNames[SHADER_COUNT] = {
    "",
    "LitSkinning",
    "LitSkinning_4Tex_1Set",
    "LitSkinning_4Tex_4Sets",
    "UnlitSkinning",
    "UnlitSkinning_4Tex",
    "SkinnedPicking",
    "SkinnedPicking_4Tex",
    "UnskinnedPicking",
    "UnskinnedPicking_NoTex",
    "UnskinnedPicking_Special",
    "Standard",
    "Standard_NoTex",
    "StandardShadow",
    "StandardShadow_NoTex",
    "LitSkinningNBT",
    "LitSkinningNBTLoD",
    "UnlitSkinningNBT",
    "SkinnedPickingNBT",
    "SkinnedPickingNBT_Special",
    "UnskinnedPickingNBT",
    "UnskinnedPickingNBT_Special",
    "StandardNBT",
    "StandardNBTLoD",
    "StandardNBTShadow",
    "StandardNBTParallax",
    "StandardNBTParallaxLoD",
    "Standard_Special",
    "LitSkinning_Special",
    "StandardNBT_Special",
    "StandardNBTParallax_Special",
    "LitSkinningNBT_Special",
    "Shadow",
    "ShadowPlant",
    "LitSkinningCaustics",
    "Billboard",
    "BillboardUnlit",
    "BillboardPick",
    "Grass",
    "AnimatedGrass",
    "ExtArea",
    "Clouds",
    "Skydome",
    "Skydome2",
    "Panorama",
    "BrightPassFilter",
    "BlurX",
    "BlurXAdd",
    "BlurY",
    "BlurYAdd",
    "Bloom",
    "VolumeLight_Calculate",
    "VolumeLight_Scene",
    "DepthOfField",
    "Simple",
    "ComputeDepthDiscontinuities",
    "GodRays_Mask",
    "GodRays_Streaks",
    "GroundTileSingleSet",
    "GroundTileDoubleSet",
    "GroundTileTrippleSet",
    "GroundTileQuadSet",
    "GroundTileQuintSet",
    "GroundTileSextSet",
    "GroundTileSeptSet",
    "GroundTileOctSet",
    "GroundTileNonSet",
    "GroundTileDecSet",
    "GroundTileSingleSetDeepSea",
    "GroundTileDoubleSetDeepSea",
    "GroundTileTrippleSetDeepSea",
    "GroundTileQuadSetDeepSea",
    "GroundTileQuintSetDeepSea",
    "GroundTileSextSetDeepSea",
    "GroundTileSeptSetDeepSea",
    "GroundTileOctSetDeepSea",
    "GroundTileNonSetDeepSea",
    "GroundTileDecSetDeepSea",
    "GroundTileSingleSetDeepSeaNormal",
    "GroundTileDoubleSetDeepSeaNormal",
    "GroundTileTrippleSetDeepSeaNormal",
    "GroundTileQuadSetDeepSeaNormal",
    "GroundTileQuintSetDeepSeaNormal",
    "GroundTileSextSetDeepSeaNormal",
    "GroundTileSeptSetDeepSeaNormal",
    "GroundTileOctSetDeepSeaNormal",
    "GroundTileNonSetDeepSeaNormal",
    "GroundTileDecSetDeepSeaNormal",
    "EW_SHADER_PRIMARY_BILLOWS",
    "EW_SHADER_PRIMARY",
    "EW_SHADER_PRIMARY_NO_BUMP",
    "EW_SHADER_FALL_BACK",
    "EW_SHADER_PRIMARY_BILLOWS_ADVANCED",
    "EW_SHADER_PRIMARY_ADVANCED",
    "PickGroundTile",
    "PickGroundTileDeepSea",
    "Branch",
    "Frond",
    "Leaf",
    "BranchPick",
    "FrondPick",
    "LeafPick",
    "BranchNBT",
    "",
    "BranchNBTPick",
    "Fur",
    "FurLoD",
    "FurSkinning",
    "FurSkinningLoD",
    "NaturalFur",
    "NaturalFurLoD",
    "NaturalFurSkinning",
    "NaturalFurSkinningLoD",
    "Reflection",
    "WaterReflection",
    "WaterDepth",
    "ShadowMapGeneration",
    "ShadowMapGeneration_Skinning",
    "ShadowMapGenerationNBT",
    "ShadowMapGenerationNBT_Special",
    "ShadowMapGeneration_NoTex",
    "ShadowMapGeneration_SkinningNBT",
    "ShadowMapGeneration_SkinningNBTSpecial",
    "ShadowMapGeneration_ExtAreaGround",
    "ShadowMapGeneration_GroundTile",
    "ShadowMapGeneration_Grass",
    "ShadowMapGeneration_AnimatedGrass",
    "ShadowMapGeneration_Panorama",
    "ShadowMapGeneration_Clouds",
    "ShadowMapGeneration_BillboardUnlit",
    "ShadowMapGeneration_Special",
    "ShadowMapGeneration_SkinningSpecial",
    "ShadowMapGeneration_FilterH",
    "ShadowMapGeneration_FilterV",
    "Highlight",
    "Highlight_Skinning",
    "Highlight_PostFX",
};

using ShaderPairs = std::initializer_list<std::pair<int32_t, int32_t>>;

// The mapped value of shader in the table, or fallback.
EShader MapShader(ShaderPairs table, EShader shader, EShader fallback)
{
    // The first matching pair wins. The fallback tells two kinds of table apart: SHADER_NONE where
    // a missing pair means there is no counterpart, the shader itself where it means no change.
    for (const auto& [from, to] : table)
    {
        if (from == shader)
        {
            return static_cast<EShader>(to);
        }
    }
    return fallback;
}

bool IsListed(std::initializer_list<int32_t> list, EShader shader)
{
    return std::find(list.begin(), list.end(), shader) != list.end();
}

// Normal and level-of-detail form.
constexpr std::pair<int32_t, int32_t> kLoDPairs[] = {
    {15, 16}, {22, 23}, {25, 26}, {102, 103}, {105, 106}, {107, 108}, {109, 110}, {111, 112}};
} // namespace

CShaderSystem::CShaderSystem() = default;

CShaderSystem::~CShaderSystem()
{
    for (NiShaderPtr& shader : m_aspShaders)
    {
        shader = nullptr;
    }
}

bool CShaderSystem::Initialize(const WStringList& folders)
{
    // Null both when no creator is set and when it is of another type. The table is then left as
    // it was.
    auto* factory = dynamic_cast<NiD3DShaderFactory*>(NiShaderCreator::GetInstance());
    if (!factory)
    {
        ERRORLOG()
            .At(u"Source\\ShaderSystem", 40)
            .Error("NiD3DShaderFactory could not be retrieved!");
        return false;
    }
    for (int32_t value = 0; value < SHADER_COUNT; ++value)
    {
        const char* name = GetShaderName(static_cast<EShader>(value));
        NiShaderPtr& entry = m_aspShaders[static_cast<size_t>(value)];
        // Asking the factory for an empty name is avoided, and whatever the slot held is released.
        if (name[0] == '\0')
        {
            entry = nullptr;
            continue;
        }
        // An unchanged result keeps its reference as it is.
        NiShader* shader = factory->RetrieveShader(name, 0, false);
        if (shader != entry.Get())
        {
            entry = shader;
        }
    }
    // After a reload a shader that is still missing is reported once more. A missing shader does
    // not make Initialize fail; it shows up when GetShader asks for it.
    m_kReportedMissing.reset();
    StampEffectFiles(folders);
    return true;
}

void CShaderSystem::StampEffectFiles(const WStringList& folders)
{
    WStringList paths;
    for (const WString& folder : folders)
    {
        if (!folder.empty())
        {
            // Both source and compiled effects count, from each folder that is not empty.
            CollectFiles(folder, u".fx", true, paths, true);
            CollectFiles(folder, u".fxo", true, paths, true);
        }
    }
    for (const WString& path : paths)
    {
        if (path.empty())
        {
            continue;
        }
        const int64_t stamp = GetFileTimeStamp(path);
        // -1 is skipped as no usable time. The kept value only rises: stamps 50, 80 and 70 leave
        // 80, and a later pass over older files does not lower it.
        if (stamp != -1 && stamp > m_iNewestEffectStamp)
        {
            m_iNewestEffectStamp = stamp;
        }
    }
}

void CShaderSystem::ReleaseShaders()
{
    // Starts at 1 because slot 0 has an empty name and is never filled by Initialize.
    for (int32_t value = 1; value < SHADER_COUNT; ++value)
    {
        m_aspShaders[static_cast<size_t>(value)] = nullptr;
    }
    m_kReportedMissing.reset();
}

NiShader* CShaderSystem::GetShader(EShader shader) const
{
    // Checked before the value is used as an index, since the mapping functions and casts can
    // yield any number.
    if (shader < 0 || shader >= SHADER_COUNT)
    {
        return nullptr;
    }
    NiShader* loaded = m_aspShaders[static_cast<size_t>(shader)];
    // Each missing shader is logged once, not on every frame that asks for it. The mark lasts
    // until Initialize or ReleaseShaders clears it.
    if (!loaded && shader != SHADER_NONE && !m_kReportedMissing.test(static_cast<size_t>(shader)))
    {
        m_kReportedMissing.set(static_cast<size_t>(shader));
        ERRORLOG()
            .At(u"base/sourcecode/graphic/source/ShaderSystem", 73)
            .Error(u"Shader # not found", GetShaderName(shader));
    }
    return loaded;
}

const char* CShaderSystem::GetShaderName(EShader shader)
{
    if (shader < 0 || shader >= SHADER_COUNT)
    {
        // An empty string instead of null, so callers can read the first character without a test,
        // as Initialize does.
        return "";
    }
    return kShaderNames[shader];
}

EShader CShaderSystem::GetShaderIndex(std::u16string_view name) const
{
    const WString wanted = ToLowerAscii(name);
    for (int32_t value = 0; value < SHADER_COUNT; ++value)
    {
        // Compares the names of the loaded shaders, not the name table, so nothing is found before
        // Initialize or after ReleaseShaders. Case is ignored for ASCII letters, and the lowest
        // index wins when two slots carry the same name.
        const NiShader* shader = m_aspShaders[static_cast<size_t>(value)];
        const char* shaderName = shader ? shader->GetName() : nullptr;
        if (shaderName && ToLowerAscii(NarrowToWide(shaderName)) == wanted)
        {
            return static_cast<EShader>(value);
        }
    }
    return SHADER_NONE;
}

NiShader* CShaderSystem::FindShader(std::u16string_view name) const
{
    const EShader found = GetShaderIndex(name);
    // SHADER_NONE means not found here, so it is answered with null without reading the table.
    return found == SHADER_NONE ? nullptr : m_aspShaders[found].Get();
}

int64_t CShaderSystem::GetFileTimeStamp(std::u16string_view path)
{
    return DataImpl::GetFileStamp(path);
}

EShader CShaderSystem::GetLoDShader(EShader shader, bool lod)
{
    // Works in both directions: 15 with lod gives 16, and 16 without lod gives 15. A shader
    // already in the wanted form, or in no pair, comes back unchanged, so repeated calls are
    // harmless.
    for (const auto& [normal, reduced] : kLoDPairs)
    {
        if (lod && shader == normal)
        {
            return static_cast<EShader>(reduced);
        }
        if (!lod && shader == reduced)
        {
            return static_cast<EShader>(normal);
        }
    }
    return shader;
}

bool CShaderSystem::IsLoDShader(EShader shader)
{
    // These are the second values of kLoDPairs; a pair added there has to be added here as well.
    return IsListed({16, 23, 26, 103, 106, 108, 110, 112}, shader);
}

bool CShaderSystem::IsFurShader(EShader shader)
{
    // Relies on the eight fur shaders, "Fur" to "NaturalFurSkinningLoD", standing side by side in
    // the name table.
    return shader >= 105 && shader <= 112;
}

EShader CShaderSystem::GetShadowedShader(EShader shader)
{
    // Reduced forms have pairs of their own and may differ from the normal form: "LitSkinningNBT"
    // (15) gives "UnlitSkinningNBT" (17), but its LoD form (16) gives plain "UnlitSkinning" (4).
    return MapShader({{1, 4},    {2, 4},    {16, 4},   {28, 4},  {107, 4}, {108, 4},
                      {111, 4},  {112, 4},  {3, 5},    {11, 13}, {27, 13}, {105, 13},
                      {106, 13}, {109, 13}, {110, 13}, {12, 14}, {15, 17}, {31, 17},
                      {22, 24},  {23, 24},  {25, 24},  {26, 24}, {29, 24}, {30, 24}},
                     shader, SHADER_NONE);
}

EShader CShaderSystem::GetShadowMapShader(EShader shader)
{
    // Several shaders share one depth shader: "Standard" and the unskinned furs all give 116, the
    // skinned furs 117 like "LitSkinning". Grass (38), clouds (41) and the panorama (44) have
    // their own.
    return MapShader({{1, 117},   {2, 117},   {3, 117},  {16, 117},  {107, 117}, {108, 117},
                      {111, 117}, {112, 117}, {11, 116}, {105, 116}, {106, 116}, {109, 116},
                      {110, 116}, {12, 120},  {15, 121}, {22, 118},  {23, 118},  {25, 118},
                      {26, 118},  {27, 130},  {28, 131}, {29, 119},  {30, 119},  {31, 122},
                      {36, 129},  {38, 125},  {39, 126}, {41, 128},  {44, 127}},
                     shader, SHADER_NONE);
}

EShader CShaderSystem::GetPickingShader(EShader shader)
{
    // "Branch" picks with "FrondPick" as well.
    return MapShader({{0, 8},   {11, 8},   {105, 8},  {106, 8},  {109, 8},   {110, 8},
                      {1, 6},   {2, 6},    {16, 6},   {28, 6},   {107, 6},   {108, 6},
                      {111, 6}, {112, 6},  {3, 7},    {12, 9},   {15, 18},   {22, 20},
                      {23, 20}, {25, 20},  {26, 20},  {27, 10},  {29, 21},   {30, 21},
                      {31, 19}, {96, 100}, {97, 100}, {98, 101}, {102, 104}, {103, 104}},
                     shader, SHADER_NONE);
}

EShader CShaderSystem::GetHighlightShader(EShader shader)
{
    // Only two results exist: 135 for skinned shaders and 134 for unskinned ones. A shader without
    // a pair gives SHADER_NONE.
    return MapShader({{1, 135},
                      {15, 135},
                      {31, 135},
                      {107, 135},
                      {108, 135},
                      {111, 135},
                      {112, 135},
                      {11, 134},
                      {12, 134},
                      {22, 134},
                      {25, 134},
                      {27, 134},
                      {29, 134},
                      {30, 134}},
                     shader, SHADER_NONE);
}

bool CShaderSystem::IsNBTShader(EShader shader)
{
    // The list decides, not the name: "ShadowMapGenerationNBT" (118) is not in it.
    return IsListed({15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 29, 30, 31, 102, 103, 104}, shader);
}

bool CShaderSystem::IsSpecialShader(EShader shader)
{
    // Holds the positions whose names end in "Special", including the picking and shadow map
    // forms.
    return IsListed({10, 19, 21, 27, 28, 29, 30, 31, 119, 122, 130, 131}, shader);
}

EShader CShaderSystem::GetSpecialShader(EShader shader)
{
    // Apply GetNBTShader before this one when both are wanted: 1 becomes 15 and then 31. The other
    // way round 1 becomes 28, which has no NBT pair and stays 28.
    return MapShader({{1, 28}, {11, 27}, {15, 31}, {22, 29}, {25, 30}}, shader, shader);
}

EShader CShaderSystem::GetNBTShader(EShader shader)
{
    // A shader without a pair, including one already in NBT form such as 15, comes back unchanged.
    return MapShader({{1, 15}, {4, 17}, {11, 22}}, shader, shader);
}

EShader CShaderSystem::GetDeepSeaShader(EShader shader)
{
    if (shader >= SHADER_GROUNDTILESINGLESET && shader <= SHADER_GROUNDTILEDECSET)
    {
        // The ten deep-sea names follow the ten plain ones in the same order, so
        // "GroundTileSingleSet" at 58 leads to 68 and "GroundTileDecSet" at 67 to 77.
        return static_cast<EShader>(shader + 10);
    }
    return SHADER_NONE;
}

EShader CShaderSystem::GetDeepSeaNormalShader(EShader shader)
{
    if (shader >= SHADER_GROUNDTILESINGLESET && shader <= SHADER_GROUNDTILEDECSET)
    {
        // The normal forms are the third block of ten: 58 leads to 78 and 67 to 87. A deep-sea
        // shader is outside the tested range and gives SHADER_NONE, so pass the plain ground tile.
        return static_cast<EShader>(shader + 20);
    }
    return SHADER_NONE;
}
