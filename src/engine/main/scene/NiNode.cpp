/*
 * Builds the scene tree from nodes that hold their children in numbered slots, some of which may
 * be empty, beside a list of dynamic effects that link back to the node. Whole-tree passes recurse
 * through the slots: transforms, property sets and effect sets travel down, while world bounds are
 * merged on the way back up. Attaching and detaching change both ends of a link together, so
 * parent and affected-node links match the slots and lists. Streaming reads link ids first and
 * resolves them later in the same order; cloning likewise copies the children first and attaches
 * the effects in a second pass.
 */
#include "engine/main/scene/NiNode.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lights/NiDynamicEffect.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiNode, NiAVObject);
NI_IMPLEMENT_STREAM_CREATE(NiNode)

NiNode::NiNode(uint32_t childCapacity) : m_kChildren(childCapacity, 1) {}

NiNode::~NiNode()
{
    // Effects and children can outlive the node, so each is told to drop its link back before the
    // node lets go of it. For a child this must come before its slot is cleared, since the slot
    // may hold the last reference.
    DetachAllEffects();
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->DetachParent();
        }
        m_kChildren.SetAt(i, nullptr);
    }
    m_kEffectList.RemoveAll();
    m_kChildren.SetSize(0);
}

// ---------------------------------------------------------------------------
// Children

void NiNode::AttachChild(NiAVObject* child, bool firstEmptySlot)
{
    if (!child)
    {
        return;
    }
    // Held while it leaves its old parent, which may hold the only reference.
    NiAVObjectPtr hold(child);
    child->AttachParent(this);
    // With slots A, empty, C, a true flag puts the child in slot 1, while false adds it after C.
    if (firstEmptySlot)
    {
        m_kChildren.AddFirstEmpty(child);
    }
    else
    {
        m_kChildren.Add(child);
    }
}

NiAVObjectPtr NiNode::DetachChild(NiAVObject* child)
{
    if (!child)
    {
        return nullptr;
    }
    // Only the first slot holding the child is emptied. The returned pointer carries the
    // reference, so a caller that ignores it may destroy the child.
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (m_kChildren.GetAt(i) == child)
        {
            return DetachChildAt(i);
        }
    }
    return nullptr;
}

NiAVObjectPtr NiNode::DetachChildAt(uint32_t index)
{
    if (index >= m_kChildren.GetSize())
    {
        return nullptr;
    }
    // The reference moves from the array into the local pointer, which keeps the child alive while
    // its parent link is cleared.
    NiAVObjectPtr child = m_kChildren.RemoveAt(index);
    if (child)
    {
        child->DetachParent();
    }
    return child;
}

NiAVObjectPtr NiNode::SetAt(uint32_t index, NiAVObject* child)
{
    // The sum is made in 64 bits because index 4294967295 plus 1 would wrap to 0 in 32 bits. The
    // test comes before any change, so a refused call leaves the child and the slots as they were.
    // The null it returns looks the same as that of a slot that was empty.
    const uint64_t needed = uint64_t{index} + std::max(m_kChildren.GetGrowBy(), 1u);
    if (needed > NiArrayBase<NiAVObjectPtr, NiAVObject*>::InvalidIndex)
    {
        return nullptr; // no array can hold such a slot
    }
    NiAVObjectPtr hold(child);
    NiAVObjectPtr previous = m_kChildren.GetAt(index);
    // The old child is detached before the new one is attached. If both are the same object, its
    // parent link is cleared and then set again; the other order would leave it in the slot
    // without a parent.
    if (previous)
    {
        previous->DetachParent();
    }
    if (child)
    {
        child->AttachParent(this);
    }
    // Growth goes past the index by the array's grow step: with a step of 1 and 4 allocated slots,
    // index 7 resizes the array to 8.
    if (index >= m_kChildren.GetAllocatedSize())
    {
        m_kChildren.SetSize(static_cast<uint32_t>(needed));
    }
    m_kChildren.SetAt(index, child);
    return previous;
}

