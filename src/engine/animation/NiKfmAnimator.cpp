/*
 * Plays an actor's animation sequences and moves between them by the transitions its KFM data
 * defines: blend, morph, crossfade, or a chain through intermediate sequences. Creation loads the
 * model, attaches a controller manager to the actor and maps sequence IDs to loaded sequences.
 * Callers set a target ID; Update(time) then dispatches due events, advances a running transition
 * or chooses the next sequence and starts moving to it. Registered callbacks become predicted
 * events in a time-sorted queue, which is rebuilt when the state behind the predictions changes.
 * Those predictions walk the pending transition and chain steps with the timing functions near the
 * end.
 */
#include "engine/animation/NiKfmAnimator.h"

#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
// Chain steps of duration -1.0 are timed against this key, and END_OF_SEQUENCE events are
// predicted as the next time it is reached.
constexpr const char* EndKey = "end";
// The key a blend starts the destination at when its pair names none.
constexpr const char* StartKey = "start";

// Key-time differences of a sequence in seconds and back, measured as the
// sequence's own next-key search measures them.
float KfmKeySpanToSeconds(const NiControllerSequence& sequence, float keySpan)
{
    // With phase 0.5 and frequency 2, a span of 3 gives (3 - 0.5) / 2 = 1.25 seconds. At frequency
    // 0 this divides by zero and can give NaN, which KfmNonNegative and QueueEvent filter out.
    return (keySpan - sequence.GetPhase()) / sequence.GetFrequency();
}

float KfmSecondsToKeySpan(const NiControllerSequence& sequence, float seconds)
{
    // Exact inverse of the function above: 1.25 seconds at frequency 2 and phase 0.5 give 3 again.
    // Round trips through both rely on the phase cancelling out, so the two must change together.
    return seconds * sequence.GetFrequency() + sequence.GetPhase();
}

// The key time brought into the sequence's range: by whole lengths when it
// loops, held at the ends when it clamps.
float KfmWrapKeyTime(const NiControllerSequence& sequence, float keyTime)
{
    const float begin = sequence.GetBeginKeyTime();
    const float end = sequence.GetEndKeyTime();
    const float length = end - begin;
    // The length test keeps a sequence whose begin and end coincide from dividing by zero; it
    // falls through to the clamp below.
    if (sequence.GetCycleType() == NiControllerSequence::LOOP && length > 0.0f)
    {
        if (keyTime > end)
        {
            // In a range of 0 to 2, key time 5 goes back by ceil(3 / 2) = 2 lengths to 1. Key time
            // 4 goes back by one length and lands on the end, 2, not on the begin.
            keyTime -= std::ceil((keyTime - end) / length) * length;
        }
        else if (keyTime < begin)
        {
            // Mirror case: in a range of 0 to 2, -0.5 moves up by one length to 1.5.
            keyTime += std::ceil((begin - keyTime) / length) * length;
        }
    }
    // Holds clamping sequences at their ends and also catches rounding left over from the loop
    // arithmetic.
    return std::max(begin, std::min(keyTime, end));
}

// The key's time in the sequence; 0, where a blend starts the sequence,
// when it has no such key.
float KfmKeyTimeOrZero(const NiControllerSequence& sequence, const char* key)
{
    const float time = sequence.GetKeyTime(key);
    return time == NiKfmAnimator::Never ? 0.0f : time;
}

// The playing sequence's key time at the global time.
float KfmKeyTimeAt(NiControllerSequence& sequence, float time)
{
    // An offset of -FLT_MAX marks a sequence that has no time offset yet, so scaled time 0 is
    // asked for instead of adding the global time to the marker.
    const float offset = sequence.GetTimeOffset();
    return sequence.ComputeScaledTime(offset == -FLT_MAX ? 0.0f : time + offset, false);
}

// Seconds that are not a number (a sequence of frequency 0) count as none,
// so a chain step is never waited on for ever.
float KfmNonNegative(float seconds)
{
    // The comparison is false for NaN, so NaN takes the 0 branch along with negative values.
    // Rewriting it as a test for less than 0 would let NaN through.
    return seconds > 0.0f ? seconds : 0.0f;
}

// How long a chain step plays once the actor is in it at `time`: its
// stored duration, or, for -1.0, until just before it next reaches "end".
float KfmPlayingStepTime(NiControllerSequence* step, float duration, float time)
{
    if (duration != -1.0f)
    {
        return duration;
    }
    // A missing step, or one without a further "end" key, plays for 0 seconds, so the chain moves
    // on instead of stalling. Otherwise ChainEndLead is taken off so that the step is left shortly
    // before the key.
    const float end = step ? step->GetNextKeyTime(EndKey, time) : NiKfmAnimator::Never;
    return end == NiKfmAnimator::Never ? 0.0f
                                       : KfmNonNegative(end - time - NiKfmAnimator::ChainEndLead);
}

// The same for a step entered at a key time in the future.
float KfmPlannedStepTime(const NiControllerSequence& step, float duration, float entryKeyTime)
{
    if (duration != -1.0f)
    {
        return duration;
    }
    // The step is not running yet, so the search starts from the key time it will be entered at
    // rather than from a global time. The span is turned into seconds before the lead, which is in
    // seconds, is subtracted.
    const float span = step.GetKeySpanToNextKey(EndKey, entryKeyTime);
    return span == NiKfmAnimator::Never
               ? 0.0f
               : KfmNonNegative(KfmKeySpanToSeconds(step, span) - NiKfmAnimator::ChainEndLead);
}

// Depth-first search: the controllers on an object are tried before its children, and children in
// array order, so the match nearest the front of that order wins. The null check lets empty child
// slots be passed straight into the recursion.
template <class T> T* FindFirstController(NiAVObject* object)
{
    if (!object)
    {
        return nullptr;
    }
    for (NiTimeController* walk = object->GetControllers(); walk; walk = walk->GetNext())
    {
        if (T* found = NiDynamicCast<T>(walk))
        {
            return found;
        }
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            if (T* found = FindFirstController<T>(node->GetAt(i)))
            {
                return found;
            }
        }
    }
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------------------
// Creation and loading

NiRefPtr<NiKfmAnimator> NiKfmAnimator::Create(const char* kfmPath, bool cumulative, bool loadAll,
                                              NiSceneStream* stream, const char* castRoot)
{
    NiKfmDataPtr data = new NiKfmData;
    // The cast root is set before LoadFile so that it is in place while the file is read.
    data->SetCastRoot(castRoot);
    if (data->LoadFile(kfmPath) != NiKfmData::KFM_SUCCESS)
    {
        return nullptr;
    }
    return CreateFromData(data, kfmPath, cumulative, loadAll, stream);
}

// Takes over data that is already loaded, so it can be used without going through Create. A null
// result means the model or its actor could not be set up; sequences that fail to load do not make
// it fail.
NiRefPtr<NiKfmAnimator> NiKfmAnimator::CreateFromData(NiKfmData* data, const char* kfmPath,
                                                      bool cumulative, bool loadAll,
                                                      NiSceneStream* stream)
{
    const std::string path = kfmPath ? kfmPath : "";
    // The base path keeps its last backslash: "a\b\c.kfm" gives "a\b\". A path without a backslash
    // passes null as the base path.
    const size_t slash = path.find_last_of('\\');
    data->SetBasePath(slash == std::string::npos ? nullptr : path.substr(0, slash + 1).c_str());
    NiRefPtr<NiKfmAnimator> animator = new NiKfmAnimator(data);
    std::unique_ptr<NiSceneStream> temporary;
    // One stream serves the model and the sequences. A caller's stream is used when given,
    // otherwise a local one that ends with this function.
    if (!stream)
    {
        temporary = std::make_unique<NiSceneStream>();
        stream = temporary.get();
    }
    // Must come before the sequences are loaded, because they are added to the controller manager
    // created here.
    if (!animator->Initialize(cumulative, *stream))
    {
        return nullptr;
    }
    if (loadAll)
    {
        animator->LoadAllAnimSequences(*stream);
    }
    return animator;
}

