// The focus system's terrain-cell selection, influence areas and the
// replacement of its layer geometries when the ground changes size.
#include "graphics/focus/CFocusSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <memory>
#include <string_view>
#include <utility>

namespace {
constexpr int32_t kFocusTimerEvent = 2;
constexpr int32_t kAreaVisualisationInterval = 15;
constexpr std::string_view kUpdateAreaVisualisation = "CFocusSystemImpl::UpdateAreaVisualisation";
constexpr std::string_view kUpdateInfluenceBorders = "CFocusSystemImpl::UpdateInfluenceBorders";

// A missing variable and an empty list both give an empty string, so callers that must tell them
// apart have to check the variable themselves.
String FirstTarget(const GameObject& object)
{
    const auto* targets = object.FindVariableQuiet<STDvector<String>>(EMITTERTARGET);
    return targets && !targets->empty() ? targets->front() : String();
}
} // namespace

// Moves the terrain's selected cell and shows the sign on it; a negative index clears the
// selection instead. PlaceLayer uses the selected cell only while no focused object is found.
void CFocusSystemImpl::SelectCell(int32_t index)
{
    if (index < 0)
    {
        ClearCellSelection();
        return;
    }
    // A cell is the square of ground nearest to its vertex (the terrain rounds a
    // point to the closest vertex), so the sign lies centred on the vertex, one
    // cell wide. An index past the grid leaves the sign off the ground.
    TerrainImpl& terrain = TERRAIN();
    const int32_t perRow = terrain.GetVerticesPerSide();
    const float cell = terrain.GetCellSize();
    int32_t row = -1;
    int32_t column = -1;
    if (perRow > 0 && index < perRow * perRow)
    {
        // Indices run along x first: with 5 vertices a side and a cell size of 100, index 7 is row
        // 1, column 2, centred on (200, 100) with half-size 50. Index 25 is past the grid and
        // stays at row and column -1, which gives (-100, -100).
        row = index / perRow;
        column = index % perRow;
    }
    const float half = 0.5f * cell;
    terrain.SetSelectedCell(
        NiPoint3(static_cast<float>(column) * cell, static_cast<float>(row) * cell, 0.0f), half,
        half);
    SetFocusTexture(u"mselected", true);
    m_bCellSelected = true;
}

void CFocusSystemImpl::ClearCellSelection()
{
    // Without this check, clearing when no cell is selected would remove a texture set for a
    // focused object.
    if (!m_bCellSelected)
    {
        return;
    }
    m_bCellSelected = false;
    SetFocusTexture(WString(), true);
}

// The callback is registered under a name because StopAreaVisualisation removes it by that name.
// The flag set afterwards is what lets DrawLayers draw the two areas.
void CFocusSystemImpl::StartAreaVisualisation()
{
    EVENTSYSTEM().AddCallback(kUpdateAreaVisualisation,
                              std::make_unique<MethodEventCallback<CFocusSystemImpl>>(
                                  this, &CFocusSystemImpl::UpdateAreaVisualisation),
                              kFocusTimerEvent, 0, 0, kAreaVisualisationInterval, 0);
    m_bAreaActive = true;
}

void CFocusSystemImpl::StopAreaVisualisation()
{
    EventSystem& events = EVENTSYSTEM();
    events.RemoveCallback(kFocusTimerEvent, kUpdateInfluenceBorders);
    events.RemoveCallback(kFocusTimerEvent, kUpdateAreaVisualisation);
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const float time = graphics ? graphics->GetGameTime() : 0.0f;
    for (auto& [object, graphic] : m_kBorderObjects)
    {
        if (!object)
        {
            continue;
        }
        // Border objects stay in the list and are not destroyed; they are parked far below the
        // ground. The object's variable and its graphic each hold a position, so both are moved.
        object->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(1.0f, 1.0f, -100000.0f);
        object->UpdateBoundingSphere();
        if (graphic)
        {
            graphic->SetTranslation(NiPoint3(1.0f, 1.0f, -100000.0f), false);
            graphic->Update(time, nullptr, false);
        }
    }
    m_bAreaActive = false;
}

