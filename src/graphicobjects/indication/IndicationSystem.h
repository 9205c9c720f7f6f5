#pragma once
// Signs that draw the player's eye to game objects: the indication types of
// the data folder "indication" in nine default slots and a named list, and
// what the graphics core asks of them each frame: texture layers under
// objects, name tags above them and indication objects (marker objects kept
// at a parent's place, or a sprite drawn for it) with the quest markers. The
// graphics core owns one system for the whole run; the game installs the
// callbacks through which indication objects are created and deleted.

#include "core/Strings.h"
#include "core/memory/AllocObject.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "graphicobjects/indication/IndicationIdPool.h"
#include "graphicobjects/indication/IndicationLayer.h"
#include "graphicobjects/indication/IndicationType.h"
#include "graphicobjects/sprites/NameTag.h"
#include "objects/GameObjectPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class BillboardSystem;
class GameObject;
class NiCamera;

// Lives on a heap of its own, as the graphics core's other long-lived services.
class IndicationSystem : public AllocObject<IndicationSystem>
{
public:
    static constexpr uint32_t kSlotCount = 9;
    // The sprite-draw kind the graphics core draws a parent's indication sprite by.
    static constexpr int32_t kSpriteIndicationKind = 11;
    enum Table : uint32_t
    {
        kObjectIndications = 0,
        kQuestMarkers = 1
    };

    // Called after an object was made through the object manager.
    using ObjectCreatedCallback = std::function<void(GameObjectPtr object, bool recursive)>;
    // Makes an object of the record under the id, with childId for its default child.
    using CreationCallback = std::function<GameObjectPtr(
        const WString& recordName, const WString& folder, uint32_t id, uint32_t childId)>;
    using DeletionCallback = std::function<void(uint32_t id)>;

    IndicationSystem();
    ~IndicationSystem();
    IndicationSystem(const IndicationSystem&) = delete;
    IndicationSystem& operator=(const IndicationSystem&) = delete;

    // Reads every record of the data folder as a type; without records the one
    // fallback type (a light ray in slot 2) and the cast "environment". Always true.
    bool Load(const WString& folder, const WString& cast);
    void Unload();

    // The slot of a default record name, -1 for any other name.
    static int32_t GetDefaultSlot(const WString& recordName);
    // Index of the named type with exactly that name; -1 when none.
    int32_t FindType(const WString& name) const;
    // The type shown in a slot: the named type at the index when there is
    // one, else the slot's default; null above the last slot.
    const IndicationType* GetType(uint32_t slot, int32_t namedIndex) const;
    // Light rays of the named types, then of the default slots, skipping
    // those without a texture.
    void CollectLightRays(std::vector<LightRaySettings*>& rays);
    // Indication objects drawn in their sprite form, in the same order.
    void CollectSpriteObjects(std::vector<const IndicationObjectSettings*>& sprites) const;

    void SetCamera(NiCamera* camera);
    void SetBillboardSystem(BillboardSystem* billboards) { m_pkBillboardSystem = billboards; }
    void BeginFrame();

    // A ground patch of the indication cast's texture under the position.
    void AddLayer(const NiPoint3& position, const WString& textureName, float radius, float alpha);
    void DrawLayers(NiCamera& culler);

    void SetNameTag(const NiPoint3& position, uint32_t objectId,
                    const NameVisualisationSettings& settings, const WString& text);
    void DrawNameTags(NiCamera& culler);

    void UpdateObjectIndication(uint32_t parentId, const IndicationObjectSettings& settings);
    void UpdateQuestMarker(uint32_t parentId, const IndicationObjectSettings& settings);
    bool RemoveObjectIndication(uint32_t parentId);
    bool RemoveQuestMarker(uint32_t parentId);
    // Deletes the queued indication objects whose effects have finished.
    void ProcessPendingRemovals();
    // Deletes every object indication; quest markers stay.
    void ClearIndicationObjects();
    GameObjectPtr CreateIndicationObject(uint32_t parentId, const WString& recordName,
                                         const WString& folder, Table table);

    const WString& GetIndicationCast() const { return m_kIndicationCast; }
    const std::vector<std::unique_ptr<IndicationType>>& GetNamedTypes() const
    {
        return m_kNamedTypes;
    }
    const std::map<uint32_t, std::unique_ptr<NameTag>>& GetNameTags() const { return m_kNameTags; }
    NiTriShape* GetNameTagQuad() const { return m_spNameTagQuad; }
    const std::vector<std::unique_ptr<IndicationLayer>>& GetLayers() const { return m_kLayers; }
    size_t GetFreeIdCount() const { return m_kIdPool.GetFreeCount(); }
    const std::vector<uint32_t>& GetPendingRemovals() const { return m_kPendingRemovals; }
    // The indication object of a parent in a table; 0 when none.
    uint32_t GetIndicationObjectId(uint32_t parentId, Table table) const;

    ObjectCreatedCallback objectCreatedCallback;
    CreationCallback creationCallback;
    DeletionCallback deletionCallback;

private:
    using ParentMap = std::unordered_map<uint32_t, uint32_t>;

    void LoadFallback();
    std::unique_ptr<IndicationType> ReadType(const WString& recordName, const WString& folder);
    void BuildNameTagQuad();
    void PlaceNameTagQuad(const NameTag& tag, NiCamera& culler);

    ParentMap& Entries(Table table);
    // The parent, unless indication objects are not kept (on the location-service server).
    GameObjectPtr FindParent(uint32_t parentId) const;
    // Creates, replaces or drops the parent's object of the table; false when
    // the table's object vanished and its entry was given up.
    bool KeepIndicationObject(GameObject& parent, const IndicationObjectSettings& settings,
                              Table table, bool spriteForm);
    void PlaceIndicationObject(GameObject& parent, const IndicationObjectSettings& settings,
                               Table table);
    void ShowIndicationSprite(GameObject& parent, const IndicationObjectSettings& settings);
    bool QueueRemoval(Table table, uint32_t parentId);
    // A free id whose number no live object carries.
    bool TakeUnusedId(uint32_t& id);
    // Gives back an indication object's id and the id taken for its default child.
    void ReleaseIds(uint32_t objectId);
    void DeleteObject(uint32_t id);

    NiCamera* m_pkCamera = nullptr;
    WString m_kIndicationCast;
    std::map<uint32_t, std::unique_ptr<NameTag>> m_kNameTags;
    NiTriShapePtr m_spNameTagQuad;
    bool m_bFacingDirty = true;
    NiRotMatrix m_kFacingRotation;
    std::vector<std::unique_ptr<IndicationLayer>> m_kLayers;
    std::vector<std::unique_ptr<IndicationType>> m_kNamedTypes;
    ParentMap m_kObjectIndications;
    ParentMap m_kQuestMarkers;
    std::vector<uint32_t> m_kPendingRemovals;
    IndicationIdPool m_kIdPool;
    // Indication object id -> the id taken for its default child.
    std::unordered_map<uint32_t, uint32_t> m_kDefaultChildIds;
    std::array<std::unique_ptr<IndicationType>, kSlotCount> m_kDefaultSlots;
    std::map<WString, uint32_t> m_kSpriteIndexCache;
    BillboardSystem* m_pkBillboardSystem = nullptr;
};
