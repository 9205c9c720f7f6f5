// Object trees and placement rules of the build system.

#include "buildmode/BuildSystemImpl.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/CellRefresh.h"
#include "buildmode/ObjectPoint.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/WaterQueries.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Builds objects with the default child and attachments their records list, switches such trees on
// and off in the world, and judges whether an object may stand where it is. Creation and
// attachment recurse with a set of the keys on the current path, so a key met again on its own
// path is logged and skipped. Creating a tree does not activate it: the ground, water and
// influence changes wait for ActivateObjectTree. CheckPlacement reads the position and cell the
// object already holds, so the object has to be moved there first.
constexpr char kPlacementSource[] = "BuildSystem";
// The base surface on which CheckPlacement refuses obstacles, and actors that stand out of the
// water.
constexpr int32_t kNoBuildSurface = 17;

// The key of an attachment: folder, backslash and record, with slashes made backslashes.
WString PlacementKey(const WString& folder, const WString& record)
{
    WString key = folder + u"\\" + record;
    std::replace(key.begin(), key.end(), u'/', u'\\');
    return key;
}

// Without a water service the depth is 0, so the ground counts as dry. The obstacle flag goes
// along because an obstacle's water is measured from different ground.
float PlacementWaterDepth(const GameObject& object)
{
    const WaterQueries* water = PARKSERVICES().water;
    const NiPoint3 at = ObjectPoint::Get(object, TRANSLATION);
    return water ? water->GetWaterDepth(at.x, at.y, object.GetFlag(OBSTACLE)) : 0.0f;
}

bool PlacementIsEditorOpen()
{
    const Application* application = GetApplication();
    return application && application->IsEditorDialogOpen();
}

} // namespace

// Starts the recursion with an empty path. Returns the id of the root object, or 0 when its record
// cannot be registered.
uint32_t BuildSystemImpl::CreateObjectTree(const WString& record, const WString& folder,
                                           const NiPoint3& position, float heading,
                                           int64_t lifeCount)
{
    std::set<WString> building;
    return CreateObjectTree(record, folder, position, heading, lifeCount, building);
}

