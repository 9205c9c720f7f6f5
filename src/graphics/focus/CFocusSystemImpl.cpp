/*
 * Shows what is focused, hovered or selected: a bobbing arrow, a ground layer under the object or
 * cell, influence areas, border graphics and a highlight. Setters store the focus, its flags and
 * the texture; Update then places the layer, and the Draw methods read that state. Initialize has
 * to succeed first, since it creates the arrow, the layer and the areas. A newly set texture is
 * not drawn until Update has placed the layer. Extra layers requested by callers come from a pool
 * whose use count starts again at each Update.
 */
#include "graphics/focus/CFocusSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/focus/FocusColours.h"
#include "graphics/focus/HighlightedObject.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char16_t* kFocusSource = u"Source\\FocusSystem";
constexpr uint32_t kExtraAreaTriangles = 1024;
constexpr uint32_t kIndicationLayerTriangles = 512;
// The smallest extent of an unmasked focus texture.
constexpr float kMinUnmaskedExtent = 75.0f;
constexpr uint32_t kShadowMapColumn = 3;
// Blending on, source alpha over inverse source alpha.
constexpr uint16_t kArrowAlphaFlags = 0x00ED;

// Visits the object itself or, through nodes, the geometries below it. A null object, such as an
// empty child slot, matches neither cast and is passed over.
template <typename Visit> void ForEachGeometry(NiAVObject* object, Visit&& visit)
{
    if (auto* geometry = NiDynamicCast<NiGeometry>(object))
    {
        visit(*geometry);
    }
    else if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t c = 0; c < node->GetArrayCount(); ++c)
        {
            ForEachGeometry(node->GetAt(c), visit);
        }
    }
}

bool EndsWithQ(const WString& name)
{
    // The size check must come first: for a shorter name size() - 2 would wrap round and compare
    // would throw.
    return name.size() >= 2 && name.compare(name.size() - 2, 2, u"_q") == 0;
}

// A footprint side of 0 (a flat dimension, no selected cell yet) counts as 1,
// so that the layer's scale stays finite.
float FootprintSide(float side)
{
    // Without this, a side of 0 would make PlaceLayer divide 0.5 by 0. Negative sides become 1 as
    // well.
    return side > 0.0f ? side : 1.0f;
}
} // namespace

CFocusSystemImpl::~CFocusSystemImpl()
{
    Shutdown();
}

bool CFocusSystemImpl::Initialize()
{
    if (!InitializeFocusArrow())
    {
        ERRORLOG().At(kFocusSource, 125).Error(u"CFocusSystemImpl: InitializeFocusArrow() failed!");
        return false;
    }
    if (!ReadIniData())
    {
        ERRORLOG().At(kFocusSource, 131).Error(u"CFocusSystemImpl: ReadIniData() failed!");
        return false;
    }
    // Without a ground n is 0 and the layer and two areas get no triangles; ResizeLayers replaces
    // them once a size is known. The extra area has a budget of its own that does not depend on
    // the ground.
    const uint32_t n = GroundTilesPerSide();
    m_spLayer = new LayerGeometry(n * n * kLayerTrianglesPerTile);
    m_pkOwnArea = std::make_unique<AreaGeometry>(n * n * kAreaTrianglesPerTile);
    m_pkOthersArea = std::make_unique<AreaGeometry>(n * n * kAreaTrianglesPerTile);
    m_pkExtraArea = std::make_unique<AreaGeometry>(kExtraAreaTriangles);
    m_pkExtraArea->SetColor(NiColor(1.0f, 0.5f, 0.0f));
    for (AreaGeometry* area : {m_pkOwnArea.get(), m_pkOthersArea.get(), m_pkExtraArea.get()})
    {
        area->SetGridSize(n);
    }
    const bool solid = false;
    NiShaderCreator::SetGlobalConstant("ColorSolid", 1, &solid);
    return true;
}

uint16_t CFocusSystemImpl::GroundTilesPerSide() const
{
    // Clamped before the cast, since -1 would otherwise become 65535 tiles a side.
    return m_pkGround ? static_cast<uint16_t>(std::max(m_pkGround->GetGroundTilesPerSide(), 0)) : 0;
}