void NiNode::UpdateTreeUp()
{
    // The bound is rebuilt from the bounds the children have stored, so those must be current
    // before the walk to the root starts.
    ComputeWorldBound();
    if (m_pkParent)
    {
        m_pkParent->UpdateTreeUp();
    }
}

// ---------------------------------------------------------------------------
// Effects

void NiNode::AttachEffect(NiDynamicEffect* effect)
{
    // An effect already in the list is ignored, so it is listed and linked back once for this
    // node. New effects go to the head, an order FinishCopy depends on.
    if (!effect || m_kEffectList.FindPos(effect))
    {
        return;
    }
    m_kEffectList.AddHead(effect);
    effect->AttachAffectedNode(this);
}

void NiNode::DetachEffect(NiDynamicEffect* effect)
{
    // The effect is told only if it really was in this list, which keeps its links in step with
    // the list.
    if (effect && m_kEffectList.Remove(effect))
    {
        effect->DetachAffectedNode(this);
    }
}

void NiNode::DetachAllEffects()
{
    while (!m_kEffectList.IsEmpty())
    {
        m_kEffectList.RemoveHead()->DetachAffectedNode(this);
    }
}

NiEffectStateSetPtr NiNode::BuildEffectState(NiEffectStateSet* state, bool copy)
{
    NiEffectStateSetPtr working = state;
    // Exclusions apply to the effects coming from above, not to the node's own list. They are
    // gathered first and removed from a copy, whatever the copy flag says, because the incoming
    // set may be in use elsewhere. For a state of A and B on a node that excludes B and holds C,
    // the copy is cut to A, and C is then added to that same copy.
    if (state)
    {
        std::vector<NiDynamicEffect*> excluded;
        state->ForEachEffect([&](NiDynamicEffect* effect) {
            if (effect->IsUnaffectedNode(this))
            {
                excluded.push_back(effect);
            }
        });
        if (!excluded.empty())
        {
            working = state->Copy();
            for (NiDynamicEffect* effect : excluded)
            {
                working->RemoveEffect(effect);
            }
        }
    }
    if (!m_kEffectList.IsEmpty())
    {
        // The set may by now be missing, the caller's own, or already a private copy. Only the
        // caller's own needs copying, and only if asked; with copy false the effects are added
        // straight into it. With no incoming state and no effects the result stays null.
        if (!working)
        {
            working = new NiEffectStateSet;
        }
        else if (working == state && copy)
        {
            working = state->Copy();
        }
        for (auto pos = m_kEffectList.GetHeadPos(); pos;)
        {
            working->AddEffect(m_kEffectList.GetNext(pos));
        }
    }
    return working;
}

NiEffectStateSetPtr NiNode::BuildEffectStateUpward()
{
    // The recursion reaches the root first, so sets are built from the root down and each node can
    // exclude what its ancestors added. No copy is needed: the set was created during this walk
    // and nothing else uses it.
    NiEffectStateSetPtr state = m_pkParent ? m_pkParent->BuildEffectStateUpward() : nullptr;
    return BuildEffectState(state, false);
}

// ---------------------------------------------------------------------------
// Passes

NiAVObject* NiNode::FindChildByName(const char* name)
{
    // The search is depth first, the node before its children, so among equal names the first in
    // slot order wins.
    if (NiAVObject* found = NiAVObject::FindChildByName(name))
    {
        return found;
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        NiAVObject* child = m_kChildren.GetAt(i);
        if (NiAVObject* found = child ? child->FindChildByName(name) : nullptr)
        {
            return found;
        }
    }
    return nullptr;
}

void NiNode::ApplyXform(const NiRotMatrix& rotation, const NiPoint3& translation, bool toLocal)
{
    // The node's own transform is not changed; the change is handed to the children. It is worked
    // out on local copies, so each child receives the same values in this node's frame and
    // converts them to its own.
    NiRotMatrix childRotation = rotation;
    NiPoint3 childTranslation = translation;
    if (toLocal)
    {
        ToOwnFrame(childRotation, childTranslation);
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->ApplyXform(childRotation, childTranslation, true);
        }
    }
}

