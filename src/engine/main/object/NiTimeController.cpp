/*
 * Turns the time passed to a controller into a position between its low and high key times, and
 * keeps controllers chained to the object they drive. Start and Stop reset the clock fields with
 * -FLT_MAX, which means "not set". The next ShouldSkipUpdate or ComputeScaledTime then begins
 * afresh and adds up scaled time from call to call. The chain owns its links through m_spNext,
 * while the target is a plain uncounted pointer. Loading takes two steps, LoadBinary for the
 * values and then LinkObjects for the pointers.
 */
#include "engine/main/object/NiTimeController.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cfloat>
#include <cmath>
#include <mutex>

NI_IMPLEMENT_CLASS(NiTimeController, NiObject);

// Both hooks may stay null; their callers test them first.
NiTimeController::VolatileTargetHook NiTimeController::ms_pfnVolatileTarget = nullptr;
NiTimeController::StartChildrenHook NiTimeController::ms_pfnStartChildren = nullptr;

namespace {
// The last cycled time of any controller of the process. Controllers of
// different scene graphs may be updated on different threads.
struct ScaledTimeCache
{
    // Guards all the fields below as one unit, so that a key is never paired with the result of
    // another.
    std::mutex m_kMutex;
    // Starts as a value outside the named cycle types, so the empty cache does not pass for a
    // LOOP, REVERSE or CLAMP result.
    uint16_t m_usCycleType = NiTimeController::MAX_CYCLE_TYPES;
    bool m_bBackwards = false;
    float m_fHi = 0.0f;
    float m_fLo = 0.0f;
    float m_fTime = 0.0f;
    float m_fResult = 0.0f;
};

ScaledTimeCache& Cache()
{
    static ScaledTimeCache cache;
    return cache;
}

// Maps t by cycle type only; the caller does the final clamping and the reversal.
float CycledTime(NiTimeController::CycleType cycle, float t, float lo, float hi)
{
    const float span = hi - lo;
    switch (cycle)
    {
    case NiTimeController::LOOP: {
        if (span == 0.0f)
        {
            return lo;
        }
        // With lo 1 and hi 3, t = 6 gives fmod(5, 2) + 1 = 2. fmod keeps the sign of its first
        // argument, so t = 0 gives -1 + 1 = 0, which is below lo and gets one span added: 2.
        float r = std::fmod(t - lo, span) + lo;
        if (r < lo)
        {
            r += span;
        }
        return r;
    }
    case NiTimeController::REVERSE: {
        if (span == 0.0f)
        {
            return lo;
        }
        // One period is two spans, there and back. With lo 1 and hi 3, t = 1 gives m = 1 and the
        // result 2 on the way up; t = 3 gives m = 3, beyond the span of 2, and the result 1 + (4 -
        // 3) = 2 on the way down.
        float m = std::fmod(t, 2.0f * span);
        if (m < 0.0f)
        {
            m += 2.0f * span;
        }
        return m <= span ? lo + m : lo + (2.0f * span - m);
    }
    default:
        // CLAMP comes through here unchanged and is limited in ComputeScaledTime.
        return t;
    }
}
} // namespace

NiTimeController::NiTimeController()
    : m_fLoKeyTime(FLT_MAX), m_fHiKeyTime(-FLT_MAX), m_fStartTime(-FLT_MAX), m_fLastTime(-FLT_MAX),
      m_fDerivedTime(-FLT_MAX)
{
}

NiTimeController::~NiTimeController()
{
    // Release a long chain one link at a time instead of recursively.
    while (NiTimeControllerPtr next = m_spNext)
    {
        // The local reference keeps next alive while its successor moves up. With its own link
        // cut, next is then released without pulling the rest of the chain down with it. A link
        // that others still hold loses its successor as well.
        m_spNext = next->m_spNext;
        next->m_spNext = nullptr;
    }
}

void NiTimeController::SetAnimType(AnimType type)
{
    m_usFlags = static_cast<uint16_t>((m_usFlags & ~ANIMTYPE_MASK) | (type & ANIMTYPE_MASK));
}

void NiTimeController::SetCycleType(CycleType type)
{
    // The mask keeps a type too large for the two bits from spilling into the active bit. CLAMP,
    // 2, becomes 0x0004.
    m_usFlags = static_cast<uint16_t>((m_usFlags & ~CYCLETYPE_MASK) |
                                      ((type << CYCLETYPE_POS) & CYCLETYPE_MASK));
}