GraphicObjectPtr CFocusSystemImpl::CreateArrowGraphic()
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics ? graphics->CreateResourceGraphic(false, false, u".", u"arrow") : nullptr;
}

bool CFocusSystemImpl::InitializeFocusArrow()
{
    m_spArrow = CreateArrowGraphic();
    if (!m_spArrow)
    {
        return false;
    }
    NiAVObject* root = m_spArrow->GetRoot();
    if (auto* node = NiDynamicCast<NiNode>(root))
    {
        // The light system is optional here; without it the arrow is still set up.
        if (LightSystemLink* lights = PARKSERVICES().lights)
        {
            lights->AttachAffectedNode(node);
        }
    }
    m_bArrowVisible = false;
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetFlags(kArrowAlphaFlags);
    alpha->SetTestRef(0);
    NiRefPtr<NiVertexColorProperty> vertexColour = new NiVertexColorProperty;
    // Vertex colours are ignored so that the arrow's colour comes from the material, which
    // SetArrowColor changes.
    vertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
    vertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
    ForEachGeometry(root, [&](NiGeometry& geometry) {
        // The geometry's own properties are removed before the shared ones are attached, so that
        // it does not carry two of the same type. One alpha and one vertex colour property serve
        // all geometries of the arrow.
        geometry.DetachProperty(geometry.GetProperty(NiProperty::ALPHA));
        geometry.DetachProperty(geometry.GetProperty(NiProperty::VERTEX_COLOR));
        geometry.AttachProperty(alpha);
        geometry.AttachProperty(vertexColour);
    });
    SetArrowColor(NiColorA(0.0f, 1.0f, 1.0f, 0.6f));
    if (root)
    {
        // Property changes take effect in the geometries' render state only after this refresh.
        root->RefreshPropertyStates();
    }
    return true;
}

GameObjectPtr CFocusSystemImpl::FindSettingsRecord()
{
    return DataRef(u"focus", u".").GetObject();
}

bool CFocusSystemImpl::ReadIniData()
{
    const GameObjectPtr record = FindSettingsRecord();
    if (!record)
    {
        return false;
    }
    // Each setting is required. The first one missing ends the read, which makes Initialize fail;
    // settings read before it keep their new values.
    for (auto [name, value] :
         {std::pair{"objectsperlength", &m_fObjectsPerLength},
          std::pair{"speedfactor", &m_fSpeedFactor}, std::pair{"heightoffset", &m_fHeightOffset}})
    {
        bool found = false;
        *value = record->FindVariableByName<float>(name, found);
        if (!found)
        {
            return false;
        }
    }
    return ReadFocusColours(*record, m_kColours);
}

void CFocusSystemImpl::SetArrowColor(const NiColorA& color)
{
    if (!m_spArrow)
    {
        return;
    }
    const NiColor rgb(color.r, color.g, color.b);
    ForEachGeometry(m_spArrow->GetRoot(), [&](NiGeometry& geometry) {
        auto* material =
            static_cast<NiMaterialProperty*>(geometry.GetProperty(NiProperty::MATERIAL));
        if (!material)
        {
            return;
        }
        material->SetAmbientColor(rgb);
        material->SetDiffuseColor(rgb);
        // Emittance is black, so that the arrow does not glow beyond its ambient and diffuse
        // colour.
        material->SetEmittance(NiColor(0.0f, 0.0f, 0.0f));
        material->SetAlpha(color.a);
        // The raised revision id marks the material as changed.
        material->SetRevisionID(material->GetRevisionID() + 1);
    });
}

// Also run by the destructor. Running it twice does no harm, as pointers are nulled and lists
// emptied the first time.
void CFocusSystemImpl::Shutdown()
{
    m_pkOwnArea.reset();
    m_pkOthersArea.reset();
    m_pkExtraArea.reset();
    m_spArrow = nullptr;
    m_spLayer = nullptr;
    m_kIndicationLayers.clear();
    m_uiIndicationLayersUsed = 0;
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    for (auto& [object, graphic] : m_kBorderObjects)
    {
        object = nullptr;
        // Graphics go back to the graphics system while it exists; otherwise clearing the list
        // below just drops the references.
        if (graphic && graphics)
        {
            graphics->RecycleGraphic(std::move(graphic));
        }
    }
    m_kBorderObjects.clear();
}

