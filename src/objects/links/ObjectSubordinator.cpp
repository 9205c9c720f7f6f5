/*
 * Maintains the parent and child relation between game objects, which is stored twice: as a parent
 * id in the child and as an entry in one of the parent's limb, child or layer lists. Attach and
 * Detach edit both sides, mark the changed variables and then tell the listeners. Which list a
 * child belongs in follows from the variables it carries, not from an argument. The queries read
 * the same lists, PlaceChild stands a child at a node of its parent, and the last group of methods
 * decides from folder, name and record variables whether a data record fits a parent.
 */
#include "objects/links/ObjectSubordinator.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/records/DataImpl.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/math/NiRotMatrix.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
#include "objects/world/ObjectGraphics.h"
#include "objects/world/ObjectPlacement.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr char kObjectSubordinatorLogSource[] =
    "d:\\project\\base\\sourcecode\\gameobject\\source\\ObjectSubordinator";
constexpr uint32_t kLineUsersaveWarning = 208;

using IdList = ObjectSubordinator::IdList;

// The parent's lists that the slot search reads, through handles.
struct SubordinateListHandles
{
    VariableHandle<IdList> limbs{LIMBIDLIST};
    VariableHandle<IdList> children{CHILDIDLIST};
    VariableHandle<IdList> layers{LAYERIDLIST};
};

// The variable, or null after the accessor's missing-variable report. Callers
// that write use this, so that nothing is written into the shared default.
template <typename T> T* Reported(GameObject& object, HashKey key)
{
    bool found = false;
    T& value = object.FindVariable<T>(key, found);
    return found ? &value : nullptr;
}

bool Contains(const IdList& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

WString PathOf(const GameObject& object)
{
    return object.folderName + u"\\" + object.recordName;
}

// Brings an angle into the range from 0 up to, but not including, a full turn. Rounding down makes
// negative angles work too: minus a quarter turn gives turns = -1 and comes out as three quarters
// of a turn.
float WrapHeading(float heading)
{
    const float turns = std::floor(heading / NI_TWO_PI);
    const float wrapped = heading - turns * NI_TWO_PI;
    // For a tiny negative angle, adding a full turn can round to exactly a full turn, which is
    // outside the range and becomes 0.
    return wrapped >= NI_TWO_PI ? 0.0f : wrapped;
}

// Stands the object at the point and turns it, for a world without a
// collision service: the variables are written directly, with no grid.
void PlaceWithoutCollision(GameObject& object, const NiPoint3& point, float heading)
{
    if (NiPoint3* translation = Reported<NiPoint3>(object, TRANSLATION))
    {
        *translation = point;
    }
    NiPoint3* rotation = Reported<NiPoint3>(object, ROTATION);
    if (rotation && rotation->z != heading)
    {
        rotation->z = WrapHeading(heading);
    }
}

// Pairs a list of the parent with the variable whose presence on a child marks it as belonging in
// that list.
struct SubordinateKind
{
    const HashKey& list;
    const HashKey& childVariable;
};

// The kinds in the order in which detaching and membership tests try them.
const SubordinateKind kKinds[] = {
    {LIMBIDLIST, SOURCENODENAME}, {CHILDIDLIST, PARENTNODENAME}, {LAYERIDLIST, TEXTURELAYER}};
} // namespace

ObjectSubordinator::~ObjectSubordinator()
{
    m_attachListeners.clear();
    m_detachListeners.clear();
}

// Empty entries are skipped. The loop runs over the member list itself, not a copy, so a listener
// should leave the listener lists alone while it is being invoked.
void ObjectSubordinator::Notify(const ListenerList& listeners, uint32_t parentId, uint32_t childId)
{
    for (const auto& listener : listeners)
    {
        if (listener)
        {
            listener->Invoke(parentId, childId);
        }
    }
}