void NiTimeController::SetActive(bool active)
{
    m_usFlags =
        static_cast<uint16_t>(active ? (m_usFlags | ACTIVE_MASK) : (m_usFlags & ~ACTIVE_MASK));
}

void NiTimeController::SetPlayBackwards(bool backwards)
{
    m_usFlags = static_cast<uint16_t>(backwards ? (m_usFlags | BACKWARDS_MASK)
                                                : (m_usFlags & ~BACKWARDS_MASK));
}

void NiTimeController::Start(float time)
{
    SetActive(true);
    // Makes the next ComputeScaledTime reset the accumulated time; it also defeats the
    // repeated-time test in ShouldSkipUpdate.
    m_fLastTime = -FLT_MAX;
    if (GetAnimType() == APP_INIT)
    {
        m_fStartTime = time;
    }
}

void NiTimeController::Stop()
{
    SetActive(false);
    m_fLastTime = -FLT_MAX;
    if (GetAnimType() == APP_INIT)
    {
        // Unset again, so that ComputeScaledTime takes the time of its next call as the start.
        m_fStartTime = -FLT_MAX;
    }
}

void NiTimeController::SetNext(NiTimeController* next)
{
    // Only changes the link, and releases the former successor; the target of next is left as it
    // is.
    m_spNext = next;
}

void NiTimeController::MarkTargetVolatile(NiObjectNET* target)
{
    if (target && ms_pfnVolatileTarget)
    {
        ms_pfnVolatileTarget(target);
    }
}

void NiTimeController::SetTarget(NiObjectNET* target)
{
    if (target == m_pkTarget)
    {
        return;
    }
    // The target's chain may hold the last reference to this controller, and removal would then
    // delete it in the middle of this method. For the same reason a caller without a reference of
    // its own must not use the controller after SetTarget(nullptr).
    NiTimeControllerPtr hold(this);
    if (m_pkTarget && m_pkTarget->GetControllers())
    {
        m_pkTarget->RemoveController(this);
    }
    m_pkTarget = target;
    if (!target)
    {
        return;
    }
    // A controller already in the chain must not be prepended a second time, as its single next
    // link would then close a loop. This way out also skips the volatile marking below.
    for (NiTimeController* walk = target->GetControllers(); walk; walk = walk->GetNext())
    {
        if (walk == this)
        {
            return;
        }
    }
    target->PrependController(this);
    if (IsVertexController())
    {
        MarkTargetVolatile(target);
    }
}

void NiTimeController::SetManagerControlled(bool managed)
{
    m_usFlags = managed ? (m_usFlags | MANAGERCONTROLLED_MASK)
                        : (m_usFlags & static_cast<uint16_t>(~MANAGERCONTROLLED_MASK));
}

bool NiTimeController::ShouldSkipUpdate(float time)
{
    // The repeat test comes first because ComputeScaledTime stores the time and advances the
    // clock. A second call with the same time therefore returns true, so ask once per update and
    // keep the answer.
    if (!GetActive() || time == m_fLastTime)
    {
        return true;
    }
    if (m_bDerivedFirstFlag)
    {
        const float scaled = ComputeScaledTime(time);
        // A clamped controller with high key 2, frequency 1 and phase 0 gets 2 for both time 3 and
        // time 4, so the second update is skipped.
        if (scaled == m_fDerivedTime)
        {
            return true;
        }
        m_fDerivedTime = scaled;
    }
    return false;
}

