/*
 * Plays a set of interpolators on one shared clock and binds, streams and copies them. Each slot
 * pairs an interpolator with an ID tag, whose offsets find its names in a string palette; binding
 * turns those names into an object, a controller on it and a blend interpolator. Activation then
 * adds an entry to each bound blend interpolator, so binding has to come first. From there every
 * full update maps global time to key time and hands weight, ease factor and time to the entries.
 * Cross blends and morphs are pairs of sequences whose states and offsets are set together. Older
 * file forms are turned into the same slots while loading.
 */
#include "engine/animation/NiControllerSequence.h"

#include "engine/animation/NiSequence.h"

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/blend/NiBlendInterpolator.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/properties/NiProperty.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {
// A sequence of 4 slots starts with a palette of 1280 bytes.
constexpr uint32_t PaletteBytesPerSlot = 320;
// Sizing only: the palette grows past this as strings arrive.
constexpr uint32_t MaxInitialPaletteSlots = 256;
constexpr const char* TransformControllerName = "NiTransformController";
// Six characters long, the count that IsMorphKey compares; the two must change together.
constexpr const char* MorphPrefix = "morph:";

uint32_t SequenceVersion(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return NiSceneStream::GetVersion(a, b, c, d);
}

// Files from this version on hold the slots; older ones the old form.
constexpr uint32_t SlotsFrom = NiSceneStream::GetVersion(10, 1, 0, 104);

// Only the prefix decides and case counts: "morph:left" is a morph key, "Morph:left" is not, nor
// is a key without text.
bool IsMorphKey(const NiTextKey& key)
{
    return key.GetText() && std::strncmp(key.GetText(), MorphPrefix, 6) == 0;
}

bool HasKeyText(const NiTextKeyExtraData& keys, const char* text)
{
    for (const NiTextKey& key : keys.GetKeys())
    {
        if (NiSameText(key.GetText(), text))
        {
            return true;
        }
    }
    return false;
}

// Every "morph:" key of from has its text in to, and there is at least one.
bool MorphKeysFoundIn(const NiTextKeyExtraData& from, const NiTextKeyExtraData& to)
{
    // Stays false when from has no morph key at all, so two sequences without such keys do not
    // count as matching.
    bool any = false;
    for (const NiTextKey& key : from.GetKeys())
    {
        if (IsMorphKey(key))
        {
            any = true;
            if (!HasKeyText(to, key.GetText()))
            {
                return false;
            }
        }
    }
    return any;
}

// Puts the controller directly behind the manager in the target's list, so
// that the manager runs first.
void MoveBehindManager(NiObjectNET& target, NiTimeController* manager, NiTimeController* controller)
{
    // A manager with another target is not in this list, so there is no place behind it; a
    // controller cannot be put behind itself either.
    if (!manager || manager->GetTarget() != &target || controller == manager)
    {
        return;
    }
    // Keeps a reference while the controller is in no list, since the list may have held the last
    // one.
    NiTimeControllerPtr hold(controller);
    target.RemoveController(controller);
    // The controller takes over the manager's successor before the manager points at it; the other
    // way round it would point at itself. With M, A, C the list becomes M, C, A.
    controller->SetNext(manager->GetNext());
    manager->SetNext(controller);
}

} // namespace

// ---------------------------------------------------------------------------
// Identifiers and slots

const char* NiControllerSequence::IDTag::Get(Field field) const
{
    // An Absent offset is passed on like any other, cast to unsigned, so what it yields is up to
    // the palette.
    return m_spPalette ? m_spPalette->GetString(static_cast<uint32_t>(m_aiOffsets[field]))
                       : nullptr;
}

// Palettes count by content, offsets by number. Two tags that spell the same names at different
// offsets are therefore unequal.
bool NiControllerSequence::IDTag::operator==(const IDTag& other) const
{
    // The first half settles the case of a single null palette, so the second half can use both.
    if (!m_spPalette != !other.m_spPalette ||
        (m_spPalette && !m_spPalette->IsEqual(other.m_spPalette)))
    {
        return false;
    }
    return std::equal(std::begin(m_aiOffsets), std::end(m_aiOffsets),
                      std::begin(other.m_aiOffsets));
}

// A palette passed in is shared with the caller. Without one, a palette is made only if there are
// slots to name; otherwise AddToPalette makes it with the first string.
NiControllerSequence::NiControllerSequence(const char* name, uint32_t arraySize,
                                           uint32_t arrayGrowBy, NiStringPalette* palette)
    : m_uiArrayGrowBy(arrayGrowBy), m_spStringPalette(palette)
{
    SetName(name);
    if (!m_spStringPalette && arraySize)
    {
        m_spStringPalette =
            new NiStringPalette(std::min(arraySize, MaxInitialPaletteSlots) * PaletteBytesPerSlot);
    }
    // Comes after the palette is settled, because each new slot's tag takes the pointer as it is
    // now.
    ResizeArrays(arraySize);
}

NiControllerSequence::~NiControllerSequence() = default;

void NiControllerSequence::SetName(const char* name)
{
    m_pcName = NiCopyText(name);
}

void NiControllerSequence::SetAccumRootName(const char* name)
{
    m_pcAccumRootName = NiCopyText(name);
}

// Keeps the interpolator and tag arrays equally long, as every index is used on both. Slots below
// the smaller size keep their contents, and shrinking drops the ones at the end.
void NiControllerSequence::ResizeArrays(uint32_t size)
{
    const uint32_t old = static_cast<uint32_t>(m_kIDTagArray.size());
    m_kInterpArray.resize(size);
    m_kIDTagArray.resize(size);
    // Only the added tags get the sequence's palette; the older ones keep theirs, which may be
    // another palette after loading.
    for (uint32_t i = old; i < size; ++i)
    {
        m_kIDTagArray[i].m_spPalette = m_spStringPalette;
    }
    m_uiArraySize = size;
}

const NiControllerSequence::InterpArrayItem* NiControllerSequence::GetItem(uint32_t index) const
{
    return index < m_uiArraySize ? &m_kInterpArray[index] : nullptr;
}

const NiControllerSequence::IDTag* NiControllerSequence::GetIDTag(uint32_t index) const
{
    return index < m_uiArraySize ? &m_kIDTagArray[index] : nullptr;
}

NiInterpolator* NiControllerSequence::GetInterpolatorAt(uint32_t index) const
{
    const InterpArrayItem* item = GetItem(index);
    return item ? item->m_spInterpolator.Get() : nullptr;
}

// A step of 0 fixes the number of slots. Growth can move the arrays, so slot references taken
// before it must not be used after it.
bool NiControllerSequence::GrowArrays()
{
    if (m_uiArrayGrowBy == 0)
    {
        return false;
    }
    ResizeArrays(m_uiArraySize + m_uiArrayGrowBy);
    return true;
}

// Takes the first slot without an interpolator, so a slot emptied by RemoveInterpolator is reused
// before the arrays grow. Returns the slot, or -1 when all are taken and growth is off.
int32_t NiControllerSequence::AddInterpolator(NiInterpolator* interpolator, const IDTag& tag)
{
    uint32_t index = 0;
    while (index < m_uiArraySize && m_kInterpArray[index].m_spInterpolator)
    {
        ++index;
    }
    // After growth the index is the first new slot: with 3 full slots and a step of 2 it is 3, and
    // the size is 5.
    if (index == m_uiArraySize && !GrowArrays())
    {
        return -1;
    }
    m_kInterpArray[index].m_spInterpolator = interpolator;
    m_kIDTagArray[index] = tag;
    return static_cast<int32_t>(index);
}