bool CFocusSystemImpl::SetFocus(uint32_t id, uint32_t flags)
{
    return SetFocusList(std::vector<uint32_t>{id}, flags);
}

bool CFocusSystemImpl::SetFocusList(const std::vector<uint32_t>& ids, uint32_t flags)
{
    // The flags are taken over even when the focus itself stays the same, so a caller can show or
    // hide the arrow by focusing the same object again.
    m_bArrowVisible = (flags & kArrowVisible) != 0;
    m_bShowAreaFlag = (flags & kShowArea) != 0;
    m_bHighlightFocused = (flags & kHighlightFocused) != 0;
    // Only the first id decides whether the focus changed. With {5, 7} held, a call with {5, 6}
    // returns false and keeps {5, 7}.
    if (!ids.empty() && !m_kFocusList.empty() && ids.front() == m_kFocusList.front())
    {
        return false;
    }
    m_kFocusList = ids;
    return true;
}

void CFocusSystemImpl::ClearFocus()
{
    m_kFocusList.clear();
    m_bArrowVisible = false;
    SetFocusTexture(WString(), true);
}

bool CFocusSystemImpl::LoadFocusTexture(const WString& folder, const WString& name,
                                        NiTexturePtr& texture)
{
    // True means that the resource is loaded; the texture can still be null when no entry is found
    // for it.
    GraphicDataLink* data = InstalledGraphicData(kFocusSource, __LINE__);
    if (!data ||
        (!data->IsResourceLoaded(folder, name, true) && !data->LoadResource(folder, name, true)))
    {
        return false;
    }
    const GraphicDataEntry* entry = data->LookupTextureEntry(folder, name);
    texture = entry ? entry->GetTexture() : nullptr;
    return true;
}

void CFocusSystemImpl::UnloadFocusTexture(const WString& folder, const WString& name)
{
    ReleaseGraphicResource(folder, name, true);
}

void CFocusSystemImpl::SetFocusTexture(const WString& name, bool masked)
{
    if (!m_spLayer)
    {
        return;
    }
    // An empty name takes the texture off the layer and unloads the current one by the stored
    // name, so the name may be cleared only afterwards.
    if (name.empty())
    {
        if (!m_kTextureName.empty())
        {
            UnloadFocusTexture(m_kTextureFolder, m_kTextureName);
        }
        m_kTextureName.clear();
        m_spLayer->SetTexture(nullptr);
        return;
    }
    // Masked textures carry the suffix "_q": "mselected" becomes "mselected_q", and a name that
    // already ends so is kept.
    const WString shown = masked && !EndsWithQ(name) ? name + u"_q" : name;
    if (shown == m_kTextureName)
    {
        return;
    }
    m_bMaskedTexture = masked;
    m_kTextureName = shown;
    NiTexturePtr texture;
    if (!LoadFocusTexture(m_kTextureFolder, shown, texture))
    {
        ERRORLOG()
            .At(kFocusSource, 426)
            .Error(u"SetFocusTexture (#/#) failed", m_kTextureFolder, shown);
        return;
    }
    m_spLayer->SetTexture(texture);
    // Holds the layer back in DrawLayers until PlaceLayer has fitted it, as a new texture may need
    // another scale.
    m_spLayer->SetAwaitingPlacement(true);
}

void CFocusSystemImpl::UpdateArrow(float time)
{
    if (!m_spArrow || m_kFocusList.empty())
    {
        return;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_kFocusList.front());
    if (!object)
    {
        return;
    }
    const NiPoint3& t = object->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3& d = object->GetVariable<NiPoint3>(DIMENSION);
    // The sine is shifted to 0..2, so the arrow bobs between 0 and 66 units above its base height.
    // For an object of height 100 that base lies 233 above its translation.
    const float bob = (std::sin(5.0f * time) + 1.0f) * 0.33f * 100.0f;
    m_spArrow->SetTranslation(NiPoint3(t.x, t.y, t.z + bob + d.z * 2.33f), false);
    m_spArrow->SetRotation(NiPoint3(0.0f, 0.0f, 2.0f * time));
}