float NiTimeController::ComputeScaledTime(float time)
{
    if (m_fStartTime == -FLT_MAX)
    {
        m_fStartTime = time;
    }
    float delta;
    // First call since a start or stop. APP_INIT counts from this moment, APP_TIME from time zero.
    // At frequency 2, calls at times 3 and 4 give a scaled time of 0 and then 2 for APP_INIT, but
    // 6 and then 8 for APP_TIME.
    if (m_fLastTime == -FLT_MAX)
    {
        m_fScaledTime = 0.0f;
        delta = GetAnimType() == APP_INIT ? 0.0f : time;
    }
    else
    {
        delta = time - m_fLastTime;
    }
    m_fLastTime = time;
    // Adding up steps, rather than multiplying the whole time, lets a changed frequency affect
    // only the time still to come, without a jump.
    m_fScaledTime += delta * m_fFrequency;
    const float t = m_fScaledTime + m_fPhase;

    ScaledTimeCache& cache = Cache();
    // Held to the return, since the key is written before its result is known.
    std::lock_guard<std::mutex> lock(cache.m_kMutex);
    // The key holds every input of the result, the direction included.
    const uint16_t cycle = GetCycleType();
    const bool backwards = GetPlayBackwards();
    // Frequency and phase need no place in the key because t already contains them.
    if (cache.m_usCycleType == cycle && cache.m_bBackwards == backwards &&
        cache.m_fHi == m_fHiKeyTime && cache.m_fLo == m_fLoKeyTime && cache.m_fTime == t)
    {
        return cache.m_fResult;
    }
    cache.m_usCycleType = cycle;
    cache.m_bBackwards = backwards;
    cache.m_fHi = m_fHiKeyTime;
    cache.m_fLo = m_fLoKeyTime;
    cache.m_fTime = t;

    float r = CycledTime(static_cast<CycleType>(cycle), t, m_fLoKeyTime, m_fHiKeyTime);
    // This is the whole work of CLAMP; for LOOP and REVERSE it catches rounding past the ends.
    if (r > m_fHiKeyTime)
    {
        r = m_fHiKeyTime;
    }
    else if (r < m_fLoKeyTime)
    {
        r = m_fLoKeyTime;
    }
    if (backwards)
    {
        // Mirrors the position within the range: with keys 1 to 5, 2 becomes 5 - (2 - 1) = 4.
        r = m_fHiKeyTime - (r - m_fLoKeyTime);
    }
    cache.m_fResult = r;
    return r;
}

void NiTimeController::StartAnimations(NiObjectNET* object, float time)
{
    if (!object)
    {
        return;
    }
    for (NiTimeController* walk = object->GetControllers(); walk; walk = walk->GetNext())
    {
        walk->Start(time);
    }
    if (ms_pfnStartChildren)
    {
        ms_pfnStartChildren(object, time);
    }
}

NiTimeController* NiTimeController::FirstStreamable(NiTimeController* from)
{
    while (from && !from->IsStreamable())
    {
        from = from->GetNext();
    }
    return from;
}

// ---------------------------------------------------------------------------
// Streaming

void NiTimeController::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    // The next controller's link. LinkObjects looks links up without naming them, so the order
    // here, next and then target, must match the order there and in SaveBinary.
    stream.ReadObjectLink();
    uint16_t flags = stream.ReadU16();
    if (version == NiSceneStream::GetVersion(10, 0, 1, 1))
    {
        // This one version keeps the direction in a byte of its own.
        if (stream.ReadU8() != 0)
        {
            flags |= BACKWARDS_MASK;
        }
    }
    else if (version < NiSceneStream::GetVersion(10, 0, 1, 1))
    {
        // Older files have no backwards bit: the bits from 4 on move up one.
        flags = static_cast<uint16_t>((flags & 0x000F) | ((flags & 0xFFF0) << 1));
    }
    if (version < NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        // Hands over the flags before the upper bits are cut off. An older file's 0x001C has
        // become 0x002C by now; the stream gets that value, while the controller keeps 0x000C.
        stream.SetLegacyControllerFlags(flags);
        flags &= 0x001F;
    }
    if (version < NiSceneStream::GetVersion(10, 1, 0, 109))
    {
        // Clears the manager-controlled bit, which is not taken from files before this version.
        flags &= static_cast<uint16_t>(~0x0020);
    }
    m_usFlags = flags;
    m_fFrequency = stream.ReadFloat();
    m_fPhase = stream.ReadFloat();
    m_fLoKeyTime = stream.ReadFloat();
    m_fHiKeyTime = stream.ReadFloat();
    stream.ReadObjectLink();
}

void NiTimeController::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    NiTimeController* next = stream.LookupLinkedObjectAs<NiTimeController>();
    // A damaged file may chain controllers into a loop: every walk of the chain would never
    // end and the counted links would keep each other alive, also when the load fails later.
    // The link that closes a loop is the last of it linked, so refusing it keeps every chain
    // open.
    for (NiTimeController* walk = next; walk; walk = walk->m_spNext)
    {
        if (walk == this)
        {
            stream.SetDamaged("a controller chain loops back on itself");
            next = nullptr;
            break;
        }
    }
    m_spNext = next;
    // Second lookup, for the second link read. The target is not counted.
    m_pkTarget = stream.LookupLinkedObjectAs<NiObjectNET>();
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 16) && IsVertexController())
    {
        MarkTargetVolatile(m_pkTarget);
    }
}