// Null text becomes Absent, which keeps "no name" apart from an empty name.
int32_t NiControllerSequence::AddToPalette(const char* text)
{
    if (!text)
    {
        return IDTag::Absent;
    }
    if (!m_spStringPalette)
    {
        m_spStringPalette = new NiStringPalette(PaletteBytesPerSlot);
    }
    return static_cast<int32_t>(m_spStringPalette->AddString(text));
}

// Overwrites the controller's cycle type, direction, frequency and phase with the sequence's, so
// those must be set on the sequence before controllers are added. False for a controller that has
// no interpolators to give or when the slots run out.
bool NiControllerSequence::AddController(const char* objectText, NiTimeController* controller)
{
    auto* interpController = NiDynamicCast<NiInterpController>(controller);
    if (!interpController)
    {
        return false;
    }
    interpController->SetCycleType(m_iCycleType == LOOP ? NiTimeController::LOOP
                                                        : NiTimeController::CLAMP);
    interpController->SetPlayBackwards(false);
    interpController->SetFrequency(m_fFrequency);
    interpController->SetPhase(m_fPhase);
    return AddInterpolatorsOf(objectText, interpController);
}

// Splits the text that GetInterpolatorIdText builds: "Arm\nPROP\nNiMaterialProperty" gives the
// object "Arm" and the property type "NiMaterialProperty", while plain "Arm" gives the object
// alone.
bool NiControllerSequence::AddInterpolatorsOf(const char* objectText,
                                              NiInterpController* controller)
{
    // "name" or "name\nPROP\nproperty type", of any length.
    const std::string text = objectText ? objectText : "";
    const size_t firstBreak = text.find('\n');
    const std::string objectName = text.substr(0, firstBreak);
    const char* propertyType = nullptr;
    // Declared out here because propertyType points into it until the tags are made.
    std::string property;
    if (firstBreak != std::string::npos)
    {
        const size_t secondBreak = text.find('\n', firstBreak + 1);
        // With anything but PROP between the two breaks, the rest is dropped: "Arm\nX\nY" names
        // only the object "Arm".
        if (secondBreak != std::string::npos &&
            text.compare(firstBreak + 1, secondBreak - firstBreak - 1, "PROP") == 0)
        {
            property = text.substr(secondBreak + 1);
            propertyType = property.c_str();
        }
    }
    // One slot per interpolator. If the slots run out halfway, the ones already filled stay.
    for (uint16_t i = 0; i < controller->GetInterpolatorCount(); ++i)
    {
        IDTag tag;
        // Null text is stored as Absent, not as the empty string that stood in for it while
        // splitting.
        tag.m_aiOffsets[IDTag::OBJECT_NAME] =
            AddToPalette(objectText ? objectName.c_str() : nullptr);
        tag.m_aiOffsets[IDTag::PROPERTY_TYPE] = AddToPalette(propertyType);
        tag.m_aiOffsets[IDTag::CONTROLLER_TYPE] = AddToPalette(controller->GetClassName());
        tag.m_aiOffsets[IDTag::CONTROLLER_ID] = AddToPalette(controller->GetControllerID());
        tag.m_aiOffsets[IDTag::INTERPOLATOR_ID] = AddToPalette(controller->GetInterpolatorID(i));
        // Set after the strings are added, since the first of them may have created the palette.
        tag.m_spPalette = m_spStringPalette;
        const int32_t slot = AddInterpolator(controller->GetInterpolator(i), tag);
        if (slot < 0)
        {
            return false;
        }
        // Kept so that BindSlot has a controller to attach when the object carries no matching
        // one.
        m_kInterpArray[slot].m_spInterpCtlr = controller;
    }
    return true;
}

// Empties the slot without closing the gap, so the other indices hold. Call it while the sequence
// is inactive: the reset also forgets the blend entry, which RemoveFromBlends could then no longer
// find.
NiRefPtr<NiInterpolator> NiControllerSequence::RemoveInterpolator(uint32_t index)
{
    if (index >= m_uiArraySize)
    {
        return nullptr;
    }
    InterpArrayItem& item = m_kInterpArray[index];
    // Takes a reference first, as the reset below gives up the slot's own.
    NiRefPtr<NiInterpolator> removed = item.m_spInterpolator;
    item = InterpArrayItem();
    std::fill(std::begin(m_kIDTagArray[index].m_aiOffsets),
              std::end(m_kIDTagArray[index].m_aiOffsets), IDTag::Absent);
    return removed;
}

// Null for an empty slot or an index past the end. The text can go back into AddController to name
// the same object and property.
std::unique_ptr<char[]> NiControllerSequence::GetInterpolatorIdText(uint32_t index) const
{
    if (!GetInterpolatorAt(index))
    {
        return nullptr;
    }
    const IDTag& tag = m_kIDTagArray[index];
    const char* object = tag.Get(IDTag::OBJECT_NAME);
    const char* property = tag.Get(IDTag::PROPERTY_TYPE);
    if (!property)
    {
        return NiCopyText(object);
    }
    const std::string text = std::string(object ? object : "") + "\nPROP\n" + property;
    return NiCopyText(text.c_str());
}

// ---------------------------------------------------------------------------
// Text keys

float NiControllerSequence::GetKeyTime(const char* text) const
{
    // -FLT_MAX means "no such key" in all the key searches; 0 would not do, as a key may lie
    // there.
    if (!text || !m_spTextKeys)
    {
        return -FLT_MAX;
    }
    for (const NiTextKey& key : m_spTextKeys->GetKeys())
    {
        if (NiSameText(key.GetText(), text))
        {
            return key.GetTime();
        }
    }
    return -FLT_MAX;
}

float NiControllerSequence::GetNextKeyTime(const char* text, float globalTime)
{
    if (!text || !m_spTextKeys)
    {
        return -FLT_MAX;
    }
    // False leaves the playback state as it is, so asking does not advance the sequence. Adding
    // the offset gives local time, as in Update.
    const float span = GetKeySpanToNextKey(text, ComputeScaledTime(globalTime + m_fOffset, false));
    return span == -FLT_MAX ? -FLT_MAX : (span - m_fPhase) / m_fFrequency + globalTime;
}

float NiControllerSequence::GetKeySpanToNextKey(const char* text, float fromKeyTime) const
{
    if (!text || !m_spTextKeys)
    {
        return -FLT_MAX;
    }
    const NiTextKey* first = nullptr;
    for (const NiTextKey& key : m_spTextKeys->GetKeys())
    {
        if (!NiSameText(key.GetText(), text))
        {
            continue;
        }
        // The first match at or after the time wins, which is the nearest one only if the keys are
        // stored in time order. A key exactly at the time gives a span of 0.
        if (key.GetTime() >= fromKeyTime)
        {
            return key.GetTime() - fromKeyTime;
        }
        // Remembers the earliest match, the one that a looping sequence meets first in its next
        // cycle.
        first = first ? first : &key;
    }
    if (!first)
    {
        return -FLT_MAX;
    }
    // The next one comes in the following cycle.
    const float span = m_iCycleType == LOOP ? m_fEndKeyTime - m_fBeginKeyTime : 0.0f;
    // With a loop from 0 to 2, a key at 0.5 and a start at 1.5, the span is 0.5 + 2 - 1.5 = 1.
    // Clamped, nothing is added and the result is -1: the key has passed.
    return first->GetTime() + span - fromKeyTime;
}

// ---------------------------------------------------------------------------
// Playback