void CFocusSystemImpl::Update(NiCamera& camera, float time)
{
    // Frees the pooled layers for the coming requests. Without the reset, DrawLayerGeometry would
    // add new layers each frame.
    m_uiIndicationLayersUsed = 0;
    if (m_spArrow && m_bArrowVisible)
    {
        m_spArrow->Update(time, &camera, false);
    }
    if (m_spLayer)
    {
        PlaceLayer();
    }
}

// Fits the layer to the first focused object or, if there is none or it no longer exists, to the
// terrain's selected cell. It runs at each Update, so the layer follows a moving object.
void CFocusSystemImpl::PlaceLayer()
{
    LayerGeometry& layer = *m_spLayer;
    const GameObjectPtr object =
        m_kFocusList.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(m_kFocusList[0]);
    float width = 0.0f;
    float height = 0.0f;
    if (object)
    {
        NiPoint3 place = object->GetVariable<NiPoint3>(TRANSLATION);
        if (const float* deepness = object->FindVariableQuiet<float>(DEEPNESS))
        {
            place.z += *deepness;
        }
        const NiPoint3& dimension = object->GetVariable<NiPoint3>(DIMENSION);
        layer.SetCentre(place);
        layer.SetOrientation(object->GetVariable<NiPoint3>(ROTATION));
        if (m_bMaskedTexture)
        {
            // A masked texture is fitted to each side separately, an unmasked one stays square and
            // takes the larger side, at least 75. Dimensions 30 by 40 thus give 30 and 40 masked,
            // but 75 and 75 unmasked.
            width = FootprintSide(dimension.x);
            height = FootprintSide(dimension.y);
        }
        else
        {
            width = height = std::max({dimension.x, dimension.y, kMinUnmaskedExtent});
        }
    }
    else
    {
        const TerrainImpl& terrain = TERRAIN();
        const NiPoint3& centre = terrain.GetSelectedCellCentre();
        layer.SetCentre(NiPoint3(centre.x, centre.y, 0.0f));
        layer.SetOrientation(NiPoint3(0.0f, 0.0f, 0.0f));
        height = FootprintSide(terrain.GetSelectedCellHalfHeight());
        width = m_bMaskedTexture ? FootprintSide(terrain.GetSelectedCellHalfWidth()) : height;
    }
    if (m_bMaskedTexture)
    {
        // For sides 30 and 40 the scales are 1/60 and 1/80. The radius is the diagonal, 50, so
        // that the corners stay covered when the object is turned.
        layer.SetScale(0.5f / width, 0.5f / height);
        layer.SetBoundRadius(std::sqrt(width * width + height * height));
    }
    else
    {
        layer.SetScale(0.5f / height, 0.5f / height);
        layer.SetBoundRadius(height);
    }
    layer.SetAwaitingPlacement(false);
}

// The ground is stored because geometries made later need it too: ResizeLayers passes it in again,
// and DrawLayerGeometry hands it to each pooled layer.
void CFocusSystemImpl::SetLayerGround(NiNode* ground)
{
    m_spLayerGround = ground;
    if (m_spLayer)
    {
        m_spLayer->SetSceneRoot(ground, m_pkGround);
    }
    for (AreaGeometry* area : {m_pkOwnArea.get(), m_pkOthersArea.get(), m_pkExtraArea.get()})
    {
        if (area)
        {
            area->SetSceneRoot(ground, m_pkGround);
        }
    }
}

void CFocusSystemImpl::DrawLayers(NiCamera& camera)
{
    if (m_spLayer && !m_spLayer->IsAwaitingPlacement())
    {
        m_spLayer->Draw(&camera);
    }
    if (m_bAreaActive)
    {
        // The focused object's own area is drawn last of the two.
        for (AreaGeometry* area : {m_pkOthersArea.get(), m_pkOwnArea.get()})
        {
            if (area)
            {
                area->Draw(&camera);
            }
        }
    }
    if (m_bDrawExtraArea && m_pkExtraArea)
    {
        m_pkExtraArea->Draw(&camera);
    }
}

