/*
 * Implements the base of the objects in the scene tree: their transforms, properties, collision
 * object, update passes, culling, streaming and copying. An update runs controllers first, then
 * computes the world transform from the parent's, then the bound, and last calls the parent's
 * UpdateTreeUp, so a parent's world transform has to be current before its children are updated.
 * Loading goes through LoadBinary, LinkObjects and AfterLinkObjects, and links are looked up in
 * the order in which they were read. Copying has two phases, CopyFieldsTo and FinishCopy. Property
 * states are gathered from the root down and then pushed into the subtree.
 */
#include "engine/main/scene/NiAVObject.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiAVObject, NiObjectNET);

namespace {
// Starts the animations of an object's properties and, for nodes, of its
// children, after the object's own controllers have been started.
void StartChildAnimations(NiObjectNET* object, float time)
{
    auto* avObject = NiDynamicCast<NiAVObject>(object);
    if (!avObject)
    {
        return;
    }
    const NiAVObject::PropertyList& properties = avObject->GetPropertyList();
    for (auto pos = properties.GetHeadPos(); pos;)
    {
        NiProperty* property = properties.GetNext(pos);
        if (property && property->GetControllers())
        {
            NiTimeController::StartAnimations(property, time);
        }
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            NiTimeController::StartAnimations(node->GetAt(i), time);
        }
    }
}

// The scene graph's hooks into the controller and stream code below it.
[[maybe_unused]] const bool g_bHooksInstalled = [] {
    // Static initialisation runs this lambda once, so no setup code has to install the hooks. The
    // constant exists only to trigger it, hence the maybe_unused.
    NiTimeController::SetStartChildrenHook(&StartChildAnimations);
    NiSceneStream::SetLegacyUpdateFlagsFixup(&NiAVObject::FixLegacyUpdateFlags);
    return true;
}();

// Inserts a zero bit at the position: the bits from there on move up by one.
uint16_t InsertZeroBit(uint16_t flags, int position)
{
    // With flags 0x1B and position 3, low is 0x03 and high is 0x18, which moves up to 0x30, giving
    // 0x33. A set bit 15 is lost in the cast back to 16 bits.
    const uint16_t low = static_cast<uint16_t>(flags & ((1u << position) - 1));
    const uint16_t high = static_cast<uint16_t>(flags & ~((1u << position) - 1));
    return static_cast<uint16_t>(low | (high << 1));
}

// The partial-update bits that files before 4.1.0.12 lacked.
void SetLegacyUpdateBits(NiAVObject* object)
{
    constexpr uint16_t selected = NiAVObject::SELECTIVE_UPDATE_MASK |
                                  NiAVObject::SELECTIVE_XFORMS_MASK |
                                  NiAVObject::SELECTIVE_PROP_CONTROLLER_MASK;
    // Turns on the three selective bits and clears the rigid one, leaving the other flags alone,
    // so a selective update skips neither transforms nor property controllers.
    object->SetFlags(
        static_cast<uint16_t>((object->GetFlags() | selected) & ~NiAVObject::SELECTIVE_RIGID_MASK));
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            // Slots of a node's array can be empty.
            if (NiAVObject* child = node->GetAt(i))
            {
                SetLegacyUpdateBits(child);
            }
        }
    }
}
} // namespace

NiAVObject::NiAVObject() = default;

NiAVObject::~NiAVObject()
{
    // The collision object goes through SetCollisionObject and is not just released, because
    // others may still hold it and its link back must be cleared.
    m_kPropertyList.RemoveAll();
    SetCollisionObject(nullptr);
}

// ---------------------------------------------------------------------------
// Update passes

void NiAVObject::Update(float time, bool runControllers)
{
    // The subtree is finished before the parent hears of it, since UpdateTreeUp should see this
    // object's new bound.
    UpdateTreeDown(time, runControllers);
    if (m_pkParent)
    {
        m_pkParent->UpdateTreeUp();
    }
}

void NiAVObject::UpdateSelected(float time)
{
    UpdateSelectedTreeDown(time);
    if (m_pkParent)
    {
        m_pkParent->UpdateTreeUp();
    }
}

void NiAVObject::RunControllers(float time)
{
    RunControllers(time, true);
}

