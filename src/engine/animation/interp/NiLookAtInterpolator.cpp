/*
 * Turns an object so that a chosen axis lies along the line to a target, with optional
 * sub-interpolators for translation, roll and scale. Update finds the position, gets a rotation
 * from ComputeLookAtRotation, adds roll and scale, and gathers the result in m_kTransformValue.
 * The target is held as a pointer while in use and as a name between scenes: SetUpDependencies
 * trades the pointer for the name, and ResolveDependencies finds the pointer again through a
 * palette. The other time and key calls are passed on to the sub-interpolators.
 */
#include "engine/animation/interp/NiLookAtInterpolator.h"

#include "engine/animation/interp/NiLookAtFields.h"
#include "engine/animation/interp/NiTransformValueField.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>
#include <cstring>

// The return type is deduced from the body, so this definition must come before any code that
// calls it.
constexpr auto NiLookAtInterpolator::Fields()
{
    return std::tuple{
        NiField(&Self::m_usFlags, nullptr).Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
        NiLookAtTargetField(&Self::m_pkLookAt, "m_pkLookAt"),
        // The target's name, to find it again in another scene: only streamed.
        NiTextField(&Self::m_pcLookAtName, nullptr).StreamOnly(),
        NiTransformField(&Self::m_kTransformValue),
        NiClonedObjectsField(&Self::m_aspInterps),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiLookAtInterpolator, NiInterpolator);

namespace {
// Closer than this (squared) the direction to the target is meaningless.
constexpr float LookAtMinSquaredDistance = 0.001f;
} // namespace

NiLookAtInterpolator::NiLookAtInterpolator(NiAVObject* target, Axis axis, bool flip)
    : m_pkLookAt(target)
{
    SetAxis(axis);
    SetFlip(flip);
}

// Invalidates the cached transform so that no half-updated value survives a failed step. The
// caller's output is not touched here.
bool NiLookAtInterpolator::Fail()
{
    m_kTransformValue.MakeInvalid();
    return false;
}

// Builds the rotation in world space and returns it relative to the parent. On false the rotation
// is the identity, so the caller can still use it.
bool NiLookAtInterpolator::ComputeLookAtRotation(const NiAVObject* object, const NiPoint3& local,
                                                 const NiAVObject& lookAt, Axis axis, bool flip,
                                                 NiRotMatrix& rotation)
{
    NiPoint3 position = local;
    NiRotMatrix parentRotation;
    parentRotation.MakeIdentity();
    // The local position is taken into world space to compare it with the target's; without a
    // parent, local already counts as world.
    if (object && object->GetParent())
    {
        const NiAVObject* parent = object->GetParent();
        position = parent->GetWorldRotate() * local * parent->GetWorldScale() +
                   parent->GetWorldTranslate();
        parentRotation = parent->GetWorldRotate();
    }
    NiPoint3 direction = lookAt.GetWorldTranslate() - position;
    rotation.MakeIdentity();
    if (direction.SqrLength() < LookAtMinSquaredDistance)
    {
        return false;
    }
    direction.Unitize();
    // Straight up or down the world Z axis, Y serves as up.
    NiPoint3 up(0.0f, 0.0f, 1.0f);
    float along = direction.z;
    if ((direction.z > 0.999f && direction.z < 1.001f) ||
        (direction.z > -1.001f && direction.z < -0.999f))
    {
        up = NiPoint3(0.0f, 1.0f, 0.0f);
        along = direction.y;
    }
    // Removes from up its part along the direction, leaving a perpendicular. For direction (0.6,
    // 0, 0.8), along is 0.8 and the result (-0.48, 0, 0.36) becomes (-0.8, 0, 0.6) at unit length.
    NiPoint3 upward = up - direction * along;
    upward.Unitize();
    // Without flip the chosen axis points away from the target, with flip towards it. The upward
    // vector stays perpendicular either way.
    if (!flip)
    {
        direction = -direction;
    }
    const NiPoint3 side = upward.Cross(direction);
    // The chosen axis gets the direction as its column. The minus signs keep each layout a
    // right-handed rotation instead of a mirror image.
    switch (axis)
    {
    case X:
        rotation.SetColumns(direction, upward, -side);
        break;
    case Y:
        rotation.SetColumns(side, direction, -upward);
        break;
    default:
        // Axis value 3 has no layout of its own and is taken as Z.
        rotation.SetColumns(side, upward, direction);
        break;
    }
    // The transpose of a rotation is its inverse, so this takes the parent's world rotation out
    // and leaves a local one.
    rotation = parentRotation.TransposeTimes(rotation);
    return true;
}

// Compares targets by name, so same-named objects in two scenes match. Two null targets or two
// unnamed ones are equal; a null never equals an object.
bool NiLookAtInterpolator::SameLookAt(const NiAVObject* a, const NiAVObject* b)
{
    if (!a || !b)
    {
        return a == b;
    }
    const char* nameA = a->GetName();
    const char* nameB = b->GetName();
    return nameA && nameB ? std::strcmp(nameA, nameB) == 0 : nameA == nameB;
}

// Computes anew even when the time is unchanged, since the target or the parent may have moved. A
// false result means the output must not be used.
bool NiLookAtInterpolator::Update(float time, NiObjectNET* target, NiQuatTransform& value)
{
    auto* object = NiDynamicCast<NiAVObject>(target);
    if (!m_pkLookAt)
    {
        value.MakeInvalid();
        return Fail();
    }
    NiPoint3 local;
    if (m_aspInterps[TRANSLATE])
    {
        if (!m_aspInterps[TRANSLATE]->Update(time, target, local))
        {
            return Fail();
        }
        m_kTransformValue.SetTranslate(local);
    }
    else if (object)
    {
        // The object's own position serves only to find the direction; it is not written into the
        // cached transform.
        local = object->GetTranslate();
    }
    else
    {
        return Fail();
    }

    // The rotation call must stand first in the condition, because it fills rotation even when
    // there is no roll interpolator.
    NiRotMatrix rotation;
    // A target too close for a direction leaves the roll unasked.
    if (ComputeLookAtRotation(object, local, *m_pkLookAt, GetAxis(), GetFlip(), rotation) &&
        m_aspInterps[ROLL])
    {
        float roll = 0.0f;
        if (!m_aspInterps[ROLL]->Update(time, target, roll))
        {
            return Fail();
        }
        NiRotMatrix rollMatrix;
        rollMatrix.SetRotationZ(-roll);
        // Multiplied on the right, the roll turns about the Z axis of the look-at frame, whichever
        // axis was chosen to face the target.
        rotation = rotation * rollMatrix;
    }
    m_kTransformValue.m_kRotate.FromRotation(rotation);
    if (m_aspInterps[SCALE])
    {
        float scale = 0.0f;
        if (!m_aspInterps[SCALE]->Update(time, target, scale))
        {
            return Fail();
        }
        m_kTransformValue.SetScale(scale);
    }
    if (m_kTransformValue.IsInvalid())
    {
        value.MakeInvalid();
        return false;
    }
    value = m_kTransformValue;
    m_fLastTime = time;
    return true;
}

void NiLookAtInterpolator::Collapse()
{
    for (const NiRefPtr<NiInterpolator>& interpolator : m_aspInterps)
    {
        if (interpolator)
        {
            interpolator->Collapse();
        }
    }
}

void NiLookAtInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    begin = FLT_MAX;
    end = -FLT_MAX;
    for (const NiRefPtr<NiInterpolator>& interpolator : m_aspInterps)
    {
        float first = 0.0f;
        float last = 0.0f;
        if (interpolator)
        {
            interpolator->GetActiveTimeRange(first, last);
        }
        // A span of no length, as from an absent or keyless sub-interpolator, is skipped, or its
        // (0, 0) would drag begin to 0. Spans 1 to 4, (0, 0) and 2 to 6 give 1 to 6.
        if (first != last)
        {
            begin = std::min(begin, first);
            end = std::max(end, last);
        }
    }
    if (begin == FLT_MAX)
    {
        begin = 0.0f;
        end = 0.0f;
    }
}