uint32_t BuildSystemImpl::CreateObjectTree(const WString& record, const WString& folder,
                                           const NiPoint3& position, float heading,
                                           int64_t lifeCount, std::set<WString>& building)
{
    // A record whose default child leads back to itself would build forever.
    const WString key = PlacementKey(folder, record);
    if (!building.insert(key).second)
    {
        ERRORLOG()
            .At(kPlacementSource, __LINE__)
            .Error("defaultchild of # leads back to itself", record);
        return 0;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    if (!object)
    {
        building.erase(key);
        return 0;
    }
    // Only animals and plants take the life count, and only if their record has the variable.
    // Default children are created with 0.
    if (object->GetFlag(ANIMAL) || object->GetFlag(PLANT))
    {
        if (int64_t* life = object->FindVariableQuiet<int64_t>(LIFECOUNT))
        {
            *life = lifeCount;
        }
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // The place and heading must be set before the default child is made, because the child copies
    // both from this object's variables.
    collision.PlaceObjectAt(object, position.x, position.y, position.z);
    collision.SetObstacleRotation(object, heading);
    if (const String* path = object->FindVariableQuiet<String>(DEFAULTCHILD))
    {
        const WString wide = NarrowToWide(*path);
        // The path splits at its last backslash: "garden\small\pot" gives the folder
        // "garden\small" and the record "pot", while a plain "pot" leaves the folder empty.
        const size_t split = wide.find_last_of(u'\\');
        const WString childFolder = split == WString::npos ? WString() : wide.substr(0, split);
        const WString childRecord = split == WString::npos ? wide : wide.substr(split + 1);
        const uint32_t child =
            CreateObjectTree(childRecord, childFolder, object->GetVariable<NiPoint3>(TRANSLATION),
                             object->GetVariable<NiPoint3>(ROTATION).z, 0, building);
        // Parent and child are linked in both directions. When the child could not be made, the
        // parent is still completed without it.
        if (const GameObjectPtr childObject = GAMEOBJECTMANAGER().FindObject(child))
        {
            childObject->GetVariable<uint32_t>(PARENTID) = object->id;
            object->GetVariable<STDvector<uint32_t>>(CHILDIDLIST).push_back(child);
        }
    }
    // The set keeps just the owners still being built. The attachments made next start with a set
    // of their own, so they are checked against attachment lists and not against this chain of
    // children.
    building.erase(key);
    CreateDefaultAttachments(object);
    object->UpdateBoundingSphereCenter();
    // The object joins the collision and graphic systems last, when its child, its attachments and
    // its bounding sphere are in place. A default child has already joined them by then, in its
    // own call.
    collision.AddObject(object);
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->AddObject(object);
    }
    return object->id;
}

bool BuildSystemImpl::CreateDefaultAttachments(const GameObjectPtr& object)
{
    std::set<WString> building;
    return CreateDefaultAttachments(object, building);
}

// Returns false only when the object has no attachment list; true does not mean that each entry
// was attached, since bad or refused entries are skipped. Attachments are registered directly and
// not through CreateObjectTree, so their own attachments follow here but no default child does.
bool BuildSystemImpl::CreateDefaultAttachments(const GameObjectPtr& object,
                                               std::set<WString>& building)
{
    const auto* list = object->FindVariableQuiet<STDvector<String>>(DEFAULTATTACHMENTLIST);
    if (!list)
    {
        return false;
    }
    const WString ownerKey = ToLowerAscii(PlacementKey(object->folderName, object->recordName));
    building.insert(ownerKey);
    // Iterates over a copy, because attaching and the recursion work on live object variables
    // while the loop runs.
    const STDvector<String> entries = *list;
    for (const String& entry : entries)
    {
        WString record;
        WString folder;
        SplitPathNarrow(record, entry, folder);
        record = ToLowerAscii(record);
        folder = ToLowerAscii(folder);
        // PlacementKey puts in its own backslash, so a folder "lamps\" would otherwise give a key
        // with two of them and match nothing.
        while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/'))
        {
            folder.pop_back();
        }
        const auto* made = object->FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
        if (made &&
            std::find(made->begin(), made->end(), PlacementKey(folder, record)) != made->end())
        {
            continue;
        }
        // An entry without a folder is looked up in the folder of its owner.
        const WString attachmentFolder = folder.empty() ? object->folderName : folder;
        // An attachment that lists one of its owners would attach forever.
        if (building.contains(ToLowerAscii(PlacementKey(attachmentFolder, record))))
        {
            ERRORLOG()
                .At(kPlacementSource, __LINE__)
                .Error("defaultattachmentlist of # leads back to #", object->recordName, entry);
            continue;
        }
        const GameObjectPtr attachment =
            GAMEOBJECTMANAGER().RegisterObject(attachmentFolder, record, 0);
        if (!attachment)
        {
            ERRORLOG()
                .At(kPlacementSource, __LINE__)
                .Error("Invalid entry (#) in defaultattachmentlist of #", entry,
                       object->recordName);
            continue;
        }
        // Set before attaching, so that the attachment is already started when the owner receives
        // it.
        if (attachment->GetFlag(AUTOSTARTER))
        {
            attachment->GetVariable<bool>(STARTED) = true;
        }
        if (!AttachDefault(*object, attachment))
        {
            // Refused by the inventory: nothing would ever own it.
            GAMEOBJECTMANAGER().RemoveObject(attachment->id);
            continue;
        }
        if (auto* keys = object->FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST))
        {
            keys->push_back(PlacementKey(attachment->folderName, attachment->recordName));
        }
        if (GraphicSystem* graphics = PARKSERVICES().graphics)
        {
            graphics->AddObject(attachment);
        }
        CreateDefaultAttachments(attachment, building);
    }
    // Only owners on the current path stay in the set. Two attachments of one owner may therefore
    // both list the same record, while a lamp listing a bulb that lists the lamp is stopped at the
    // second lamp.
    building.erase(ownerKey);
    return true;
}