void NiAVObject::RunControllers(float time, bool withPropertyControllers)
{
    if (withPropertyControllers)
    {
        // Properties run before the object's own controllers. GetNext returns the entry and moves
        // the position on, so the position is already past the property while that updates.
        for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
        {
            NiProperty* property = m_kPropertyList.GetNext(pos);
            if (property && property->GetControllers())
            {
                property->Update(time);
            }
        }
    }
    // The next controller is read after Update returns, so a controller must stay alive and in the
    // chain during its own update.
    for (NiTimeController* walk = GetControllers(); walk; walk = walk->GetNext())
    {
        walk->Update(time);
    }
}

void NiAVObject::RunSelectedControllers(float time)
{
    RunControllers(time, GetSelectiveUpdatePropertyControllers());
}

// Takes a rotation and translation that act in the parent's frame and rewrites both in place to
// the same motion in this object's local frame: inverse local transform, motion, local transform.
void NiAVObject::ToOwnFrame(NiRotMatrix& rotation, NiPoint3& translation) const
{
    const NiRotMatrix& r = m_kLocal.m_Rotate;
    const NiPoint3& t = m_kLocal.m_Translate;
    // A zero scale has no inverse; using 0 gives a zero translation where a division would give
    // infinities or NaN.
    const float inverseScale = m_kLocal.m_fScale != 0.0f ? 1.0f / m_kLocal.m_fScale : 0.0f;
    // The translation comes first because it needs the incoming rotation, which the next line
    // overwrites. With no rotations, a local scale of 2 and a translation of (4, 0, 0), the result
    // is (2, 0, 0).
    translation = r.Transpose() * (rotation * t + translation - t) * inverseScale;
    rotation = r.TransposeTimes(rotation * r);
}

void NiAVObject::ComputeWorldTransform()
{
    // Reads the parent's world transform as it stands, so passes must go from the top down. A
    // root's world transform is its local one.
    m_kWorld = m_pkParent ? m_pkParent->m_kWorld * m_kLocal : m_kLocal;
    if (m_spCollisionObject)
    {
        // Called only after m_kWorld is set, so the collision object can read the new transform.
        m_spCollisionObject->UpdateWorldData();
    }
}

void NiAVObject::UpdateTreeDown(float time, bool runControllers)
{
    if (runControllers)
    {
        // Controllers may change the local transform, so they run before the world transform is
        // computed from it.
        RunControllers(time);
    }
    ComputeWorldTransform();
    ComputeWorldBound();
}

void NiAVObject::UpdateSelectedTreeDown(float time)
{
    RunSelectedControllers(time);
    // Controllers run even when this flag is off; only the world transform and bound are then left
    // as they were.
    if (GetSelectiveUpdateTransforms())
    {
        ComputeWorldTransform();
        ComputeWorldBound();
    }
}

void NiAVObject::UpdateRigidTreeDown(float time)
{
    // The qualified name pins the call to this class's version, so an override in a derived class
    // is not entered.
    NiAVObject::UpdateSelectedTreeDown(time);
}

void NiAVObject::SetSelectiveFlags(bool selected, bool transforms, bool propertyControllers,
                                   bool rigid)
{
    SetFlag(SELECTIVE_UPDATE_MASK, selected);
    SetFlag(SELECTIVE_XFORMS_MASK, transforms);
    SetFlag(SELECTIVE_PROP_CONTROLLER_MASK, propertyControllers);
    SetFlag(SELECTIVE_RIGID_MASK, rigid);
}

// Sets this object's selective flags from its controllers and reports back through selected and
// rigid, whose incoming values are overwritten. With transformsFromAbove true and no controllers
// here, selected and rigid both come back true, and the transforms flag is set while the property
// controller flag is cleared.
void NiAVObject::SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid)
{
    const bool hasTransformControllers = HasTransformControllers();
    rigid = !hasTransformControllers;
    const bool transforms = transformsFromAbove || hasTransformControllers;
    const bool propertyControllers = HasPropertyControllers();
    // A controller that moves nothing still has to run, so any controller at all selects the
    // object.
    selected = propertyControllers || transforms || GetControllers() != nullptr;
    // The stored rigid flag is always true here; whether the object has transform controllers of
    // its own is told only through the rigid reference.
    SetSelectiveFlags(selected, transforms, propertyControllers, true);
}