// Walks upwards from objectId over the parent ids, starting with the object itself. With 3 under 2
// and 2 under 1, asking for candidate 1 from object 3 visits 3, 2 and 1 and gives true. Id 0 ends
// the walk, so a candidate of 0 is never found.
bool ObjectSubordinator::IsAncestorOrSelf(uint32_t candidateId, uint32_t objectId) const
{
    // A loop of parent ids, which only damaged data can hold, ends the walk.
    IdSet seen;
    for (uint32_t id = objectId; id != 0 && seen.insert(id).second; id = GetParentId(id))
    {
        if (id == candidateId)
        {
            return true;
        }
    }
    return false;
}

bool ObjectSubordinator::Attach(uint32_t parentId, uint32_t childId)
{
    // An object has one parent id, so a child that still has a parent must be detached before it
    // can be attached elsewhere.
    if (parentId == 0 || childId == 0 || GetParentId(childId) != 0)
    {
        return false;
    }
    const GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(parentId);
    const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(childId);
    // The child must not be the parent itself or stand anywhere above it, because the new link
    // would then close a loop of parents.
    if (!parent || !child || IsAncestorOrSelf(childId, parentId))
    {
        return false;
    }

    // The limb variable takes precedence over the node variable, so a child with both goes into
    // the limb list. The layer test is independent of the two.
    const bool limb = child->HasVariable<String>(SOURCENODENAME);
    const bool nodeChild = !limb && child->HasVariable<String>(PARENTNODENAME);
    const bool layer = child->HasVariable<String>(TEXTURELAYER);
    // Everything the attachment writes must exist before anything changes.
    uint32_t* childParentId = nullptr;
    if (limb || nodeChild || layer)
    {
        childParentId = Reported<uint32_t>(*child, PARENTID);
        if (!childParentId)
        {
            return false;
        }
    }
    // Kept as a key because the same list is looked up here and marked as changed further down.
    const HashKey nodeListKey = limb ? LIMBIDLIST : CHILDIDLIST;
    IdList* nodeList = nullptr;
    if (limb || nodeChild)
    {
        nodeList = Reported<IdList>(*parent, nodeListKey);
        if (!nodeList || Contains(*nodeList, childId))
        {
            return false;
        }
    }
    IdList* layerList = nullptr;
    if (layer)
    {
        layerList = Reported<IdList>(*parent, LAYERIDLIST);
        if (!layerList)
        {
            return false;
        }
    }

    if (nodeList)
    {
        // Only children of the child list are stood at their node here; limbs are entered without
        // being placed.
        if (nodeChild)
        {
            PlaceChild(*parent, *child);
        }
        *childParentId = parentId;
        nodeList->push_back(childId);
        child->SetChanged<uint32_t>(PARENTID);
        parent->SetChanged<IdList>(nodeListKey);
    }

    // A child may carry a morph state meant for its parent; it overwrites the parent's own state
    // before that state is applied.
    if (const String* morphState = child->FindVariableQuiet<String>(PARENTMORPHSTATE))
    {
        if (String* parentMorphState = Reported<String>(*parent, MORPHSTATE))
        {
            *parentMorphState = *morphState;
        }
        // A parent that is already shown is taken out of the graphics and added again when
        // applying the state returns true. ApplyMorphState stands first in the condition, so it
        // runs even when there is no graphics service.
        if (parent->ApplyMorphState() && m_graphics && m_graphics->HasObject(*parent))
        {
            m_graphics->RemoveObject(parentId);
            m_graphics->AddObject(parent);
        }
    }

    if (layerList)
    {
        // A parent takes at most one layer of each data record.
        for (const uint32_t id : *layerList)
        {
            const GameObjectPtr listed = GAMEOBJECTMANAGER().FindObject(id);
            if (listed && listed->recordName == child->recordName &&
                listed->folderName == child->folderName)
            {
                return false;
            }
        }
        *childParentId = parentId;
        layerList->push_back(childId);
        child->SetChanged<uint32_t>(PARENTID);
        parent->SetChanged<IdList>(LAYERIDLIST);
    }

    // Called after the lists and the parent id are written, so a listener that queries the
    // relation finds it complete.
    Notify(m_attachListeners, parentId, childId);

    // This only writes a warning to the log; the attachment stands and the result is still true.
    if (!parent->GetFlag(USERSAVE) && child->GetFlag(USERSAVE))
    {
        ERRORLOG()
            .At(kObjectSubordinatorLogSource, kLineUsersaveWarning)
            .Debug("usersave child # attached to non usersave object #. Danger of lost childs "
                   "when leaving the location!",
                   PathOf(*child), PathOf(*parent));
    }
    return true;
}