// Reset gives the playback members their idle values. No controller manager exists at this point,
// so its loop over sequences is skipped.
NiKfmAnimator::NiKfmAnimator(NiKfmData* data) : m_spKfmData(data), m_kSequenceMap(37)
{
    Reset();
}

NiKfmAnimator::~NiKfmAnimator() = default;

// Loads the model and finds the actor by the model root name. Playback is reset even when the load
// then fails.
bool NiKfmAnimator::Initialize(bool cumulative, NiSceneStream& stream)
{
    Reset();
    if (!m_spKfmData || !m_spKfmData->GetModelPath() || !m_spKfmData->GetModelRoot())
    {
        return false;
    }
    const char* modelPath = m_spKfmData->GetFullModelPath();
    if (!modelPath || !stream.LoadFile(modelPath) || stream.GetRootCount() == 0)
    {
        return false;
    }
    auto* root = NiDynamicCast<NiAVObject>(stream.GetRootAt(0));
    // The first object in the stream is the scene root, while the actor is the named object found
    // from it. The manager drives the actor, but the whole scene is kept and searched for the bone
    // LOD controller.
    NiAVObject* actor = root ? root->FindChildByName(m_spKfmData->GetModelRoot()) : nullptr;
    if (!actor)
    {
        return false;
    }
    // The members are assigned after the last check, so a failed call leaves the earlier scene,
    // manager and LOD controller in place.
    m_spSceneRoot = root;
    m_spControllerManager = new NiControllerManager(actor, cumulative);
    m_spBoneLOD = FindBoneLODController(root);
    return true;
}

bool NiKfmAnimator::LoadAnimSequence(int32_t sequenceID, bool loadFile, NiSceneStream* stream)
{
    // Without loadFile the sequence is taken from what the stream already holds, so a call with
    // neither a file load nor a stream has no source to read.
    if (!loadFile && !stream)
    {
        return false;
    }
    if (stream)
    {
        return LoadAnimSequenceFromStream(sequenceID, *stream, loadFile);
    }
    NiSceneStream temporary;
    return LoadAnimSequenceFromStream(sequenceID, temporary, loadFile);
}

bool NiKfmAnimator::LoadAnimSequenceFromStream(int32_t sequenceID, NiSceneStream& stream,
                                               bool loadFile)
{
    // Adds the sequence found at the entry's animation index in the stream to the manager and maps
    // the ID to it. The ID must be known to the KFM data, and Initialize must have succeeded.
    NiKfmSequenceInfo* info = m_spKfmData->GetSequence(sequenceID);
    if (!info || !m_spControllerManager)
    {
        return false;
    }
    if (loadFile)
    {
        const char* kfPath = m_spKfmData->GetFullKfPath(sequenceID);
        if (!kfPath || !stream.LoadFile(kfPath))
        {
            return false;
        }
    }
    // Tested before the cast below, which would turn -1 into a huge unsigned index.
    if (info->GetAnimIndex() < 0)
    {
        return false;
    }
    NiControllerSequence* sequence =
        m_spControllerManager->AddSequenceFromStream(stream, uint32_t(info->GetAnimIndex()));
    if (!sequence)
    {
        return false;
    }
    // The map is written last, so an ID whose load failed keeps whatever mapping it had before.
    m_kSequenceMap.SetAt(sequenceID, sequence);
    return true;
}

void NiKfmAnimator::LoadAllAnimSequences(NiSceneStream& stream)
{
    // Files A, A, B, A cause three loads: the second A reuses the stream contents, but the last
    // one loads again because B has replaced them. A missing path is compared as an empty string.
    std::string previous;
    bool first = true;
    for (int32_t id : m_spKfmData->GetSequenceIDs())
    {
        const char* path = m_spKfmData->GetFullKfPath(id);
        const std::string current = path ? path : "";
        // Entries of one KF file that follow each other share one load.
        LoadAnimSequenceFromStream(id, stream, first || current != previous);
        previous = current;
        first = false;
    }
}

// Removes the sequence from both the manager and the ID map. An ID without a sequence is ignored.
void NiKfmAnimator::UnloadAnimSequence(int32_t sequenceID)
{
    NiControllerSequence* sequence = GetSequence(sequenceID);
    if (!sequence)
    {
        return;
    }
    // If the sequence takes part in playback, the whole animator is reset, stopping other
    // sequences too. This has to precede the removal, since the current and next pointers may
    // refer to the sequence.
    if (sequenceID == m_iCurrentID || sequenceID == m_iNextID || sequenceID == m_iTargetID ||
        IsActiveLayer(sequenceID))
    {
        Reset();
    }
    m_spControllerManager->RemoveSequence(sequence);
    m_kSequenceMap.RemoveAt(sequenceID);
}

// ---------------------------------------------------------------------------
// Layers and targets

bool NiKfmAnimator::IsActiveLayer(int32_t sequenceID) const
{
    return std::find(m_kActiveSequences.begin(), m_kActiveSequences.end(), sequenceID) !=
           m_kActiveSequences.end();
}

// Starts a sequence as a layer beside the one the target mechanism plays. Layers are tracked by
// ID, are not moved by transitions, and are stopped with StopAnimSequence or Reset.
bool NiKfmAnimator::StartAnimSequence(int32_t sequenceID, int8_t priority, bool startOver,
                                      float weight, float easeInTime, int32_t synchronizeID)
{
    NiControllerSequence* sequence = GetSequence(sequenceID);
    // InvalidSequenceID means no synchronisation. A real ID without a loaded sequence makes the
    // call fail rather than start unsynchronised.
    NiControllerSequence* synchronize =
        synchronizeID == InvalidSequenceID ? nullptr : GetSequence(synchronizeID);
    if (!sequence || (synchronizeID != InvalidSequenceID && !synchronize) ||
        !sequence->Activate(priority, startOver, weight, easeInTime, synchronize, false))
    {
        return false;
    }
    m_kActiveSequences.push_back(sequenceID);
    m_bQueueChanged = true;
    return true;
}

bool NiKfmAnimator::StopAnimSequence(int32_t sequenceID, float easeOutTime)
{
    // A sequence that is already fading in or out is refused, so its running ease is left
    // undisturbed.
    NiControllerSequence* sequence = GetSequence(sequenceID);
    if (!sequence || sequence->GetState() == NiControllerSequence::SEQ_FADING_IN ||
        sequence->GetState() == NiControllerSequence::SEQ_FADING_OUT ||
        !sequence->Deactivate(easeOutTime, false))
    {
        return false;
    }
    auto found = std::find(m_kActiveSequences.begin(), m_kActiveSequences.end(), sequenceID);
    // The last entry fills the gap, so removal does not keep the order of the layers. A sequence
    // that was not started as a layer is still deactivated, just not removed here.
    if (found != m_kActiveSequences.end())
    {
        *found = m_kActiveSequences.back();
        m_kActiveSequences.pop_back();
    }
    m_bQueueChanged = true;
    return true;
}