bool NiAVObject::HasTransformControllers() const
{
    for (NiTimeController* walk = GetControllers(); walk; walk = walk->GetNext())
    {
        if (walk->IsTransformController())
        {
            return true;
        }
    }
    return false;
}

bool NiAVObject::HasPropertyControllers() const
{
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        NiProperty* property = m_kPropertyList.GetNext(pos);
        if (property && property->GetControllers())
        {
            return true;
        }
    }
    return false;
}

// Tests only this object, by exact and case-sensitive comparison. A null name or an unnamed object
// matches nothing.
NiAVObject* NiAVObject::FindChildByName(const char* name)
{
    return name && GetName() && std::strcmp(GetName(), name) == 0 ? this : nullptr;
}

void NiAVObject::PurgeRendererData(NiRenderer* renderer)
{
    if (renderer)
    {
        if (NiProperty* material = GetProperty(NiProperty::MATERIAL))
        {
            renderer->PurgeMaterialData(material);
        }
    }
}

// ---------------------------------------------------------------------------
// Properties and effects

NiProperty* NiAVObject::GetProperty(uint32_t type) const
{
    // The first property of the type wins, in list order; null entries are passed over.
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        NiProperty* property = m_kPropertyList.GetNext(pos);
        if (property && property->Type() == type)
        {
            return property;
        }
    }
    return nullptr;
}

// Does not look for a property of the same type already in the list. If there is one, GetProperty
// keeps finding the earlier one, so detach that first to replace it.
void NiAVObject::AttachProperty(NiProperty* property)
{
    if (property)
    {
        m_kPropertyList.AddTail(property);
    }
}

void NiAVObject::DetachProperty(NiProperty* property)
{
    m_kPropertyList.Remove(property);
}

void NiAVObject::DetachAllProperties()
{
    m_kPropertyList.RemoveAll();
}

NiPropertySetPtr NiAVObject::BuildPropertyState(NiPropertySet* state, bool copy)
{
    // Nothing to add, so the caller's own set comes back, even when copy is true, and null stays
    // null. A caller must not take the result for a private copy.
    if (m_kPropertyList.IsEmpty())
    {
        return state;
    }
    NiPropertySetPtr result;
    if (!state)
    {
        result = new NiPropertySet;
    }
    else
    {
        // With copy false the properties are written straight into the caller's set; with copy
        // true that set stays unchanged.
        result = copy ? new NiPropertySet(*state) : state;
    }
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        result->SetProperty(m_kPropertyList.GetNext(pos));
    }
    return result;
}

// Recurses to the root, which starts an empty set, and then adds each level's properties on the
// way back down, so nearer objects are applied after farther ones.
NiPropertySetPtr NiAVObject::BuildPropertyStateUpward()
{
    NiPropertySetPtr state =
        m_pkParent ? m_pkParent->BuildPropertyStateUpward() : NiPropertySetPtr(new NiPropertySet);
    // No copy is needed: the set was made for this call chain and can be filled in place.
    return BuildPropertyState(state, false);
}

void NiAVObject::RefreshPropertyStates()
{
    // Starts from the parent's state, without this object's own properties; PushPropertiesDown
    // gets it from there. A root passes an empty set, not null.
    NiPropertySetPtr state =
        m_pkParent ? m_pkParent->BuildPropertyStateUpward() : NiPropertySetPtr(new NiPropertySet);
    PushPropertiesDown(state);
}

void NiAVObject::RefreshEffectLists()
{
    // Unlike the property state, a root passes null here.
    NiEffectStateSetPtr state = m_pkParent ? m_pkParent->BuildEffectStateUpward() : nullptr;
    PushEffectsDown(state);
}

// ---------------------------------------------------------------------------
// Culling

