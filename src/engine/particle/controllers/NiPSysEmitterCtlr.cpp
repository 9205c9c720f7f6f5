/*
 * Turns controller time into particle births. Update resolves the two interpolators to key-based
 * ones, settles which time to use and passes it to UpdateKeyed when the emitter-active data has
 * keys, or to UpdatePosed when a constant value says on. Both cut the time since the previous
 * update into windows, and EmitInterval converts each window into a list of ages for the emitter.
 * m_fLastScaledTime and m_bLastActive carry the state from one update to the next, and -FLT_MAX in
 * the former makes the schedule start afresh.
 */
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"

#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/controllers/NiPSysEmitterCtlrData.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <strings.h>

namespace {
// The order has to match BirthRateIndex and EmitterActiveIndex, because the lookups below use the
// position in this table as the slot index.
const char* const EmitterCtlrIDs[] = {"BirthRate", "EmitterActive"};
// Birth counts are worked out in 64 bits; no schedule comes near this.
constexpr double LargestBirthCount = 4.0e18;

// The births up to a point of the schedule; 0 for none or no number.
int64_t BirthsUpTo(double births)
{
    // The comparison is false for NaN, which therefore gives 0. The upper limit keeps the
    // conversion within int64_t, and the fraction is cut off, so 2.9 births count as 2.
    return births > 0.0 ? int64_t(std::min(births, LargestBirthCount)) : 0;
}

// The key data that files before 10.1.0.104 link in place of the
// emitter-active interpolator: both of its key lists become interpolators in
// the link pass. Never written, compared, copied or listed.
struct NiPSysOldEmitterDataField : NiFieldCommon<NiPSysOldEmitterDataField>
{
    // Set by Fields, which as a member of the controller may name the private AdoptControllerData.
    void (NiPSysEmitterCtlr::*adopt)(NiPSysEmitterCtlrData& data) = nullptr;

    void Load(NiPSysEmitterCtlr&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(NiPSysEmitterCtlr& object, NiSceneStream& stream) const
    {
        // The data object is dropped with the stream once its keys have moved.
        if (auto* data = stream.LookupLinkedObjectAs<NiPSysEmitterCtlrData>())
        {
            (object.*adopt)(*data);
        }
    }
    void Save(const NiPSysEmitterCtlr&, NiSceneStream&) const {}
    bool Equal(const NiPSysEmitterCtlr&, const NiPSysEmitterCtlr&) const { return true; }
    void Copy(const NiPSysEmitterCtlr&, NiPSysEmitterCtlr&) const {}
    void Debug(const NiPSysEmitterCtlr&, NiDebugStrings&) const {}
};

// The interpolator of slot value kind Plain: the interpolator itself, or the
// highest-weighted one of a blend, whose update time is then blendTime.
template <class Plain, class Blend>
Plain* ResolveKeyBased(NiInterpolator* interpolator, float& blendTime)
{
    // -FLT_MAX tells the caller that no blend supplied a time.
    blendTime = -FLT_MAX;
    if (auto* plain = NiDynamicCast<Plain>(interpolator))
    {
        return plain;
    }
    auto* blend = NiDynamicCast<Blend>(interpolator);
    if (!blend)
    {
        return nullptr;
    }
    // The weights have to be current before the highest-weighted entry is looked up.
    blend->ComputeNormalizedWeights();
    const NiBlendInterpolator::BlendEntry* entry =
        blend->GetEntry(blend->GetHighestWeightedIndex());
    if (!entry)
    {
        return nullptr;
    }
    blendTime = entry->m_fUpdateTime;
    return NiDynamicCast<Plain>(entry->m_spInterpolator.Get());
}

// The emitter-active keys of an interpolator, read with a search hint that
// starts at the first key in every update.
class ActiveKeys
{
public:
    // Borrows the key array, so the data has to outlive this object. Without data the count is 0,
    // and Time and Value must not be called.
    explicit ActiveKeys(const NiBoolData* data)
        : m_pkKeys(data ? data->GetKeys() : nullptr), m_uiCount(data ? data->GetNumKeys() : 0),
          m_eKind(data ? data->GetKeyKind() : KEY_NONE), m_ucSize(data ? data->GetKeySize() : 0)
    {
    }