// Records the wish and returns; the transition itself begins in a later Update. InvalidSequenceID
// is accepted and makes Update stop the current sequence. While a chain runs, ChooseNextID follows
// the chain and the target waits.
bool NiKfmAnimator::SetTargetSequenceID(int32_t sequenceID)
{
    if (sequenceID == m_iTargetID)
    {
        return true;
    }
    if (sequenceID != InvalidSequenceID && !GetSequence(sequenceID))
    {
        return false;
    }
    m_iTargetID = sequenceID;
    m_bQueueChanged = true;
    return true;
}

// Stops without an ease-out. Null and inactive sequences are accepted, so callers can pass lookups
// unchecked.
void NiKfmAnimator::DeactivateNow(NiControllerSequence* sequence)
{
    if (sequence && sequence->GetState() != NiControllerSequence::SEQ_INACTIVE)
    {
        sequence->Deactivate(0.0f, false);
    }
}

// Redirects a running crossfade, either back to its source or on to a third sequence. It refuses
// when a chain runs, when no crossfade is under way, or when the ID is invalid or already the one
// being entered. keepProgress carries the present blend weights over instead of starting from full
// weight.
bool NiKfmAnimator::SetTargetAnimSequence(int32_t sequenceID, bool keepProgress,
                                          bool easeInRemaining)
{
    if (m_bChainActive || m_eTransitionState != CROSSFADING || sequenceID == InvalidSequenceID ||
        sequenceID == m_iNextID)
    {
        return false;
    }
    // Share of the fade already done: from 10 to 12 at time 10.5 it is 0.25. A fade without length
    // counts as finished, which also avoids a division by zero.
    const float span = m_fTransitionEnd - m_fTransitionStart;
    const float progress =
        span > 0.0f ? std::min((m_fCurrentTime - m_fTransitionStart) / span, 1.0f) : 1.0f;
    if (sequenceID == m_iCurrentID)
    {
        // Back to the sequence the fade comes from.
        const NiKfmTransition* back = m_spKfmData->GetTransition(m_iNextID, sequenceID);
        if (!back)
        {
            return false;
        }
        const float duration = back->m_fDuration;
        DeactivateNow(m_pkCurrentSequence);
        DeactivateNow(m_pkNextSequence);
        // Restarts the fade's destination at the weight it had reached, with no ease-in, so the
        // ease-out requested after the swap begins from that weight. At progress 0.25 it resumes
        // at 0.25.
        m_pkNextSequence->Activate(0, false, keepProgress ? progress : 1.0f, 0.0f, nullptr, false);
        // IDs and pointers are swapped together and must stay paired: what was being entered is
        // now being left.
        std::swap(m_iCurrentID, m_iNextID);
        std::swap(m_pkCurrentSequence, m_pkNextSequence);
        m_iTargetID = m_iNextID;
        // Only the share already faded in has to be undone: with progress 0.25 and a return
        // duration of 2, the ease-out takes 0.5 seconds.
        m_pkCurrentSequence->Deactivate(keepProgress ? duration * progress : duration, false);
        if (keepProgress && easeInRemaining)
        {
            m_pkNextSequence->Activate(0, false, 1.0f, duration, nullptr, false);
            // The full ease is used but treated as begun earlier. With progress 0.25 and duration
            // 2, 1.5 seconds count as elapsed, so 0.5 seconds remain and the weight starts at the
            // matching point. The transition times below are shifted by the same amount.
            m_pkNextSequence->SetEaseStartInPast(m_fCurrentTime, (1.0f - progress) * duration);
            m_fTransitionStart = m_fCurrentTime - (1.0f - progress) * duration;
            m_fTransitionEnd = m_fTransitionStart + duration;
        }
        else
        {
            m_pkNextSequence->Activate(0, true, 1.0f, keepProgress ? duration * progress : duration,
                                       nullptr, false);
        }
        m_bQueueChanged = true;
        return true;
    }
    // Towards a third sequence: the fade is cut short and the next update
    // starts the transition from whichever sequence now plays.
    if (keepProgress && progress >= 0.5f)
    {
        DeactivateNow(m_pkNextSequence);
        m_pkNextSequence->Activate(0, false, progress, 0.0f, nullptr, false);
        DeactivateNow(m_pkCurrentSequence);
        m_iCurrentID = m_iNextID;
        m_pkCurrentSequence = m_pkNextSequence;
    }
    else if (keepProgress)
    {
        // Under half, the source stays current. At progress 0.25 it goes on at weight 0.75, while
        // the other sequence eases out from 0.25 over what was left of the fade.
        DeactivateNow(m_pkNextSequence);
        m_pkNextSequence->Activate(0, false, progress, 0.0f, nullptr, false);
        m_pkNextSequence->Deactivate(m_fTransitionEnd - m_fCurrentTime, false);
        DeactivateNow(m_pkCurrentSequence);
        m_pkCurrentSequence->Activate(0, false, 1.0f - progress, 0.0f, nullptr, false);
    }
    else
    {
        // Without progress to keep, the sequence being entered is restarted at full weight and
        // becomes the current one.
        DeactivateNow(m_pkCurrentSequence);
        DeactivateNow(m_pkNextSequence);
        m_pkNextSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
        m_iCurrentID = m_iNextID;
        m_pkCurrentSequence = m_pkNextSequence;
    }
    // With the fade dropped, the next Update is free to choose a sequence again.
    m_eTransitionState = NO_TRANSITION;
    m_iNextID = InvalidSequenceID;
    m_pkNextSequence = nullptr;
    // Cleared first so that SetTargetSequenceID below does not return early on an unchanged ID.
    m_iTargetID = InvalidSequenceID;
    m_bQueueChanged = true;
    // The requested sequence may still be running, for instance as a layer, and is stopped so that
    // the coming transition starts it afresh. It is left alone if it is the current sequence.
    if (NiControllerSequence* requested = GetSequence(sequenceID); requested != m_pkCurrentSequence)
    {
        DeactivateNow(requested);
    }
    return SetTargetSequenceID(sequenceID);
}

// Returns to the idle state: the manager's sequences are stopped without ease, layers included,
// and target, transition and chain are cleared. Loaded sequences, the receiver and the
// registrations are kept.
void NiKfmAnimator::Reset()
{
    if (m_spControllerManager)
    {
        for (uint32_t i = 0; i < m_spControllerManager->GetSequenceArraySize(); ++i)
        {
            DeactivateNow(m_spControllerManager->GetSequenceAt(i));
        }
    }
    m_iTargetID = InvalidSequenceID;
    m_fCurrentTime = Never;
    m_bQueueChanged = false;
    m_fNextEventTime = NotYet;
    m_eTransitionState = NO_TRANSITION;
    m_bBlendPending = false;
    m_fTransitionStart = NotYet;
    m_fTransitionEnd = Never;
    m_fSourceTimeAtStart = Never;
    // Points at the key text inside a blend pair and owns nothing.
    m_pcDestinationKey = nullptr;
    m_iCurrentID = InvalidSequenceID;
    m_pkCurrentSequence = nullptr;
    m_iNextID = InvalidSequenceID;
    m_pkNextSequence = nullptr;
    m_bChainActive = false;
    m_fChainStepEnd = Never;
    m_kChainIDs.clear();
    m_kChainDurations.clear();
    m_kActiveSequences.clear();
}

// ---------------------------------------------------------------------------
// The update

