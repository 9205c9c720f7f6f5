// What the graphic system binds to the current level: the ground of the
// picker, the focus layers and the indications, the visibility grid, the
// object that plays the terrain, the texture filtering of every shader and
// the engine ray picker.

#include "graphics/system/GraphicSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/render/NiShaderCreator.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/scene/DeepSeaEffectLink.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/ObjectPicker.h"
#include "graphics/system/SceneVisibility.h"

namespace {

// Beyond this the visibility grid would exceed its cell limit anyway.
constexpr uint16_t kMaxSubdivision = 8;
constexpr uint32_t kUnsignedConstant = 3;

// Sets a 32-bit global shader constant, registering it the first time.
void PublishTextureFilter(const char* name, const uint32_t& value)
{
    // The update is tried first. Only when it returns false is the constant registered, and the
    // registration carries the value too, so a first call needs no second update.
    if (!NiShaderCreator::SetGlobalConstant(name, sizeof(value), &value))
    {
        NiShaderCreator::RegisterGlobalConstant(name, kUnsignedConstant, sizeof(value), &value);
    }
}

} // namespace

// Returns null while no ground is bound. The callers here pass that null on to the focus layers.
NiNode* GraphicSystemImpl::GroundRoot() const
{
    return m_kSlots.ground ? m_kSlots.ground->GetRootNode() : nullptr;
}

// Rebinds the level-dependent parts. Most links are optional and skipped when null, but
// m_pkVisibility must already exist whenever the terrain reports a usable detail level.
void GraphicSystemImpl::SetupLevelGraphics()
{
    for (DeepSeaEffectLink* effect : {m_kSlots.deepSeaBubbles, m_kSlots.deepSeaVolumes})
    {
        if (effect)
        {
            effect->ClearList();
        }
    }
    if (GroundViewerLink* ground = m_kSlots.ground)
    {
        const bool normalMapping = (GRAPHICSETTINGS().options & kFeatureNormalMapping) != 0;
        ground->FitTerrain(normalMapping);
        // The terrain is fitted before the mapping is set, and the picker receives the root last.
        // On false, this method leaves the picker's ground as it was.
        if (ground->SetNormalMapping(normalMapping))
        {
            GROUNDPICKER().SetGround(NiNodePtr(ground->GetRootNode()));
        }
    }
    const uint16_t subdivision = TERRAIN().GetDetailLevel();
    // Level 0 and levels above 8 leave the grid untouched. Level 3, for example, gives 4 << 3 = 32
    // cells, each 1/32 of the world size, and level 8 gives 1024.
    if (subdivision > 0 && subdivision <= kMaxSubdivision)
    {
        const uint32_t cells = 4u << subdivision;
        m_pkVisibility->Grid().Initialize(cells,
                                          TERRAIN().GetWorldSize() / static_cast<float>(cells));
    }
    if (m_kSlots.focus)
    {
        // This replaces a root set earlier through SetTerrainObject, while m_uiTerrainObject keeps
        // its id. A terrain object that should be the layer ground must therefore be set after
        // this call.
        m_kSlots.focus->SetLayerGround(GroundRoot());
    }
    if (m_pkIndications)
    {
        m_pkIndications->ClearIndicationObjects();
    }
    if (m_pkIconSprites)
    {
        m_pkIconSprites->ClearObjectEntries();
    }
    if (m_kSlots.weather)
    {
        m_kSlots.weather->ClearFogLock();
    }
    // The last ground hit belongs to the previous terrain, so position and flags are reset
    // together.
    m_kGroundPosition = NiPoint3(0.0f, 0.0f, 0.0f);
    m_bGroundHit = false;
    m_bUnderWater = false;
}

void GraphicSystemImpl::SetTerrainObject(uint32_t id)
{
    // An id of 0 clears the terrain object without a message. Replacing one id with another is
    // logged only if the previous object still has a graphic, and the new id wins either way.
    // Setting the same id twice also logs.
    if (id != 0 && m_uiTerrainObject != 0)
    {
        if (GraphicObject* previous = GetGraphic(m_uiTerrainObject))
        {
            ERRORLOG()
                .At(u"Source\\GraphicSystem", __LINE__)
                .Console(u"terrainobjected already added (#/#) - will be overwrited!",
                         previous->GetCast(), previous->GetName());
        }
    }
    m_uiTerrainObject = id;
    GraphicObject* graphic = GetGraphic(id);
    NiNode* root = graphic ? NiDynamicCast<NiNode>(graphic->GetRoot()) : nullptr;
    if (m_kSlots.focus)
    {
        // Without a graphic, or with a root that is not an NiNode, the focus layers fall back to
        // the ordinary ground, which may itself be null.
        m_kSlots.focus->SetLayerGround(root ? root : GroundRoot());
    }
}

// Mode and anisotropy are only a request: the device capabilities choose the actual filtering.
// That choice is stored in m_kFiltering and published, so the member and the four shader constants
// agree.
void GraphicSystemImpl::ApplyTextureFiltering(int32_t mode, int32_t anisotropy)
{
    const DeviceCaps::TextureFiltering filtering =
        DEVICECAPS().ChooseTextureFiltering(mode, anisotropy);
    m_kFiltering = filtering;
    PublishTextureFilter("MIN_FILTERTYPE", m_kFiltering.minFilter);
    PublishTextureFilter("MAG_FILTERTYPE", m_kFiltering.magFilter);
    PublishTextureFilter("MIP_FILTERTYPE", m_kFiltering.mipFilter);
    PublishTextureFilter("MAX_ANISOTROPY", m_kFiltering.maxAnisotropy);
}

bool GraphicSystemImpl::CreateRayPicker()
{
    return m_pkPicker->CreateRayPicker();
}
