/*
 * Blends the motion of transform interpolators into one running transform, so that looping
 * animations carry their object onward instead of jumping back. With several entries, UpdateRecord
 * measures each one's motion since its last time and BlendDeltas adds the weighted mix to
 * m_kAccumulatedTransform, which is then the value itself. With one entry, m_kAccumulatedTransform
 * is only a base, and the value is that base applied to the entry's current transform. AddEntry
 * and RemoveEntry convert between the two meanings. Records and base class entries share their
 * indices.
 */
#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"

#include "engine/animation/blend/NiTransformBlend.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBlendAccumTransformInterpolator, NiBlendInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBlendAccumTransformInterpolator)

namespace {
NiRotMatrix RotationOf(const NiQuatTransform& transform)
{
    if (!transform.IsRotateValid())
    {
        return NiRotMatrix::IDENTITY;
    }
    const NiRotQuat& q = transform.m_kRotate;
    const float values[4] = {q.m_fW, q.m_fX, q.m_fY, q.m_fZ};
    NiRotMatrix matrix;
    QuaternionToRotationMatrix(values, matrix);
    return matrix;
}

NiQuatTransform IdentityTransform()
{
    NiQuatTransform identity;
    identity.SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
    identity.SetRotate(NiRotQuat(1.0f, 0.0f, 0.0f, 0.0f));
    identity.SetScale(1.0f);
    return identity;
}

void TurnTranslation(NiQuatTransform& transform, const NiRotMatrix& rotation)
{
    if (transform.IsTranslateValid())
    {
        transform.m_kTranslate = rotation * transform.m_kTranslate;
    }
}

// After a failed update, whatever was written is dropped and a default transform is returned
// instead.
NiQuatTransform ValueAt(NiInterpolator& interpolator, float time, NiObjectNET* target)
{
    NiQuatTransform value;
    if (!interpolator.Update(time, target, value))
    {
        value = NiQuatTransform();
    }
    return value;
}
} // namespace

// The base class is built first, so m_ucArraySize is already set when the records are sized from
// it.
NiBlendAccumTransformInterpolator::NiBlendAccumTransformInterpolator(bool managerControlled,
                                                                     float weightThreshold,
                                                                     uint8_t arraySize)
    : NiBlendInterpolator(managerControlled, weightThreshold, arraySize),
      m_kAccumRecords(m_ucArraySize)
{
}

bool NiBlendAccumTransformInterpolator::InterpolatorIsCorrectType(
    NiInterpolator* interpolator) const
{
    return interpolator && interpolator->IsTransformValueSupported();
}

void NiBlendAccumTransformInterpolator::ResetRecord(uint8_t index)
{
    m_kAccumRecords[index] = AccumRecord();
}

// Turns the lone entry's base into the full value, the form that a blend works with. Does nothing
// while either side has no value.
void NiBlendAccumTransformInterpolator::FoldIn(const AccumRecord& record)
{
    if (!m_kAccumulatedTransform.IsInvalid() && !record.m_kCurrent.IsInvalid())
    {
        m_kAccumulatedTransform = m_kAccumulatedTransform.HierApply(record.m_kCurrent);
    }
}

bool NiBlendAccumTransformInterpolator::ReallocArrays()
{
    if (!NiBlendInterpolator::ReallocArrays())
    {
        return false;
    }
    // Entries find their records by index, so both arrays must have the same size; resize keeps
    // the existing records.
    m_kAccumRecords.resize(m_ucArraySize);
    return true;
}

uint8_t NiBlendAccumTransformInterpolator::AddEntry(NiInterpolator* interpolator, float weight,
                                                    int8_t priority, float easeFactor)
{
    // Both are read before the base call, which changes the count and may change the single index.
    const uint8_t count = m_ucInterpCount;
    const uint8_t former = m_ucSingleIdx;
    const uint8_t index = NiBlendInterpolator::AddEntry(interpolator, weight, priority, easeFactor);
    if (index == InvalidIndex)
    {
        return index;
    }
    if (count == 0)
    {
        m_bReset = true;
    }
    else if (count == 1)
    {
        // From one entry to two: the base takes in the former entry's transform. Its record is
        // then cleared, because m_kDelta is a whole cycle for a lone entry but one step's motion
        // in a blend.
        FoldIn(m_kAccumRecords[former]);
        ResetRecord(former);
    }
    ResetRecord(index);
    return index;
}

NiInterpolatorPtr NiBlendAccumTransformInterpolator::RemoveEntry(uint8_t index)
{
    if (m_ucInterpCount == 1 && index == m_ucSingleIdx)
    {
        // Must run before the base class removes the entry, while count, index and record still
        // describe it; otherwise the motion since the last re-base would be lost.
        FoldIn(m_kAccumRecords[index]);
    }
    NiInterpolatorPtr removed = NiBlendInterpolator::RemoveEntry(index);
    if (removed && m_ucInterpCount == 1)
    {
        // Back to a lone entry: its record is cleared and UpdateSingle is asked for a new base, so
        // that the blended transform becomes the starting point.
        ResetRecord(m_ucSingleIdx);
        m_bReset = true;
    }
    return removed;
}