bool NiControllerSequence::CheckSyncChain(const NiControllerSequence* start) const
{
    // Also catches a ring that does not contain this sequence; without the list the walk would
    // never end there.
    std::vector<const NiControllerSequence*> seen;
    for (const NiControllerSequence* walk = start; walk; walk = walk->m_pkPartnerSequence)
    {
        if (walk == this || std::find(seen.begin(), seen.end(), walk) != seen.end())
        {
            return true;
        }
        seen.push_back(walk);
    }
    return false;
}

// Asks in both directions, so the two must hold the same set of morph texts, and at least one.
// Times and order may differ: "morph:a" and "morph:b" match "morph:b" and "morph:a", but not
// "morph:a" alone.
bool NiControllerSequence::VerifyMorphKeys(const NiControllerSequence* a,
                                           const NiControllerSequence* b)
{
    return a && b && a->m_spTextKeys && b->m_spTextKeys &&
           MorphKeysFoundIn(*b->m_spTextKeys, *a->m_spTextKeys) &&
           MorphKeysFoundIn(*a->m_spTextKeys, *b->m_spTextKeys);
}

// Only starts an inactive sequence. All refusals come before the first blend entry is added, so a
// false return leaves nothing registered.
bool NiControllerSequence::Activate(int8_t priority, bool startOver, float weight, float easeInTime,
                                    NiControllerSequence* timeSync, bool transition)
{
    if (m_eState != SEQ_INACTIVE)
    {
        return false;
    }
    m_pkPartnerSequence = nullptr;
    if (timeSync)
    {
        // A partner that leads back here would make two updates call each other without end, and
        // without matching morph keys there is nothing to align by.
        if (timeSync->m_pkPartnerSequence == this ||
            CheckSyncChain(timeSync->m_pkPartnerSequence) || !VerifyMorphKeys(this, timeSync))
        {
            return false;
        }
        m_pkPartnerSequence = timeSync;
    }
    AddToBlends(priority);
    m_fSeqWeight = weight;
    if (easeInTime > 0.0f)
    {
        m_eState = transition ? SEQ_BLEND_TARGET : SEQ_FADING_IN;
        // Until the first update this is a length, not a time: the ease begins when the sequence
        // is first updated, not at this call.
        m_fEaseEnd = easeInTime;
        m_fEaseStart = -FLT_MAX;
    }
    else
    {
        m_eState = SEQ_PLAYING;
    }
    // Without startOver the old offset stays and the time runs on from it. The marker makes the
    // next Update begin at local time 0.
    if (startOver)
    {
        m_fOffset = -FLT_MAX;
    }
    return true;
}

// With an ease-out time this only changes the state; the blend entries stay until Update reaches
// the end and calls again with 0. False if the sequence is already inactive.
bool NiControllerSequence::Deactivate(float easeOutTime, bool transition)
{
    if (m_eState == SEQ_INACTIVE)
    {
        return false;
    }
    if (easeOutTime > 0.0f)
    {
        m_eState = transition ? SEQ_BLEND_SOURCE : SEQ_FADING_OUT;
        m_fEaseEnd = easeOutTime;
        // Marks the ease as not begun, so that Update turns the length above into an end time.
        m_fEaseStart = -FLT_MAX;
        return true;
    }
    if (m_fLastTime != -FLT_MAX && m_fFrequency != 0.0f)
    {
        // Keeps the frequency-integrated time, so a later restart continues.
        m_fOffset = m_fWeightedLastTime / m_fFrequency - m_fLastTime + m_fOffset;
    }
    m_eState = SEQ_INACTIVE;
    m_pkPartnerSequence = nullptr;
    m_fDestFrame = -FLT_MAX;
    // Once the entries are gone the blend interpolators no longer refer to this sequence's
    // interpolators.
    RemoveFromBlends();
    return true;
}

// Cross blends between two still poses: this one holds its last frame while its weight falls, the
// destination holds destinationFrame while its weight rises. The destination starts to move when
// the blend is over.
bool NiControllerSequence::StartBlend(NiControllerSequence* destination, float duration,
                                      float destinationFrame, int8_t priority, float sourceWeight,
                                      float destinationWeight,
                                      NiControllerSequence* destinationTimeSync)
{
    // Ends whatever the sequence was doing at once, which also clears its old partner and held
    // frame, so that it can be registered anew with the new priority.
    Deactivate(0.0f, true);
    if (duration <= 0.0f)
    {
        // A length of 0 would make both calls below switch at once instead of entering a blend
        // state; a very short blend takes the same path as a long one.
        duration = 0.0001f;
    }
    if (m_eState != SEQ_INACTIVE || !destination)
    {
        return false;
    }
    m_pkPartnerSequence = nullptr;
    AddToBlends(priority);
    m_fSeqWeight = sourceWeight;
    // A passing state: Deactivate below refuses an inactive sequence, so this one has to be active
    // before it can fade out.
    m_eState = SEQ_PLAYING;
    // The destination must be inactive and fit the time sync. If it refuses, this sequence stays
    // playing at sourceWeight.
    if (!destination->Activate(priority, false, destinationWeight, duration, destinationTimeSync,
                               true))
    {
        return false;
    }
    Deactivate(duration, true);
    // While a held frame is set, Update uses it in place of the running time.
    m_fDestFrame = m_fLastScaledTime / m_fFrequency;
    // Turns key time back into local time, undoing what ComputeScaledTime applies. Frame 1.5 with
    // phase 0.5 and frequency 2 gives 0.5, and 0.5 * 2 + 0.5 is 1.5 again. The frequency must not
    // be 0.
    destination->m_fDestFrame =
        (destinationFrame - destination->m_fPhase) / destination->m_fFrequency;
    return true;
}

bool NiControllerSequence::StartBlendAtKey(NiControllerSequence* destination, float duration,
                                           const char* destinationKey, int8_t priority,
                                           float sourceWeight, float destinationWeight,
                                           NiControllerSequence* destinationTimeSync)
{
    float frame = destination && destinationKey ? destination->GetKeyTime(destinationKey) : 0.0f;
    // An unknown key starts the destination at frame 0; the marker itself would otherwise be taken
    // for a frame.
    if (frame == -FLT_MAX)
    {
        frame = 0.0f;
    }
    return StartBlend(destination, duration, frame, priority, sourceWeight, destinationWeight,
                      destinationTimeSync);
}

// Fades between two moving sequences and keeps their morph keys in step. The first update places
// the destination where the source stands; after that the source takes its time from the
// destination until it has faded out.
bool NiControllerSequence::StartMorph(NiControllerSequence* destination, float duration,
                                      int8_t priority, float sourceWeight, float destinationWeight)
{
    Deactivate(0.0f, true);
    // Naming the destination as time sync is what demands matching morph keys and links the source
    // to it.
    if (!destination || !Activate(priority, false, sourceWeight, duration, destination, true))
    {
        return false;
    }
    if (destination->m_eState != SEQ_INACTIVE)
    {
        return false;
    }
    // The destination leads, so it must follow nobody; a link back would close a ring.
    destination->m_pkPartnerSequence = nullptr;
    destination->AddToBlends(priority);
    destination->m_fSeqWeight = destinationWeight;
    if (duration > 0.0f)
    {
        destination->m_eState = SEQ_BLEND_TARGET;
        destination->m_fEaseEnd = duration;
        destination->m_fEaseStart = -FLT_MAX;
    }
    else
    {
        destination->m_eState = SEQ_PLAYING;
    }
    // Only a placeholder: the source's first update replaces it with the offset that matches the
    // source's frame.
    destination->m_fOffset = -FLT_MAX;
    // Replaces the state set by Activate but keeps its ease length, so the source fades out over
    // the same time as the destination fades in.
    m_eState = SEQ_MORPH_SOURCE;
    return true;
}

