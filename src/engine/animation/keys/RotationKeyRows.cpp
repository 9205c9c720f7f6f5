// The rows of the rotation key types.
#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyTypeRegistrations.h"
#include "engine/animation/keys/KeyTypeRow.h"

#include <algorithm>

namespace {
// Turns every key into the hemisphere of its (already turned) predecessor,
// so that interpolation takes the short way, and keeps w a valid cosine.
template <class Key> void AlignHemispheres(Key* keys, uint32_t count)
{
    for (uint32_t k = 0; k + 1 < count; ++k)
    {
        // A quaternion and its negative are the same rotation, so flipping the sign changes the
        // path but not the pose. Comparing against the already turned key matters: if key 1 was
        // flipped, key 2 must be judged against the flipped value.
        if (NiRotQuat::Dot(keys[k].m_kValue, keys[k + 1].m_kValue) < 0.0f)
        {
            keys[k + 1].m_kValue = -keys[k + 1].m_kValue;
        }
    }
    // Rounding can leave w slightly beyond 1, where an arc cosine gives NaN. This loop also
    // reaches a single key, which the pairwise loop above does not touch.
    for (uint32_t k = 0; k < count; ++k)
    {
        keys[k].m_kValue.m_fW = std::clamp(keys[k].m_kValue.m_fW, -1.0f, 1.0f);
    }
}

// Aligns the keys' hemispheres, then works out each key's derived values
// from fill(previous, key, next), the end keys standing in for their missing
// neighbours.
template <class Key, class Fill> void FillFromNeighbours(Key* keys, uint32_t count, Fill fill)
{
    // With fewer than two keys there is no segment to evaluate, so neither the alignment nor the
    // derived values are worked out.
    if (count < 2)
    {
        return;
    }
    AlignHemispheres(keys, count);
    for (uint32_t k = 0; k < count; ++k)
    {
        // At the ends, previous or next is the same object as key. A fill function may therefore
        // write only fields that it does not read through its neighbours; the two used here write
        // control values and read values, times and parameters.
        fill(keys[k == 0 ? 0 : k - 1], keys[k], keys[k + 1 == count ? k : k + 1]);
    }
}

void LoadTcbParameters(NiSceneStream& stream, NiTcbParameters& tcb)
{
    tcb.m_fTension = stream.ReadFloat();
    tcb.m_fContinuity = stream.ReadFloat();
    tcb.m_fBias = stream.ReadFloat();
}
} // namespace

// For kinds whose only derived step is the alignment. It rewrites the key values themselves, so a
// later Save writes the turned quaternions.
template <class Key> struct AlignedRotationTraits : DefaultKeyRecordTraits<Key>
{
    static void FillDerived(Key* keys, uint32_t count) { AlignHemispheres(keys, count); }
};
template <> struct KeyRecordTraits<RotationKey> : AlignedRotationTraits<RotationKey>
{
};
template <> struct KeyRecordTraits<LinearRotationKey> : AlignedRotationTraits<LinearRotationKey>
{
};
template <> struct KeyRecordTraits<StepRotationKey> : AlignedRotationTraits<StepRotationKey>
{
};

template <> struct KeyRecordTraits<BezierRotationKey> : DefaultKeyRecordTraits<BezierRotationKey>
{
    // The intermediate is derived from the neighbours, so keys with equal time and value can still
    // compare unequal.
    static bool Equal(const BezierRotationKey& a, const BezierRotationKey& b)
    {
        return DefaultKeyRecordTraits::Equal(a, b) &&
               KeyValueIO::Same(a.m_kIntermediate, b.m_kIntermediate);
    }
    static void Interpolate(float u, const BezierRotationKey& a, const BezierRotationKey& b,
                            NiRotQuat& result)
    {
        // Squad starts at a's value and ends at b's; the intermediates only bend the path between
        // them. Both must have been set by FillDerived.
        result = NiRotQuat::Squad(u, a.m_kValue, a.m_kIntermediate, b.m_kIntermediate, b.m_kValue);
    }
    static void FillDerived(BezierRotationKey* keys, uint32_t count)
    {
        FillFromNeighbours(keys, count,
                           [](const BezierRotationKey& previous, BezierRotationKey& key,
                              const BezierRotationKey& next) {
                               // Reads only the values of the three keys, never a neighbour's
                               // intermediate, so the order in which the keys are filled does not
                               // matter.
                               key.m_kIntermediate = NiRotQuat::Intermediate(
                                   previous.m_kValue, key.m_kValue, next.m_kValue);
                           });
    }
};