bool NiTimeController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    // The call recurses, so each streamable controller registers the next one. Skipping the others
    // here matches the link that SaveBinary writes.
    if (NiTimeController* next = FirstStreamable(m_spNext))
    {
        next->RegisterForStream(stream);
    }
    return true;
}

void NiTimeController::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteLinkId(FirstStreamable(m_spNext));
    stream.WriteU16(m_usFlags);
    stream.WriteFloat(m_fFrequency);
    stream.WriteFloat(m_fPhase);
    stream.WriteFloat(m_fLoKeyTime);
    stream.WriteFloat(m_fHiKeyTime);
    stream.WriteLinkId(m_pkTarget);
}

// ---------------------------------------------------------------------------
// Comparing, debug text, copying

bool NiTimeController::IsEqual(const NiObject* other) const
{
    // Must come first, as the cast below relies on the base having turned away null and objects of
    // other classes.
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* controller = static_cast<const NiTimeController*>(other);
    // Targets are compared only for being present or absent. The running clock and the rest of the
    // chain are not compared.
    return m_usFlags == controller->m_usFlags && m_fFrequency == controller->m_fFrequency &&
           m_fPhase == controller->m_fPhase && m_fLoKeyTime == controller->m_fLoKeyTime &&
           m_fHiKeyTime == controller->m_fHiKeyTime &&
           (m_pkTarget == nullptr) == (controller->m_pkTarget == nullptr);
}

std::string NiTimeController::AnimTypeDebugString(const char* label, AnimType type)
{
    return NiDebugFormat(type == APP_TIME ? "%s = APP_TIME" : "%s = APP_INIT", label);
}

std::string NiTimeController::CycleTypeDebugString(const char* label, CycleType type)
{
    switch (type)
    {
    case LOOP:
        return NiDebugFormat("%s = LOOP", label);
    case REVERSE:
        return NiDebugFormat("%s = REVERSE", label);
    // Like CycledTime, treats any value other than LOOP and REVERSE as CLAMP.
    default:
        return NiDebugFormat("%s = CLAMP", label);
    }
}

void NiTimeController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTimeController"));
    strings.push_back(NiDebugString("m_fFrequency", m_fFrequency));
    strings.push_back(NiDebugString("m_fPhase", m_fPhase));
    strings.push_back(NiDebugString("m_fLoKeyTime", m_fLoKeyTime));
    strings.push_back(NiDebugString("m_fHiKeyTime", m_fHiKeyTime));
    strings.push_back(NiDebugString("m_fStartTime", m_fStartTime));
    strings.push_back(NiDebugString("m_fLastTime", m_fLastTime));
    strings.push_back(NiDebugString("m_pTarget", static_cast<const void*>(m_pkTarget)));
    strings.push_back(AnimTypeDebugString("anim type", GetAnimType()));
    strings.push_back(CycleTypeDebugString("cycle type", GetCycleType()));
    strings.push_back(NiDebugString("Active", GetActive()));
    strings.push_back(NiDebugString("Play Backwards", GetPlayBackwards()));
}

void NiTimeController::CopyFieldsTo(NiTimeController* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    destination->m_usFlags = m_usFlags;
    destination->m_fFrequency = m_fFrequency;
    destination->m_fPhase = m_fPhase;
    destination->m_fLoKeyTime = m_fLoKeyTime;
    destination->m_fHiKeyTime = m_fHiKeyTime;
    destination->m_fStartTime = m_fStartTime;
    destination->m_fLastTime = m_fLastTime;
    // The copy continues from the same point of the clock. m_fDerivedTime is not copied, so it
    // keeps the destination's own value.
    destination->m_fScaledTime = m_fScaledTime;
    NiObject* targetCopy = nullptr;
    // The copy drives the target's copy when the target was cloned too, and the class check guards
    // the cast. Otherwise it has no target, rather than sharing the original's.
    if (m_pkTarget && context.m_kCloneMap.GetAt(m_pkTarget, targetCopy) &&
        targetCopy->GetClassRecord() == m_pkTarget->GetClassRecord())
    {
        destination->m_pkTarget = static_cast<NiObjectNET*>(targetCopy);
    }
    else
    {
        destination->m_pkTarget = nullptr;
    }
    if (m_spNext)
    {
        // Recurses along the chain, so the copies keep its order.
        destination->m_spNext = static_cast<NiTimeController*>(m_spNext->CreateCopy(context));
    }
}

void NiTimeController::FinishCopy(NiCloneContext& context)
{
    NiObject::FinishCopy(context);
    if (m_spNext)
    {
        m_spNext->FinishCopy(context);
    }
}