void NiControllerSequence::Update(float globalTime, bool updateInterpolators)
{
    // With updateInterpolators false only the state, ease and offset move on; no entry is fed and
    // no time is stored. A synced sequence uses this to bring its partner up to date.
    if (m_eState == SEQ_INACTIVE)
    {
        return;
    }
    const float t = globalTime;
    // Makes the present moment local time 0: a first update at 12 gives an offset of -12, and at
    // 12.5 the local time is 0.5.
    if (m_fOffset == -FLT_MAX)
    {
        m_fOffset = -t;
    }
    // The first update after an ease was requested. A length of 0.5 met at time 10 becomes an ease
    // from 10 to 10.5; the end must be read as a length before it is overwritten.
    if (m_fEaseStart == -FLT_MAX)
    {
        m_fEaseStart = t;
        m_fEaseEnd = t + m_fEaseEnd;
    }
    const float easeSpan = m_fEaseEnd - m_fEaseStart;
    // Fades change the ease factor and cross blends change the weight factor; the blend entries
    // take the two separately.
    float easeFactor = 1.0f;
    float weightFactor = 1.0f;
    switch (m_eState)
    {
    case SEQ_FADING_IN:
        if (t < m_fEaseEnd)
        {
            // With an ease from 10 to 12, time 10.5 gives 0.25.
            easeFactor = (t - m_fEaseStart) / easeSpan;
        }
        else
        {
            m_eState = SEQ_PLAYING;
        }
        break;
    case SEQ_FADING_OUT:
        if (t >= m_fEaseEnd)
        {
            // Leaves at once, because the entries that would be fed below have just been removed.
            Deactivate(0.0f, false);
            return;
        }
        easeFactor = (m_fEaseEnd - t) / easeSpan;
        break;
    case SEQ_BLEND_TARGET:
        if (t < m_fEaseEnd)
        {
            weightFactor = (t - m_fEaseStart) / easeSpan;
            break;
        }
        // Lets the held frame go and runs on from it without a jump: frame 0.5 at time 8 gives an
        // offset of -7.5, and 8 - 7.5 is 0.5.
        if (m_fDestFrame != -FLT_MAX)
        {
            m_fOffset = m_fDestFrame - t;
            m_fDestFrame = -FLT_MAX;
        }
        m_eState = SEQ_PLAYING;
        break;
    case SEQ_MORPH_SOURCE:
        // Done once, in the first update of a morph. Finds the destination's frame for the
        // source's present one and sets the offset so that the destination is at that frame now.
        if (NiControllerSequence* destination = m_pkPartnerSequence)
        {
            const float frame = destination->FindCorrespondingMorphFrame(this, t + m_fOffset);
            destination->m_fOffset =
                (frame - destination->m_fPhase) / destination->m_fFrequency - t;
        }
        // The alignment must not repeat, since from here on the source follows the destination.
        // Falls through so that the fade begins in this same update.
        m_eState = SEQ_BLEND_SOURCE;
        [[fallthrough]];
    case SEQ_BLEND_SOURCE:
        if (t >= m_fEaseEnd)
        {
            Deactivate(0.0f, true);
            return;
        }
        weightFactor = (m_fEaseEnd - t) / easeSpan;
        break;
    default:
        break;
    }
    if (!updateInterpolators)
    {
        return;
    }
    float localTime = t + m_fOffset;
    if (m_fDestFrame != -FLT_MAX)
    {
        // A held frame goes before the time sync, so the pose stays still during a cross blend.
        localTime = m_fDestFrame;
    }
    else if (NiControllerSequence* sync = m_pkPartnerSequence)
    {
        // The partner has not had its full update for this time yet, so its offset may still be a
        // marker or due to change. It is brought up to date first; its own full update still
        // follows.
        if (sync->m_fLastTime != t + sync->m_fOffset)
        {
            sync->Update(t, false);
        }
        // The matching frame is key time, so phase and frequency are taken out again to get the
        // local time that ComputeScaledTime expects.
        localTime =
            (FindCorrespondingMorphFrame(sync, t + sync->m_fOffset) - m_fPhase) / m_fFrequency;
    }
    // The one place where the playback time is stored, once in each full update.
    const float scaled = ComputeScaledTime(localTime, true);
    SetBlendWeightsAndTime(weightFactor * m_fSeqWeight, easeFactor, scaled);
}

// Maps local time to a key time between begin and end. With store set, the result becomes the base
// for the next step; without it, nothing changes and the call is only a question.
float NiControllerSequence::ComputeScaledTime(float localTime, bool store)
{
    // Adds up time step by step, so a new frequency acts only from the last stored time on. At
    // frequency 1 up to time 2 and then 2 up to time 3, the sum is 2 + 1 * 2 = 4, not 3 * 2 = 6.
    const float accumulated = m_fLastTime == -FLT_MAX
                                  ? localTime * m_fFrequency
                                  : m_fWeightedLastTime + (localTime - m_fLastTime) * m_fFrequency;
    float scaled = accumulated + m_fPhase;
    if (m_iCycleType == LOOP)
    {
        const float span = m_fEndKeyTime - m_fBeginKeyTime;
        // fmod by a span of 0 would give NaN.
        if (span == 0.0f)
        {
            scaled = m_fBeginKeyTime;
        }
        else if (scaled != m_fEndKeyTime)
        {
            // For a loop from 1 to 3, 6.5 becomes fmod(5.5, 2) + 1 = 2.5. A time exactly at the
            // end is left alone, so the last frame is shown instead of the first.
            scaled = std::fmod(scaled - m_fBeginKeyTime, span) + m_fBeginKeyTime;
            // fmod keeps the sign of its first argument, so earlier times land below the
            // beginning: in the same loop 0.5 stays 0.5 and needs one span more, 2.5.
            if (scaled < m_fBeginKeyTime)
            {
                scaled += span;
            }
        }
    }
    // Holds a clamped sequence at its first or last frame; for a looping one it only catches
    // rounding.
    if (scaled > m_fEndKeyTime)
    {
        scaled = m_fEndKeyTime;
    }
    else if (scaled < m_fBeginKeyTime)
    {
        scaled = m_fBeginKeyTime;
    }
    if (store)
    {
        m_fLastScaledTime = scaled;
        m_fWeightedLastTime = accumulated;
        m_fLastTime = localTime;
    }
    return scaled;
}