bool ObjectSubordinator::Detach(uint32_t childId)
{
    // The parent is taken from the child's own variable, so callers need to know only the child.
    const uint32_t parentId = GetParentId(childId);
    if (parentId == 0 || childId == 0)
    {
        return false;
    }
    const GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(parentId);
    const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(childId);
    if (!parent || !child)
    {
        return false;
    }

    IdList* list = nullptr;
    HashKey listKey = 0;
    for (const SubordinateKind& kind : kKinds)
    {
        IdList* candidate = parent->FindVariableQuiet<IdList>(kind.list);
        // An empty list cannot hold the child, so the search goes on to the next kind whose
        // variable the child has.
        if (candidate && !candidate->empty() && child->HasVariable<String>(kind.childVariable))
        {
            list = candidate;
            listKey = kind.list;
            break;
        }
    }
    if (!list)
    {
        return false;
    }

    const auto position = std::find(list->begin(), list->end(), childId);
    const bool removed = position != list->end();
    if (removed)
    {
        list->erase(position);
    }
    // The variable surely exists here: GetParentId read a non-zero value from it above, so the
    // reference is not the shared default.
    uint32_t& childParentId = child->GetVariable<uint32_t>(PARENTID);
    // The parent id is cleared even when the parent's list did not hold the child, which undoes a
    // relation recorded on the child's side only. The result is then false and no listener is
    // told.
    if (childParentId == parentId)
    {
        childParentId = 0;
    }
    child->SetChanged<uint32_t>(PARENTID);
    parent->SetChanged<IdList>(listKey);
    if (removed)
    {
        Notify(m_detachListeners, parentId, childId);
    }
    return removed;
}

// Answers from the parent's list and does not look at the child's parent id. The first kind whose
// variable the child has decides alone, even when that list is empty, whereas Detach passes over
// empty lists.
bool ObjectSubordinator::IsSubordinate(uint32_t parentId, uint32_t childId) const
{
    if (childId == 0)
    {
        return false;
    }
    const GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(parentId);
    const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(childId);
    if (!parent || !child)
    {
        return false;
    }
    for (const SubordinateKind& kind : kKinds)
    {
        if (child->HasVariable<String>(kind.childVariable))
        {
            return Contains(parent->GetVariable<IdList>(kind.list), childId);
        }
    }
    return false;
}

// Gives 0 for an unknown object, for an object without the variable and for one that has no
// parent, so callers cannot tell these apart.
uint32_t ObjectSubordinator::GetParentId(uint32_t id) const
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    const uint32_t* parentId = object ? object->FindVariableQuiet<uint32_t>(PARENTID) : nullptr;
    return parentId ? *parentId : 0;
}

// The reference leads either to a static empty string or into the object's own variable. Copy the
// name if it has to outlive the object or a change of the variable. The source node name is
// preferred when both exist.
const String& ObjectSubordinator::GetAttachmentNodeName(uint32_t id) const
{
    static const String none;
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return none;
    }
    for (const HashKey key : {SOURCENODENAME, PARENTNODENAME})
    {
        if (const String* name = object->FindVariableQuiet<String>(key))
        {
            return *name;
        }
    }
    return none;
}

// As with the node name, the reference may lead into the object, so it must not be kept beyond the
// object's life.
const STDvector<String>& ObjectSubordinator::GetParentSlotList(uint32_t id) const
{
    static const STDvector<String> none;
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    const STDvector<String>* slots =
        object ? object->FindVariableQuiet<STDvector<String>>(PARENTSLOTLIST) : nullptr;
    return slots ? *slots : none;
}