bool NiBlendAccumTransformInterpolator::Update(float time, NiObjectNET* target,
                                               NiQuatTransform& value)
{
    bool result = false;
    if (m_ucInterpCount == 1)
    {
        result = UpdateSingle(time, target, value);
    }
    else if (m_ucInterpCount > 1)
    {
        ComputeNormalizedWeights();
        // All records are updated before any blending, since UpdateRecord reads the rotation of
        // m_kAccumulatedTransform and BlendDeltas changes it.
        ForEachWeightedEntry(time, [&](BlendEntry& entry, float entryTime, float) {
            if (entryTime != -FLT_MAX)
            {
                UpdateRecord(entry, m_kAccumRecords[&entry - m_kEntries.data()], entryTime, target);
            }
        });
        result = BlendDeltas(time, value);
    }
    m_fLastTime = time;
    return result;
}

void NiBlendAccumTransformInterpolator::UpdateSingleRecord(float time, NiObjectNET* target)
{
    AccumRecord& record = m_kAccumRecords[m_ucSingleIdx];
    if (time == record.m_fLastTime)
    {
        return;
    }
    NiInterpolator& interpolator = *m_pkSingleInterpolator;
    if (time < record.m_fLastTime)
    {
        // The animation wrapped: the accumulated transform gains one cycle.
        if (record.m_kDelta.IsInvalid())
        {
            // A cycle is the motion that takes the start pose to the end pose, computed once and
            // kept in the record. Applied to the base, it makes the new start coincide with the
            // old end.
            float begin = 0.0f;
            float end = 0.0f;
            interpolator.GetActiveTimeRange(begin, end);
            const NiQuatTransform start = ValueAt(interpolator, begin, target);
            record.m_kDelta = ValueAt(interpolator, end, target).HierApply(start.HierInvert());
        }
        if (!m_kAccumulatedTransform.IsInvalid())
        {
            m_kAccumulatedTransform = m_kAccumulatedTransform.HierApply(record.m_kDelta);
        }
    }
    record.m_kCurrent = ValueAt(interpolator, time, target);
    record.m_fLastTime = time;
}

bool NiBlendAccumTransformInterpolator::UpdateSingle(float time, NiObjectNET* target,
                                                     NiQuatTransform& value)
{
    const float singleTime = SingleTime(time);
    if (singleTime == -FLT_MAX)
    {
        return false;
    }
    UpdateSingleRecord(singleTime, target);
    const NiQuatTransform& current = m_kAccumRecords[m_ucSingleIdx].m_kCurrent;
    if (m_bReset || m_kAccumulatedTransform.IsInvalid())
    {
        // Re-base, so that the lone entry continues from where the root is.
        const NiQuatTransform rebase = current.HierInvert();
        // The new base undoes the entry's current transform. An animation from x = 0 to 10, joined
        // at 3 with nothing accumulated, gets base -3 and value 0. After it wraps to 1 the base is
        // -3 + 10 = 7 and the value 8, the distance travelled.
        m_kAccumulatedTransform = m_kAccumulatedTransform.IsInvalid()
                                      ? rebase
                                      : m_kAccumulatedTransform.HierApply(rebase);
        m_bReset = false;
    }
    if (m_kAccumulatedTransform.IsInvalid())
    {
        return false;
    }
    value = m_kAccumulatedTransform.HierApply(current);
    return true;
}

// Leaves in m_kDelta the motion since the record's last time, its translation turned to fit the
// accumulated transform.
void NiBlendAccumTransformInterpolator::UpdateRecord(BlendEntry& entry, AccumRecord& record,
                                                     float time, NiObjectNET* target)
{
    if (!entry.m_spInterpolator || time == record.m_fLastTime)
    {
        // No motion for an unchanged time; if the old delta stayed, BlendDeltas would add it a
        // second time.
        record.m_kDelta = IdentityTransform();
        return;
    }
    NiInterpolator& interpolator = *entry.m_spInterpolator;
    if (m_bReset || record.m_kCurrent.IsInvalid())
    {
        m_bReset = false;
        record.m_kCurrent = ValueAt(interpolator, time, target);
        // Turns the animation's directions into those of the accumulated transform: with 90
        // degrees accumulated and the animation at 30 about the same axis, this is a turn of 60.
        // It is kept until the next reset or wrap.
        record.m_kFrameRotation =
            RotationOf(m_kAccumulatedTransform) * RotationOf(record.m_kCurrent).Transpose();
    }
    NiQuatTransform now;
    if (time < record.m_fLastTime)
    {
        // A wrap has two parts, up to the end and on from the beginning. Going from x = 9 to 2 in
        // a cycle from 0 to 10 gives (10 - 9) + (2 - 0) = 3, not -7.
        float begin = 0.0f;
        float end = 0.0f;
        interpolator.GetActiveTimeRange(begin, end);
        const NiQuatTransform last = ValueAt(interpolator, end, target);
        const NiQuatTransform first = ValueAt(interpolator, begin, target);
        now = ValueAt(interpolator, time, target);
        record.m_kDelta = record.m_kCurrent.Invert() * last;
        TurnTranslation(record.m_kDelta, record.m_kFrameRotation);
        // Replaced between the two parts, because the animation starts again from the rotation of
        // its first value; the part before the wrap must already have been turned by the old one.
        record.m_kFrameRotation =
            RotationOf(m_kAccumulatedTransform) * RotationOf(first).Transpose();
        NiQuatTransform restart = first.Invert() * now;
        TurnTranslation(restart, record.m_kFrameRotation);
        record.m_kDelta = record.m_kDelta * restart;
    }
    else
    {
        now = ValueAt(interpolator, time, target);
        record.m_kDelta = record.m_kCurrent.Invert() * now;
        TurnTranslation(record.m_kDelta, record.m_kFrameRotation);
    }
    record.m_kCurrent = now;
    record.m_fLastTime = time;
}