// Finds the two morph keys around the source's present time and how far it is between them, then
// goes equally far between the keys of the same text in this sequence. Without keys to go by it
// answers with the beginning.
float NiControllerSequence::FindCorrespondingMorphFrame(NiControllerSequence* source,
                                                        float sourceLocalTime)
{
    if (!source || !source->m_spTextKeys || !m_spTextKeys)
    {
        return m_fBeginKeyTime;
    }
    // Only asks for the time; the source's stored playback state must not move here.
    const float now = source->ComputeScaledTime(sourceLocalTime, false);
    const NiTextKey* first = nullptr;
    const NiTextKey* last = nullptr;
    const NiTextKey* before = nullptr;
    const NiTextKey* after = nullptr;
    for (const NiTextKey& key : source->m_spTextKeys->GetKeys())
    {
        if (!IsMorphKey(key))
        {
            continue;
        }
        first = first ? first : &key;
        last = &key;
        // Ends with the last morph key before now and the first at or after it, which needs the
        // keys in time order.
        if (key.GetTime() < now)
        {
            before = &key;
        }
        else if (!after)
        {
            after = &key;
        }
    }
    if (!first)
    {
        return m_fBeginKeyTime;
    }
    const float sourceSpan = source->m_fEndKeyTime - source->m_fBeginKeyTime;
    float from = 0.0f;
    float to = 0.0f;
    if (after)
    {
        if (before)
        {
            from = before->GetTime();
        }
        else
        {
            // Before the first morph key the interval began in the previous cycle. For a source
            // from 0 to 4 with a at 1 and b at 3, time 0.5 lies between b at 3 - 4 = -1 and a at
            // 1, a fraction of 0.75.
            from = last->GetTime() - sourceSpan;
            before = last;
        }
        to = after->GetTime();
    }
    else
    {
        from = before->GetTime();
        // Past the last morph key the interval ends in the next cycle: in the same source, time
        // 3.5 lies between b at 3 and a at 4 + 1 = 5, a fraction of 0.25.
        to = sourceSpan + first->GetTime();
        after = first;
    }
    // An empty interval would divide by 0 and counts as its start.
    const float fraction = to != from ? (now - from) / (to - from) : 0.0f;
    const float span = m_fEndKeyTime - m_fBeginKeyTime;
    float low = 0.0f;
    float high = 0.0f;
    bool lowFound = false;
    bool highFound = false;
    for (const NiTextKey& key : m_spTextKeys->GetKeys())
    {
        // If a text occurs more than once, the first key with it counts.
        if (!lowFound && NiSameText(key.GetText(), before->GetText()))
        {
            low = key.GetTime();
            lowFound = true;
        }
        if (!highFound && NiSameText(key.GetText(), after->GetText()))
        {
            high = key.GetTime();
            highFound = true;
        }
    }
    // The interval crosses the end of this sequence, so its far key belongs to the next cycle.
    // From 0 to 2 with a at 0.5 and b at 1.5, going from b to a means 1.5 to 2.5.
    if (low > high)
    {
        high += span;
    }
    float frame = low + fraction * (high - low);
    // Brings the frame back into the cycle. In that example a fraction of 0.75 gives 2.25, which
    // becomes 0.25.
    if (frame < m_fBeginKeyTime)
    {
        frame += span;
    }
    else if (frame > m_fEndKeyTime)
    {
        frame -= span;
    }
    return frame;
}

void NiControllerSequence::SetBlendWeightsAndTime(float weight, float easeFactor, float time)
{
    for (InterpArrayItem& item : m_kInterpArray)
    {
        if (item.m_pkBlendInterp)
        {
            item.m_pkBlendInterp->SetEntryWeight(weight, item.m_ucBlendIdx);
            item.m_pkBlendInterp->SetEntryEaseFactor(easeFactor, item.m_ucBlendIdx);
            item.m_pkBlendInterp->SetEntryTime(time, item.m_ucBlendIdx);
        }
    }
}

// Registers only slots that are bound, so a slot bound while the sequence is active feeds nothing
// until the next activation. The entry starts with weight 0 and has no effect until Update sets
// the real one.
void NiControllerSequence::AddToBlends(int8_t priority)
{
    for (InterpArrayItem& item : m_kInterpArray)
    {
        if (item.m_spInterpolator && item.m_pkBlendInterp)
        {
            item.m_ucBlendIdx =
                item.m_pkBlendInterp->AddEntry(item.m_spInterpolator, 0.0f, priority, 1.0f);
        }
    }
}

void NiControllerSequence::RemoveFromBlends()
{
    for (InterpArrayItem& item : m_kInterpArray)
    {
        // The index tells whether an entry exists. Resetting it keeps a second call from removing
        // an entry that someone else has been given since.
        if (item.m_pkBlendInterp && item.m_ucBlendIdx != NiBlendInterpolator::InvalidIndex)
        {
            item.m_pkBlendInterp->RemoveEntry(item.m_ucBlendIdx);
            item.m_ucBlendIdx = NiBlendInterpolator::InvalidIndex;
        }
    }
}

// ---------------------------------------------------------------------------
// Binding

bool NiControllerSequence::BindInterpolators(NiAVObject* target)
{
    // No target is not a failure: the slots stay unbound and can be bound later.
    if (!target)
    {
        return true;
    }
    // The manager's palette serves all its sequences; without one a palette over the target is
    // made for this call.
    NiAVObjectPalettePtr palette = m_pkOwner ? m_pkOwner->GetObjectPalette() : nullptr;
    if (!palette)
    {
        palette = new NiDefaultAVObjectPalette(target);
    }
    const bool cumulative = m_pkOwner && m_pkOwner->GetCumulative();
    // Has to be known before the slots are bound, as both steps below compare objects with it.
    // Without a name the present root stays.
    if (m_pcAccumRootName)
    {
        m_pkAccumRoot = palette->GetAVObject(m_pcAccumRootName.get());
    }
    // Binding leaves the slots in their order, which is streamed and so
    // must not follow where the blend interpolators lie in memory.
    bool changed = false;
    // Goes first and takes the transform slots it can; BindSlot skips those, as they then have a
    // blend interpolator.
    BindMultiTargetController(target, *palette, cumulative, changed);
    for (uint32_t i = 0; i < m_uiArraySize; ++i)
    {
        BindSlot(i, target, *palette, cumulative, changed);
    }
    if (changed)
    {
        bool selected = false;
        bool rigid = false;
        target->SetPartialUpdateFlags(selected, false, rigid);
    }
    return true;
}

// Lets one controller on the target move many objects. Uses the one already there or makes one if
// any slot asks for a transform, then gives each object its own interpolator in it.
NiMultiTargetTransformController*
NiControllerSequence::BindMultiTargetController(NiAVObject* target, NiAVObjectPalette& palette,
                                                bool cumulative, bool& made)
{
    NiMultiTargetTransformController* multi = nullptr;
    for (NiTimeController* walk = target->GetControllers(); walk && !multi; walk = walk->GetNext())
    {
        multi = NiDynamicCast<NiMultiTargetTransformController>(walk);
    }
    if (!multi)
    {
        // Counts the transform slots to allocate one interpolator for each; two slots may name the
        // same object, so this can be more than needed.
        uint16_t count = 0;
        for (const IDTag& tag : m_kIDTagArray)
        {
            const char* type = tag.Get(IDTag::CONTROLLER_TYPE);
            count += type && strcasecmp(type, TransformControllerName) == 0 ? 1 : 0;
        }
        if (count == 0)
        {
            return nullptr;
        }
        multi = new NiMultiTargetTransformController;
        multi->AllocateInterpolators(count);
        multi->SetManagerControlled(true);
        multi->SetTarget(target);
        // Placed so that the manager has set the entries before this controller uses them in an
        // update.
        MoveBehindManager(*target, m_pkOwner, multi);
        made = true;
    }
    for (uint32_t i = 0; i < m_uiArraySize; ++i)
    {
        InterpArrayItem& item = m_kInterpArray[i];
        const IDTag& tag = m_kIDTagArray[i];
        const char* type = tag.Get(IDTag::CONTROLLER_TYPE);
        // Slots bound earlier are passed over, so binding again only handles the new ones.
        if (!item.m_spInterpolator || item.m_pkBlendInterp || !type ||
            std::strcmp(type, TransformControllerName) != 0)
        {
            continue;
        }
        NiAVObject* object = palette.GetAVObject(tag.Get(IDTag::OBJECT_NAME));
        // The accumulation root of a cumulative manager is left to BindSlot, which can ask for an
        // accumulating blend interpolator.
        if (!object || (object == m_pkAccumRoot && cumulative))
        {
            continue;
        }
        uint16_t index = 0;
        // Sequences that move the same object meet at the same index and so share one blend
        // interpolator.
        while (index < multi->GetInterpolatorCount() && multi->GetTarget(index) != object)
        {
            ++index;
        }
        if (index == multi->GetInterpolatorCount())
        {
            index = multi->AddTarget(object);
            // The controller took no further object; the slot stays unbound here and BindSlot
            // tries it next.
            if (index == NiInterpController::InvalidIndex)
            {
                continue;
            }
        }
        for (NiTimeController* walk = object->GetControllers(); walk; walk = walk->GetNext())
        {
            if (NiDynamicCast<NiTransformController>(walk))
            {
                // The object's own transform controller would compete with this one for the same
                // transform. The loop ends right after the removal, since it cannot go on from a
                // controller that has left the list.
                object->RemoveController(walk);
                break;
            }
        }
        auto* blend = static_cast<NiBlendInterpolator*>(multi->GetInterpolator(index));
        blend->SetManagerControlled(true);
        item.m_spInterpCtlr = multi;
        item.m_pkBlendInterp = blend;
    }
    return multi;
}

