// The ground ring and the panorama of the exterior area.

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/EnvironmentShading.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/ExteriorGroundRing.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "objects/Config.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kExteriorGroundSource = u"Source\\CExteriorAreaGround";
constexpr uint32_t kFlatNormalTexture = 4;

} // namespace

// Builds the ring and fills its four shader maps: ground in slot 0, ice in slot 1 and their normal
// maps in slots 2 and 3. A missing ground or ice texture fails the load, while a missing normal
// map is replaced by a flat one. Without a ground source the tile counts go in as 0.
bool CExteriorAreaImpl::LoadGround()
{
    const float size = TerrainSize();
    const float repeats = ExteriorGroundRing::MatchTileRepeats(
        surfaceIterationsPerUnit, size, m_pkGroundSource ? m_pkGroundSource->GetVertsPerTile() : 0,
        m_pkGroundSource ? m_pkGroundSource->GetTilesPerSide() : 0);
    // The ring lies an eighth of a cell above the ground's default height:
    // a level's water surface often lies at that height, and two surfaces at
    // one depth flicker where each wins in turn.
    const float lift = TERRAIN().GetCellSize() * 0.125f;
    groundShape = ExteriorGroundRing(size, groundHeight + lift, repeats).CreateShape();
    groundShape->AttachProperty(new NiTexturingProperty);
    // A name given through SetGroundTexture wins over the surface list's default.
    if (!groundTextureSet && m_pkGroundSource)
    {
        // Without a surface list the ring keeps its own default.
        const WString surface = m_pkGroundSource->GetDefaultSurfaceName();
        groundTexture = surface.empty() ? groundTexture : surface;
    }
    NiTexturePtr texture = m_kGroundResources.LoadTexture(groundFolder, groundTexture);
    if (!texture)
    {
        return false;
    }
    SetTreeTexture(groundShape, texture, true, 0, 0);
    NiTexturePtr ice = m_kGroundResources.LoadTexture(groundFolder, u"ice");
    if (!ice)
    {
        return false;
    }
    SetTreeTexture(groundShape, ice, true, 0, 1);
    PutGroundNormalMap(groundTexture + u"_n", 2);
    PutGroundNormalMap(u"ice_n", 3);
    // The shader is attached once all four maps are in place, and the piece is refreshed last.
    AttachEnvironmentShader(groundShape, SHADER_EXTAREA);
    RefreshEnvironmentPiece(*groundShape);
    return true;
}

// Puts the named normal map into the slot, or the default flat texture when it can't be loaded, so
// the slot is filled either way and a surface without a normal map doesn't fail the ring.
void CExteriorAreaImpl::PutGroundNormalMap(const WString& name, uint32_t slot)
{
    NiTexturePtr normal = m_kGroundResources.LoadTexture(groundFolder, name);
    if (!normal)
    {
        normal = DefaultGraphicTexture(kFlatNormalTexture, kExteriorGroundSource, __LINE__).Get();
    }
    SetTreeTexture(groundShape, normal, true, 0, slot);
}

// Builds the panorama from the record's two parallel lists, where name i goes with size i. It
// returns true when at least one graphic was loaded; on false LoadPanorama turns to the standard
// graphic.
bool CExteriorAreaImpl::LoadPanoramaGraphics()
{
    Config extarea(u"extarea", u"environment");
    if (!extarea.GetObject())
    {
        return false;
    }
    ErrorImpl& log = ERRORLOG();
    log.At(kExteriorGroundSource, __LINE__).Console(u"*** extarea.ini found");
    panoramaGraphics.clear();
    bool hasNames = false;
    bool hasSizes = false;
    const auto& names =
        extarea.GetObject()->FindVariableByName<STDvector<String>>("graphicarray", hasNames);
    const auto& sizes =
        extarea.GetObject()->FindVariableByName<STDvector<float>>("graphicsizex", hasSizes);
    if (!hasNames || !hasSizes)
    {
        return false;
    }
    log.At(kExteriorGroundSource, __LINE__).Console(u"*** extarea.ini entries found");
    // Lists of unequal length can't be paired, so none of the entries is used.
    if (names.size() != sizes.size())
    {
        return false;
    }
    log.At(kExteriorGroundSource, __LINE__).Console(u"*** extarea.ini entries are equal");
    const GraphicDataLink* data = InstalledGraphicData(kExteriorGroundSource, __LINE__);
    const WString folder = GetGuiRelation(u"environment");
    // Without installed graphic data the loop doesn't run and the result is false.
    for (size_t i = 0; i < names.size() && data; ++i)
    {
        const WString name = ToWideString(names[i]);
        // An entry that isn't installed is passed over without a log line; one that is installed
        // but fails to load is logged. Neither stops the entries after it.
        if (!data->FindEntry(folder, name))
        {
            continue;
        }
        NiNode* root = m_kPanoramaResources.LoadScene(folder, name);
        if (!root)
        {
            log.At(kExteriorGroundSource, __LINE__)
                .Error(u"load graphic data (#/#) failed", folder, name);
            continue;
        }
        AttachEnvironmentShader(root, SHADER_PANORAMA);
        PlaceAtCentre(*root, sizes[i]);
        panoramaGraphics.emplace_back(root);
    }
    return !panoramaGraphics.empty();
}