bool NiBlendAccumTransformInterpolator::BlendDeltas(float time, NiQuatTransform& value)
{
    // The first blend starts from the entries' values rather than their motion.
    const bool fromCurrent = m_kAccumulatedTransform.IsInvalid();
    if (fromCurrent)
    {
        m_kAccumulatedTransform = IdentityTransform();
    }
    NiTransformBlend blend;
    ForEachWeightedEntry(time, [&](BlendEntry& entry, float entryTime, float weight) {
        if (entryTime == -FLT_MAX)
        {
            blend.AddMissing(weight);
            return;
        }
        const AccumRecord& record = m_kAccumRecords[&entry - m_kEntries.data()];
        blend.Add(fromCurrent ? record.m_kCurrent : record.m_kDelta, weight);
    });
    NiQuatTransform blended;
    if (!blend.GetResult(blended))
    {
        return false;
    }
    m_kAccumulatedTransform = m_kAccumulatedTransform * blended;
    if (m_kAccumulatedTransform.IsInvalid())
    {
        return false;
    }
    value = m_kAccumulatedTransform;
    return true;
}

bool NiBlendAccumTransformInterpolator::GetAccumulatedTransform(NiQuatTransform& transform) const
{
    if (m_kAccumulatedTransform.IsInvalid())
    {
        return false;
    }
    // With one entry the stored transform is only the base, so the entry's current transform is
    // applied as in UpdateSingle.
    transform = m_ucInterpCount == 1
                    ? m_kAccumulatedTransform.HierApply(m_kAccumRecords[m_ucSingleIdx].m_kCurrent)
                    : m_kAccumulatedTransform;
    return true;
}

NiObject* NiBlendAccumTransformInterpolator::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBlendAccumTransformInterpolator;
    CopyFieldsTo(copy, context);
    copy->m_kAccumRecords = m_kAccumRecords;
    copy->m_kAccumulatedTransform = m_kAccumulatedTransform;
    copy->m_bReset = m_bReset;
    return copy;
}

void NiBlendAccumTransformInterpolator::LoadBinary(NiSceneStream& stream)
{
    NiBlendInterpolator::LoadBinary(stream);
    // Relies on the array size that the base class has just read. The last times are not stored
    // and start from their defaults.
    m_kAccumRecords.assign(m_ucArraySize, AccumRecord());
    for (AccumRecord& record : m_kAccumRecords)
    {
        record.m_kCurrent.LoadBinary(stream);
        record.m_kDelta.LoadBinary(stream);
        record.m_kFrameRotation.LoadBinary(stream);
    }
    m_kAccumulatedTransform.LoadBinary(stream);
}

void NiBlendAccumTransformInterpolator::SaveBinary(NiSceneStream& stream)
{
    NiBlendInterpolator::SaveBinary(stream);
    // No count is written: loading expects one record per array slot, with the fields in this
    // order.
    for (AccumRecord& record : m_kAccumRecords)
    {
        record.m_kCurrent.SaveBinary(stream);
        record.m_kDelta.SaveBinary(stream);
        record.m_kFrameRotation.SaveBinary(stream);
    }
    m_kAccumulatedTransform.SaveBinary(stream);
}

// Last times and m_bReset, which are not saved either, take no part in the comparison made here.
bool NiBlendAccumTransformInterpolator::IsEqual(const NiObject* other) const
{
    const auto* accum =
        NiDynamicCast<NiBlendAccumTransformInterpolator>(const_cast<NiObject*>(other));
    if (!NiBlendInterpolator::IsEqual(other) || !accum ||
        accum->m_kAccumulatedTransform != m_kAccumulatedTransform)
    {
        return false;
    }
    for (size_t i = 0; i < m_kAccumRecords.size(); ++i)
    {
        const AccumRecord& a = m_kAccumRecords[i];
        const AccumRecord& b = accum->m_kAccumRecords[i];
        if (a.m_kCurrent != b.m_kCurrent || a.m_kDelta != b.m_kDelta ||
            a.m_kFrameRotation != b.m_kFrameRotation)
        {
            return false;
        }
    }
    return true;
}

void NiBlendAccumTransformInterpolator::GetDebugStrings(NiDebugStrings& strings) const
{
    NiBlendInterpolator::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBlendAccumTransformInterpolator"));
    m_kAccumulatedTransform.AddDebugStrings(strings);
}