template <> struct KeyRecordTraits<TcbRotationKey> : DefaultKeyRecordTraits<TcbRotationKey>
{
    // The common part comes first, then tension, continuity and bias, in the order Save writes
    // them.
    static void Load(NiSceneStream& stream, TcbRotationKey& key)
    {
        DefaultKeyRecordTraits::Load(stream, key);
        LoadTcbParameters(stream, key.m_kTcb);
    }
    static void Save(NiSceneStream& stream, const TcbRotationKey& key)
    {
        DefaultKeyRecordTraits::Save(stream, key);
        stream.WriteFloat(key.m_kTcb.m_fTension);
        stream.WriteFloat(key.m_kTcb.m_fContinuity);
        stream.WriteFloat(key.m_kTcb.m_fBias);
    }
    static bool Equal(const TcbRotationKey& a, const TcbRotationKey& b)
    {
        return DefaultKeyRecordTraits::Equal(a, b) && a.m_kTcb == b.m_kTcb &&
               KeyValueIO::Same(a.m_kOutControl, b.m_kOutControl) &&
               KeyValueIO::Same(a.m_kInControl, b.m_kInControl);
    }
    static void Interpolate(float u, const TcbRotationKey& a, const TcbRotationKey& b,
                            NiRotQuat& result)
    {
        // A segment leaves a through its outgoing control and enters b through its incoming one.
        // The first key's incoming control and the last key's outgoing one are thus never used
        // here.
        result = NiRotQuat::Squad(u, a.m_kValue, a.m_kOutControl, b.m_kInControl, b.m_kValue);
    }
    static void FillDerived(TcbRotationKey* keys, uint32_t count)
    {
        FillFromNeighbours(keys, count, &FillControls);
    }

private:
    // Works out the two Squad controls around a key from the rotations to its neighbours, weighted
    // by key spacing and the TCB parameters. With all parameters 0 and even spacing, s1 and s2 are
    // both (l1 + l2) / 2, and both controls become q * Exp((l1 - l2) / 4).
    static void FillControls(const TcbRotationKey& previous, TcbRotationKey& key,
                             const TcbRotationKey& next)
    {
        const NiRotQuat& q = key.m_kValue;
        // The rotations from the previous key to this one and from this one to the next, as
        // logarithms so that they can be scaled and added. For an end key one of them is the
        // logarithm of the identity, which is zero.
        const NiRotQuat l1 = NiRotQuat::Log(previous.m_kValue.Conjugate() * q);
        const NiRotQuat l2 = NiRotQuat::Log(q.Conjugate() * next.m_kValue);
        const float span = next.m_fTime - previous.m_fTime;
        // Shares of the time between the neighbours: times 0, 1 and 4 give f1 = 0.25 and f2 =
        // 0.75. When both neighbours have the same time, the shares are 0 instead of a division by
        // zero.
        const float f1 = span != 0.0f ? (key.m_fTime - previous.m_fTime) / span : 0.0f;
        const float f2 = span != 0.0f ? (next.m_fTime - key.m_fTime) / span : 0.0f;
        const float t = 1.0f - key.m_kTcb.m_fTension;
        const float c = key.m_kTcb.m_fContinuity;
        const float b = key.m_kTcb.m_fBias;
        // A tension of 1 makes t zero, so s1 and s2 vanish and only the -l2 and l1 terms remain in
        // the controls.
        const NiRotQuat s1 =
            l1 * (f1 * t * (1.0f + c) * (1.0f + b)) + l2 * (f1 * t * (1.0f - c) * (1.0f - b));
        const NiRotQuat s2 =
            l1 * (f2 * t * (1.0f - c) * (1.0f + b)) + l2 * (f2 * t * (1.0f + c) * (1.0f - b));
        key.m_kOutControl = q * NiRotQuat::Exp((s1 - l2) * 0.5f);
        key.m_kInControl = q * NiRotQuat::Exp((l1 - s2) * 0.5f);
    }
};

// An Euler rotation is one record that owns a separate float key array for each axis, so the
// operations here pass the work on to the float rows, chosen by each axis's kind.
template <> struct KeyRecordTraits<EulerRotationKey> : DefaultKeyRecordTraits<EulerRotationKey>
{
    static void Load(NiSceneStream& stream, EulerRotationKey& key);
    static void Save(NiSceneStream& stream, const EulerRotationKey& key);
    static bool Equal(const EulerRotationKey& a, const EulerRotationKey& b)
    {
        return a.SameAxes(b);
    }
    static void FillDerived(EulerRotationKey* keys, uint32_t)
    {
        // The count is ignored: the caller must supply exactly this one record.
        EulerRotationKey& key = keys[0];
        for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
        {
            if (key.m_auiNumKeys[axis])
            {
                KeyTypeOps::GetRow(KEY_FLOAT, key.m_aeKind[axis])
                    .m_pfnFillDerived(key.m_apkKeys[axis], key.m_auiNumKeys[axis],
                                      key.m_aucKeySize[axis]);
            }
        }
    }
    static bool InsertKey(float time, NiAnimationKey*& keys, uint32_t& count);
};

