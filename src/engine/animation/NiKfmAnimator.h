#pragma once
// The actor manager: plays the sequences a KFM file describes on one actor.
// It owns the actor's scene (the KFM's model), the controller manager that
// drives it and the sequences loaded by KFM id. The caller names the
// sequence it wants; each update moves the actor there by the transition
// the KFM data defines (blend, morph, cross-fade or a chain through
// intermediate sequences). Registered callbacks are told when sequences
// become active, are left, reach a text key or their end.

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiKfmCallbackReceiver.h"
#include "engine/animation/NiKfmData.h"
#include "engine/animation/NiKfmTransitionTiming.h"
#include "engine/main/object/NiMapTpl.h"

#include <cfloat>
#include <deque>
#include <list>
#include <string>
#include <vector>

class NiAVObject;
class NiBoneLODController;
class NiSceneStream;

class NiKfmAnimator : public NiRefObject
{
public:
    enum EventType : int32_t
    {
        ACTIVATED = 0,
        DEACTIVATED = 1,
        TEXTKEY_EVENT = 2,
        END_OF_SEQUENCE = 3
    };
    enum TransitionState : uint32_t
    {
        NO_TRANSITION = 0,
        BLENDING = 1,
        MORPHING = 2,
        CROSSFADING = 3
    };
    // A registration for every loaded sequence.
    static constexpr int32_t AnySequenceID = -1;
    // Times: before everything, and not yet.
    static constexpr float Never = -FLT_MAX;
    static constexpr float NotYet = FLT_MAX;
    // A chain step that plays to its end is left this long before it.
    static constexpr float ChainEndLead = 0.0333f;

    // Loads the KFM file and its model; null when either fails. With a
    // cast root, model and KF paths must stay below it.
    static NiRefPtr<NiKfmAnimator> Create(const char* kfmPath, bool cumulative, bool loadAll,
                                          NiSceneStream* stream = nullptr,
                                          const char* castRoot = nullptr);
    static NiRefPtr<NiKfmAnimator> CreateFromData(NiKfmData* data, const char* kfmPath,
                                                  bool cumulative, bool loadAll,
                                                  NiSceneStream* stream = nullptr);

    explicit NiKfmAnimator(NiKfmData* data);
    ~NiKfmAnimator() override;

    bool Initialize(bool cumulative, NiSceneStream& stream);
    bool LoadAnimSequence(int32_t sequenceID, bool loadFile, NiSceneStream* stream);
    bool LoadAnimSequenceFromStream(int32_t sequenceID, NiSceneStream& stream, bool loadFile);
    void LoadAllAnimSequences(NiSceneStream& stream);
    void UnloadAnimSequence(int32_t sequenceID);

    // Layered sequences outside the transitions.
    bool StartAnimSequence(int32_t sequenceID, int8_t priority, bool startOver, float weight,
                           float easeInTime, int32_t synchronizeID);
    bool StopAnimSequence(int32_t sequenceID, float easeOutTime);

    // Names the sequence to move to; InvalidSequenceID names none. False
    // for an id with no loaded sequence.
    bool SetTargetSequenceID(int32_t sequenceID);
    // During a cross-fade: reverses it (back to the playing sequence) or
    // cuts it short towards a third sequence. False outside one.
    bool SetTargetAnimSequence(int32_t sequenceID, bool keepProgress, bool easeInRemaining);

    void Update(float time);
    // Stops every sequence at once and forgets the transition in progress;
    // registrations stay.
    void Reset();
    // A new animator over a copy of the scene sharing the KFM data and the
    // registrations, in the reset state.
    NiRefPtr<NiKfmAnimator> Clone();

    void RegisterCallback(EventType type, int32_t sequenceID, const char* textKey = nullptr);
    void UnregisterCallback(EventType type, int32_t sequenceID, const char* textKey = nullptr);
    NiKfmCallbackReceiver* GetCallbackReceiver() const { return m_pkReceiver; }
    void SetCallbackReceiver(NiKfmCallbackReceiver* receiver) { m_pkReceiver = receiver; }

    NiKfmData* GetKfmData() const { return m_spKfmData; }
    NiAVObject* GetSceneRoot() const;
    NiControllerManager* GetControllerManager() const { return m_spControllerManager; }
    NiBoneLODController* GetBoneLODController() const;
    NiControllerSequence* GetSequence(int32_t sequenceID) const;
    int32_t GetTargetID() const { return m_iTargetID; }
    int32_t GetPlayingID() const { return m_iCurrentID; }
    int32_t GetDestinationID() const { return m_iNextID; }
    TransitionState GetTransitionState() const { return m_eTransitionState; }
    float GetTransitionStart() const { return m_fTransitionStart; }
    float GetTransitionEnd() const { return m_fTransitionEnd; }
    bool IsChainActive() const { return m_bChainActive; }

    static NiBoneLODController* FindBoneLODController(NiAVObject* object);
    static NiControllerManager* FindControllerManager(NiAVObject* object);

    // When the event is expected on the caller's clock; Never when it is not.
    float PredictEventTime(EventType type, int32_t sequenceID, const char* key) const;