void NiKfmAnimator::Update(float time)
{
    // Set before anything else, because dispatching and the predictions read this member rather
    // than a parameter.
    m_fCurrentTime = time;
    // Events due by now are reported from the queue built earlier, before this update changes the
    // state they were predicted from.
    DispatchEvents();
    // A running transition has the update to itself. A new target is looked at only after it has
    // ended.
    if (m_eTransitionState != NO_TRANSITION)
    {
        AdvanceTransition(time);
        return;
    }
    // The earliest predicted event has passed, so the queue is predicted anew from the present
    // time.
    if (time > m_fNextEventTime)
    {
        m_bQueueChanged = false;
        RebuildEventQueue();
    }
    int32_t next = InvalidSequenceID;
    // False means that a chain step is still playing and nothing is to change yet.
    if (!ChooseNextID(time, next))
    {
        return;
    }
    if (next == m_iCurrentID)
    {
        if (m_bQueueChanged)
        {
            m_bQueueChanged = false;
            RebuildEventQueue();
        }
        return;
    }
    if (next == InvalidSequenceID)
    {
        StopIntoNothing();
        return;
    }
    if (m_iCurrentID == InvalidSequenceID)
    {
        StartFromNothing(next);
        return;
    }
    // Without a defined transition and a loaded destination, the current sequence plays on. The
    // target is kept, so the same test is made again on later updates.
    bool hasTransition = false;
    if (m_spKfmData->HasTransition(m_iCurrentID, next, hasTransition) == NiKfmData::KFM_SUCCESS &&
        hasTransition && GetSequence(next))
    {
        StartTransition(next);
    }
    // StartTransition sets this flag, so a transition begun just above already shapes the queue
    // built here.
    if (m_bQueueChanged)
    {
        m_bQueueChanged = false;
        RebuildEventQueue();
    }
}

bool NiKfmAnimator::AdvanceTransition(float time)
{
    // A pending blend waits until the source reaches its start key.
    if (m_bBlendPending && time >= m_fTransitionStart)
    {
        if (m_eTransitionState == BLENDING)
        {
            // The blend starts at the first update on or after the planned time, so the window
            // moves with it. Planned as 5.0 to 5.3 and reached at 5.1, it becomes 5.1 to 5.4 and
            // keeps its length.
            const float duration = m_fTransitionEnd - m_fTransitionStart;
            m_pkCurrentSequence->StartBlendAtKey(m_pkNextSequence, duration, m_pcDestinationKey, 0,
                                                 1.0f, 1.0f, nullptr);
            m_fTransitionStart = time;
            m_fTransitionEnd = time + duration;
        }
        m_bBlendPending = false;
    }
    // Past the end, the entered sequence becomes the current one. The changed queue is rebuilt by
    // a later Update, since this one returns after the call.
    if (time > m_fTransitionEnd)
    {
        m_eTransitionState = NO_TRANSITION;
        m_iCurrentID = m_iNextID;
        m_pkCurrentSequence = m_pkNextSequence;
        m_iNextID = InvalidSequenceID;
        m_pkNextSequence = nullptr;
        m_bQueueChanged = true;
    }
    return false;
}

// Names the sequence that should be playing, or returns false while a chain step has time left.
// m_fChainStepEnd equal to Never means that the front of the chain has been entered but its play
// time has not been set.
bool NiKfmAnimator::ChooseNextID(float time, int32_t& next)
{
    if (!m_bChainActive)
    {
        next = m_iTargetID;
        return true;
    }
    // For a chain S, D: once S is current it is taken off and its end time set. When that passes,
    // D is returned but stays in the list until the transition into it is done; then it is taken
    // off here and the chain ends.
    if (m_fChainStepEnd == Never)
    {
        next = m_kChainIDs.front();
        float duration = m_kChainDurations.front();
        m_kChainIDs.pop_front();
        m_kChainDurations.pop_front();
        if (!m_kChainIDs.empty())
        {
            m_fChainStepEnd = time + KfmPlayingStepTime(GetSequence(next), duration, time);
            return false;
        }
        m_fChainStepEnd = Never;
        m_bChainActive = false;
        return true;
    }
    if (!(time > m_fChainStepEnd))
    {
        return false;
    }
    // The entry is left at the front because StartTransition still has to move into it and the
    // timing walk expects to find it there.
    next = m_kChainIDs.front();
    m_fChainStepEnd = Never;
    return true;
}

// Stops the current sequence without a transition.
void NiKfmAnimator::StopIntoNothing()
{
    // Must come before the ID is cleared, as the notification is sent for m_iCurrentID.
    NotifyImmediately(DEACTIVATED);
    m_iCurrentID = InvalidSequenceID;
    DeactivateNow(m_pkCurrentSequence);
    m_pkCurrentSequence = nullptr;
}

// Starts the first sequence at full weight, since there is no source to make a transition from. If
// activation fails, nothing is current and the next Update tries again.
void NiKfmAnimator::StartFromNothing(int32_t sequenceID)
{
    NiControllerSequence* sequence = GetSequence(sequenceID);
    if (!sequence || !sequence->Activate(0, true, 1.0f, 0.0f, nullptr, false))
    {
        return;
    }
    m_iCurrentID = sequenceID;
    m_pkCurrentSequence = sequence;
    NotifyImmediately(ACTIVATED);
    // The manager is updated before the queue is rebuilt, so predictions are made from a sequence
    // that has been advanced to the present time.
    m_spControllerManager->Update(m_fCurrentTime);
    m_bQueueChanged = false;
    RebuildEventQueue();
    DispatchEvents();
}

// Begins the move from the current sequence to the destination. A chain is unrolled into the chain
// lists and its first step becomes the actual destination. A blend with start keys may be planned
// for later; other kinds start at once.
void NiKfmAnimator::StartTransition(int32_t destination)
{
    NiControllerSequence* next = GetSequence(destination);
    NiKfmTransition* transition = m_spKfmData->GetTransition(m_iCurrentID, destination);
    if (transition->m_eType == NiKfmTransition::TYPE_CHAIN)
    {
        m_kChainIDs.clear();
        m_kChainDurations.clear();
        for (const NiKfmChainStep& step : transition->m_kChainSteps)
        {
            m_kChainIDs.push_back(step.m_iSequenceID);
            m_kChainDurations.push_back(step.m_fDuration);
        }
        // The final destination is appended as one more entry, so steps S1 and S2 towards D give
        // the list S1, S2, D. ChooseNextID ends the chain when it takes the last entry, so D's
        // -1.0 does not limit its play.
        m_kChainIDs.push_back(destination);
        m_kChainDurations.push_back(-1.0f);
        destination = m_kChainIDs.front();
        next = GetSequence(destination);
        transition = m_spKfmData->GetTransition(m_iCurrentID, destination);
        m_fChainStepEnd = Never;
        m_bChainActive = true;
        if (!next || !transition)
        {
            // A step without a sequence or a way in: the chain waits on it.
            return;
        }
    }
    m_fTransitionStart = m_fCurrentTime;
    m_pcDestinationKey = nullptr;
    if (transition->m_eType == NiKfmTransition::TYPE_BLEND && !transition->m_kBlendPairs.empty())
    {
        m_pkCurrentSequence->Update(m_fCurrentTime, false);
        // Finds the earliest start key ahead: at time 10 with keys at 12 and 11, the blend is
        // planned for 11 and takes that pair's target key. A pair without a start key ends the
        // search and starts the blend now.
        m_fTransitionStart = NotYet;
        for (const NiKfmBlendPair& pair : transition->m_kBlendPairs)
        {
            if (!pair.m_pcStartKey)
            {
                m_fTransitionStart = m_fCurrentTime;
                m_pcDestinationKey = pair.m_pcTargetKey.get();
                break;
            }
            const float at =
                m_pkCurrentSequence->GetNextKeyTime(pair.m_pcStartKey.get(), m_fCurrentTime);
            if (at != Never && at >= m_fCurrentTime && at < m_fTransitionStart)
            {
                m_fTransitionStart = at;
                m_pcDestinationKey = pair.m_pcTargetKey.get();
            }
        }
    }
    m_fTransitionEnd = m_fTransitionStart + transition->m_fDuration;
    next->Update(m_fCurrentTime, false);
    // Kept for BeginStepWalk, which later needs where the source stood to time a morph or
    // crossfade.
    m_fSourceTimeAtStart = m_pkCurrentSequence->GetLastScaledTime();
    switch (transition->m_eType)
    {
    case NiKfmTransition::TYPE_BLEND:
        // The start was assigned from the current time, so exact equality tells an immediate blend
        // from a planned one.
        if (m_fTransitionStart == m_fCurrentTime)
        {
            m_spControllerManager->BlendFromSequence(m_pkCurrentSequence, next,
                                                     transition->m_fDuration, m_pcDestinationKey, 0,
                                                     1.0f, 1.0f, nullptr);
        }
        else
        {
            // Moves the recorded source time forward by the scaled wait. The blend itself is left
            // for AdvanceTransition to start.
            m_fSourceTimeAtStart +=
                m_pkCurrentSequence->ComputeScaledTime(m_fTransitionStart - m_fCurrentTime, false);
            m_bBlendPending = true;
        }
        m_eTransitionState = BLENDING;
        break;
    case NiKfmTransition::TYPE_MORPH:
        m_spControllerManager->Morph(m_pkCurrentSequence, next, transition->m_fDuration, 0, 1.0f,
                                     1.0f);
        m_eTransitionState = MORPHING;
        break;
    case NiKfmTransition::TYPE_CROSSFADE:
        m_spControllerManager->CrossFade(m_pkCurrentSequence, next, transition->m_fDuration, 0,
                                         true, 1.0f, nullptr);
        m_eTransitionState = CROSSFADING;
        break;
    default:
        break;
    }
    // Assigned after the source has been used. From here the predictions treat this sequence as
    // being entered.
    m_iNextID = destination;
    m_pkNextSequence = next;
    m_bQueueChanged = true;
}