void NiNode::UpdateModelBound()
{
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->UpdateModelBound();
        }
    }
    // Taking the world bound back through the inverse world transform gives the bound in the
    // node's own space. Both must be current and belong together. UpdateRigidTreeDown later moves
    // this bound instead of merging the children again.
    NiXform inverse;
    m_kWorld.Invert(inverse);
    m_kModelBound.Transform(m_kWorldBound, inverse);
}

void NiNode::SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid)
{
    // A transform controller here or above makes the whole subtree recompute its transforms, so
    // the flag is passed down. Selection also travels up: one selected descendant selects its
    // ancestors, or the update would never reach it.
    const bool hasTransformControllers = HasTransformControllers();
    const bool transforms = transformsFromAbove || hasTransformControllers;
    selected = transforms;
    rigid = true;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        NiAVObject* child = m_kChildren.GetAt(i);
        if (!child)
        {
            continue;
        }
        bool childSelected = false;
        bool childRigid = true;
        child->SetPartialUpdateFlags(childSelected, transforms, childRigid);
        selected = selected || childSelected;
        rigid = rigid && childRigid;
    }
    const bool propertyControllers = HasPropertyControllers();
    if (propertyControllers || GetControllers())
    {
        selected = true;
    }
    SetSelectiveFlags(selected, transforms, propertyControllers, rigid);
    // This follows the storing of the node's own flags on purpose. A node moved by its own
    // controller still has children that are fixed relative to it, so it stays rigid itself, but
    // its parent is told otherwise because the child moves within the parent.
    if (hasTransformControllers)
    {
        rigid = false;
    }
}

void NiNode::MergeChildBound(const NiAVObject* child)
{
    const NiSphereBound& bound = child->GetWorldBound();
    // A zero radius stands for no bound, so such a child must not pull the sphere towards its
    // centre. The first real bound is copied, not merged, because the callers reset only the
    // radius and the old centre is still there.
    if (bound.m_fRadius == 0.0f)
    {
        return;
    }
    if (m_kWorldBound.m_fRadius == 0.0f)
    {
        m_kWorldBound = bound;
    }
    else
    {
        m_kWorldBound.Merge(bound);
    }
}

void NiNode::ComputeWorldBound()
{
    m_kWorldBound.m_fRadius = 0.0f;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (const NiAVObject* child = m_kChildren.GetAt(i))
        {
            MergeChildBound(child);
        }
    }
}

void NiNode::UpdateTreeDown(float time, bool runControllers)
{
    // The order matters: controllers may change the local transform, the world transform is
    // computed from it, and the children build on that. Each child's bound is merged only after
    // its own update.
    if (runControllers)
    {
        RunControllers(time, true);
    }
    ComputeWorldTransform();
    m_kWorldBound.m_fRadius = 0.0f;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->UpdateTreeDown(time, runControllers);
            MergeChildBound(child);
        }
    }
}

void NiNode::UpdateChildrenSelected(float time)
{
    m_kWorldBound.m_fRadius = 0.0f;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        NiAVObject* child = m_kChildren.GetAt(i);
        if (!child)
        {
            continue;
        }
        // A child that is not selected is skipped but still merged below, because this node's
        // bound was reset and has to be rebuilt from all its children.
        if (child->GetSelectiveUpdate())
        {
            if (child->GetSelectiveUpdateRigid())
            {
                child->UpdateRigidTreeDown(time);
            }
            else
            {
                child->UpdateSelectedTreeDown(time);
            }
        }
        MergeChildBound(child);
    }
}

void NiNode::UpdateSelectedTreeDown(float time)
{
    RunSelectedControllers(time);
    if (GetSelectiveUpdateTransforms())
    {
        ComputeWorldTransform();
    }
    UpdateChildrenSelected(time);
}