// Finds the owner named by the tag, then the controller on it, then the interpolator in that, and
// puts a blend interpolator there if none exists. Any step that fails leaves the slot unbound,
// without an error.
void NiControllerSequence::BindSlot(uint32_t index, NiAVObject* target, NiAVObjectPalette& palette,
                                    bool cumulative, bool& retargeted)
{
    InterpArrayItem& item = m_kInterpArray[index];
    const IDTag& tag = m_kIDTagArray[index];
    if (!item.m_spInterpolator || item.m_pkBlendInterp ||
        !item.m_spInterpolator->ResolveDependencies(&palette))
    {
        return;
    }
    NiAVObject* object = palette.GetAVObject(tag.Get(IDTag::OBJECT_NAME));
    if (!object)
    {
        return;
    }
    // The controller sits on the object itself or, if the tag has a property type, on the first
    // property of that class. If no property fits, the object remains the owner.
    NiObjectNET* owner = object;
    if (const char* propertyType = tag.Get(IDTag::PROPERTY_TYPE))
    {
        const NiAVObject::PropertyList& properties = object->GetPropertyList();
        for (auto pos = properties.GetHeadPos(); pos;)
        {
            NiProperty* property = properties.GetNext(pos);
            if (property && std::strcmp(property->GetClassName(), propertyType) == 0)
            {
                owner = property;
                break;
            }
        }
    }
    const char* controllerType = tag.Get(IDTag::CONTROLLER_TYPE);
    const char* controllerID = tag.Get(IDTag::CONTROLLER_ID);
    NiInterpController* controller = nullptr;
    for (NiTimeController* walk = owner->GetControllers(); walk && !controller;
         walk = walk->GetNext())
    {
        auto* candidate = NiDynamicCast<NiInterpController>(walk);
        // Class name and controller ID must both match, as one owner can have several controllers
        // of a class.
        if (candidate && controllerType &&
            std::strcmp(candidate->GetClassName(), controllerType) == 0 &&
            NiSameText(candidate->GetControllerID(), controllerID))
        {
            controller = candidate;
        }
    }
    if (!controller)
    {
        // The owner has no such controller, so the one that came with the slot is attached to it.
        controller = item.m_spInterpCtlr;
        if (!controller)
        {
            return;
        }
        controller->SetTarget(owner);
        // Only the target's list contains the manager, so the order matters only there.
        if (owner == target)
        {
            MoveBehindManager(*target, m_pkOwner, controller);
        }
        retargeted = true;
    }
    const uint16_t slot = controller->GetInterpolatorIndex(tag.Get(IDTag::INTERPOLATOR_ID));
    if (slot == NiInterpController::InvalidIndex)
    {
        return;
    }
    // A blend interpolator placed by another sequence is reused; each sequence has its own entry
    // in it.
    auto* blend = NiDynamicCast<NiBlendInterpolator>(controller->GetInterpolator(slot));
    if (!blend)
    {
        // Accumulates only for the accumulation root of a cumulative manager.
        NiRefPtr<NiBlendInterpolator> made = controller->CreateBlendInterpolator(
            slot, true, object == m_pkAccumRoot && cumulative, 0.0f, 2);
        if (!made)
        {
            return;
        }
        // The blend interpolator takes the place of the controller's own one, which lives on in
        // the slot and feeds it as an entry.
        controller->SetInterpolator(made, slot);
        blend = made;
    }
    controller->SetManagerControlled(true);
    item.m_spInterpCtlr = controller;
    item.m_pkBlendInterp = blend;
}

// Deactivate first: RemoveFromBlends needs the pointers cleared here to take the entries out. The
// slots keep their interpolators and tags.
void NiControllerSequence::ReleaseBindings()
{
    for (InterpArrayItem& item : m_kInterpArray)
    {
        item.m_spInterpCtlr = nullptr;
        item.m_pkBlendInterp = nullptr;
    }
}

void NiControllerSequence::SetEaseStartInPast(float currentTime, float elapsed)
{
    // Until its first update an ease holds its length in the end time.
    const float length = m_fEaseStart == -FLT_MAX ? m_fEaseEnd : m_fEaseEnd - m_fEaseStart;
    // As if the ease had begun earlier: with a length of 2, time 10 and 0.5 elapsed it runs from
    // 9.5 to 11.5. The length is taken above, before the start is overwritten.
    m_fEaseStart = currentTime - elapsed;
    m_fEaseEnd = m_fEaseStart + length;
}

NiRefPtr<NiControllerSequence> NiControllerSequence::GetFromStream(NiSceneStream& stream,
                                                                   uint32_t index)
{
    if (stream.GetFileVersion() < SequenceVersion(5, 0, 0, 0))
    {
        NiSequencePtr old = NiSequence::GetFromStream(stream, index, nullptr);
        return old ? CreateFromOldSequence(*old) : nullptr;
    }
    // Null for an index past the roots or a root of another class.
    return index < stream.GetRootCount()
               ? NiDynamicCast<NiControllerSequence>(stream.GetRootAt(index))
               : nullptr;
}

// Entries without an object name or controller are left out. The first usable controller gives the
// timing for all.
NiRefPtr<NiControllerSequence> NiControllerSequence::CreateFromOldSequence(const NiSequence& old)
{
    const uint32_t count = old.GetCount();
    // The count is also the growth step, because a controller with several interpolators takes
    // several slots.
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(old.GetName(), count, count);
    bool timingTaken = false;
    for (uint32_t i = 0; i < count; ++i)
    {
        NiTimeController* controller = old.GetController(i);
        if (!old.GetObjectName(i) || !controller)
        {
            continue;
        }
        // Must happen before the first AddController, which writes the sequence's cycle type,
        // frequency and phase back into the controller.
        if (!timingTaken)
        {
            // Only clamping survives; every other cycle type loops.
            sequence->SetCycleType(controller->GetCycleType() == NiTimeController::CLAMP
                                       ? NiTimeController::CLAMP
                                       : NiTimeController::LOOP);
            sequence->SetFrequency(controller->GetFrequency());
            sequence->SetPhase(controller->GetPhase());
            sequence->SetKeyTimes(controller->GetBeginKeyTime(), controller->GetEndKeyTime());
            timingTaken = true;
        }
        sequence->AddController(old.GetObjectName(i), controller);
    }
    sequence->SetTextKeys(old.GetTextKeys());
    sequence->SetAccumRootName(nullptr);
    return sequence;
}

// ---------------------------------------------------------------------------
// Streaming