// ---------------------------------------------------------------------------
// Events

void NiKfmAnimator::RegisterCallback(EventType type, int32_t sequenceID, const char* textKey)
{
    // Removing a match first means that registering the same type, sequence and key again replaces
    // the entry instead of reporting the event twice.
    UnregisterCallback(type, sequenceID, textKey);
    NiRefPtr<Registration> registration = new Registration;
    registration->m_eType = type;
    registration->m_iSequenceID = sequenceID;
    // Keeps a null key apart from an empty one, as both are stored as an empty string below.
    registration->m_bHasKey = textKey != nullptr;
    registration->m_kTextKey = textKey ? textKey : "";
    m_kRegistrations.push_back(registration);
    m_bQueueChanged = true;
}

// Removes the first matching registration. A null textKey matches whatever key the registration
// has, while a given key must be equal.
void NiKfmAnimator::UnregisterCallback(EventType type, int32_t sequenceID, const char* textKey)
{
    auto matches = [&](const NiRefPtr<Registration>& registration) {
        return registration->m_eType == type && registration->m_iSequenceID == sequenceID &&
               (!textKey || (registration->m_bHasKey && registration->m_kTextKey == textKey));
    };
    auto found = std::find_if(m_kRegistrations.begin(), m_kRegistrations.end(), matches);
    if (found != m_kRegistrations.end())
    {
        // Queued events name the registration: they go with it.
        m_kEventQueue.remove_if(
            [&](const Event& event) { return event.m_pkRegistration == found->Get(); });
        m_kRegistrations.erase(found);
    }
    // Set even without a match; the cost is one extra rebuild.
    m_bQueueChanged = true;
}

// Predicts the next occurrence for each registration. AnySequenceID expands to one prediction per
// mapped sequence. Later occurrences enter the queue through another rebuild after dispatching.
void NiKfmAnimator::RebuildEventQueue()
{
    m_kEventQueue.clear();
    for (const NiRefPtr<Registration>& registration : m_kRegistrations)
    {
        if (registration->m_iSequenceID != AnySequenceID)
        {
            QueueEvent(*registration, registration->m_iSequenceID);
            continue;
        }
        for (auto pos = m_kSequenceMap.GetFirstPos(); pos;)
        {
            int32_t id = 0;
            NiControllerSequence* sequence = nullptr;
            m_kSequenceMap.GetNext(pos, id, sequence);
            QueueEvent(*registration, id);
        }
    }
    m_fNextEventTime = m_kEventQueue.empty() ? NotYet : m_kEventQueue.front().m_fTime;
}

void NiKfmAnimator::QueueEvent(const Registration& registration, int32_t sequenceID)
{
    const char* key = registration.m_bHasKey ? registration.m_kTextKey.c_str() : nullptr;
    const float time = PredictEventTime(registration.m_eType, sequenceID, key);
    // A time that is not a number (a sequence of frequency 0) would stop
    // every later event in the queue.
    if (time == Never || std::isnan(time))
    {
        return;
    }
    // Inserting before the first later event keeps the list ascending, which DispatchEvents needs
    // as it tests just the front. Events of equal time keep the order in which they were queued.
    auto later = std::find_if(m_kEventQueue.begin(), m_kEventQueue.end(),
                              [time](const Event& event) { return event.m_fTime > time; });
    m_kEventQueue.insert(later, {time, registration.m_eType, sequenceID, &registration});
}

void NiKfmAnimator::DispatchEvents()
{
    if (!m_pkReceiver)
    {
        return;
    }
    bool dispatched = false;
    // The comparison is strict: an event predicted for exactly the current time is reported by a
    // later update.
    while (!m_kEventQueue.empty() && m_fCurrentTime > m_kEventQueue.front().m_fTime)
    {
        // Copied and removed before the receiver is called, so a callback that changes the queue
        // does not invalidate the event in hand.
        const Event event = m_kEventQueue.front();
        m_kEventQueue.pop_front();
        dispatched = true;
        switch (event.m_eType)
        {
        case ACTIVATED:
            // The receiver gets both the present time and the predicted one, which is earlier
            // because events are noticed at updates.
            m_pkReceiver->OnActivated(this, event.m_iSequenceID, m_fCurrentTime, event.m_fTime);
            break;
        case DEACTIVATED:
            m_pkReceiver->OnDeactivated(this, event.m_iSequenceID, m_fCurrentTime, event.m_fTime);
            break;
        case TEXTKEY_EVENT:
            m_pkReceiver->OnTextKey(this, event.m_iSequenceID,
                                    event.m_pkRegistration->m_kTextKey.c_str(), m_fCurrentTime,
                                    event.m_fTime);
            break;
        case END_OF_SEQUENCE:
            m_pkReceiver->OnEndOfSequence(this, event.m_iSequenceID, m_fCurrentTime, event.m_fTime);
            break;
        }
    }
    if (dispatched)
    {
        // The occurrences just reported are gone from the queue, so a rebuild is requested to find
        // the following ones.
        m_bQueueChanged = true;
    }
}

// Reports a start or stop that happens without a transition and so is not in the queue. Callers
// pass ACTIVATED or DEACTIVATED, and the event time equals the current time.
void NiKfmAnimator::NotifyImmediately(EventType type)
{
    if (!m_pkReceiver)
    {
        return;
    }
    for (const NiRefPtr<Registration>& registration : m_kRegistrations)
    {
        if (registration->m_eType != type || (registration->m_iSequenceID != m_iCurrentID &&
                                              registration->m_iSequenceID != AnySequenceID))
        {
            continue;
        }
        if (type == ACTIVATED)
        {
            m_pkReceiver->OnActivated(this, m_iCurrentID, m_fCurrentTime, m_fCurrentTime);
        }
        else
        {
            m_pkReceiver->OnDeactivated(this, m_iCurrentID, m_fCurrentTime, m_fCurrentTime);
        }
    }
}

