#pragma once
// Subordination hangs a child object on a parent as a limb (the child names a
// source node), a node child (it hangs at a named node of the parent's model
// and follows the parent) or a texture layer. The relation lives entirely in
// the two objects' variables: the parent lists its subordinates' ids, one list
// per kind, and the child carries its parent's id, so it is saved, loaded and
// sent with the objects. The service holds only the listeners that hear of
// every attachment and detachment, and the graphics and placement services
// it asks when it places a child.

#include "core/Callback2Param.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class DataRef;
class ObjectGraphics;
class ObjectPlacement;

class ObjectSubordinator
{
public:
    // Hears (parent id, child id); the result is ignored.
    using Listener = Callback2Param<bool, uint32_t, uint32_t>;
    using ListenerList = std::vector<std::unique_ptr<Listener>>;
    using IdSet = std::set<uint32_t>;
    using IdList = STDvector<uint32_t>;

    ObjectSubordinator() = default;
    // Deletes the attach listeners, then the detach listeners.
    virtual ~ObjectSubordinator();
    ObjectSubordinator(const ObjectSubordinator&) = delete;
    ObjectSubordinator& operator=(const ObjectSubordinator&) = delete;

    // Registrants append to these during start-up; they are called in order.
    ListenerList& GetAttachListeners() { return m_attachListeners; }
    ListenerList& GetDetachListeners() { return m_detachListeners; }

    // Not owned; null removes the service.
    void SetGraphics(ObjectGraphics* graphics) { m_graphics = graphics; }
    void SetPlacement(ObjectPlacement* placement) { m_placement = placement; }

    // Attaches the child by the kinds its variables name. Refused (false) for
    // a zero or unknown id, a child that has a parent, a child already listed,
    // a second layer of the same record, a parent that lacks the list the
    // child needs, and a parent that is the child itself or hangs below it.
    bool Attach(uint32_t parentId, uint32_t childId);
    // Takes the child out of its parent's list of the first kind that
    // applies; true when its id was removed from a list.
    bool Detach(uint32_t childId);

    bool IsSubordinate(uint32_t parentId, uint32_t childId) const;
    // The object's PARENTID; 0 when unknown or without one.
    uint32_t GetParentId(uint32_t id) const;
    // SOURCENODENAME, else PARENTNODENAME, else an empty string. The result
    // stays valid while the object exists.
    const String& GetAttachmentNodeName(uint32_t id) const;
    const STDvector<String>& GetParentSlotList(uint32_t id) const;
    // The first subordinate occupying the slot: limbs first, then node
    // children, then layers; 0 when none.
    uint32_t FindSubordinateInSlot(uint32_t parentId, const String& slot) const;
    // The same for a parent at hand, which the AI step has on every object step.
    uint32_t FindSubordinateInSlot(GameObject& parent, const String& slot) const;

    // Every id of the object's three lists, as listed; true when not empty.
    bool CollectSubordinateIds(GameObjectPtr object, IdSet& ids) const;
    bool CollectSubordinateIdsById(uint32_t id, IdSet& ids) const;
    // The subordinates that exist and whose bool variable under key is true.
    bool CollectSubordinateIdsWithFlag(GameObjectPtr object, HashKey key, IdSet& ids) const;

    // Whether the object hangs on a parent's graphic in one of the three kinds.
    bool HasGraphicAttachment(GameObjectPtr object) const;
    // Places every node child at its node of the parent.
    void UpdateChildTransforms(GameObjectPtr parent);

    // Whether the record describes an attachment that may hang on the parent;
    // the reference is set to the record once the name rules pass.
    bool IsAttachmentFor(GameObjectPtr parent, const WString& folderName, const WString& recordName,
                         DataRef& record) const;
    bool MatchesAttachmentPrefix(const WString& recordName, GameObjectPtr parent) const;
    // The record name without the suffix of its fence-like kind.
    WString GetFenceAttachmentBase(GameObjectPtr object) const;

private:
    // Stands the child at its node of the parent (or at the parent when the
    // node is not found) and turns it to the node's or the parent's heading.
    void PlaceChild(GameObject& parent, GameObject& child);
    // The first of the ids whose object lists the slot (a layer also needs a texture set);
    // null when none. Out of line: the callers mostly meet empty lists.
    [[gnu::noinline]] static const uint32_t* FirstInSlot(const IdList& ids, const String& slot,
                                                         bool layers);
    bool IsAncestorOrSelf(uint32_t candidateId, uint32_t objectId) const;
    static void Notify(const ListenerList& listeners, uint32_t parentId, uint32_t childId);

    ListenerList m_attachListeners;
    ListenerList m_detachListeners;
    ObjectGraphics* m_graphics = nullptr;
    ObjectPlacement* m_placement = nullptr;
};

inline ObjectSubordinator& OBJECTSUBORDINATOR()
{
    return Singleton<ObjectSubordinator>::Instance();
}