// Fills either panoramaGraphics from the record or the single panorama node, which is what Draw
// later tells apart by the list being empty.
bool CExteriorAreaImpl::LoadPanorama()
{
    if (LoadPanoramaGraphics())
    {
        return true;
    }
    ERRORLOG()
        .At(kExteriorGroundSource, __LINE__)
        .Console(u"no extarea.ini found or other failure - load standard panorama");
    const WString folder = GetGuiRelation(u"environment");
    NiNode* root = m_kPanoramaResources.LoadScene(folder, u"panorama");
    if (!root)
    {
        ERRORLOG()
            .At(kExteriorGroundSource, __LINE__)
            .Error(u"load graphic data (#/#) failed", WString(u"panorama"), folder);
        return false;
    }
    // The node has to be stored before SetPanoramaTexture runs, as that method only notes the
    // names while panorama is null.
    panorama = root;
    AttachEnvironmentShader(panorama, SHADER_PANORAMA);
    PlaceAtCentre(*panorama, panoramaSize);
    SetPanoramaTexture(panoramaTexture, panoramaFolder);
    return true;
}

void CExteriorAreaImpl::ReleaseGround()
{
    groundShape = nullptr;
    m_kGroundResources.ReleaseAll();
}

// The standard node and the record's graphics go together, whichever were loaded, and both holds
// are emptied after the nodes are dropped.
void CExteriorAreaImpl::ReleasePanorama()
{
    panorama = nullptr;
    panoramaGraphics.clear();
    m_kPanoramaResources.ReleaseAll();
    m_kPanoramaTextureResources.ReleaseAll();
}

// Sets the ring's shader constants from the current sun and then culls the shape, so changes to
// the sun or the public fields show in the next frame without a reload.
void CExteriorAreaImpl::DrawGround(NiCamera& camera)
{
    if (!loaded || !groundShape || !groundVisible)
    {
        return;
    }
    const NiPoint3 sun = SunDirection();
    // The sun's direction points down when its z is negative: z = -0.5 passes 0.5, and a sun below
    // the horizon, such as z = 0.2, passes 0.
    NiColorA light = SunLightColor(std::max(0.0f, -sun.z));
    NiColorA tint;
    if (m_pkGroundSource && m_pkGroundSource->GetHighlightTint(tint))
    {
        // The tint scales each channel, alpha included: a red of 0.8 under a tint of 0.5 becomes
        // 0.4.
        light = NiColorA(light.r * tint.r, light.g * tint.g, light.b * tint.b, light.a * tint.a);
    }
    // This replaces the LIGHT_COLOR that Draw set for the frame.
    SetEnvironmentConstant("LIGHT_COLOR", light);
    SetEnvironmentConstant("TEX_BLEND_FACTOR", groundSnow);
    SetEnvironmentConstant("SUN_LIGHT_DIRECTION_WS", sun);
    SetEnvironmentConstant("SUN_LIGHT_AMBIENT", SunAmbientColor());
    SetEnvironmentConstant("SUN_LIGHT_DIFFUSE", SunDiffuseColor());
    SetEnvironmentConstant("GLOSSINESS", glossiness);
    SetEnvironmentConstant("CAMERA_POS_WS", camera.GetWorldLocation());
    groundShape->Cull(camera);
}

void CExteriorAreaImpl::DrawPanorama(NiCamera& camera)
{
    if (!loaded || !panoramaVisible)
    {
        return;
    }
    if (panorama)
    {
        panorama->Cull(camera);
    }
    // The record's graphics are drawn from the last entry to the first, so the order of names in
    // the record decides which one is drawn on top of the frame last.
    for (auto graphic = panoramaGraphics.rbegin(); graphic != panoramaGraphics.rend(); ++graphic)
    {
        (*graphic)->Cull(camera);
    }
}

float CExteriorAreaImpl::GroundGlossiness(const WString& name) const
{
    return m_pkGroundSource ? m_pkGroundSource->GetSurfaceGlossiness(name) : 10.0f;
}

// Changes the ring's ground texture, its normal map and its glossiness, and leaves the ice maps
// alone. False means an empty or unchanged name, no ring to put it on, or a texture that failed to
// load. In the last two cases the new name is kept all the same, and a later LoadGround uses it.
bool CExteriorAreaImpl::SetGroundTexture(const WString& folder, const WString& name)
{
    if (name.empty() || name == groundTexture)
    {
        return false;
    }
    // The holds are released by the old folder and name, so this has to come before both are
    // overwritten.
    m_kGroundResources.Release(groundFolder, groundTexture);
    m_kGroundResources.Release(groundFolder, groundTexture + u"_n");
    groundTexture = name;
    groundFolder = folder.empty() ? GetGuiRelation(u"ground") : folder;
    // From now on LoadGround no longer replaces the name with the surface list's default.
    groundTextureSet = true;
    if (!groundShape)
    {
        return false;
    }
    NiTexturePtr texture = m_kGroundResources.LoadTexture(groundFolder, groundTexture);
    if (texture)
    {
        SetTreeTexture(groundShape, texture, true, 0, 0);
    }
    PutGroundNormalMap(groundTexture + u"_n", 2);
    glossiness = GroundGlossiness(groundTexture);
    return texture != nullptr;
}

// Retextures the standard panorama only; the record's graphics keep their textures. The names are
// stored even when no panorama is built, so that a later LoadPanorama can apply them.
void CExteriorAreaImpl::SetPanoramaTexture(const WString& name, const WString& folder)
{
    if (name.empty())
    {
        return;
    }
    m_kPanoramaTextureResources.ReleaseAll();
    // LoadPanorama passes these same members as the arguments, so they must not be cleared before
    // they are read here.
    panoramaTexture = name;
    panoramaFolder = folder.empty() ? GetGuiRelation(u"environment") : folder;
    if (!panorama)
    {
        return;
    }
    if (NiTexturePtr texture =
            m_kPanoramaTextureResources.LoadTexture(panoramaFolder, panoramaTexture))
    {
        SetTreeTexture(panorama, texture, false, 0, 0);
    }
}