// With ownPlace the object's stored POSITION replaces the general one, unless its GRAVITYMODE flag
// is set or it has no such variable. The height is 0 because areas compare only x and y.
void CFocusSystemImpl::AddInfluenceArea(AreaGeometry& area, GameObjectPtr object, bool ownPlace)
{
    cPosition position = GameObject::GetPosition(object);
    if (ownPlace && !object->GetFlag(GRAVITYMODE))
    {
        if (const cPosition* own = object->FindVariableQuiet<cPosition>(POSITION))
        {
            position = *own;
        }
    }
    const NiPoint3 centre(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f);
    area.AddArea(GameObject::GetInfluenceRadius(object), centre);
}

// Rebuilds both areas around the first object of the focus list. Without a focus or its object the
// areas are left as they were.
bool CFocusSystemImpl::UpdateAreaVisualisation(const EventData& /*event*/)
{
    if (m_kFocusList.empty() || !m_pkOwnArea || !m_pkOthersArea)
    {
        return false;
    }
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr focused = objects.FindObject(m_kFocusList.front());
    if (!focused)
    {
        return false;
    }
    // Cleared before the radius check, so that focusing an object without an influence radius
    // empties the overlay left by the previous one.
    m_pkOwnArea->ClearAreas();
    m_pkOthersArea->ClearAreas();
    if (!GameObject::HasInfluenceRadius(focused))
    {
        return false;
    }
    const NiPoint3& translation = focused->GetVariable<NiPoint3>(TRANSLATION);
    m_pkOwnArea->SetCentre(translation);
    m_pkOthersArea->SetCentre(translation);
    const String target = FirstTarget(*focused);
    const String* kind = focused->FindVariableQuiet<String>(KIND);
    STDvector<uint32_t> ids;
    // Candidates share the focused object's folder name and kind; an object without a kind
    // searches with an empty one.
    objects.CollectObjectsOfKind(ids, focused->folderName, kind ? *kind : String());
    for (const uint32_t id : ids)
    {
        const GameObjectPtr other = objects.FindObject(id);
        if (!other || !GameObject::HasInfluenceRadius(other))
        {
            continue;
        }
        const bool hasTarget = other->HasVariable<STDvector<String>>(EMITTERTARGET);
        // Objects with the same first target are left out. If the focused object's target is "a",
        // another with "a" is skipped, while one with "b" or without the variable is added.
        if (!hasTarget || FirstTarget(*other) != target)
        {
            AddInfluenceArea(*m_pkOthersArea, other, false);
        }
    }
    AddInfluenceArea(*m_pkOwnArea, focused, true);
    return false;
}

// The triangle budget is fixed when a geometry is made, so a new ground size needs new geometries.
// Before Initialize there is no layer and nothing to replace; Initialize reads the ground size
// itself.
void CFocusSystemImpl::ResizeLayers(uint32_t tilesPerSide)
{
    if (!m_spLayer)
    {
        return;
    }
    // The budget grows with the square of the side: 8 tiles a side make 64 tiles, each multiplied
    // by the triangles per tile.
    const uint32_t tiles = tilesPerSide * tilesPerSide;
    // The new layer keeps the texture: its name stays current and would not be loaded again.
    NiTexture* texture = m_spLayer->GetTexture();
    m_spLayer = new LayerGeometry(tiles * kLayerTrianglesPerTile);
    m_spLayer->SetTexture(texture);
    // Colour and grid size belong to the geometry and must be set again. The new areas start empty
    // and are filled by the next UpdateAreaVisualisation.
    m_pkOthersArea = std::make_unique<AreaGeometry>(tiles * kAreaTrianglesPerTile);
    m_pkOthersArea->SetColor(NiColor(0.0f, 1.0f, 0.0f));
    m_pkOwnArea = std::make_unique<AreaGeometry>(tiles * kAreaTrianglesPerTile);
    for (AreaGeometry* area : {m_pkOwnArea.get(), m_pkOthersArea.get()})
    {
        area->SetGridSize(static_cast<int32_t>(tilesPerSide));
    }
    // The new geometries have no scene root yet; this gives them the stored ground to collect
    // triangles from.
    SetLayerGround(m_spLayerGround);
}

// The graphic may be null, as the loops over this list check for it. Shutdown hands the graphics
// back for recycling.
void CFocusSystemImpl::AddBorderObject(GameObjectPtr object, GraphicObject* graphic)
{
    m_kBorderObjects.emplace_back(std::move(object), graphic);
}