void CFocusSystemImpl::DrawArrow(NiCamera& camera)
{
    if (m_spArrow && m_bArrowVisible)
    {
        m_spArrow->Cull(camera);
    }
}

void CFocusSystemImpl::DrawInfluenceBorders(NiCamera& camera)
{
    for (auto& [object, graphic] : m_kBorderObjects)
    {
        if (graphic)
        {
            graphic->Cull(camera);
        }
    }
}

void CFocusSystemImpl::DrawSelectionHighlight(NiCamera& camera, bool hovered)
{
    const uint32_t focused = m_kFocusList.empty() ? 0 : m_kFocusList.front();
    uint32_t target = 0;
    // Without hovered, the focused object comes first if its highlight is on. Otherwise the
    // hovered object is drawn, unless it is also the focused one. With focus 5 and hover 7,
    // hovered false draws 5 and hovered true draws 7. An id of 0 means no object.
    if (!hovered && m_bHighlightFocused)
    {
        target = focused;
    }
    else if (m_uiHoveredId != focused)
    {
        target = m_uiHoveredId;
    }
    if (target == 0)
    {
        return;
    }
    const NiColor& colour = target == m_uiHoveredId ? m_kColours.highlight : m_kColours.selection;
    // The shader constant must be set before the draw that uses it.
    NiShaderCreator::SetGlobalConstant("SelectionColor", sizeof(NiColor), &colour);
    HighlightedObject::Draw(target, camera, false);
}

void CFocusSystemImpl::SetArrowShadowPass(bool on)
{
    // Does nothing while the arrow is hidden or already in the wanted state, so the shader variant
    // is switched only on a real change.
    if (!m_spArrow || !m_bArrowVisible || on == m_bArrowShadowPass)
    {
        return;
    }
    m_bArrowShadowPass = on;
    m_spArrow->SelectShaderVariant(on ? kShadowMapColumn : 0, false);
}

bool CFocusSystemImpl::ReapplyShaders()
{
    bool result = !m_spArrow || m_spArrow->RestoreShaders();
    for (auto& [object, graphic] : m_kBorderObjects)
    {
        if (graphic)
        {
            graphic->SelectShaderVariant(0, false);
            // RestoreShaders stands on the left of && so that it runs for each graphic even after
            // an earlier one has failed.
            result = graphic->RestoreShaders() && result;
        }
    }
    return result;
}

bool CFocusSystemImpl::DrawLayerGeometry(const GraphicsCoreLink::LayerRequest& request)
{
    // Written as a negated comparison so that a NaN radius is refused along with 0 and negative
    // ones.
    if (!request.texture || !(request.radius > 0.0f))
    {
        return false;
    }
    // Requests between two Updates each get a layer of their own. The pool grows only when all its
    // layers are in use, so a third request with two layers present adds one.
    if (m_uiIndicationLayersUsed == m_kIndicationLayers.size())
    {
        m_kIndicationLayers.emplace_back(new LayerGeometry(kIndicationLayerTriangles));
    }
    LayerGeometry& layer = *m_kIndicationLayers[m_uiIndicationLayersUsed++];
    // A pooled layer still holds the values of its last request, so each setting taken from the
    // request is written again before drawing.
    layer.SetSceneRoot(m_spLayerGround, m_pkGround);
    layer.SetCentre(request.centre + NiPoint3(0.0f, 0.0f, request.heightOffset));
    layer.SetBoundRadius(request.radius);
    layer.SetScale(request.uScale, request.vScale);
    layer.SetAlpha(request.alpha);
    layer.SetTexture(request.texture);
    layer.Draw(request.camera);
    return true;
}

NiPoint3 CFocusSystemImpl::GetInfluenceCentre(GameObjectPtr object)
{
    return GameObject::GetInfluenceCentre(std::move(object), TERRAIN().GetWorldSize());
}
