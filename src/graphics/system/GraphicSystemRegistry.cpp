// The registry of drawn game objects: additions and removals are queued and
// applied once per frame; registration creates (or recycles) the object's
// graphic and tells the services that keep per-object state.

#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ObjectPicker.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/object/NiClassRecord.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/batch/BatchRendererLink.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/SceneVisibility.h"
#include "graphics/water/MirrorWaterLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>

namespace {
constexpr char16_t kRegistrySource[] = u"Source\\GraphicSystemRegistry";

// Calls the graphic system that hung it into the subordinator's lists, so
// that the system can find and take out its own listeners.
class SubordinationListener final : public ObjectSubordinator::Listener
{
public:
    explicit SubordinationListener(GraphicSystemImpl& system) : m_system(system) {}

    bool Invoke(uint32_t parentId, uint32_t childId) override
    {
        return m_system.OnSubordinationChanged(parentId, childId);
    }
    bool Calls(const GraphicSystemImpl& system) const { return &m_system == &system; }

private:
    // Held by reference, so the listener has to leave the subordinator's lists before the system
    // is destroyed; StopListeningToSubordination takes it out.
    GraphicSystemImpl& m_system;
};

// The cast gives null for an empty entry or another kind of listener, and the comparison then
// rules out listeners that call a different graphic system.
bool IsListenerOf(const std::unique_ptr<ObjectSubordinator::Listener>& listener,
                  const GraphicSystemImpl& system)
{
    const auto* own = dynamic_cast<const SubordinationListener*>(listener.get());
    return own && own->Calls(system);
}

} // namespace

// In draw-all mode the object's GRAPHIC flag no longer matters.
bool GraphicSystemImpl::IsDrawn(const GameObject& object) const
{
    return m_bDrawAll || object.GetFlag(GRAPHIC);
}

const GraphicRegistry::Map& GraphicSystemImpl::GetRegistry() const
{
    return m_pkRegistry->Entries();
}

const std::vector<uint32_t>& GraphicSystemImpl::GetPendingAdditions() const
{
    return m_pkRegistry->GetPendingAdditions();
}

const std::vector<uint32_t>& GraphicSystemImpl::GetPendingRemovals() const
{
    return m_pkRegistry->GetPendingRemovals();
}

const std::vector<GraphicObject*>& GraphicSystemImpl::GetAnimatedGraphics() const
{
    return m_pkRegistry->GetAnimated();
}

// Queues the id and not the pointer. ProcessPendingObjects looks the object up again, so one that
// has gone by then is skipped.
void GraphicSystemImpl::AddObject(GameObjectPtr object)
{
    if (object && IsDrawn(*object))
    {
        m_pkRegistry->QueueAddition(object->id);
    }
}

// Answers as if the queues had been applied already: a registered object waiting for its removal
// counts as absent, and one waiting for its addition counts as present.
bool GraphicSystemImpl::HasObject(const GameObject& object) const
{
    if (!IsDrawn(object) || object.id == 0)
    {
        return false;
    }
    if (m_pkRegistry->Entries().contains(object.id))
    {
        return !m_pkRegistry->IsPendingRemoval(object.id);
    }
    return m_pkRegistry->IsPendingAddition(object.id);
}

// An addition still waiting is simply cancelled, and no removal is queued for it. Otherwise the
// entry stays in the registry until ProcessPendingObjects, while the plant system, the animated
// list and the water let go of the object at once.
void GraphicSystemImpl::RemoveObject(uint32_t id)
{
    if (m_pkRegistry->CancelAddition(id))
    {
        return;
    }
    m_pkRegistry->QueueRemoval(id);

    const auto found = m_pkRegistry->Entries().find(id);
    if (found == m_pkRegistry->Entries().end())
    {
        return;
    }
    RegistryEntry& entry = found->second;
    if (entry.object && m_kSlots.plants)
    {
        m_kSlots.plants->RemoveObject(*entry.object);
    }
    m_pkRegistry->RemoveAnimated(entry.graphic.Get());
    // Undoes the SetMirrorNode call of RegisterGraphic. It is done here because the flag is read
    // from the object, and UnregisterGraphic later works from the id alone.
    if (entry.object && entry.object->GetFlag(MIRROROBJECT) && m_kSlots.water)
    {
        m_kSlots.water->SetMirrorNode(nullptr);
    }
}