void NiControllerSequence::LoadSlots(NiSceneStream& stream)
{
    const uint32_t version = stream.GetFileVersion();
    // From this version on a tag holds offsets into a linked palette; before it the names stand in
    // the slots and are gathered in a new palette.
    const bool offsets = version >= SequenceVersion(10, 1, 0, 113);
    // Slots are added as they arrive, so a damaged count allocates no more
    // than the file holds.
    const uint32_t count = stream.ReadU32();
    m_uiArrayGrowBy = stream.ReadU32();
    if (!offsets)
    {
        m_spStringPalette =
            new NiStringPalette(std::min(count, MaxInitialPaletteSlots) * PaletteBytesPerSlot);
    }
    m_kInterpArray.clear();
    m_kIDTagArray.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        InterpArrayItem& item = m_kInterpArray.emplace_back();
        IDTag& tag = m_kIDTagArray.emplace_back();
        item.m_spInterpolator = stream.ReadLinkNowAs<NiInterpolator>();
        item.m_spInterpCtlr = stream.ReadLinkNowAs<NiInterpController>();
        // Read only to move past them: these older files have one more link and a 16-bit value in
        // each slot.
        if (version < SequenceVersion(10, 1, 0, 111))
        {
            stream.ReadLinkNow();
            stream.ReadU16();
        }
        if (offsets)
        {
            tag.m_spPalette = stream.ReadLinkNowAs<NiStringPalette>();
            for (int32_t& offset : tag.m_aiOffsets)
            {
                offset = stream.ReadS32();
            }
        }
        else
        {
            tag.m_spPalette = m_spStringPalette;
            for (int32_t& offset : tag.m_aiOffsets)
            {
                // The names come in the order of the tag's fields; one that is null becomes
                // Absent.
                offset = AddToPalette(stream.ReadCString().get());
            }
        }
    }
    // Set from what was really read, so a file that breaks off leaves size and arrays in
    // agreement.
    m_uiArraySize = static_cast<uint32_t>(m_kInterpArray.size());
}

void NiControllerSequence::LoadOldForm(NiSceneStream& stream)
{
    m_pcAccumRootName = stream.ReadCString();
    // Link looks the links up in the order they are read here: the text keys, then one controller
    // for each name.
    stream.ReadObjectLink(); // text keys
    const uint32_t count = stream.ReadU32();
    m_uiArrayGrowBy = 12;
    m_spStringPalette =
        new NiStringPalette(std::min(count, MaxInitialPaletteSlots) * PaletteBytesPerSlot);
    m_kOldObjectNames.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        // Keeps the name's offset until the controllers are linked; AfterLinkObjects then builds
        // the slots.
        m_kOldObjectNames.push_back(AddToPalette(stream.ReadCString().get()));
        stream.ReadObjectLink();
    }
    ResizeArrays(static_cast<uint32_t>(m_kOldObjectNames.size()));
}

void NiControllerSequence::AfterLinkObjects(NiSceneStream& stream)
{
    NiObject::AfterLinkObjects(stream);
    // Newer files bring finished slots and timing, so nothing is left to convert.
    if (stream.GetFileVersion() >= SlotsFrom)
    {
        return;
    }
    // The sequence takes the controllers' interpolators and time mapping.
    m_fBeginKeyTime = FLT_MAX;
    // The extremes let the first controller set both ends. Controllers from 0 to 1 and from 0.5 to
    // 3 give a sequence from 0 to 3.
    m_fEndKeyTime = -FLT_MAX;
    for (const NiTimeControllerPtr& controller : m_kOldControllers)
    {
        if (controller)
        {
            m_fBeginKeyTime = std::min(m_fBeginKeyTime, controller->GetBeginKeyTime());
            m_fEndKeyTime = std::max(m_fEndKeyTime, controller->GetEndKeyTime());
        }
    }
    // No controller was there to set the range; the extremes would make the span useless.
    if (m_fBeginKeyTime == FLT_MAX && m_fEndKeyTime == -FLT_MAX)
    {
        m_fBeginKeyTime = 0.0f;
        m_fEndKeyTime = 0.0f;
    }
    // Copies the names out, because AddController adds strings to the same palette while they are
    // still in use.
    std::vector<std::string> names;
    for (size_t i = 0; i < m_kOldObjectNames.size(); ++i)
    {
        const char* name =
            m_spStringPalette->GetString(static_cast<uint32_t>(m_kOldObjectNames[i]));
        names.emplace_back(name ? name : "");
        RemoveInterpolator(static_cast<uint32_t>(i));
    }
    bool first = true;
    for (size_t i = 0; i < m_kOldControllers.size(); ++i)
    {
        NiTimeController* controller = m_kOldControllers[i];
        if (!controller)
        {
            continue;
        }
        // The sequence takes its timing before AddController hands it on to every controller, the
        // first included.
        if (first)
        {
            const uint32_t cycle = controller->GetCycleType();
            m_iCycleType = cycle == NiTimeController::CLAMP ? CLAMP : LOOP;
            m_fFrequency = controller->GetFrequency();
            m_fPhase = controller->GetPhase();
            first = false;
        }
        // Link stored one controller for each name, so one index serves both lists.
        AddController(names[i].c_str(), controller);
    }
    // These lists only carry data from loading to linking; the slots replace them.
    m_kOldControllers.clear();
    m_kOldObjectNames.clear();
}

// The form of files before 10.1.0.104: the accumulation root's name, the
// text keys and a name and controller link a slot. The link pass keeps the
// controllers for AfterLinkObjects. Never written.
struct NiOldSequenceField : NiFieldCommon<NiOldSequenceField>
{
    using Sequence = NiControllerSequence;

    void Load(Sequence& sequence, NiSceneStream& stream) const { sequence.LoadOldForm(stream); }
    void Link(Sequence& sequence, NiSceneStream& stream) const
    {
        sequence.m_spTextKeys = stream.LookupLinkedObjectAs<NiTextKeyExtraData>();
        sequence.m_kOldControllers.clear();
        for (size_t i = 0; i < sequence.m_kOldObjectNames.size(); ++i)
        {
            // Null links are kept too, so that each controller stays at the index of its name.
            sequence.m_kOldControllers.push_back(stream.LookupLinkedObjectAs<NiTimeController>());
        }
    }
    void Save(const Sequence&, NiSceneStream&) const {}
    bool Equal(const Sequence&, const Sequence&) const { return true; }
    void Copy(const Sequence&, Sequence&) const {}
    void Debug(const Sequence&, NiDebugStrings&) const {}
};

// The slots: their count and grow-by step, then each slot's interpolator,
// controller and ID tag, the interpolators and palettes held and saved with
// the sequence. Sequences compare slot by slot.
struct NiSequenceSlotsField : NiFieldCommon<NiSequenceSlotsField>
{
    using Sequence = NiControllerSequence;