uint32_t ObjectSubordinator::FindSubordinateInSlot(uint32_t parentId, const String& slot) const
{
    const GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(parentId);
    return parent ? FindSubordinateInSlot(*parent, slot) : 0;
}

uint32_t ObjectSubordinator::FindSubordinateInSlot(GameObject& parent, const String& slot) const
{
    // Through handles: the AI step asks for what each visitor and actor holds on every step,
    // and most hold nothing, so an empty list answers without a call or further handles.
    // The step and every other caller run on the main thread.
    static SubordinateListHandles lists;
    const IdList& limbs = VariableThrough(parent, lists.limbs);
    // The lists are asked in the order limbs, children, layers, and the first holder of the slot
    // wins.
    if (const uint32_t* held = limbs.empty() ? nullptr : FirstInSlot(limbs, slot, false))
    {
        return *held;
    }
    const IdList& children = VariableThrough(parent, lists.children);
    if (const uint32_t* held = children.empty() ? nullptr : FirstInSlot(children, slot, false))
    {
        return *held;
    }
    // The layer list is looked up quietly, so a parent without one is simply a parent without
    // layers.
    const IdList* layers = parent.FindVariableQuiet(lists.layers);
    const uint32_t* held = layers && !layers->empty() ? FirstInSlot(*layers, slot, true) : nullptr;
    return held ? *held : 0;
}

// Gives a pointer into the list passed in, valid until that list changes; null means that nothing
// in it holds the slot, so the caller can go on to the next list.
const uint32_t* ObjectSubordinator::FirstInSlot(const IdList& ids, const String& slot, bool layers)
{
    // constinit guarantees that both handles are initialised before the program runs, so calls
    // need no first-use check.
    static constinit auto slotList = VariableHandle<STDvector<String>>::OfKeyword(PARENTSLOTLIST);
    static constinit auto textureSet = VariableHandle<uint32_t>::OfKeyword(TEXTURESETINDEX);
    for (const uint32_t& id : ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        // A layer counts only when it has a texture set index, whatever the value; limbs and
        // children are not asked for one.
        if (!object || (layers && !object->FindVariableQuiet(textureSet)))
        {
            continue;
        }
        const auto* slots = object->FindVariableQuiet(slotList);
        if (slots && std::find(slots->begin(), slots->end(), slot) != slots->end())
        {
            return &id;
        }
    }
    return nullptr;
}

// Merges the three lists into the set, so limbs 4 and 5 with layer 5 give 4 and 5. The ids are
// taken as listed, without checking that their objects still exist. The set is cleared first, so
// nothing of an earlier call remains.
bool ObjectSubordinator::CollectSubordinateIds(GameObjectPtr object, IdSet& ids) const
{
    ids.clear();
    if (!object)
    {
        return false;
    }
    for (const HashKey key : {LIMBIDLIST, CHILDIDLIST})
    {
        const IdList& list = object->GetVariable<IdList>(key);
        ids.insert(list.begin(), list.end());
    }
    if (const IdList* layers = object->FindVariableQuiet<IdList>(LAYERIDLIST))
    {
        ids.insert(layers->begin(), layers->end());
    }
    return !ids.empty();
}

bool ObjectSubordinator::CollectSubordinateIdsById(uint32_t id, IdSet& ids) const
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        // Cleared on this path as well, so a false result goes with an empty set.
        ids.clear();
        return false;
    }
    return CollectSubordinateIds(object, ids);
}