// Gives the global time of the next such event, or Never if none is foreseen. A text key
// registration without a key has nothing to search for.
float NiKfmAnimator::PredictEventTime(EventType type, int32_t sequenceID, const char* key) const
{
    switch (type)
    {
    case ACTIVATED:
        return PredictActivationTime(sequenceID);
    case DEACTIVATED:
        return PredictDeactivationTime(sequenceID);
    case TEXTKEY_EVENT:
        return key ? PredictTextKeyTime(sequenceID, key) : Never;
    case END_OF_SEQUENCE:
        return PredictTextKeyTime(sequenceID, EndKey);
    }
    return Never;
}

// A sequence counts as activated when the transition into it is complete: entered from 5.0 to 5.3,
// it is reported for 5.3. Layers and the current sequence are already active and predict nothing.
float NiKfmAnimator::PredictActivationTime(int32_t sequenceID) const
{
    if (IsActiveLayer(sequenceID) || sequenceID == m_iCurrentID)
    {
        return Never;
    }
    if (sequenceID == m_iNextID)
    {
        return m_fTransitionEnd;
    }
    UpcomingStep step;
    if (!FindUpcomingStep(sequenceID, step) || step.m_fActivation < m_fCurrentTime)
    {
        return Never;
    }
    return step.m_fActivation;
}

// A sequence counts as deactivated when the transition out of it begins, not when it has faded
// away. For steps still to come this is the leave time, and NotYet marks a step that is not left.
float NiKfmAnimator::PredictDeactivationTime(int32_t sequenceID) const
{
    if (IsActiveLayer(sequenceID))
    {
        return Never;
    }
    if (sequenceID == m_iCurrentID)
    {
        // A chain step that plays is reported once its outgoing transition
        // has really begun, not also at the moment the walk expects it.
        if (m_iNextID == InvalidSequenceID || m_fCurrentTime > m_fTransitionStart)
        {
            return Never;
        }
        return m_fTransitionStart;
    }
    UpcomingStep step;
    if (!FindUpcomingStep(sequenceID, step) || step.m_fLeave == NotYet ||
        step.m_fLeave < m_fCurrentTime)
    {
        return Never;
    }
    return step.m_fLeave;
}

float NiKfmAnimator::PredictTextKeyTime(int32_t sequenceID, const char* key) const
{
    NiControllerSequence* sequence = GetSequence(sequenceID);
    if (!sequence)
    {
        return Never;
    }
    if (!IsActiveLayer(sequenceID) && sequenceID != m_iCurrentID)
    {
        // A sequence still to come reaches the key counted from where it
        // enters; a key after the sequence is left again is never reached.
        UpcomingStep step;
        if (!FindUpcomingStep(sequenceID, step))
        {
            return Never;
        }
        const float span = sequence->GetKeySpanToNextKey(key, step.m_fEntryKeyTime);
        if (span == Never || span < 0.0f)
        {
            return Never;
        }
        // The entry key time is where the sequence stands at activation. Activated at 10, with a
        // span of 1 at frequency 2 and phase 0, it reaches the key at 10.5.
        const float at = step.m_fActivation + KfmKeySpanToSeconds(*sequence, span);
        return at > step.m_fLeave || at < m_fCurrentTime ? Never : at;
    }
    const float at = sequence->GetNextKeyTime(key, m_fCurrentTime);
    if (at == Never || at < m_fCurrentTime)
    {
        return Never;
    }
    if (!IsActiveLayer(sequenceID))
    {
        // A key reached right now counts only at the sequence's start.
        if (at == m_fCurrentTime && sequence->GetKeyTime(key) != sequence->GetBeginKeyTime())
        {
            return Never;
        }
        // Once a transition out is planned, keys later than its start are no longer reported for
        // the sequence being left.
        if (m_iNextID != InvalidSequenceID && at > m_fTransitionStart)
        {
            return Never;
        }
        // Nor is a key after the chain step playing is left.
        UpcomingStep step;
        // The playing step has to be asked for explicitly, because the walk otherwise matches just
        // the sequences still to be entered.
        if (m_iNextID == InvalidSequenceID && FindUpcomingStep(sequenceID, step, true) &&
            at > step.m_fLeave)
        {
            return Never;
        }
    }
    return at;
}

// ---------------------------------------------------------------------------
// Transition timing and the chain walk

bool NiKfmAnimator::BeginStepWalk(UpcomingStep& step, float& playTime, size_t& next,
                                  bool& entered) const
{
    // Sets up the walk: step is where it starts, playTime the seconds spent there, next the index
    // of the chain entry that follows, and entered whether the step counts as upcoming. False
    // means there is nothing to walk.
    if (m_iNextID != InvalidSequenceID)
    {
        // The sequence being entered: a blend holds it at the frame its
        // destination key names; other transitions are timed from where
        // the source stood when they were set up.
        NiControllerSequence* destination = m_pkNextSequence;
        const NiKfmTransition* transition = m_spKfmData->GetTransition(m_iCurrentID, m_iNextID);
        if (!destination || !transition)
        {
            return false;
        }
        step.m_iID = m_iNextID;
        step.m_fActivation = m_fTransitionEnd;
        if (transition->m_eType == NiKfmTransition::TYPE_BLEND)
        {
            step.m_fEntryKeyTime = KfmKeyTimeOrZero(*destination, m_pcDestinationKey);
        }
        else
        {
            // The source time serves as both source and reference, as just the destination key
            // time of the result is used.
            const float source = m_fSourceTimeAtStart == Never ? 0.0f : m_fSourceTimeAtStart;
            NiKfmTransitionTiming timing;
            if (!ComputeTransitionTiming(m_iCurrentID, m_iNextID, *transition, source, source,
                                         timing))
            {
                return false;
            }
            step.m_fEntryKeyTime = timing.m_kKeyTimes.m_fDestination;
        }
        // While a transition runs in a chain, the front entry is the sequence being entered
        // itself, so the entry after it is the next to go to.
        next = 1;
        entered = true;
        if (m_bChainActive && !m_kChainIDs.empty())
        {
            playTime =
                KfmPlannedStepTime(*destination, m_kChainDurations.front(), step.m_fEntryKeyTime);
        }
        return true;
    }
    if (!m_bChainActive || !m_pkCurrentSequence || m_kChainIDs.empty())
    {
        return false;
    }
    // The chain step playing: left at the chain step end, or, before the
    // update has taken the step from the chain, after the step's time.
    float leave = m_fChainStepEnd;
    // If the step end is set, the playing step has already left the list and index 0 is its
    // successor. Otherwise the front entry still stands for the playing step and the successor is
    // at index 1.
    next = 0;
    if (leave == Never)
    {
        leave = m_fCurrentTime + KfmPlayingStepTime(GetSequence(m_kChainIDs.front()),
                                                    m_kChainDurations.front(), m_fCurrentTime);
        next = 1;
    }
    step.m_iID = m_iCurrentID;
    step.m_fActivation = m_fCurrentTime;
    step.m_fEntryKeyTime = KfmKeyTimeAt(*m_pkCurrentSequence, m_fCurrentTime);
    playTime = KfmNonNegative(leave - m_fCurrentTime);
    // The playing step is already active, so FindUpcomingStep skips it unless includePlaying is
    // set.
    entered = false;
    return true;
}