    void Load(Sequence& sequence, NiSceneStream& stream) const { sequence.LoadSlots(stream); }
    // Save writes these objects as link ids, so each has to be registered with the stream
    // beforehand.
    void Register(const Sequence& sequence, NiSceneStream& stream) const
    {
        for (uint32_t i = 0; i < sequence.m_uiArraySize; ++i)
        {
            const Sequence::InterpArrayItem& item = sequence.m_kInterpArray[i];
            NiObject::RegisterHeld(stream, {item.m_spInterpolator, item.m_spInterpCtlr,
                                            sequence.m_kIDTagArray[i].m_spPalette});
        }
    }
    // The order must stay that of LoadSlots: both counts, then for each slot the interpolator,
    // controller, palette and offsets.
    void Save(const Sequence& sequence, NiSceneStream& stream) const
    {
        stream.WriteU32(sequence.m_uiArraySize);
        stream.WriteU32(sequence.m_uiArrayGrowBy);
        for (uint32_t i = 0; i < sequence.m_uiArraySize; ++i)
        {
            stream.WriteLinkId(sequence.m_kInterpArray[i].m_spInterpolator);
            stream.WriteLinkId(sequence.m_kInterpArray[i].m_spInterpCtlr);
            stream.WriteLinkId(sequence.m_kIDTagArray[i].m_spPalette);
            for (int32_t offset : sequence.m_kIDTagArray[i].m_aiOffsets)
            {
                stream.WriteS32(offset);
            }
        }
    }
    bool Equal(const Sequence& a, const Sequence& b) const
    {
        // The growth step counts as well, as it is saved with the slots.
        if (a.m_uiArraySize != b.m_uiArraySize || a.m_uiArrayGrowBy != b.m_uiArrayGrowBy)
        {
            return false;
        }
        for (uint32_t i = 0; i < a.m_uiArraySize; ++i)
        {
            const Sequence::InterpArrayItem& x = a.m_kInterpArray[i];
            const Sequence::InterpArrayItem& y = b.m_kInterpArray[i];
            if (!NiSameObject(x.m_spInterpolator, y.m_spInterpolator) ||
                !NiSameObject(x.m_spInterpCtlr, y.m_spInterpCtlr) ||
                !(a.m_kIDTagArray[i] == b.m_kIDTagArray[i]))
            {
                return false;
            }
        }
        return true;
    }
    // Empty because CreateCopy and FinishCopy copy the slots, which needs two passes.
    void Copy(const Sequence&, Sequence&) const {}
    void Debug(const Sequence&, NiDebugStrings&) const {}
};

namespace {
// The manager compares its sequences: only whether a sequence has one counts.
struct NiSequenceOwnerRule
{
    // Two sequences of different managers are the same here, while an owned and a free one differ.
    static bool Same(const NiControllerManager* a, const NiControllerManager* b)
    {
        return !a == !b;
    }
    static void List(NiDebugStrings&, const char*, const NiControllerManager*) {}
};
} // namespace

// The order is the order in the file, so a field can only be added with a version range and at its
// right place. A file holds either the old form or the slots: Until leaves out the version at
// which Since begins. The palette is a field of its own only from the version whose tags hold
// offsets.
constexpr auto NiControllerSequence::Fields()
{
    return std::tuple{
        NiTextField(&Self::m_pcName, nullptr),
        NiOldSequenceField{}.Until(SlotsFrom),
        NiSequenceSlotsField{}.Since(SlotsFrom),
        NiField(&Self::m_fSeqWeight, nullptr).Since(SlotsFrom),
        NiLinkField<NiWholeObjectRule>(&Self::m_spTextKeys, nullptr).Since(SlotsFrom),
        NiField(&Self::m_iCycleType, nullptr).Since(SlotsFrom),
        NiField(&Self::m_fFrequency, nullptr).Since(SlotsFrom),
        NiField(&Self::m_fPhase, nullptr).Since(SlotsFrom),
        NiField(&Self::m_fBeginKeyTime, nullptr).Since(SlotsFrom),
        NiField(&Self::m_fEndKeyTime, nullptr).Since(SlotsFrom),
        NiSkippedField<uint8_t, Self>().Since(SlotsFrom).Until(
            NiSceneStream::GetVersion(10, 1, 0, 107)),
        NiLinkField<NiSequenceOwnerRule>(&Self::m_pkOwner, nullptr).Since(SlotsFrom),
        NiTextField(&Self::m_pcAccumRootName, nullptr).Since(SlotsFrom),
        NiOwnedObjectField(&Self::m_spStringPalette)
            .Since(NiSceneStream::GetVersion(10, 1, 0, 113)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiControllerSequence, NiObject);

void NiControllerSequence::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
}

// ---------------------------------------------------------------------------
// Copying

NiObject* NiControllerSequence::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiControllerSequence;
    NiObject::CopyFieldsTo(copy, context);
    copy->SetName(GetName());
    // The palette and the text keys are shared with the copy, not duplicated, so strings added
    // through either land in the same palette.
    copy->m_spStringPalette = m_spStringPalette;
    copy->m_uiArrayGrowBy = m_uiArrayGrowBy;
    // Gives the copy its slots before the loop below fills them by index.
    copy->ResizeArrays(m_uiArraySize);
    copy->m_kIDTagArray = m_kIDTagArray;
    copy->m_fSeqWeight = m_fSeqWeight;
    copy->m_spTextKeys = m_spTextKeys;
    copy->m_iCycleType = m_iCycleType;
    copy->m_fFrequency = m_fFrequency;
    copy->m_fPhase = m_fPhase;
    copy->m_fBeginKeyTime = m_fBeginKeyTime;
    copy->m_fEndKeyTime = m_fEndKeyTime;
    copy->SetAccumRootName(GetAccumRootName());
    // An active sequence of a manager shares its interpolators with the
    // blend interpolators; those are mapped once everything is copied.
    const bool shareLater = m_pkOwner && m_eState != SEQ_INACTIVE;
    for (uint32_t i = 0; i < m_uiArraySize; ++i)
    {
        const InterpArrayItem& item = m_kInterpArray[i];
        InterpArrayItem& copied = copy->m_kInterpArray[i];
        if (m_pkOwner)
        {
            copied.m_ucBlendIdx = item.m_ucBlendIdx;
        }
        if (item.m_spInterpolator && !shareLater)
        {
            copied.m_spInterpolator =
                static_cast<NiInterpolator*>(item.m_spInterpolator->CreateSharedCopy(context));
        }
        // Only a free sequence copies its controllers itself. Those of a managed one are copied
        // with the scene and looked up in FinishCopy.
        if (item.m_spInterpCtlr && !m_pkOwner)
        {
            copied.m_spInterpCtlr =
                static_cast<NiInterpController*>(item.m_spInterpCtlr->CreateSharedCopy(context));
        }
    }
    return copy;
}

void NiControllerSequence::FinishCopy(NiCloneContext& context)
{
    NiObject::FinishCopy(context);
    auto* copy = NiClonedOrSame<NiControllerSequence>(context, this);
    // The sequence was not copied in this context, so there is nothing to complete.
    if (copy == this)
    {
        return;
    }
    // Has to be the same test as in CreateCopy: it tells which copies still wait for their
    // interpolators.
    const bool shareLater = m_pkOwner && m_eState != SEQ_INACTIVE;
    for (uint32_t i = 0; i < m_uiArraySize && i < copy->m_uiArraySize; ++i)
    {
        const InterpArrayItem& item = m_kInterpArray[i];
        InterpArrayItem& copied = copy->m_kInterpArray[i];
        if (shareLater)
        {
            // By now the blend interpolators have been copied, so the copy picks up the very
            // interpolators that they hold.
            copied.m_spInterpolator =
                NiClonedOrSame<NiInterpolator>(context, item.m_spInterpolator);
        }
        if (m_pkOwner)
        {
            copied.m_spInterpCtlr =
                NiClonedOrSame<NiInterpController>(context, item.m_spInterpCtlr);
            copied.m_pkBlendInterp = NiClonedOrSame(context, item.m_pkBlendInterp);
        }
    }
    // What was copied is replaced by its copy; anything outside the copied set is still referred
    // to directly.
    copy->m_pkOwner = NiClonedOrSame(context, m_pkOwner);
    copy->m_pkPartnerSequence = NiClonedOrSame(context, m_pkPartnerSequence);
    copy->m_pkAccumRoot = NiClonedOrSame(context, m_pkAccumRoot);
}