void NiNode::UpdateRigidTreeDown(float time)
{
    RunSelectedControllers(time);
    // The stored model bound is moved by the new world transform, so no child bounds are merged.
    // If the transform is not recomputed, the bound stays as it was.
    if (GetSelectiveUpdateTransforms())
    {
        ComputeWorldTransform();
        m_kWorldBound.Transform(m_kModelBound, m_kWorld);
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        NiAVObject* child = m_kChildren.GetAt(i);
        // The child's own rigid flag is not tested: a node is marked rigid only if each of its
        // children reported itself rigid.
        if (child && child->GetSelectiveUpdate())
        {
            child->UpdateRigidTreeDown(time);
        }
    }
}

void NiNode::PushPropertiesDown(NiPropertySet* state)
{
    NiPropertySetPtr own = BuildPropertyState(state, true);
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->PushPropertiesDown(own);
        }
    }
}

void NiNode::PushEffectsDown(NiEffectStateSet* state)
{
    // The same incoming set is passed to each sibling, so a copy is asked for; adding to it
    // directly would let this node's effects reach its siblings.
    NiEffectStateSetPtr own = BuildEffectState(state, true);
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->PushEffectsDown(own);
        }
    }
}

void NiNode::CullChildren(NiCamera& camera)
{
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->Cull(camera);
        }
    }
}

void NiNode::OnVisible(NiCamera& camera)
{
    // A zero radius means that no child had a bound when it was last computed, so there is nothing
    // to cull.
    if (m_kWorldBound.m_fRadius != 0.0f)
    {
        CullChildren(camera);
    }
}

void NiNode::PurgeRendererData(NiRenderer* renderer)
{
    NiAVObject::PurgeRendererData(renderer);
    // Without a renderer only the effects are skipped; the null is still passed on to the
    // children.
    if (renderer)
    {
        for (auto pos = m_kEffectList.GetHeadPos(); pos;)
        {
            renderer->PurgeEffectData(m_kEffectList.GetNext(pos));
        }
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->PurgeRendererData(renderer);
        }
    }
}

// ---------------------------------------------------------------------------
// Streaming

void NiNode::LoadBinary(NiSceneStream& stream)
{
    NiAVObject::LoadBinary(stream);
    // The first array holds the children and the second the effects. LinkObjects takes them in
    // this order and SaveBinary writes them so; all three must change together.
    stream.ReadLinkArray();
    stream.ReadLinkArray();
}

void NiNode::LinkObjects(NiSceneStream& stream)
{
    NiAVObject::LinkObjects(stream);
    const uint32_t childCount = stream.NextLinkCount();
    // Room is made once here, since SetAt would otherwise grow the array again and again as the
    // index rises.
    if (childCount > m_kChildren.GetAllocatedSize())
    {
        m_kChildren.SetSize(childCount);
    }
    for (uint32_t i = 0; i < childCount && !stream.IsDamaged(); ++i)
    {
        NiAVObject* child = stream.LookupLinkedObjectAs<NiAVObject>();
        // A child that is this node or one of its ancestors would make the
        // tree a cycle.
        for (const NiAVObject* walk = this; child && walk; walk = walk->GetParent())
        {
            // The walk uses the parent links set so far. If A lists B and B lists A, linking A
            // makes it the parent of B; when B is linked, the walk goes from B to A and finds the
            // child it was about to add.
            if (walk == child)
            {
                stream.SetDamaged("a scene object is its own ancestor");
                return;
            }
        }
        // Storing by index keeps empty slots where the file has them.
        SetAt(i, child);
    }
    const uint32_t effectCount = stream.NextLinkCount();
    const bool atHead = stream.GetFileVersion() > NiSceneStream::GetVersion(4, 1, 0, 7);
    for (uint32_t i = 0; i < effectCount && !stream.IsDamaged(); ++i)
    {
        NiDynamicEffect* effect = stream.LookupLinkedObjectAs<NiDynamicEffect>();
        if (!effect || m_kEffectList.FindPos(effect))
        {
            continue;
        }
        if (atHead)
        {
            m_kEffectList.AddHead(effect);
        }
        else
        {
            m_kEffectList.AddTail(effect);
        }
        effect->AttachAffectedNode(this);
    }
}