// Follows the planned path step by step and returns the first stay in the given sequence, with its
// activation and leave times as global times. A sequence that occurs twice in a chain is found at
// its first upcoming occurrence.
bool NiKfmAnimator::FindUpcomingStep(int32_t sequenceID, UpcomingStep& found,
                                     bool includePlaying) const
{
    UpcomingStep step;
    float playTime = 0.0f;
    size_t next = 0;
    bool entered = false;
    if (!BeginStepWalk(step, playTime, next, entered))
    {
        return false;
    }
    // Without a chain the sequence being entered is the last one.
    const size_t count = m_bChainActive ? m_kChainIDs.size() : 0;
    for (; next < count; ++next)
    {
        NiKfmChainStepTiming timing;
        // Passing the activation as the start makes the results global times. Activated at 10 with
        // 2 seconds of play and a 0.5 second crossfade, the step is left at 12 and the next one
        // activated at 12.5.
        if (!ComputeChainStepTiming(step.m_iID, m_kChainIDs[next], step.m_fEntryKeyTime, playTime,
                                    step.m_fActivation, 0, timing))
        {
            // A step that cannot be timed ends the walk, and the sequence reached so far is
            // treated as one that is not left.
            break;
        }
        step.m_fLeave = timing.m_fTransitionBegin;
        if ((entered || includePlaying) && step.m_iID == sequenceID)
        {
            found = step;
            return true;
        }
        step = {m_kChainIDs[next], timing.m_fTransitionEnd, timing.m_kKeyTimes.m_fDestination,
                NotYet};
        // Not null here: the timing above succeeds only if the destination sequence exists.
        NiControllerSequence* sequence = GetSequence(step.m_iID);
        playTime = KfmPlannedStepTime(*sequence, m_kChainDurations[next], step.m_fEntryKeyTime);
        entered = true;
    }
    // The walk ends in a sequence that is not left (again).
    step.m_fLeave = NotYet;
    if ((entered || includePlaying) && step.m_iID == sequenceID)
    {
        found = step;
        return true;
    }
    return false;
}

bool NiKfmAnimator::ComputeTransitionTiming(int32_t sourceID, int32_t destinationID,
                                            const NiKfmTransition& transition, float sourceKeyTime,
                                            float referenceKeyTime,
                                            NiKfmTransitionTiming& timing) const
{
    // Entry point for a single transition; the recursion depth starts at 0.
    return ComputeTiming(sourceID, destinationID, transition, sourceKeyTime, referenceKeyTime, 0,
                         timing);
}

bool NiKfmAnimator::ComputeTiming(int32_t sourceID, int32_t destinationID,
                                  const NiKfmTransition& transition, float sourceKeyTime,
                                  float referenceKeyTime, uint32_t depth,
                                  NiKfmTransitionTiming& timing) const
{
    NiControllerSequence* source = GetSequence(sourceID);
    NiControllerSequence* destination = GetSequence(destinationID);
    if (!source || !destination)
    {
        return false;
    }
    // Times are counted from s, the source's key time now. r is the key time at which the source
    // is meant to be left, so the distance from s to r is play time before the transition.
    const float s = sourceKeyTime;
    const float r = referenceKeyTime;
    const float duration = transition.m_fDuration;
    timing = NiKfmTransitionTiming();
    switch (transition.m_eType)
    {
    case NiKfmTransition::TYPE_BLEND: {
        float startKeyTime = r;
        const NiKfmBlendPair* pair = nullptr;
        if (!transition.m_kBlendPairs.empty())
        {
            pair = ChooseBlendPair(*source, transition, r, startKeyTime);
        }
        if (!transition.m_kBlendPairs.empty() && !pair)
        {
            // No start key is ever reached: the source runs to its end.
            timing.m_kKeyTimes.m_fSource = source->GetEndKeyTime();
            timing.m_kKeyTimes.m_fDestination = destination->GetBeginKeyTime();
        }
        else
        {
            const char* startKey = pair ? pair->m_pcStartKey.get() : nullptr;
            const char* targetKey = pair ? pair->m_pcTargetKey.get() : nullptr;
            // With a start key the source frame is the key's own time, which can differ from r by
            // whole loops. A blend without pairs starts at r and enters at the "start" key.
            timing.m_kKeyTimes.m_fSource = startKey ? source->GetKeyTime(startKey) : r;
            timing.m_kKeyTimes.m_fDestination =
                KfmKeyTimeOrZero(*destination, targetKey ? targetKey : StartKey);
        }
        timing.m_pkBlendPair = pair;
        // The start key may lie beyond r, so the wait for it becomes part of the time before the
        // transition.
        timing.m_fBegin = KfmKeySpanToSeconds(*source, startKeyTime - s);
        break;
    }
    case NiKfmTransition::TYPE_MORPH: {
        // The destination starts at the frame matching the source's and runs
        // on for the duration.
        const float frame = destination->FindCorrespondingMorphFrame(
            source, (r - source->GetPhase()) / source->GetFrequency());
        const float run = duration == -1.0f
                              ? destination->GetEndKeyTime() - destination->GetBeginKeyTime() - s
                              : KfmSecondsToKeySpan(*destination, duration);
        timing.m_kKeyTimes.m_fSource = r;
        timing.m_kKeyTimes.m_fDestination = KfmWrapKeyTime(*destination, frame + run);
        timing.m_fBegin = KfmKeySpanToSeconds(*source, r - s);
        break;
    }
    case NiKfmTransition::TYPE_CROSSFADE:
        // The destination starts over and has run for the duration.
        timing.m_kKeyTimes.m_fSource = r;
        // With duration 0.5, frequency 2 and phase 0, the destination stands at key time 1 when
        // the fade ends, wrapped or clamped if it is shorter than that.
        timing.m_kKeyTimes.m_fDestination =
            KfmWrapKeyTime(*destination, KfmSecondsToKeySpan(*destination, duration));
        timing.m_fBegin = KfmKeySpanToSeconds(*source, r - s);
        break;
    case NiKfmTransition::TYPE_CHAIN:
        // Returns directly, because a chain sets its own begin and span from its steps and must
        // not have the duration added below. The distance from s to r becomes the play time before
        // the first step.
        return ComputeChainTiming(sourceID, destinationID, transition, s,
                                  KfmNonNegative(KfmKeySpanToSeconds(*source, r - s)), depth,
                                  timing);
    default:
        return false;
    }
    timing.m_fSpan = timing.m_fBegin + duration;
    return true;
}

bool NiKfmAnimator::ComputeChainTiming(int32_t sourceID, int32_t destinationID,
                                       const NiKfmTransition& transition, float sourceKeyTime,
                                       float playTime, uint32_t depth,
                                       NiKfmTransitionTiming& timing) const
{
    // Loaded chains are checked to expand finitely; the bound keeps chains
    // changed afterwards from recursing without end.
    if (depth >= NiKfmData::MaxChainEntries)
    {
        return false;
    }
    // Lays the chain's transitions end to end, with each one's destination key time and end
    // feeding the next. Times start at 0, the moment the source stands at sourceKeyTime.
    int32_t from = sourceID;
    float keyTime = sourceKeyTime;
    float start = 0.0f;
    const size_t count = transition.m_kChainSteps.size();
    // Runs once more than there are steps, the last pass leading to the destination: two steps
    // make three transitions. It therefore runs at least once, so front() below has an element.
    for (size_t i = 0; i <= count; ++i)
    {
        const int32_t to = i < count ? transition.m_kChainSteps[i].m_iSequenceID : destinationID;
        NiKfmChainStepTiming step;
        if (!ComputeChainStepTiming(from, to, keyTime, playTime, start, depth + 1, step))
        {
            return false;
        }
        timing.m_kSteps.push_back(step);
        from = to;
        keyTime = step.m_kKeyTimes.m_fDestination;
        start = step.m_fTransitionEnd;
        if (i < count)
        {
            // Sets how long the step just entered plays before the next pass leaves it. The final
            // destination needs no such time.
            playTime = KfmPlannedStepTime(*GetSequence(to), transition.m_kChainSteps[i].m_fDuration,
                                          keyTime);
        }
    }
    const NiKfmChainStepTiming& first = timing.m_kSteps.front();
    timing.m_kKeyTimes.m_fSource = first.m_kKeyTimes.m_fSource;
    timing.m_fBegin = first.m_fTransitionBegin;
    timing.m_fSpan = start;
    timing.m_kKeyTimes.m_fDestination = keyTime;
    const NiControllerSequence& destination = *GetSequence(destinationID);
    // Adds what remains of the destination after its entry: with end key 4, entry 1 and frequency
    // 1, a chain that ends at 3 totals 4 - 1 + 3 = 6. The phase cancels in the subtraction.
    timing.m_fTotal = KfmKeySpanToSeconds(destination, destination.GetEndKeyTime()) -
                      KfmKeySpanToSeconds(destination, keyTime) + start;
    return true;
}

