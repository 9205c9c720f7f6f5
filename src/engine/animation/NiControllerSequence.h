#pragma once
// One named animation of an actor: interpolators tagged with the object,
// property and controller they drive, text keys, a time mapping and the
// state of its playback. A controller manager binds it to its actor, and
// playing it feeds its interpolators into the blend interpolators of the
// actor's controllers.

#include "engine/animation/text/NiStringPalette.h"
#include "engine/animation/text/NiTextKeyExtraData.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

class NiAVObject;
class NiAVObjectPalette;
class NiBlendInterpolator;
class NiControllerManager;
class NiSequence;
class NiInterpController;
class NiInterpolator;
class NiMultiTargetTransformController;
class NiSceneStream;
struct NiOldSequenceField;
struct NiSequenceSlotsField;

class NiControllerSequence : public NiFieldObject<NiControllerSequence, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    enum AnimState : uint32_t
    {
        SEQ_INACTIVE,
        SEQ_PLAYING,
        SEQ_FADING_IN,
        SEQ_FADING_OUT,
        SEQ_BLEND_SOURCE,
        SEQ_BLEND_TARGET,
        SEQ_MORPH_SOURCE
    };
    enum CycleType : int32_t
    {
        LOOP = 0,
        CLAMP = 2
    };

    // Which object, property and controller an interpolator drives: offsets
    // into a string palette, -1 for absent. An offset outside the palette's
    // used part reads as absent too.
    class IDTag
    {
    public:
        enum Field
        {
            OBJECT_NAME,
            PROPERTY_TYPE,
            CONTROLLER_TYPE,
            CONTROLLER_ID,
            INTERPOLATOR_ID,
            FIELD_COUNT
        };
        static constexpr int32_t Absent = -1;

        const char* Get(Field field) const;
        bool operator==(const IDTag& other) const;

        NiStringPalettePtr m_spPalette;
        int32_t m_aiOffsets[FIELD_COUNT] = {Absent, Absent, Absent, Absent, Absent};
    };

    // An interpolator and, once bound, the controller and blend interpolator
    // it feeds.
    struct InterpArrayItem
    {
        NiRefPtr<NiInterpolator> m_spInterpolator;
        NiRefPtr<NiInterpController> m_spInterpCtlr;
        NiBlendInterpolator* m_pkBlendInterp = nullptr;
        uint8_t m_ucBlendIdx = 255;
    };

    NiControllerSequence() = default;
    // A palette of 320 bytes per slot is made when none is given.
    NiControllerSequence(const char* name, uint32_t arraySize, uint32_t arrayGrowBy,
                         NiStringPalette* palette = nullptr);
    ~NiControllerSequence() override;

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);
    const char* GetAccumRootName() const { return m_pcAccumRootName.get(); }
    void SetAccumRootName(const char* name);
    NiAVObject* GetAccumRoot() const { return m_pkAccumRoot; }
    NiStringPalette* GetStringPalette() const { return m_spStringPalette; }
    NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
    void SetTextKeys(NiTextKeyExtraData* keys) { m_spTextKeys = keys; }

    uint32_t GetArraySize() const { return m_uiArraySize; }
    // Null past the array.
    const InterpArrayItem* GetItem(uint32_t index) const;
    const IDTag* GetIDTag(uint32_t index) const;
    NiInterpolator* GetInterpolatorAt(uint32_t index) const;
    // The slot of the interpolator, or -1 when no slot is free and the
    // arrays cannot grow.
    int32_t AddInterpolator(NiInterpolator* interpolator, const IDTag& tag);
    // Takes the controller's interpolators under the object text (an object
    // name, or "name\nPROP\nproperty type"). False for a controller that
    // does not interpolate or when a slot cannot be had.
    bool AddController(const char* objectText, NiTimeController* controller);
    NiRefPtr<NiInterpolator> RemoveInterpolator(uint32_t index);
    // A new text the caller owns, or null for an empty slot.
    std::unique_ptr<char[]> GetInterpolatorIdText(uint32_t index) const;

    AnimState GetState() const { return m_eState; }
    float GetWeight() const { return m_fSeqWeight; }
    void SetWeight(float weight) { m_fSeqWeight = weight; }
    int32_t GetCycleType() const { return m_iCycleType; }
    void SetCycleType(int32_t type) { m_iCycleType = type; }
    float GetFrequency() const { return m_fFrequency; }
    void SetFrequency(float frequency) { m_fFrequency = frequency; }
    float GetPhase() const { return m_fPhase; }
    void SetPhase(float phase) { m_fPhase = phase; }
    float GetBeginKeyTime() const { return m_fBeginKeyTime; }
    float GetEndKeyTime() const { return m_fEndKeyTime; }
    void SetKeyTimes(float begin, float end)
    {
        m_fBeginKeyTime = begin;
        m_fEndKeyTime = end;
    }
    float GetEaseStart() const { return m_fEaseStart; }
    // Makes the ease that was just started look as if it had begun
    // elapsed seconds before the current time.
    void SetEaseStartInPast(float currentTime, float elapsed);
    float GetEaseEnd() const { return m_fEaseEnd; }
    float GetTimeOffset() const { return m_fOffset; }
    float GetLastScaledTime() const { return m_fLastScaledTime; }
    NiControllerManager* GetOwner() const { return m_pkOwner; }
    void SetOwner(NiControllerManager* owner) { m_pkOwner = owner; }

    // Text-key times; -FLT_MAX for a missing key.
    float GetKeyTime(const char* text) const;
    float GetNextKeyTime(const char* text, float globalTime);
    // How far the sequence plays, in key time, from the key time until it
    // next reaches the key: a later cycle when the key lies behind a
    // looping sequence, negative when it lies behind a clamped one.
    // -FLT_MAX for a missing key.
    float GetKeySpanToNextKey(const char* text, float fromKeyTime) const;

    bool Activate(int8_t priority, bool startOver, float weight, float easeInTime,
                  NiControllerSequence* timeSync, bool transition);
    // Stops the sequence: at once for an ease-out time of 0, otherwise it
    // fades out (or, in a transition, becomes the blend source) over that
    // time. False when it is not playing.
    bool Deactivate(float easeOutTime, bool transition);
    bool StartBlend(NiControllerSequence* destination, float duration, float destinationFrame,
                    int8_t priority, float sourceWeight, float destinationWeight,
                    NiControllerSequence* destinationTimeSync);
    bool StartBlendAtKey(NiControllerSequence* destination, float duration,
                         const char* destinationKey, int8_t priority, float sourceWeight,
                         float destinationWeight, NiControllerSequence* destinationTimeSync);
    bool StartMorph(NiControllerSequence* destination, float duration, int8_t priority,
                    float sourceWeight, float destinationWeight);
    void Update(float globalTime, bool updateInterpolators);
    float ComputeScaledTime(float localTime, bool store);
    // This sequence's scaled time that matches where the source is, by the
    // "morph:" keys both carry.
    float FindCorrespondingMorphFrame(NiControllerSequence* source, float sourceLocalTime);
    static bool VerifyMorphKeys(const NiControllerSequence* a, const NiControllerSequence* b);

    // Binding to the manager's actor (target).
    bool BindInterpolators(NiAVObject* target);
    void ReleaseBindings();
    void AddToBlends(int8_t priority);
    void RemoveFromBlends();

    // The index-th top-level object of a loaded stream, when it is a
    // sequence; streams before 5.0.0.0 hold the older forms, which are
    // converted.
    static NiRefPtr<NiControllerSequence> GetFromStream(NiSceneStream& stream, uint32_t index);
    static NiRefPtr<NiControllerSequence> CreateFromOldSequence(const NiSequence& old);

    // The listed fields stream and compare; a copy is made here, as it
    // shares interpolators with the blend interpolators of a playing
    // sequence, and its debug text is its base class's.
    NiObject* CreateCopy(NiCloneContext& context) override;
    void FinishCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
    // Files before 10.1.0.104 keep the key data in their controllers: the
    // sequence takes them over once everything is linked.
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    bool GrowArrays();
    bool AddInterpolatorsOf(const char* objectText, NiInterpController* controller);
    void SetBlendWeightsAndTime(float weight, float easeFactor, float time);
    bool CheckSyncChain(const NiControllerSequence* start) const;
    NiMultiTargetTransformController* BindMultiTargetController(NiAVObject* target,
                                                                NiAVObjectPalette& palette,
                                                                bool cumulative, bool& made);
    void BindSlot(uint32_t index, NiAVObject* target, NiAVObjectPalette& palette, bool cumulative,
                  bool& retargeted);
    void LoadSlots(NiSceneStream& stream);
    void LoadOldForm(NiSceneStream& stream);
    int32_t AddToPalette(const char* text);
    void ResizeArrays(uint32_t size);

    std::unique_ptr<char[]> m_pcName;
    uint32_t m_uiArraySize = 0;
    uint32_t m_uiArrayGrowBy = 0;
    std::vector<InterpArrayItem> m_kInterpArray;
    std::vector<IDTag> m_kIDTagArray;
    float m_fSeqWeight = 1.0f;
    NiTextKeyExtraDataPtr m_spTextKeys;
    int32_t m_iCycleType = LOOP;
    float m_fFrequency = 1.0f;
    float m_fPhase = 0.0f;
    float m_fBeginKeyTime = FLT_MAX;
    float m_fEndKeyTime = -FLT_MAX;
    float m_fLastTime = -FLT_MAX;
    float m_fWeightedLastTime = -FLT_MAX;
    float m_fLastScaledTime = -FLT_MAX;
    NiControllerManager* m_pkOwner = nullptr;
    AnimState m_eState = SEQ_INACTIVE;
    float m_fOffset = -FLT_MAX;
    float m_fEaseStart = -FLT_MAX;
    float m_fEaseEnd = -FLT_MAX;
    float m_fDestFrame = -FLT_MAX;
    NiControllerSequence* m_pkPartnerSequence = nullptr;
    std::unique_ptr<char[]> m_pcAccumRootName;
    NiAVObject* m_pkAccumRoot = nullptr;
    NiStringPalettePtr m_spStringPalette;

private:
    friend FieldObject;
    friend struct NiOldSequenceField;
    friend struct NiSequenceSlotsField;
    static constexpr auto Fields();

    // Read while loading files before 10.1.0.104 and used once everything is
    // linked: each slot's object name and controller.
    std::vector<int32_t> m_kOldObjectNames;
    std::vector<NiRefPtr<NiTimeController>> m_kOldControllers;
};

extern template class NiFieldObject<NiControllerSequence, NiObject>;

using NiControllerSequencePtr = NiRefPtr<NiControllerSequence>;