void NiAVObject::Cull(NiCamera& camera)
{
    if (GetAppCulled())
    {
        return;
    }
    // Each set bit is a frustum plane still to be tested. A zero mask means no plane is left to
    // test, so the object goes straight to OnVisible.
    const uint32_t savedMask = camera.GetActivePlaneMask();
    if (savedMask != 0)
    {
        uint32_t mask = savedMask;
        for (uint32_t i = 0; i < NiCamera::MAX_PLANES; ++i)
        {
            const uint32_t bit = 1u << i;
            if ((mask & bit) == 0)
            {
                continue;
            }
            const NiPlaneEq& plane = camera.GetFrustumPlane(i);
            const float d = plane.m_kNormal * m_kWorldBound.m_kCenter - plane.m_fConstant;
            // Here d is the signed distance of the bound's centre from the plane. With radius 3, a
            // distance of -5 puts the whole sphere outside and ends the call; the camera's mask
            // has not been changed yet, so nothing needs restoring.
            if (d <= -m_kWorldBound.m_fRadius)
            {
                return;
            }
            if (d >= m_kWorldBound.m_fRadius)
            {
                // At radius 3 and distance 5 the sphere is wholly inside this plane, so what
                // OnVisible culls below need not test it again. At distance 1 it straddles the
                // plane and the bit stays.
                mask &= ~bit;
            }
        }
        camera.SetActivePlaneMask(mask);
    }
    OnVisible(camera);
    // Siblings culled next must start from the mask this object was given, not from the one
    // narrowed for its own bound.
    camera.SetActivePlaneMask(savedMask);
}

// ---------------------------------------------------------------------------
// Parent and collision object

void NiAVObject::SetCollisionObject(NiCollisionObject* object)
{
    // The collision object's link back holds no reference: one that outlives
    // this object (held by a file's roots or a caller) must not keep linking it.
    if (m_spCollisionObject && m_spCollisionObject != object &&
        m_spCollisionObject->GetSceneObject() == this)
    {
        // Done before the assignment below, which may release the last reference to the old
        // collision object.
        m_spCollisionObject->SetSceneObject(nullptr);
    }
    m_spCollisionObject = object;
    // When the link already points here there is nothing to set, which also ends a round trip if
    // the call came from the collision object's side.
    if (object && object->GetSceneObject() != this)
    {
        object->SetSceneObject(this);
    }
}

void NiAVObject::AttachParent(NiNode* parent)
{
    // Leaving the old parent drops its reference; this one keeps the object
    // alive meanwhile. An object without a parent may have no reference yet
    // and is not held.
    NiAVObjectPtr hold;
    if (m_pkParent)
    {
        hold = this;
        m_pkParent->DetachChild(this);
    }
    // Set after the old parent has been left, so the new value stands whatever DetachChild did to
    // the pointer. Only the pointer changes here; the new parent's child array is not touched.
    m_pkParent = parent;
}

void NiAVObject::FixLegacyUpdateFlags(NiObject* object)
{
    auto* avObject = NiDynamicCast<NiAVObject>(object);
    // Starts only at objects without a parent, because SetLegacyUpdateBits walks the whole tree
    // below them. Parents and children must therefore be linked by now.
    if (avObject && !avObject->GetParent())
    {
        SetLegacyUpdateBits(avObject);
    }
}

// ---------------------------------------------------------------------------
// Streaming

uint16_t NiAVObject::ConvertLegacyFlags(uint16_t flags, uint32_t version)
{
    if (version < NiSceneStream::GetVersion(4, 1, 0, 11))
    {
        flags = InsertZeroBit(flags, 3);
    }
    if (version < NiSceneStream::GetVersion(4, 1, 0, 12))
    {
        // Keeps bits 0 to 3, sets bits 4 to 6, and moves bits 4 to 11 up by four. A value of
        // 0x0012 becomes 0x0172, which the step below then turns into 0x0272.
        flags = static_cast<uint16_t>((flags & 0x000F) | 0x0070 | ((flags & 0x0FF0) << 4));
    }
    if (version < NiSceneStream::GetVersion(5, 0, 0, 1))
    {
        flags = InsertZeroBit(flags, 8);
    }
    return flags;
}