bool ObjectSubordinator::CollectSubordinateIdsWithFlag(GameObjectPtr object, HashKey key,
                                                       IdSet& ids) const
{
    ids.clear();
    if (!object)
    {
        return false;
    }
    // The flag can be read only from an existing object, so unlike CollectSubordinateIds this
    // leaves out ids whose object is gone.
    const auto collect = [&ids, key](const IdList& list) {
        for (const uint32_t id : list)
        {
            const GameObjectPtr subordinate =
                id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
            if (subordinate && subordinate->GetFlag(key))
            {
                ids.insert(id);
            }
        }
    };
    collect(object->GetVariable<IdList>(LIMBIDLIST));
    collect(object->GetVariable<IdList>(CHILDIDLIST));
    if (const IdList* layers = object->FindVariableQuiet<IdList>(LAYERIDLIST))
    {
        collect(*layers);
    }
    return !ids.empty();
}

bool ObjectSubordinator::HasGraphicAttachment(GameObjectPtr object) const
{
    return object && (object->HasVariable<String>(TEXTURELAYER) ||
                      object->HasVariable<String>(SOURCENODENAME) ||
                      object->HasVariable<String>(PARENTNODENAME));
}

// Places the entries of the child list only, not limbs or layers, and the loop itself does not go
// down to the children's own children.
void ObjectSubordinator::UpdateChildTransforms(GameObjectPtr parent)
{
    if (!parent)
    {
        return;
    }
    // A copy: placing a child calls into other services.
    const IdList children = parent->GetVariable<IdList>(CHILDIDLIST);
    for (const uint32_t id : children)
    {
        if (const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(id))
        {
            PlaceChild(*parent, *child);
        }
    }
}

// Starts from the parent's position and heading and replaces them with those of the named node
// when the graphics can supply it. Without a node name, a graphics service or a transform, the
// child stands at the parent's own position.
void ObjectSubordinator::PlaceChild(GameObject& parent, GameObject& child)
{
    NiPoint3 position = parent.GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3 rotation = parent.GetVariable<NiPoint3>(ROTATION);
    float heading = rotation.z;

    const String* nodeName = child.FindVariableQuiet<String>(PARENTNODENAME);
    NiXform node;
    bool world = false;
    if (nodeName && m_graphics &&
        m_graphics->GetNodeTransform(*nodeName, GameObjectPtr(&parent), true, node, world))
    {
        NiRotMatrix nodeRotation;
        if (world)
        {
            // The node's world transform has the parent's placement in it already.
            position = node.m_Translate;
            nodeRotation = node.m_Rotate;
        }
        else
        {
            // The node's transform is relative to the parent, so its offset is turned by the
            // parent's rotation before the parent's position is added. A parent at (10, 0, 0)
            // without rotation and an offset of (0, 2, 0) give (10, 2, 0).
            NiRotMatrix placement;
            placement.SetFromAnglesZYX(rotation.z, rotation.y, rotation.x);
            position = position + placement.TransformPoint(node.m_Translate);
            placement.MultiplyMatrix(node.m_Rotate, nodeRotation);
        }
        NiPoint3 angles;
        // The angles are handed over in the order z, y, x, as when the matrix was set from the
        // parent's rotation; mixing the order would swap the axes.
        nodeRotation.GetAnglesZYX(angles.z, angles.y, angles.x);
        // All three angles are written only when a node was found. Otherwise the child's x and y
        // angles stay and just the heading is passed on.
        if (NiPoint3* childRotation = Reported<NiPoint3>(child, ROTATION))
        {
            *childRotation = angles;
        }
        heading = angles.z;
    }

    if (!m_placement)
    {
        PlaceWithoutCollision(child, position, heading);
        return;
    }
    const GameObjectPtr handle(&child);
    m_placement->SetObjectPosition(handle, position);
    m_placement->SetObstacleRotation(handle, heading);
}