bool NiNode::RegisterForStream(NiSceneStream& stream)
{
    if (!NiAVObject::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        RegisterHeld(stream, {m_kChildren.GetAt(i)});
    }
    for (auto pos = m_kEffectList.GetHeadPos(); pos;)
    {
        m_kEffectList.GetNext(pos)->RegisterForStream(stream);
    }
    return true;
}

void NiNode::SaveBinary(NiSceneStream& stream)
{
    NiAVObject::SaveBinary(stream);
    // Empty slots are counted and written too, so the children come back at the same indices.
    stream.WriteU32(m_kChildren.GetSize());
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        stream.WriteLinkId(m_kChildren.GetAt(i));
    }
    stream.WriteU32(m_kEffectList.GetSize());
    for (auto pos = m_kEffectList.GetHeadPos(); pos;)
    {
        stream.WriteLinkId(m_kEffectList.GetNext(pos));
    }
}

bool NiNode::IsEqual(const NiObject* other) const
{
    if (!NiAVObject::IsEqual(other))
    {
        return false;
    }
    const auto* node = static_cast<const NiNode*>(other);
    if (m_kChildren.GetSize() != node->m_kChildren.GetSize() ||
        m_kEffectList.GetSize() != node->m_kEffectList.GetSize())
    {
        return false;
    }
    // Slots are compared by position, so the same children in other slots make the nodes differ.
    // The size check above keeps the index valid for both arrays.
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (!NiSameObject(m_kChildren.GetAt(i), node->m_kChildren.GetAt(i)))
        {
            return false;
        }
    }
    return NiSameObjectLists(m_kEffectList, node->m_kEffectList);
}

void NiNode::GetDebugStrings(NiDebugStrings& strings) const
{
    NiAVObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiNode"));
    // The value comes from the bound, by the same test OnVisible uses.
    strings.push_back(NiDebugString("m_bVisual", m_kWorldBound.m_fRadius != 0.0f));
    int index = 0;
    for (auto pos = m_kEffectList.GetHeadPos(); pos; ++index)
    {
        const NiDynamicEffect* effect = m_kEffectList.GetNext(pos);
        strings.push_back(NiDebugString(NiDebugFormat("effect[%d]", index).c_str(),
                                        static_cast<const void*>(effect)));
    }
}

NiObject* NiNode::CreateCopy(NiCloneContext& context)
{
    // The copy starts with as many slots as the source uses, so storing the children by index
    // needs no growth.
    auto* copy = new NiNode(m_kChildren.GetSize());
    CopyFieldsTo(copy, context);
    return copy;
}

void NiNode::CopyFieldsTo(NiNode* destination, NiCloneContext& context) const
{
    NiAVObject::CopyFieldsTo(destination, context);
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            // Children keep their slot numbers. Effects are left to FinishCopy, because an effect
            // may be cloned elsewhere in the tree later than this node.
            destination->SetAt(i, static_cast<NiAVObject*>(child->CreateCopy(context)));
        }
    }
}

void NiNode::FinishCopy(NiCloneContext& context)
{
    NiAVObject::FinishCopy(context);
    // This runs on the source node and looks up its copy, which may be null. The list is walked
    // from the tail because AttachEffect adds at the head: for A, B, C it attaches C, then B, then
    // A, which restores the order. An effect that was not cloned is shared with the copy.
    auto* node = NiCopyOf<NiNode>(context, this);
    for (auto pos = m_kEffectList.GetTailPos(); node && pos;)
    {
        node->AttachEffect(NiClonedOrSame(context, m_kEffectList.GetPrev(pos)));
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->FinishCopy(context);
        }
    }
}