void NiAVObject::LoadBinary(NiSceneStream& stream)
{
    NiObjectNET::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    uint16_t flags = ConvertLegacyFlags(stream.ReadU16(), version);

    m_kLocal.m_Translate.LoadBinary(stream);
    m_kLocal.m_Rotate.LoadBinary(stream);
    m_kLocal.m_fScale = stream.ReadFloat();

    if (version >= NiSceneStream::GetVersion(5, 0, 0, 19))
    {
        stream.ReadLinkArray();
        stream.ReadObjectLink();
    }
    else
    {
        const uint32_t kind = (flags >> 1) & 0x7;
        // Takes out bits 1 to 3, just read as the kind, and closes the gap. For flags 0x0272 the
        // kind is 1 and the flags become 0x004E.
        flags = static_cast<uint16_t>((flags & 0x1) | ((flags >> 4) << 1));
        NiPoint3 velocity;
        velocity.LoadBinary(stream);
        stream.ReadLinkArray();
        const bool hasBound = version >= NiSceneStream::GetVersion(4, 1, 0, 0)
                                  ? stream.ReadU8() != 0
                                  : stream.ReadU32() != 0;
        // No collision object is made when there is no bound, the velocity is zero and the kind is
        // 2, nor from data already known to be damaged.
        if (!stream.IsDamaged() && (hasBound || velocity != NiPoint3::ZERO || kind != 2))
        {
            // Held until it is known to be a collision object.
            NiObjectPtr created = NiSceneStream::CreateObjectByClassName("NiCollisionData");
            auto* collision = NiDynamicCast<NiCollisionObject>(created);
            if (collision)
            {
                // Attached before it reads its data, so the smart pointer owns it and its link
                // back is set by then.
                SetCollisionObject(collision);
                collision->InitFromLegacyData(stream, kind, hasBound);
            }
            else if (hasBound)
            {
                // The bounding volume that follows can only be read by the
                // collision module.
                stream.SetDamaged("old collision data has no reader");
            }
        }
    }
    if (version < NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        // The stream gets the full flags before they are cut to their low six bits: 0x004E is
        // handed over whole and 0x000E is kept.
        stream.SetLegacyAVObjectFlags(flags);
        flags &= 0x003F;
    }
    m_uFlags = flags;
    // A collision object exists at this point only if it was built from inline data; linked ones
    // are converted in LinkObjects.
    if (version < NiSceneStream::GetVersion(10, 0, 1, 6) && m_spCollisionObject)
    {
        m_spCollisionObject->ConvertLegacyModes(version);
    }
}

void NiAVObject::LinkObjects(NiSceneStream& stream)
{
    NiObjectNET::LinkObjects(stream);
    const uint32_t version = stream.GetFileVersion();
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        NiProperty* property = stream.LookupLinkedObjectAs<NiProperty>();
        if (!property)
        {
            // A link that gives no property has still been consumed, so skipping it keeps the
            // following lookups in step.
            continue;
        }
        if (version < NiSceneStream::GetVersion(4, 1, 0, 8))
        {
            // Adding at the head reverses the order read: links A, B, C end up as C, B, A.
            m_kPropertyList.AddHead(property);
        }
        else
        {
            m_kPropertyList.AddTail(property);
        }
    }
    if (version >= NiSceneStream::GetVersion(5, 0, 0, 19))
    {
        // Assigned directly, without touching the link back, which AfterLinkObjects checks later.
        // The property links must all have been looked up first, as this link follows them in the
        // file.
        m_spCollisionObject = stream.LookupLinkedObjectAs<NiCollisionObject>();
        if (m_spCollisionObject)
        {
            m_spCollisionObject->ConvertLegacyModes(version);
        }
    }
}

void NiAVObject::AfterLinkObjects(NiSceneStream& stream)
{
    NiObjectNET::AfterLinkObjects(stream);
    // A collision object held here that links another scene object would keep
    // its link after that object is gone, so such a file is refused.
    if (m_spCollisionObject && m_spCollisionObject->GetSceneObject() &&
        m_spCollisionObject->GetSceneObject() != this)
    {
        stream.SetDamaged("a scene object holds a collision object that links another");
    }
}

bool NiAVObject::RegisterForStream(NiSceneStream& stream)
{
    // When the base class answers false, nothing held here is registered either.
    if (!NiObjectNET::RegisterForStream(stream))
    {
        return false;
    }
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        RegisterHeld(stream, {m_kPropertyList.GetNext(pos)});
    }
    RegisterHeld(stream, {m_spCollisionObject});
    return true;
}