// Removals go before additions. An id in both queues thus loses its old graphic and is registered
// anew; the other way round the addition would be skipped as already registered and the removal
// would then leave nothing.
void GraphicSystemImpl::ProcessPendingObjects()
{
    // Registration may queue further ids; each pass works on what it took.
    for (uint32_t id : m_pkRegistry->TakeRemovals())
    {
        UnregisterGraphic(id);
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (uint32_t id : m_pkRegistry->TakeAdditions())
    {
        GameObjectPtr object = objects.FindObject(id);
        // An object that is not drawn passes this test on purpose of the call below:
        // RegisterGraphic still tells the plant system about it before it returns false.
        if (!object || (IsDrawn(*object) && m_pkRegistry->Entries().contains(id)))
        {
            continue;
        }
        RegisterGraphic(*object);
    }
}

// Returns true when the object was newly registered. The plant system is told ahead of the checks,
// so it also hears of objects that get no graphic.
bool GraphicSystemImpl::RegisterGraphic(GameObject& object)
{
    if (m_kSlots.plants)
    {
        m_kSlots.plants->AddObject(object);
    }
    if (!IsDrawn(object) || object.id == 0 || m_pkRegistry->Entries().contains(object.id))
    {
        return false;
    }
    GraphicObject* graphic = GetOrCreateGraphic(object);
    if (!graphic)
    {
        return false;
    }
    // The terrain flag wins: an object with both flags is not made the mirror.
    if (object.GetFlag(TERRAINOBJECT))
    {
        SetTerrainObject(object.id);
    }
    else if (object.GetFlag(MIRROROBJECT))
    {
        if (m_kSlots.mirror)
        {
            m_kSlots.mirror->SetMirrorObject(object.id);
        }
        if (m_kSlots.water)
        {
            m_kSlots.water->SetMirrorNode(graphic);
        }
    }
    // The grid receives the graphic's pointer, which is why the paths that release a graphic take
    // its id out of the grid first.
    m_pkVisibility->Grid().Add(object, graphic);
    // Graphics of this kind also enter the animated list; RemoveObject takes them out again, and
    // ReleaseAllGraphics clears the list as a whole.
    if (graphic->GetResourceKind() == GRAPHIC_KFM)
    {
        m_pkRegistry->AddAnimated(graphic);
    }
    return true;
}

// Takes the id out of the icon sprites and the grid before the graphic is released, then clears
// what is kept by id elsewhere. An id without a registry entry passes through, since
// ReleaseGraphic returns when it finds none.
void GraphicSystemImpl::UnregisterGraphic(uint32_t id)
{
    if (m_pkIconSprites)
    {
        m_pkIconSprites->RemoveObjectEntry(id);
    }
    m_pkVisibility->Grid().Remove(id);
    ReleaseGraphic(id);
    m_pkRegistry->Entries().erase(id);
    // Zero stands for no terrain object, so an id of 0 must not count as a match.
    if (id != 0 && id == m_uiTerrainObject)
    {
        m_uiTerrainObject = 0;
        SetTerrainObject(0);
    }
    if (m_pkIndications)
    {
        m_pkIndications->RemoveObjectIndication(id);
        m_pkIndications->RemoveQuestMarker(id);
    }
}

// Releases the graphics directly, without the removal queue and without the notices RemoveObject
// gives.
void GraphicSystemImpl::ReleaseAllGraphics()
{
    // The ids are copied first because ReleaseGraphic erases entries, which would invalidate the
    // iterator of a loop over the registry itself.
    std::vector<uint32_t> ids;
    ids.reserve(m_pkRegistry->Entries().size());
    for (const auto& [id, entry] : m_pkRegistry->Entries())
    {
        ids.push_back(id);
    }
    for (uint32_t id : ids)
    {
        m_pkVisibility->Grid().Remove(id);
        ReleaseGraphic(id);
    }
    // The list holds plain pointers to the graphics just released, so it must not outlive them.
    m_pkRegistry->ClearAnimated();
}

GraphicObject* GraphicSystemImpl::GetGraphic(uint32_t id) const
{
    return m_pkRegistry->Find(id);
}

// Returns null while scene drawing is off, even for an object that has a graphic; GetGraphic is
// the plain lookup. A new graphic is entered in the registry first and then made known to the
// picker, the icon sprites and the batch renderer.
GraphicObject* GraphicSystemImpl::GetOrCreateGraphic(GameObject& object)
{
    if (!m_bSceneDrawing)
    {
        return nullptr;
    }
    if (GraphicObject* graphic = GetGraphic(object.id))
    {
        return graphic;
    }
    GraphicObject* graphic = CreateGraphic(object);
    if (!graphic)
    {
        return nullptr;
    }
    // The entry keeps the object beside the graphic, so that RemoveObject can read its flags and
    // ReleaseGraphic its limb list when given just an id.
    m_pkRegistry->Entries()[object.id] =
        RegistryEntry{GraphicObjectPtr(graphic), GameObjectPtr(&object)};
    m_pkPicker->AddModel(graphic->GetRoot());
    if (m_bDebugView)
    {
        graphic->SetBoundsOverlay();
        graphic->SetAxesOverlay(true);
        graphic->SetPathOverlay(true);
    }
    if (m_pkIconSprites)
    {
        graphic->SetStateBits(
            GraphicObject::STATE_BILLBOARD,
            m_pkIconSprites->RegisterObjectSprite(object.id, object.recordName, object.folderName));
    }
    // AddToBatch stands last because it changes the batch: it is reached when the setting, both
    // flags, the batching service and IsBatchable have all agreed.
    const bool batched = GRAPHICSETTINGS().batchRendering && object.GetFlag(GRAPHIC) &&
                         object.GetFlag(BATCH) && m_kSlots.batching &&
                         m_kSlots.batching->IsBatchable(*graphic) && AddToBatch(*graphic);
    // Both bits are written in either case, so a graphic from the pool cannot bring them along
    // from earlier use. RecycleGraphic relies on STATE_BATCHED to know whether to take the graphic
    // out of the batch.
    graphic->SetStateBits(GraphicObject::STATE_BATCHED | GraphicObject::STATE_BATCHED_TOO, batched);
    return graphic;
}

// Looks the resource up to learn which kind of graphic to create. The names are kept in local
// copies because the placeholder may replace them, and CreateGraphic must get the names that
// belong to the entry found.
GraphicObject* GraphicSystemImpl::CreateResourceGraphic(bool isCamera, bool usePools,
                                                        const WString& folder, const WString& file)
{
    const GraphicDataLink* data = InstalledGraphicData(kRegistrySource, __LINE__);
    if (!data)
    {
        return nullptr;
    }
    WString cast = folder;
    WString name = file;
    GraphicDataEntry* entry = data->LookupEntry(cast, name);
    if (!entry)
    {
        // The placeholder stands in for an unknown resource in draw-all mode alone, and not for a
        // camera, which then gets no graphic.
        if (!m_bDrawAll || isCamera)
        {
            return nullptr;
        }
        cast = u"special";
        name = u"dummy";
        entry = data->LookupEntry(cast, name);
        if (!entry)
        {
            return nullptr;
        }
    }
    return m_pkRegistry->CreateGraphic(entry->GetKind(), usePools, cast, name);
}

// Takes the entry out of the registry and strips the graphic of its ties before it goes back to
// the pool. An unknown id is ignored.
void GraphicSystemImpl::ReleaseGraphic(uint32_t id)
{
    const auto found = m_pkRegistry->Entries().find(id);
    if (found == m_pkRegistry->Entries().end())
    {
        return;
    }
    // Both pointers are moved out before the erase, so graphic and object remain usable below
    // although lookups by id no longer find them.
    GraphicObjectPtr graphic = std::move(found->second.graphic);
    GameObjectPtr object = std::move(found->second.object);
    m_pkRegistry->Entries().erase(found);
    if (!graphic)
    {
        return;
    }
    // The picker is given the root to remove, so this has to come before RecycleGraphic unloads
    // the model.
    m_pkPicker->RemoveModel(graphic->GetRoot());
    if (object)
    {
        // The object may itself hang as an attachment on those of its limbs that have a layer
        // list; it is detached there so that none of them keeps a released graphic's id.
        if (const auto* limbs = object->FindVariableQuiet<STDvector<uint32_t>>(LIMBIDLIST))
        {
            for (uint32_t limbId : *limbs)
            {
                const auto limb = m_pkRegistry->Entries().find(limbId);
                if (limb != m_pkRegistry->Entries().end() && limb->second.graphic &&
                    limb->second.object &&
                    limb->second.object->HasVariable<STDvector<uint32_t>>(LAYERIDLIST))
                {
                    limb->second.graphic->DetachGraphic(id);
                }
            }
        }
    }
    RecycleGraphic(std::move(graphic));
}

// Undoes what CreateGraphic and the batching did, then unloads the graphic and offers it to the
// registry for reuse. The light link, the ID and the batch are dealt with before Unload, while the
// model is still there.
void GraphicSystemImpl::RecycleGraphic(GraphicObjectPtr graphic)
{
    if (!graphic)
    {
        return;
    }
    if (NiAVObject* root = graphic->GetRoot())
    {
        LightSystemLink* lights = PARKSERVICES().lights;
        if (auto* node = NiDynamicCast<NiNode>(root); node && lights)
        {
            lights->DetachAffectedNode(node);
        }
        root->RemoveExtraData("ID");
    }
    if (graphic->GetState() & GraphicObject::STATE_BATCHED)
    {
        RemoveFromBatch(*graphic);
    }
    graphic->Unload();
    GraphicObject* raw = graphic.Get();
    if (!m_pkRegistry->GiveBack(std::move(graphic)))
    {
        ERRORLOG()
            .At(u"Source\\GraphicSystem", __LINE__)
            .Debug(u"graphic (#/#) still in use, not recycled", raw->GetCast(), raw->GetName());
    }
}

// Writes the world transform of the named node to out; nothing is attached. A registered graphic
// answers from its model, any other object from the installed data of its resource. If the model
// lacks the node the result is false and out stays untouched.
bool GraphicSystemImpl::AttachChildGraphic(const String& nodeName, GameObject& object, NiXform& out,
                                           bool updateFirst)
{
    if (GraphicObject* graphic = GetGraphic(object.id))
    {
        NiAVObject* root = graphic->GetRoot();
        NiAVObject* node = root ? root->FindChildByName(nodeName.c_str()) : nullptr;
        if (!node)
        {
            return false;
        }
        if (updateFirst)
        {
            const float time = GameTimeSeconds();
            NiCamera* camera = CurrentCamera();
            GraphicObject* parent = nullptr;
            const uint32_t* parentId = object.FindVariableQuiet<uint32_t>(PARENTID);
            // The parent is updated before the child because PlaceOnParent reads the parent's node
            // transforms; in the other order the child would be placed by outdated ones.
            if (parentId && *parentId != 0 &&
                OBJECTSUBORDINATOR().HasGraphicAttachment(GameObjectPtr(&object)))
            {
                const auto found = m_pkRegistry->Entries().find(*parentId);
                if (found != m_pkRegistry->Entries().end() && found->second.object)
                {
                    parent = found->second.graphic.Get();
                    // Forced, so it runs even if the graphic had its update this frame, and
                    // without setting the frame mark, so the regular update is not suppressed.
                    UpdateGraphic(*found->second.object, time, parent, camera, nullptr, true, true,
                                  false);
                }
            }
            UpdateGraphic(object, time, graphic, camera, parent, true, true, false);
        }
        out = node->GetWorldTransform();
        return true;
    }
    WString folder = object.folderName;
    WString file = object.recordName;
    // Folder and file are replaced separately: a cast that gives just a file keeps the object's
    // own folder.
    if (const String* cast = object.FindVariableQuiet<String>(CAST))
    {
        WString castFolder;
        WString castFile;
        SplitPathNarrow(castFile, *cast, castFolder);
        folder = castFolder.empty() ? folder : castFolder;
        file = castFile.empty() ? file : castFile;
    }
    const GraphicDataLink* data = InstalledGraphicData(kRegistrySource, __LINE__);
    return data && data->GetNodeWorldTransform(folder, file, nodeName.c_str(), out);
}

void GraphicSystemImpl::SetParticlesActive(GameObject& object, bool on)
{
    if (GraphicObject* graphic = GetGraphic(object.id))
    {
        SetParticleSystemsShown(graphic->GetRoot(), on);
    }
}

bool GraphicSystemImpl::AreParticlesActive(const GameObject& object) const
{
    const GraphicObject* graphic = GetGraphic(object.id);
    return graphic && AnyParticleSystemShown(graphic->GetRoot());
}

// The cast gives null both for an unknown id and for a graphic of another kind, and either case
// answers false.
bool GraphicSystemImpl::HasAnimationState(int32_t value, uint32_t id) const
{
    const auto* graphic = dynamic_cast<const GraphicObjectKFM*>(GetGraphic(id));
    const NiKfmAnimator* animator = graphic ? graphic->GetAnimator() : nullptr;
    return animator && animator->GetSequence(value) != nullptr;
}

// The registry's own pointer is not enough: the object manager must still know the id as well,
// since an entry stays until its queued removal is applied.
bool GraphicSystemImpl::RefreshGraphic(uint32_t id)
{
    const auto found = m_pkRegistry->Entries().find(id);
    if (found == m_pkRegistry->Entries().end() || !found->second.object ||
        !GAMEOBJECTMANAGER().FindObject(id))
    {
        return false;
    }
    return UpdateLimbs(found->second.graphic.Get(), found->second.object);
}

// The child's id is not needed, because UpdateLimbs goes through the parent's whole limb list
// again.
bool GraphicSystemImpl::OnSubordinationChanged(uint32_t parentId, uint32_t /*childId*/)
{
    return RefreshGraphic(parentId);
}

// May be called repeatedly. Each list is checked by itself, so a listener missing from one is
// added there without doubling the other. The lists own their listeners.
void GraphicSystemImpl::ListenToSubordination()
{
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    for (ObjectSubordinator::ListenerList* listeners :
         {&subordinator.GetAttachListeners(), &subordinator.GetDetachListeners()})
    {
        const bool present =
            std::any_of(listeners->begin(), listeners->end(),
                        [this](const auto& entry) { return IsListenerOf(entry, *this); });
        if (!present)
        {
            listeners->push_back(std::make_unique<SubordinationListener>(*this));
        }
    }
}

void GraphicSystemImpl::StopListeningToSubordination()
{
    // If the subordinator is gone its lists went with it, and the accessor must not be used.
    if (!Singleton<ObjectSubordinator>::Exists())
    {
        return;
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    for (ObjectSubordinator::ListenerList* listeners :
         {&subordinator.GetAttachListeners(), &subordinator.GetDetachListeners()})
    {
        std::erase_if(*listeners, [this](const auto& entry) { return IsListenerOf(entry, *this); });
    }
}

// Without a batching service nothing is batched and the answer is false.
bool GraphicSystemImpl::AddToBatch(GraphicObject& graphic)
{
    return m_kSlots.batching && m_kSlots.batching->AddToBatch(graphic);
}

void GraphicSystemImpl::RemoveFromBatch(GraphicObject& graphic)
{
    if (m_kSlots.batching)
    {
        m_kSlots.batching->RemoveFromBatch(graphic);
    }
}