// Narrows down in steps: the folder must fit, then the name by prefix or fence rule, then the
// record must have one of the three attachment variables. The record argument is filled before the
// last step, so it may have changed even when the result is false; use it only after true.
bool ObjectSubordinator::IsAttachmentFor(GameObjectPtr parent, const WString& folderName,
                                         const WString& recordName, DataRef& record) const
{
    if (!parent || recordName.empty())
    {
        return false;
    }
    if (folderName != parent->folderName)
    {
        // A foreign folder is admitted when the parent lists it by its exact name. The list holds
        // narrow strings, hence the conversion.
        const auto* folders =
            parent->FindVariableQuiet<STDvector<String>>(ADDITIONALATTACHMENTFOLDERLIST);
        const String folder = WideToNarrow(folderName);
        if (!folders || std::find(folders->begin(), folders->end(), folder) == folders->end())
        {
            return false;
        }
    }

    const bool byPrefix = MatchesAttachmentPrefix(recordName, parent);
    bool byFence = false;
    if (parent->GetFlag(FENCE) || parent->GetFlag(JAMBLESSRAIL) || parent->GetFlag(JAMB))
    {
        // A fence named "oak_f" has the base "oak_", so "oak_x" fits and "oak_j1" is refused
        // below. For a jamb named "oak_j" the base is the same, but there "oak_f1" is the one
        // refused.
        const WString base = GetFenceAttachmentBase(parent) + u"_";
        byFence = recordName.starts_with(base);
        // A jamb takes no fence pieces, every other fence-like object no jamb pieces.
        if (byFence && recordName.starts_with(base + (parent->GetFlag(JAMB) ? u"f" : u"j")))
        {
            byFence = false;
        }
    }
    if (!byPrefix && !byFence)
    {
        return false;
    }

    if (!DATA().SelectFolderRecord(folderName, recordName))
    {
        return false;
    }
    record.Set(recordName, folderName);
    const bool sourceNode = record.HasVariable<String>("sourcenodename");
    const bool textureLayer = record.HasVariable<String>("texturelayer");
    const bool parentNode = record.HasVariable<String>("parentnodename");
    if (!sourceNode && !textureLayer && !parentNode)
    {
        return false;
    }
    // A match by the fence rule alone admits only texture layers.
    return (textureLayer && byFence) || byPrefix;
}

bool ObjectSubordinator::MatchesAttachmentPrefix(const WString& recordName,
                                                 GameObjectPtr parent) const
{
    if (recordName.empty() || !parent)
    {
        return false;
    }
    // When the parent has this list, its entries replace the parent's own name as prefixes, and an
    // empty list admits nothing. The added "_" keeps the entry "chair" from matching "chairs_red"
    // while "chair_red" fits.
    if (const auto* prefixes =
            parent->FindVariableQuiet<STDvector<String>>(ATTACHMENTCASTREFERENCE))
    {
        return std::any_of(prefixes->begin(), prefixes->end(), [&recordName](const String& p) {
            return recordName.starts_with(NarrowToWide(p) + u"_");
        });
    }
    // The parent's record name with "_", as a lower-case file base name: a
    // name with a dot loses the "_" together with its extension.
    WString prefix;
    GetFileBaseName(prefix, parent->recordName + u"_", true);
    // The comparison is case-sensitive against a lower-case prefix, so a record name with capitals
    // in that part does not match.
    return recordName.starts_with(prefix);
}

// Cuts a fixed number of characters off the end of the record name, chosen by the first flag that
// is set: jamb before gate before the fence and rail flags. The length alone counts, as the
// characters cut are not checked. Without such a flag the whole name is returned.
WString ObjectSubordinator::GetFenceAttachmentBase(GameObjectPtr object) const
{
    if (!object)
    {
        return {};
    }
    const WString& name = object->recordName;
    size_t cut = 0;
    if (object->GetFlag(JAMB))
    {
        cut = 2;
    }
    else if (object->GetFlag(GATE))
    {
        cut = 5;
    }
    else if (object->GetFlag(FENCE) || object->GetFlag(JAMBLESSRAIL) || object->GetFlag(RAIL))
    {
        // With the ending "_f" two characters go, so "oak_f" gives "oak"; with other endings four
        // go, so "oak_abc" gives "oak" as well.
        cut = name.ends_with(u"_f") ? 2 : 4;
    }
    // A name shorter than the cut is returned whole. The unsigned subtraction would otherwise wrap
    // round to a huge length.
    return cut <= name.size() ? name.substr(0, name.size() - cut) : name;
}