void NiAVObject::SaveBinary(NiSceneStream& stream)
{
    NiObjectNET::SaveBinary(stream);
    stream.WriteU16(m_uFlags);
    m_kLocal.m_Translate.SaveBinary(stream);
    m_kLocal.m_Rotate.SaveBinary(stream);
    stream.WriteFloat(m_kLocal.m_fScale);
    // The count goes first, then one link for each property, then the collision object, matching
    // the link array and single link that LoadBinary reads.
    stream.WriteU32(m_kPropertyList.GetSize());
    for (auto pos = m_kPropertyList.GetTailPos(); pos;)
    {
        stream.WriteLinkId(m_kPropertyList.GetPrev(pos));
    }
    stream.WriteLinkId(m_spCollisionObject);
}

bool NiAVObject::IsEqual(const NiObject* other) const
{
    if (!NiObjectNET::IsEqual(other))
    {
        return false;
    }
    // The cast relies on the base class having accepted the other object's type.
    const auto* object = static_cast<const NiAVObject*>(other);
    // Of the flags only app-culled counts, and world transforms and bounds are left out, so two
    // objects can be equal at different places in the world.
    if (GetAppCulled() != object->GetAppCulled() || m_kLocal != object->m_kLocal)
    {
        return false;
    }
    return NiSameObjectLists(m_kPropertyList, object->m_kPropertyList) &&
           NiSameObject(m_spCollisionObject, object->m_spCollisionObject);
}

void NiAVObject::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObjectNET::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiAVObject"));
    strings.push_back(NiDebugString("m_bAppCulled", GetAppCulled()));
    strings.push_back(NiDebugString("m_localTranslate", m_kLocal.m_Translate));
    strings.push_back(NiDebugString("m_localRotate", m_kLocal.m_Rotate));
    strings.push_back(NiDebugString("m_fLocalScale", m_kLocal.m_fScale));
    // World values are those of the last update pass and may lag behind the local ones printed
    // above.
    strings.push_back(NiDebugString("m_worldTranslate", m_kWorld.m_Translate));
    strings.push_back(NiDebugString("m_worldRotate", m_kWorld.m_Rotate));
    strings.push_back(NiDebugString("m_worldScale", m_kWorld.m_fScale));
    strings.push_back(NiDebugString("m_kWorldBound", m_kWorldBound));
    strings.push_back(NiDebugString("SelUpdate", GetSelectiveUpdate()));
    strings.push_back(NiDebugString("SelUpdateTransforms", GetSelectiveUpdateTransforms()));
    strings.push_back(NiDebugString("SelUpdateRigid", GetSelectiveUpdateRigid()));
    strings.push_back(
        NiDebugString("SelUpdatePropControllers", GetSelectiveUpdatePropertyControllers()));
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        const NiProperty* property = m_kPropertyList.GetNext(pos);
        strings.push_back(NiDebugString(property ? property->GetClassName() : "NULL",
                                        static_cast<const void*>(property)));
    }
    if (m_spCollisionObject)
    {
        strings.push_back(NiDebugString("m_spCollisionObject",
                                        static_cast<const void*>(m_spCollisionObject.Get())));
    }
}

void NiAVObject::CopyFieldsTo(NiAVObject* destination, NiCloneContext& context) const
{
    NiObjectNET::CopyFieldsTo(destination, context);
    destination->m_uFlags = m_uFlags;
    // The world transform, bound and parent are not copied, so the copy needs an update once it is
    // in its place.
    destination->m_kLocal = m_kLocal;
    for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
    {
        NiProperty* property = m_kPropertyList.GetNext(pos);
        if (property)
        {
            destination->m_kPropertyList.AddTail(
                static_cast<NiProperty*>(property->CreateSharedCopy(context)));
        }
    }
    if (m_spCollisionObject)
    {
        // SetCollisionObject also points the copied collision object back at the destination.
        destination->SetCollisionObject(
            static_cast<NiCollisionObject*>(m_spCollisionObject->CreateCopy(context)));
    }
}

void NiAVObject::FinishCopy(NiCloneContext& context)
{
    NiObjectNET::FinishCopy(context);
    for (auto pos = m_kPropertyList.GetTailPos(); pos;)
    {
        // A property may be held by several objects and so be reached several times in one copy,
        // which is why it goes through the context's once-only helper. The collision object links
        // back to a single scene object and is finished directly.
        NiFinishCopyOnce(context, m_kPropertyList.GetPrev(pos));
    }
    if (m_spCollisionObject)
    {
        m_spCollisionObject->FinishCopy(context);
    }
}