    uint32_t Count() const { return m_uiCount; }
    // Keys are found by their stored byte size, since the size of a key depends on its kind.
    float Time(uint32_t i) const { return KeyTypeOps::KeyAt(m_pkKeys, i, m_ucSize)->m_fTime; }
    bool Value(uint32_t i) const
    {
        return static_cast<const NiValueKey<bool>*>(KeyTypeOps::KeyAt(m_pkKeys, i, m_ucSize))
            ->m_kValue;
    }
    bool At(float time)
    {
        return EvaluateKeysWithHint<bool>(time, m_pkKeys, m_eKind, m_uiCount, m_uiHint, m_ucSize);
    }

private:
    NiAnimationKey* m_pkKeys;
    uint32_t m_uiCount;
    KeyKind m_eKind;
    uint8_t m_ucSize;
    uint32_t m_uiHint = 0;
};
} // namespace

constexpr auto NiPSysEmitterCtlr::Fields()
{
    constexpr uint32_t interpolators = NiSceneStream::GetVersion(10, 1, 0, 104);
    NiPSysOldEmitterDataField oldData;
    oldData.adopt = &Self::AdoptControllerData;
    return std::tuple{
        NiOwnedObjectField(&Self::m_spEmitterActiveInterpolator).Since(interpolators),
        oldData.Until(interpolators).StreamOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysEmitterCtlr, NiPSysModifierCtlr);

// No time has been processed yet, so the first keyed update sets a starting point instead of
// emitting.
NiPSysEmitterCtlr::NiPSysEmitterCtlr() : m_fLastScaledTime(-FLT_MAX) {}

NiPSysEmitterCtlr::~NiPSysEmitterCtlr() = default;

bool NiPSysEmitterCtlr::ModifierIsRequiredType(NiPSysModifier* modifier) const
{
    return NiDynamicCast<NiPSysEmitter>(modifier) != nullptr;
}

void NiPSysEmitterCtlr::Stop()
{
    // Forgets the time reached, so that the time spent stopped is not taken for time in which
    // particles were due.
    m_fLastScaledTime = -FLT_MAX;
    NiPSysModifierCtlr::Stop();
}

float NiPSysEmitterCtlr::BirthRateAt(NiFloatInterpolator& birthRate, float time) const
{
    // If the interpolator writes no value, the rate stays 0 and EmitInterval emits nothing.
    float rate = 0.0f;
    birthRate.Update(time, m_pkTarget, rate);
    return rate;
}

// Counts births from the start of the span and not from the window, so fractions of a birth carry
// over between updates. At rate 10 from spanStart 0, the window 0.25 to 0.5 has 2 births before it
// and 5 up to its end; the 3 new ones fall at 0.3, 0.4 and 0.5 and get the ages 0.2, 0.1 and 0.
void NiPSysEmitterCtlr::EmitInterval(float emitTime, float windowEnd, float windowStart,
                                     float spanStart, float spanEnd, float rate)
{
    // The tests are negated so that a NaN in any of these values also ends here. An empty span, or
    // a window that does not overlap it, has no births.
    if (!(rate > 0.0f) || !(spanStart < spanEnd) || !(windowEnd > spanStart) ||
        !(windowStart < spanEnd))
    {
        return;
    }
    // The plain casts rely on Update having checked the types of both the target and the modifier.
    auto* emitter = static_cast<NiPSysEmitter*>(m_pkModifier);
    const NiPSysData* data = static_cast<NiParticleSystem*>(m_pkTarget)->GetPSysData();
    // Counts and ages in 64 bits and double precision: long spans at high
    // rates neither wrap the counts nor lose the ages.
    const double end = double(std::min(windowEnd, spanEnd)) - spanStart;
    const double start = windowStart >= spanStart ? double(windowStart) - spanStart : 0.0;
    const int64_t before = BirthsUpTo(start * rate);
    const int64_t upTo = BirthsUpTo(end * rate);
    int64_t count = std::max<int64_t>(upTo - before, 0);
    // The data cannot take more than its free slots: the youngest of the
    // particles are kept.
    const int64_t free = data ? int64_t(data->GetMaxParticleCount()) -
                                    data->GetActiveVertexCount() - data->GetNumAddedParticles()
                              : 0;
    // Skips the oldest births when slots run short. With 2 births before the window, 3 in it and 2
    // free slots, first becomes 3, so births 4 and 5 are emitted. With no free slot the loop does
    // not run.
    const int64_t first = before + std::max<int64_t>(count - std::max<int64_t>(free, 0), 0);
    const double interval = 1.0 / rate;
    m_kAges.clear();
    for (int64_t k = first + 1; k <= before + count; ++k)
    {
        // Birth k falls k intervals after the span starts, so the ages run from oldest to
        // youngest.
        m_kAges.push_back(float(end - double(k) * interval));
    }
    // Emit is called even when the list is empty.
    emitter->Emit(emitTime, uint32_t(m_kAges.size()), m_kAges.data());
}

void NiPSysEmitterCtlr::UpdatePosed(float time, float lastSystemTime,
                                    NiFloatInterpolator& birthRate)
{
    float previous = m_fLastScaledTime;
    // Stored before the early returns below, so time that is passed over for lack of a rate is not
    // made up later.
    m_fLastScaledTime = time;
    if (birthRate.GetChannelPosed(0))
    {
        // A posed rate has no key range, so its schedule runs from time 0. When the controller
        // time has gone back, the window starts again at 0.
        float elapsed = time - previous;
        if (previous > time)
        {
            previous = 0.0f;
            elapsed = time;
        }
        float rate = 0.0f;
        if (!birthRate.Update(0.0f, m_pkTarget, rate))
        {
            return;
        }
        EmitInterval(lastSystemTime + elapsed, time, previous, 0.0f, time, rate);
        return;
    }
    const NiFloatData* data = birthRate.GetData();
    // The first and last keys are read below, which needs at least one key.
    if (!data || data->GetNumKeys() == 0)
    {
        return;
    }
    const float first = data->GetKeys()->m_fTime;
    const float last =
        KeyTypeOps::KeyAt(data->GetKeys(), data->GetNumKeys() - 1, data->GetKeySize())->m_fTime;
    float emitted = 0.0f;
    if (previous > time)
    {
        // The controller time wrapped: the end of the key range first.
        const float toEnd = last - previous;
        // One rate, sampled halfway, stands for the whole window. With keys from 0 to 10, previous
        // 9 and time 1, this emits 9 to 10 at the rate of 9.5, and the call after the block emits
        // 0 to 1 at the rate of 0.5.
        EmitInterval(lastSystemTime + toEnd, last, previous, first, last,
                     BirthRateAt(birthRate, previous + toEnd * 0.5f));
        emitted = toEnd;
        previous = first;
    }
    const float elapsed = time - previous;
    EmitInterval(lastSystemTime + emitted + elapsed, time, previous, first, time,
                 BirthRateAt(birthRate, previous + elapsed * 0.5f));
}

// Walks the on spans that overlap the time since the last update. Take keys on at 1, off at 3, on
// at 5 and off at 8, with previous 2 and time 6. The first pass emits 2 to 3 from the span 1 to 3;
// the second finds the on key at 5, and EmitInterval trims its window to 5 to 6. There has to be
// at least one key, which Update checks, because n - 1 is used as an index.
void NiPSysEmitterCtlr::UpdateKeyed(float time, float lastSystemTime, NiBoolInterpolator& active,
                                    NiFloatInterpolator& birthRate)
{
    ActiveKeys keys(active.GetData());
    const uint32_t n = keys.Count();
    const bool now = keys.At(time);
    // Without an earlier time there is no window to emit, so this update just records where the
    // schedule begins.
    if (m_fLastScaledTime == -FLT_MAX)
    {
        m_fLastScaledTime = time;
        m_bLastActive = now;
        return;
    }
    // The old state is copied out and the members are moved on before the loop, because the loop
    // can return from several places.
    float previous = m_fLastScaledTime;
    bool was = m_bLastActive;
    m_fLastScaledTime = time;
    m_bLastActive = now;

    // Each pass emits one span in which the emitter is on; a wrap adds at
    // most one pass over the keys, so this bound is never reached by a
    // sound key list and stops one that would not advance.
    for (uint32_t pass = 0; pass < 2 * n + 2; ++pass)
    {
        const bool wrapped = previous > time;
        uint32_t j = 0;
        if (was)
        {
            // The emitter was on, so its span began at the key after the last off key at or before
            // previous. If there is no such off key, the span starts at key 0.
            for (uint32_t i = n; i-- > 0;)
            {
                if (keys.Time(i) <= previous && !keys.Value(i))
                {
                    j = i + 1;
                    break;
                }
            }
        }
        else
        {
            // The emitter was off: j == n means no on key has been found. After a wrap, keys later
            // than previous are tried first, then those before the current time.
            j = n;
            for (uint32_t i = 0; i < n && j == n; ++i)
            {
                if (keys.Time(i) > previous && (wrapped || keys.Time(i) <= time) && keys.Value(i))
                {
                    j = i;
                }
            }
            if (j == n && !wrapped)
            {
                return;
            }
            for (uint32_t i = 0; i < n && j == n; ++i)
            {
                if (keys.Time(i) < time && keys.Value(i))
                {
                    j = i;
                }
            }
            if (j == n)
            {
                return;
            }
        }
        // The span ends at the first off key from j onwards, or at the last key if none follows.
        // The index is clamped because j can be n when the last key is off.
        uint32_t k = n - 1;
        for (uint32_t i = std::min(j, n - 1); i < n; ++i)
        {
            if (!keys.Value(i))
            {
                k = i;
                break;
            }
        }
        const float spanStart = keys.Time(std::min(j, n - 1));
        const float keyEnd = keys.Time(k);

        float windowEnd = time;
        float windowStart = previous;
        float spanEnd = keyEnd;
        float rate = 0.0f;
        if (wrapped && keyEnd > previous)
        {
            // The span ends in the part of the key range after previous, so the window reaches to
            // the last key.
            windowEnd = keys.Time(n - 1);
            rate = BirthRateAt(birthRate, spanStart + (keyEnd - spanStart) * 0.5f);
        }
        else if (wrapped)
        {
            // The span lies in the part of the key range that was re-entered after the wrap, so
            // the window starts at the first key and the span is cut at the current time.
            windowStart = keys.Time(0);
            spanEnd = keyEnd < time ? keyEnd : time;
            rate = BirthRateAt(birthRate, spanStart + (spanEnd - spanStart) * 0.5f);
        }
        else if (keyEnd < time)
        {
            // The span closed before the current time: the window stops at its off key, and the
            // rate is taken from the middle of the span.
            windowEnd = keyEnd;
            rate = BirthRateAt(birthRate, spanStart + (keyEnd - spanStart) * 0.5f);
        }
        else
        {
            // The span reaches the current time or goes beyond it, so the rate of this moment is
            // used.
            rate = BirthRateAt(birthRate, time);
        }
        float emitTime = lastSystemTime + time - previous;
        if (wrapped)
        {
            // After a wrap, time - previous is negative, and the length of the key range makes it
            // the time that really passed: for a range of 0 to 10, previous 9 and time 1, it is -8
            // + 10 = 2.
            emitTime += GetEndKeyTime() - GetBeginKeyTime();
        }
        EmitInterval(emitTime, windowEnd, windowStart, spanStart, spanEnd, rate);
        if (keyEnd >= time)
        {
            return;
        }
        // The next pass goes on from where this window ended, with the on or off state that the
        // keys give there.
        previous = windowEnd;
        was = keys.At(windowEnd);
    }
}

void NiPSysEmitterCtlr::Update(float time)
{
    // Time has run backwards, so the time reached earlier no longer marks where emission should go
    // on.
    if (m_fLastTime > time)
    {
        m_fLastScaledTime = -FLT_MAX;
    }
    auto* system = NiDynamicCast<NiParticleSystem>(m_pkTarget);
    // EmitInterval casts both pointers without a check, so nothing below may run with other types.
    if (!system || !NiDynamicCast<NiPSysEmitter>(m_pkModifier))
    {
        return;
    }
    if (GetManagerControlled())
    {
        // Under a manager the time comes from the blends, whose update time replaces this value
        // below when there is one.
        m_fDerivedTime = -FLT_MAX;
    }
    if (ShouldSkipUpdate(time) || !m_spInterpolator || !m_spEmitterActiveInterpolator)
    {
        return;
    }
    float activeBlendTime = -FLT_MAX;
    float rateBlendTime = -FLT_MAX;
    auto* active = ResolveKeyBased<NiBoolInterpolator, NiBlendBoolInterpolator>(
        m_spEmitterActiveInterpolator, activeBlendTime);
    auto* birthRate = ResolveKeyBased<NiFloatInterpolator, NiBlendFloatInterpolator>(
        m_spInterpolator, rateBlendTime);
    if (!active || !birthRate)
    {
        return;
    }
    // The birth-rate blend's time takes precedence over the emitter-active blend's; without
    // either, the controller's own derived time is used.
    float scaled = m_fDerivedTime;
    if (rateBlendTime != -FLT_MAX)
    {
        scaled = rateBlendTime;
    }
    else if (activeBlendTime != -FLT_MAX)
    {
        // Only the emitter-active blend knows its time: use it rather than
        // running the schedule at -FLT_MAX.
        scaled = activeBlendTime;
    }
    // A different birth-rate interpolator is the sign that another sequence has taken over. Its
    // times have no relation to the stored one, so measuring from that would give a meaningless
    // window.
    if (GetManagerControlled() && birthRate != m_pkLastBirthRateInterpolator)
    {
        // A new sequence starts from its current time, emitting nothing for
        // the time before it.
        m_fLastScaledTime = scaled;
        bool on = false;
        // The on state is read now so that the next keyed update knows whether it begins inside a
        // span.
        active->Update(scaled, m_pkTarget, on);
        m_bLastActive = on;
        m_pkLastBirthRateInterpolator = birthRate;
        return;
    }
    m_pkLastBirthRateInterpolator = birthRate;
    // Keys decide the path: with them the on spans have to be searched, without them the emitter
    // is on or off as a whole.
    const bool hasKeys = active->GetData() && active->GetData()->GetNumKeys() > 0;
    if (hasKeys)
    {
        UpdateKeyed(scaled, system->GetLastTime(), *active, *birthRate);
        return;
    }
    bool on = false;
    if (active->GetChannelPosed(0) && active->Update(0.0f, m_pkTarget, on) && on)
    {
        // The system's last time is the base to which the elapsed controller time is added to get
        // the emit time.
        UpdatePosed(scaled, system->GetLastTime(), *birthRate);
    }
}

const char* NiPSysEmitterCtlr::GetInterpolatorID(uint16_t index)
{
    return index < 2 ? EmitterCtlrIDs[index] : nullptr;
}

uint16_t NiPSysEmitterCtlr::GetInterpolatorIndex(const char* id) const
{
    // Names are matched without regard to case, and a null id skips the loop and gives
    // InvalidIndex.
    for (uint16_t i = 0; id && i < 2; ++i)
    {
        if (strcasecmp(id, EmitterCtlrIDs[i]) == 0)
        {
            return i;
        }
    }
    return InvalidIndex;
}

NiInterpolator* NiPSysEmitterCtlr::GetInterpolator(uint16_t index) const
{
    if (index == BirthRateIndex)
    {
        return m_spInterpolator;
    }
    return index == EmitterActiveIndex ? m_spEmitterActiveInterpolator.Get() : nullptr;
}

void NiPSysEmitterCtlr::SetInterpolator(NiInterpolator* interpolator, uint16_t index)
{
    if (index == BirthRateIndex)
    {
        m_spInterpolator = interpolator;
    }
    else if (index == EmitterActiveIndex)
    {
        m_spEmitterActiveInterpolator = interpolator;
    }
}

void NiPSysEmitterCtlr::RecomputeKeyTimeRange()
{
    // The base class has to run first, since its range is what gets widened below. A birth rate
    // over 0 to 4 and emitter-active keys over 1 to 6 give 0 to 6. UpdateKeyed uses the length of
    // this range when time wraps.
    NiPSysModifierCtlr::RecomputeKeyTimeRange();
    if (!m_spEmitterActiveInterpolator)
    {
        return;
    }
    float begin = 0.0f;
    float end = 0.0f;
    m_spEmitterActiveInterpolator->GetActiveTimeRange(begin, end);
    SetKeyTimes(std::min(GetBeginKeyTime(), begin), std::max(GetEndKeyTime(), end));
}

NiInterpolator* NiPSysEmitterCtlr::CreatePoseInterpolator(uint16_t index)
{
    if (index == BirthRateIndex)
    {
        // Both pose defaults keep the emitter silent: a rate of 0 has no births, and the
        // emitter-active value starts as off.
        return new NiFloatInterpolator(0.0f);
    }
    return index == EmitterActiveIndex ? new NiBoolInterpolator(uint8_t(0)) : nullptr;
}

// The accumulate flag is left unnamed because neither kind of blend created here takes it.
NiBlendInterpolator* NiPSysEmitterCtlr::CreateBlendInterpolator(uint16_t index,
                                                                bool managerControlled, bool,
                                                                float weightThreshold,
                                                                uint8_t arraySize)
{
    if (index == BirthRateIndex)
    {
        return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
    }
    return index == EmitterActiveIndex
               ? new NiBlendBoolInterpolator(managerControlled, weightThreshold, arraySize)
               : nullptr;
}

void NiPSysEmitterCtlr::GuaranteeTimeRange(float start, float end)
{
    NiPSysModifierCtlr::GuaranteeTimeRange(start, end);
    // The base class call does not cover the emitter-active interpolator, which this class holds
    // itself.
    if (m_spEmitterActiveInterpolator)
    {
        m_spEmitterActiveInterpolator->GuaranteeTimeRange(start, end);
    }
}

// Blends are accepted next to the plain kinds because ResolveKeyBased can pick a key-based
// interpolator out of them.
bool NiPSysEmitterCtlr::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                  uint16_t index) const
{
    if (index == BirthRateIndex)
    {
        return NiDynamicCast<NiFloatInterpolator>(interpolator) ||
               NiDynamicCast<NiBlendFloatInterpolator>(interpolator);
    }
    return index == EmitterActiveIndex && (NiDynamicCast<NiBoolInterpolator>(interpolator) ||
                                           NiDynamicCast<NiBlendBoolInterpolator>(interpolator));
}

void NiPSysEmitterCtlr::AdoptControllerData(NiPSysEmitterCtlrData& data)
{
    NiKeyChannel& rates = data.GetChannel(NiPSysEmitterCtlrData::BirthRateChannel);
    NiRefPtr<NiFloatData> rateKeys = new NiFloatData;
    rateKeys->ReplaceKeys(rates.GetKeys(), rates.GetNumKeys(), rates.GetKeyKind());
    // The channel lets go of its keys once the new data has them; otherwise the old data object,
    // which is dropped with the stream, would still hold the same array. The keys, count and kind
    // have to be read before this clears them.
    rates.AdoptKeys(nullptr, 0, KEY_NONE);
    m_spInterpolator = new NiFloatInterpolator(rateKeys.Get());

    NiKeyChannel& switches = data.GetChannel(NiPSysEmitterCtlrData::EmitterActiveChannel);
    NiRefPtr<NiBoolData> activeKeys = new NiBoolData;
    activeKeys->ReplaceKeys(switches.GetKeys(), switches.GetNumKeys(), switches.GetKeyKind());
    switches.AdoptKeys(nullptr, 0, KEY_NONE);
    // The local pointer keeps the new key data alive until the interpolator holds it.
    m_spEmitterActiveInterpolator = new NiBoolInterpolator(activeKeys.Get());
}