// An owner without an inventory gets the attachment directly. One with an inventory must have room
// for it, and a false result leaves the new object without an owner, so the caller has to remove
// it.
bool BuildSystemImpl::AttachDefault(GameObject& owner, const GameObjectPtr& attachment)
{
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    if (!owner.GetFlag(INVENTORY))
    {
        subordinator.Attach(owner.id, attachment->id);
        return true;
    }
    auto* items = owner.FindVariableQuiet<STDvector<uint32_t>>(INVENTORYLIST);
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!items || !inventory ||
        !inventory->CanAddItem(owner.id, attachment->recordName, attachment->folderName, true) ||
        std::find(items->begin(), items->end(), attachment->id) != items->end())
    {
        return false;
    }
    // A unique item is refused when the inventory already holds one of the same record and folder,
    // whatever its id.
    if (attachment->GetFlag(UNIQUE))
    {
        for (const uint32_t id : *items)
        {
            const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
            if (item && item->recordName == attachment->recordName &&
                item->folderName == attachment->folderName)
            {
                return false;
            }
        }
    }
    items->push_back(attachment->id);
    // The item enters the list before the equip question is asked. One that cannot be equipped
    // stays in the inventory unattached, and that still counts as success.
    if (inventory->CanEquip(owner.id, attachment->id))
    {
        subordinator.Attach(owner.id, attachment->id);
    }
    return true;
}

bool BuildSystemImpl::ActivateObjectTree(uint32_t id)
{
    std::set<uint32_t> visited;
    return ChangeObjectTree(id, true, visited);
}

bool BuildSystemImpl::DeactivateObjectTree(uint32_t id)
{
    std::set<uint32_t> visited;
    return ChangeObjectTree(id, false, visited);
}

// Walks the object and its children depth first. The visited set ends the walk when child lists
// lead back to an object already handled, which then counts as success. The result tells only
// whether the starting id was found; missing children are passed over.
bool BuildSystemImpl::ChangeObjectTree(uint32_t id, bool activate, std::set<uint32_t>& visited)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    if (!visited.insert(id).second)
    {
        return true;
    }
    const ParkServices& services = PARKSERVICES();
    TerraformSystemLink* terraform = services.terraform;
    // Activating flattens the ground and then locks it; deactivating releases the lock but does
    // not give the ground its former shape back. Obstacles with the ground-fixed flag leave the
    // ground alone both ways.
    if (terraform && object->GetFlag(OBSTACLE) && !object->GetFlag(GROUNDFIXED))
    {
        if (activate)
        {
            terraform->FlattenUnderObject(*object);
            terraform->LockGroundUnderObject(*object);
        }
        else
        {
            terraform->UnlockGroundUnderObject(*object);
        }
    }
    // Actors are stopped and given gravity in both directions, on deactivating as well as on
    // activating.
    if (object->GetFlag(ACTOR))
    {
        StandActor(*object);
    }
    if (activate && object->GetFlag(WATERSOURCE))
    {
        ReportWaterSource(*object);
    }
    if (activate && services.appTerrain &&
        (object->GetFlag(HEATRADIATOR) || object->GetFlag(COOLINGUNIT)))
    {
        services.appTerrain->UpdateInfluenceArea(*object, false);
    }
    const auto* children = object->FindVariableQuiet<STDvector<uint32_t>>(CHILDIDLIST);
    // The child ids are copied, so a change to the list during the recursion cannot upset the
    // loop.
    const STDvector<uint32_t> ids = children ? *children : STDvector<uint32_t>();
    for (const uint32_t child : ids)
    {
        ChangeObjectTree(child, activate, visited);
    }
    return true;
}

void BuildSystemImpl::StandActor(GameObject& actor)
{
    if (ActorActions* actions = PARKSERVICES().actors)
    {
        actions->StopActor(actor);
        actions->SetGravityMode(actor, true);
    }
}

void BuildSystemImpl::ReportWaterSource(const GameObject& source)
{
    const NiPoint3 at = ObjectPoint::Get(source, TRANSLATION);
    const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(at.x, at.y);
    // A negative index means that the point has no cell, and then there is nothing to report.
    if (cell >= 0)
    {
        CellRefresh::Notify(CellRefresh::kWaterKind, {cell});
    }
}

// For an obstacle the ground-fixed flag alone decides, even if it is an actor too. Other objects
// are fixed only as actors under gravity.
bool BuildSystemImpl::IsObjectFixed(const GameObject& object)
{
    if (object.GetFlag(OBSTACLE))
    {
        return object.GetFlag(GROUNDFIXED);
    }
    return object.GetFlag(ACTOR) && object.GetFlag(GRAVITYMODE);
}