void NiLookAtInterpolator::GuaranteeTimeRange(float start, float end)
{
    for (const NiRefPtr<NiInterpolator>& interpolator : m_aspInterps)
    {
        if (interpolator)
        {
            interpolator->GuaranteeTimeRange(start, end);
        }
    }
}

// The base call clones this object and sets up the clone's dependencies; each sub-interpolator in
// it is then replaced by one cut from the original to the range.
NiRefPtr<NiInterpolator> NiLookAtInterpolator::GetSequenceInterpolator(float start, float end)
{
    NiRefPtr<NiInterpolator> copy = NiInterpolator::GetSequenceInterpolator(start, end);
    auto* typed = static_cast<NiLookAtInterpolator*>(copy.Get());
    for (uint32_t i = 0; i < SUB_INTERPOLATOR_COUNT; ++i)
    {
        if (m_aspInterps[i])
        {
            typed->m_aspInterps[i] = m_aspInterps[i]->GetSequenceInterpolator(start, end);
        }
    }
    return copy;
}

// A target already set wins over the name. Otherwise both a palette and a name are needed, and
// false means there is still no target.
bool NiLookAtInterpolator::ResolveDependencies(NiAVObjectPalette* palette)
{
    if (m_pkLookAt)
    {
        return true;
    }
    if (!palette || !m_pcLookAtName)
    {
        return false;
    }
    m_pkLookAt = palette->GetAVObject(m_pcLookAtName.get());
    return m_pkLookAt != nullptr;
}

// Afterwards Update fails until ResolveDependencies has found the target again. An unnamed target
// keeps its pointer, since no name could lead back to it; then, as with no target, the stored name
// is cleared and false returned.
bool NiLookAtInterpolator::SetUpDependencies()
{
    if (m_pkLookAt && m_pkLookAt->GetName())
    {
        SetLookAtName(m_pkLookAt->GetName());
        m_pkLookAt = nullptr;
        return true;
    }
    m_pcLookAtName.reset();
    return false;
}

void NiLookAtInterpolator::SaveBinary(NiSceneStream& stream)
{
    // Changes the held rotation in place before the fields are written, so saving is not a
    // read-only step.
    m_kTransformValue.m_kRotate.Snap();
    FieldObject::SaveBinary(stream);
}