// Times one transition after the source has played for playTime seconds. The caller's start is
// added to the begin and end, so they are on the caller's time scale, while key times stay in
// sequence units.
bool NiKfmAnimator::ComputeChainStepTiming(int32_t sourceID, int32_t destinationID,
                                           float sourceKeyTime, float playTime, float start,
                                           uint32_t depth, NiKfmChainStepTiming& step) const
{
    NiControllerSequence* source = GetSequence(sourceID);
    const NiKfmTransition* transition = m_spKfmData->GetTransition(sourceID, destinationID);
    if (!source || !transition)
    {
        return false;
    }
    NiKfmTransitionTiming timing;
    // From key time 1 at frequency 2 and phase 0, 1.5 seconds of play put the reference at 4;
    // ComputeTiming turns that distance back into 1.5 seconds. A transition that is itself a chain
    // recurses from here, bounded by depth.
    if (!ComputeTiming(sourceID, destinationID, *transition, sourceKeyTime,
                       sourceKeyTime + KfmSecondsToKeySpan(*source, playTime), depth, timing))
    {
        return false;
    }
    step.m_fStart = start;
    step.m_fTransitionBegin = start + timing.m_fBegin;
    step.m_fTransitionEnd = start + timing.m_fSpan;
    step.m_kKeyTimes = timing.m_kKeyTimes;
    step.m_iSourceID = sourceID;
    step.m_iDestinationID = destinationID;
    step.m_pkTransition = transition;
    return true;
}

// Picks the pair whose start key comes soonest at or after the reference, and sets startKeyTime to
// that moment on the reference's unwrapped scale. Null means that no start key is reached.
const NiKfmBlendPair* NiKfmAnimator::ChooseBlendPair(NiControllerSequence& source,
                                                     const NiKfmTransition& transition,
                                                     float referenceKeyTime, float& startKeyTime)
{
    // Key times of the reference's cycle; the result is moved back by the
    // same whole lengths.
    const float wrapped = KfmWrapKeyTime(source, referenceKeyTime);
    // In a loop from 0 to 2, reference 5 wraps to 1 with shift 4. A key at 1.5 is 0.5 ahead, so
    // the start is 1 + 0.5 + 4 = 5.5.
    const float shift = referenceKeyTime - wrapped;
    // A clamped sequence past its end no longer moves, so the search is skipped and no pair is
    // chosen.
    const bool clampedPastEnd = source.GetCycleType() != NiControllerSequence::LOOP &&
                                referenceKeyTime > source.GetEndKeyTime();
    const NiKfmBlendPair* chosen = nullptr;
    float nearest = 0.0f;
    if (!clampedPastEnd)
    {
        for (const NiKfmBlendPair& pair : transition.m_kBlendPairs)
        {
            const float span = pair.m_pcStartKey
                                   ? source.GetKeySpanToNextKey(pair.m_pcStartKey.get(), wrapped)
                                   : 0.0f;
            // A pair without a start key has span 0 and starts at the reference itself. On equal
            // spans the earlier pair wins.
            if (span != Never && span >= 0.0f && (!chosen || span < nearest))
            {
                chosen = &pair;
                nearest = span;
            }
        }
    }
    // With no pair the source runs to its end: clamped at 2, reference 1 gives 2, while reference
    // 3 wraps to 2 with shift 1 and stays at 3.
    startKeyTime =
        chosen ? wrapped + nearest + shift : std::max(source.GetEndKeyTime(), wrapped) + shift;
    return chosen;
}

// ---------------------------------------------------------------------------
// Scene access and cloning

NiAVObject* NiKfmAnimator::GetSceneRoot() const
{
    return NiDynamicCast<NiAVObject>(m_spSceneRoot.Get());
}

NiBoneLODController* NiKfmAnimator::GetBoneLODController() const
{
    return NiDynamicCast<NiBoneLODController>(m_spBoneLOD.Get());
}

NiControllerSequence* NiKfmAnimator::GetSequence(int32_t sequenceID) const
{
    // Starts as null so that an unknown ID yields null. An ID can also be mapped to null after
    // Clone, so callers check the result.
    NiControllerSequence* sequence = nullptr;
    m_kSequenceMap.GetAt(sequenceID, sequence);
    return sequence;
}

NiBoneLODController* NiKfmAnimator::FindBoneLODController(NiAVObject* object)
{
    return FindFirstController<NiBoneLODController>(object);
}

NiControllerManager* NiKfmAnimator::FindControllerManager(NiAVObject* object)
{
    return FindFirstController<NiControllerManager>(object);
}

// Makes an independent actor: the scene is cloned, while the KFM data is shared. The copy starts
// idle, whatever the original is playing.
NiRefPtr<NiKfmAnimator> NiKfmAnimator::Clone()
{
    NiRefPtr<NiKfmAnimator> clone = new NiKfmAnimator(m_spKfmData);
    if (m_spSceneRoot)
    {
        // The copy keeps the node names: callers find bones, level-of-detail
        // groups and text-key nodes of their actor by name.
        NiCloneContext context;
        context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
        clone->m_spSceneRoot = m_spSceneRoot->Clone(context);
        auto* root = NiDynamicCast<NiAVObject>(clone->m_spSceneRoot.Get());
        // The manager and the LOD controller are looked up in the cloned scene, so the copy drives
        // its own nodes and not the original's.
        clone->m_spControllerManager = FindControllerManager(root);
        clone->m_spBoneLOD = FindBoneLODController(root);
    }
    clone->m_pkReceiver = m_pkReceiver;
    for (auto pos = m_kSequenceMap.GetFirstPos(); pos;)
    {
        int32_t id = 0;
        NiControllerSequence* sequence = nullptr;
        m_kSequenceMap.GetNext(pos, id, sequence);
        // Sequences are matched by name in the cloned manager. One that is not found leaves its ID
        // mapped to null, which GetSequence reports like a missing sequence.
        NiControllerSequence* copy =
            clone->m_spControllerManager && sequence
                ? clone->m_spControllerManager->GetSequenceByName(sequence->GetName())
                : nullptr;
        clone->m_kSequenceMap.SetAt(id, copy);
    }
    // The list is copied but its Registration objects are shared by reference count. Unregistering
    // on one animator removes the entry from its own list and leaves the other's in place.
    clone->m_kRegistrations = m_kRegistrations;
    // Must follow the manager lookup, so that cloned sequences which were active are stopped as
    // well.
    clone->Reset();
    return clone;
}