// The kind is the position in the table plus one: -5 gives 1, -1 gives 2 and -7 gives 7. An id
// that is not in the table gives 0, so a negative id has to be recognised by its sign, as
// CheckPlacement does.
int32_t BuildSystemImpl::GetColliderKind(int32_t id)
{
    static constexpr int32_t kPseudoIds[] = {-5, -1, -2, -3, -4, -6, -7};
    for (int32_t kind = 0; kind < 7; ++kind)
    {
        if (kPseudoIds[kind] == id)
        {
            return kind + 1;
        }
    }
    return 0;
}

// Runs from the cheap tests to the collision query and stops at the first refusal: accounts, then
// cell, water, surface and colliders for actors and obstacles, and last the ground under
// terraformers. Success sends kAllowed, which replaces the refusal shown before.
bool BuildSystemImpl::CheckPlacement(const GameObjectPtr& object, std::set<uint32_t>* passable)
{
    if (!object)
    {
        return false;
    }
    GameObject& o = *object;
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    const auto blocked = [ecoSim](const char* account) {
        return ecoSim && ecoSim->IsAccountBlocked(account);
    };
    // Animals, staff and visitors are not held back by a blocked construction account. A plant is
    // stopped by a blocked plant account as well.
    const bool payer = !o.GetFlag(ANIMAL) && !o.GetFlag(STAFF) && !o.GetFlag(VISITOR);
    if ((o.GetFlag(PLANT) && (blocked("plant") || blocked("construction"))) ||
        (payer && blocked("construction")))
    {
        SetRefusal(kBuildLessMoney, 0);
        return false;
    }
    if (o.GetFlag(ACTOR) || o.GetFlag(OBSTACLE))
    {
        const GameInt* cell = o.FindVariableQuiet<GameInt>(CELL);
        TerrainImpl& terrain = TERRAIN();
        // An object without a cell is treated like one on a locked cell.
        if (!cell || terrain.IsCellLocked(*cell))
        {
            SetRefusal(kBuildInsidePark, 0);
            return false;
        }
        const float depth = PlacementWaterDepth(o);
        const float* maxDepth = o.FindVariableQuiet<float>(MAXWATERDEPTH);
        if (maxDepth && depth > *maxDepth)
        {
            SetRefusal(kWaterTooDeep, 0);
            return false;
        }
        // An actor lower than the water is deep skips the surface test. With a half height of 40
        // it is 80 high: in water 100 deep the surface does not matter, in water 50 deep it does.
        // Obstacles are tested at any depth.
        if (!o.GetFlag(ACTOR) || 2.0f * o.GetVariable<NiPoint3>(DIMENSION).z > depth)
        {
            auto& surfaces = terrain.GetGroundGrid().Surfaces();
            if (*cell <
                    terrain.GetGroundGrid().GetGridSize() * terrain.GetGroundGrid().GetGridSize() &&
                surfaces.GetCell(*cell).baseSurface == kNoBuildSurface)
            {
                SetRefusal(kBuildOnFlatGround, 0);
                return false;
            }
        }
        const String* type = o.FindVariableQuiet<String>(COLLISIONTYPE);
        std::set<int32_t> colliders;
        COLLISIONSYSTEM().CollectCollidingObjects(type ? *type : String(), object, colliders, true);
        for (const int32_t id : colliders)
        {
            if (id == static_cast<int32_t>(o.id))
            {
                continue;
            }
            // Negative ids stand for blocked areas and refuse at once, without a look at heights.
            // Only kinds 1 and 2 set a code here; the others leave the shown one as it was.
            if (id < 0)
            {
                const int32_t kind = GetColliderKind(id);
                if (kind == 1 || kind == 2)
                {
                    SetRefusal(kind == 1 ? kBuildInsidePark : kBuildOnFlatGround, 0);
                }
                return false;
            }
            const GameObjectPtr collider = GAMEOBJECTMANAGER().FindObject(uint32_t(id));
            // An id whose object no longer exists cannot block.
            if (!collider)
            {
                continue;
            }
            if (passable)
            {
                passable->insert(collider->id);
            }
            // Both must hold: the collider is of a sort that blocks, and the two share some
            // height.
            if (BlocksPlacement(o, *collider) && OverlapsVertically(o, *collider))
            {
                SetRefusal(kBuildCollider, collider->id);
                return false;
            }
        }
    }
    float height = 0.0f;
    TerraformSystemLink* terraform = PARKSERVICES().terraform;
    // This test stands outside the actor and obstacle branch, so it applies to any object with the
    // terraformer flag.
    if (o.GetFlag(TERRAFORMER) && terraform && !terraform->CheckGroundUnderObject(o, true, height))
    {
        SetRefusal(kBuildOnFlatGround, 0);
        return false;
    }
    SetRefusal(kAllowed, 0);
    return true;
}