void KeyRecordTraits<EulerRotationKey>::Load(NiSceneStream& stream, EulerRotationKey& key)
{
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 1, 0, 104))
    {
        stream.ReadU32();
    }
    uint32_t counts[EulerRotationKey::AxisCount] = {};
    KeyKind kinds[EulerRotationKey::AxisCount] = {};
    NiAnimationKey* arrays[EulerRotationKey::AxisCount] = {};
    for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount && !stream.IsDamaged(); ++axis)
    {
        counts[axis] = stream.ReadU32();
        // An empty axis is stored as its count alone, with no kind after it.
        if (counts[axis] == 0)
        {
            continue;
        }
        const uint32_t kind = stream.ReadU32();
        // The kind is checked while still a plain number, before it is cast and used to pick a
        // row.
        if (!KeyTypeOps::HasStreamForm(KEY_FLOAT, kind))
        {
            stream.SetDamaged("an Euler rotation axis names an unknown key kind");
            break;
        }
        kinds[axis] = static_cast<KeyKind>(kind);
        arrays[axis] =
            KeyTypeOps::GetRow(KEY_FLOAT, kinds[axis]).m_pfnLoadArray(stream, counts[axis]);
    }
    if (stream.IsDamaged())
    {
        // The arrays read so far are released with the record below.
        for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
        {
            // An axis may have a count but no array when reading stopped. If axis 0 loaded 5 keys
            // and axis 1 named 3 keys of an unknown kind, the counts become 5, 0, 0.
            counts[axis] = arrays[axis] ? counts[axis] : 0;
        }
    }
    key.SetAxes(counts, kinds, arrays);
}

void KeyRecordTraits<EulerRotationKey>::Save(NiSceneStream& stream, const EulerRotationKey& key)
{
    for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
    {
        stream.WriteU32(key.m_auiNumKeys[axis]);
        if (key.m_auiNumKeys[axis])
        {
            stream.WriteU32(key.m_aeKind[axis]);
            KeyTypeOps::GetRow(KEY_FLOAT, key.m_aeKind[axis])
                .m_pfnSaveArray(stream, key.m_apkKeys[axis], key.m_auiNumKeys[axis]);
        }
    }
}

// Inserts into the axis arrays and leaves the number of records at one. Returns true if at least
// one axis took a key; axes without keys are passed over.
bool KeyRecordTraits<EulerRotationKey>::InsertKey(float time, NiAnimationKey*& keys,
                                                  uint32_t& count)
{
    if (count == 0 || !keys)
    {
        keys = new EulerRotationKey[1];
        count = 1;
    }
    EulerRotationKey& key = *static_cast<EulerRotationKey*>(keys);
    bool inserted = false;
    for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
    {
        if (key.m_auiNumKeys[axis])
        {
            // The |= does not short-circuit, so later axes still get their key after an earlier
            // one succeeded.
            inserted |= KeyTypeOps::GetRow(KEY_FLOAT, key.m_aeKind[axis])
                            .m_pfnInsertKey(time, key.m_apkKeys[axis], key.m_auiNumKeys[axis]);
            // An insertion shifts the keys behind it, so a remembered search position may no
            // longer fit.
            key.m_auiLastIndex[axis] = 0;
        }
    }
    return inserted;
}

void RegisterRotationKeyTypes()
{
    RegisterKeyTypeRows<RotationKey, LinearRotationKey, BezierRotationKey, TcbRotationKey,
                        StepRotationKey>();

    KeyTypeOps::Row euler = KeyTypeRow<EulerRotationKey>::MakeRow();
    // The search evaluates an Euler record by its own axes at absolute time.
    euler.m_pfnInterpolate = nullptr;
    // The time belongs to the keys inside the axes, so insertion goes to them and not to the array
    // of records.
    euler.m_pfnInsertKey = &KeyRecordTraits<EulerRotationKey>::InsertKey;
    KeyTypeOps::Register(KEY_ROTATION, KEY_EULER, euler);
}