    // When the transition from source to destination takes place, counted
    // from the moment the source stood at key time `sourceKeyTime`, when it
    // is asked for once the source has played on to `referenceKeyTime`
    // (unwrapped: the difference is how far the source plays first). False
    // when a sequence is not loaded, a chain step cannot be followed or the
    // type is unknown.
    bool ComputeTransitionTiming(int32_t sourceID, int32_t destinationID,
                                 const NiKfmTransition& transition, float sourceKeyTime,
                                 float referenceKeyTime, NiKfmTransitionTiming& timing) const;
    // The blend pair whose start key the source reaches first from the
    // reference key time (a pair without start key is reached at once; ties
    // go to the earlier pair), with the unwrapped key time `startKeyTime` at
    // which it is reached. Null when no start key is ever reached; the key
    // time is then where the source reaches its end.
    static const NiKfmBlendPair* ChooseBlendPair(NiControllerSequence& source,
                                                 const NiKfmTransition& transition,
                                                 float referenceKeyTime, float& startKeyTime);

private:
    struct Registration : NiRefObject
    {
        EventType m_eType;
        int32_t m_iSequenceID;
        std::string m_kTextKey;
        bool m_bHasKey;
    };
    struct Event
    {
        float m_fTime;
        EventType m_eType;
        int32_t m_iSequenceID;
        const Registration* m_pkRegistration;
    };

    // Steps of the update; each returns whether the update goes on.
    bool AdvanceTransition(float time);
    bool ChooseNextID(float time, int32_t& next);
    void StartTransition(int32_t destination);
    void StartFromNothing(int32_t sequenceID);
    void StopIntoNothing();

    void RebuildEventQueue();
    void QueueEvent(const Registration& registration, int32_t sequenceID);
    void DispatchEvents();
    void NotifyImmediately(EventType type);
    float PredictActivationTime(int32_t sequenceID) const;
    float PredictDeactivationTime(int32_t sequenceID) const;
    float PredictTextKeyTime(int32_t sequenceID, const char* key) const;

    // A sequence the actor is going to enter: when it becomes active, its
    // key time then, and when its outgoing transition begins (NotYet when
    // it is not left).
    struct UpcomingStep
    {
        int32_t m_iID = InvalidSequenceID;
        float m_fActivation = NotYet;
        float m_fEntryKeyTime = 0.0f;
        float m_fLeave = NotYet;
    };
    // Walks the transition in progress and the chain steps still to come
    // to the first time the actor enters the sequence, or, with
    // `includePlaying`, starting at the chain step that plays.
    bool FindUpcomingStep(int32_t sequenceID, UpcomingStep& found,
                          bool includePlaying = false) const;
    // Where the walk begins: the sequence being entered or the chain step
    // playing, with the index of the chain entry that follows it.
    bool BeginStepWalk(UpcomingStep& step, float& playTime, size_t& next, bool& entered) const;
    bool ComputeTiming(int32_t sourceID, int32_t destinationID, const NiKfmTransition& transition,
                       float sourceKeyTime, float referenceKeyTime, uint32_t depth,
                       NiKfmTransitionTiming& timing) const;
    // A chain whose source plays `playTime` seconds from `sourceKeyTime`
    // before the first step.
    bool ComputeChainTiming(int32_t sourceID, int32_t destinationID,
                            const NiKfmTransition& transition, float sourceKeyTime, float playTime,
                            uint32_t depth, NiKfmTransitionTiming& timing) const;
    // One chain step, timed as the update walks a chain: the source,
    // entered at `start` with key time `sourceKeyTime`, plays for
    // `playTime` seconds (its stored duration, or for -1.0 until
    // ChainEndLead before it next reaches "end"), then the transition to
    // the destination runs as ComputeTransitionTiming times it.
    bool ComputeChainStepTiming(int32_t sourceID, int32_t destinationID, float sourceKeyTime,
                                float playTime, float start, uint32_t depth,
                                NiKfmChainStepTiming& step) const;
    bool IsActiveLayer(int32_t sequenceID) const;
    void DeactivateNow(NiControllerSequence* sequence);

    NiKfmDataPtr m_spKfmData;
    NiObjectPtr m_spSceneRoot;
    NiControllerManagerPtr m_spControllerManager;
    NiRefPtr<NiTimeController> m_spBoneLOD;
    NiKfmCallbackReceiver* m_pkReceiver = nullptr;
    int32_t m_iTargetID = InvalidSequenceID;
    float m_fCurrentTime = Never;
    bool m_bQueueChanged = false;
    float m_fNextEventTime = NotYet;
    TransitionState m_eTransitionState = NO_TRANSITION;
    bool m_bBlendPending = false;
    float m_fTransitionStart = NotYet;
    float m_fTransitionEnd = Never;
    float m_fSourceTimeAtStart = Never;
    const char* m_pcDestinationKey = nullptr;
    int32_t m_iCurrentID = InvalidSequenceID;
    NiControllerSequence* m_pkCurrentSequence = nullptr;
    int32_t m_iNextID = InvalidSequenceID;
    NiControllerSequence* m_pkNextSequence = nullptr;
    bool m_bChainActive = false;
    float m_fChainStepEnd = Never;
    std::deque<int32_t> m_kChainIDs;
    std::deque<float> m_kChainDurations;
    NiMapTpl<int32_t, NiControllerSequence*> m_kSequenceMap;
    std::vector<NiRefPtr<Registration>> m_kRegistrations;
    std::list<Event> m_kEventQueue;
    std::vector<int32_t> m_kActiveSequences;
};

using NiKfmAnimatorPtr = NiRefPtr<NiKfmAnimator>;