// Litter never blocks, and a jamb that is no building may stand in a fence. Other pairs block,
// subject to the height test.
bool BuildSystemImpl::BlocksPlacement(const GameObject& object, const GameObject& collider)
{
    if (collider.GetFlag(WASTE) || collider.GetFlag(SHIT))
    {
        return false;
    }
    return !(object.GetFlag(JAMB) && !object.GetFlag(BUILDING) && collider.GetFlag(FENCE));
}

// Heights matter only when the collider is a jambless rail or either side is a gate that is no
// building; other pairs count as overlapping.
bool BuildSystemImpl::OverlapsVertically(const GameObject& object, const GameObject& collider)
{
    const bool r = object.GetFlag(GATE) && !object.GetFlag(BUILDING);
    const bool f = collider.GetFlag(GATE) && !collider.GetFlag(BUILDING);
    if (!collider.GetFlag(JAMBLESSRAIL) && !f && !r)
    {
        return true;
    }
    // The position is the lower end and the dimension half the size. A gate at 0 with half height
    // 50 spans 0 to 100, so a rail at 100 just touches it and does not overlap, while one at 90
    // does.
    const float a0 = ObjectPoint::Get(object, TRANSLATION).z;
    const float a1 = a0 + 2.0f * ObjectPoint::Get(object, DIMENSION).z;
    const float b0 = ObjectPoint::Get(collider, TRANSLATION).z;
    const float b1 = b0 + 2.0f * ObjectPoint::Get(collider, DIMENSION).z;
    return a0 < b1 && b0 < a1;
}

bool BuildSystemImpl::CanAffordObjects() const
{
    if (PlacementIsEditorOpen())
    {
        return true;
    }
    // With no economy running, nothing can block the account and building is allowed.
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    return !ecoSim || !ecoSim->IsAccountBlocked(BuildAccounts::Construction());
}

void BuildSystemImpl::RemoveLitter(uint32_t colliderId)
{
    const GameObjectPtr collider = GAMEOBJECTMANAGER().FindObject(colliderId);
    // Called with any collider id: only litter is removed, and a pillar stays even if it carries a
    // litter flag.
    if (collider && !collider->GetFlag(PILLAR) &&
        (collider->GetFlag(WASTE) || collider->GetFlag(SHIT)))
    {
        AppGameObject::RemoveObject(colliderId, true, 0, true);
    }
}

void BuildSystemImpl::SetRefusal(int32_t code, uint32_t id) const
{
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetRefusal(code, id);
    }
}

void BuildSystemImpl::HighlightObject(const GameObjectPtr& object, bool editorHighlight,
                                      bool obstacleHighlight, bool freeHighlight)
{
    BuildFocusLink* focus = BUILDMODESERVICES().focus;
    if (!object || !focus)
    {
        return;
    }
    uint32_t flags = 0;
    if (editorHighlight && PlacementIsEditorOpen())
    {
        flags |= BuildFocusLink::kEditorHighlight;
    }
    if (obstacleHighlight)
    {
        flags |= BuildFocusLink::kObstacleHighlight;
    }
    // The free highlight is for plain pointing, so it is left out while an object is in hand or a
    // build folder is chosen.
    if (freeHighlight && m_objectInHand == 0 && m_buildFolder.empty())
    {
        flags |= BuildFocusLink::kFreeHighlight;
    }
    const bool changed = object->GetFlag(JAMBLESSRAIL)
                             ? focus->FocusObjects(CollectRail(object), flags)
                             : focus->FocusObject(object->id, flags);
    // With an unchanged focus the footprint keeps its size.
    if (!changed)
    {
        return;
    }
    // Small objects get a footprint wide enough to see; larger ones a margin around them.
    const auto extent = [](float half) { return half < 75.0f ? 75.0f : half + 15.0f; };
    // Half sizes of 20 and 200 become 75 and 215. The limit itself already takes the margin, so 75
    // becomes 90.
    const NiPoint3 dimension = ObjectPoint::Get(*object, DIMENSION);
    TERRAIN().GetFootprint().SetHalfExtents(extent(dimension.x), extent(dimension.y));
}
