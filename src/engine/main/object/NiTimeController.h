#pragma once
// The base of every animation controller: turns application time into the
// controller's scaled time and binds the controller to its target.

#include "engine/main/object/NiObject.h"

#include <cstdint>

class NiObjectNET;

class NiTimeController : public NiObject
{
    NI_DECLARE_CLASS;

public:
    enum AnimType : uint16_t
    {
        APP_TIME = 0,
        APP_INIT = 1
    };
    enum CycleType : uint16_t
    {
        LOOP = 0,
        REVERSE = 1,
        CLAMP = 2,
        MAX_CYCLE_TYPES = 3
    };

    // Installed by the geometry library: marks the target's geometry data
    // volatile when a vertex controller is bound to it.
    using VolatileTargetHook = void (*)(NiObjectNET* target);
    // Installed by the scene graph: starts the animations of an object's
    // properties and children.
    using StartChildrenHook = void (*)(NiObjectNET* object, float time);

    ~NiTimeController() override;

    virtual void Start(float time);
    virtual void Stop();
    virtual void Update(float time) = 0;
    virtual void SetTarget(NiObjectNET* target);
    virtual bool IsTransformController() const { return false; }
    virtual bool IsVertexController() const { return false; }
    virtual float ComputeScaledTime(float time);
    virtual void OnPreDisplay() {}
    virtual bool IsStreamable() const { return true; }
    // Whether the current target is of a class this controller can drive.
    virtual bool TargetIsRequiredType() const = 0;

    NiObjectNET* GetTarget() const { return m_pkTarget; }
    NiTimeController* GetNext() const { return m_spNext; }
    void SetNext(NiTimeController* next);

    AnimType GetAnimType() const { return static_cast<AnimType>(m_usFlags & ANIMTYPE_MASK); }
    void SetAnimType(AnimType type);
    CycleType GetCycleType() const
    {
        return static_cast<CycleType>((m_usFlags & CYCLETYPE_MASK) >> CYCLETYPE_POS);
    }
    void SetCycleType(CycleType type);
    bool GetActive() const { return (m_usFlags & ACTIVE_MASK) != 0; }
    void SetActive(bool active);
    bool GetPlayBackwards() const { return (m_usFlags & BACKWARDS_MASK) != 0; }
    void SetPlayBackwards(bool backwards);
    uint16_t GetFlags() const { return m_usFlags; }
    // Set while a controller sequence drives the controller.
    bool GetManagerControlled() const { return (m_usFlags & MANAGERCONTROLLED_MASK) != 0; }
    void SetManagerControlled(bool managed);

    // True when an update would change nothing: the controller is inactive,
    // the time repeats, or (with the scaled-time check on) the scaled time
    // repeats. Otherwise the new scaled time is kept for GetScaledUpdateTime.
    bool ShouldSkipUpdate(float time);
    // The scaled time of the last update that was not skipped; -FLT_MAX
    // while manager-controlled.
    float GetScaledUpdateTime() const { return m_fDerivedTime; }

    float GetFrequency() const { return m_fFrequency; }
    void SetFrequency(float frequency) { m_fFrequency = frequency; }
    float GetPhase() const { return m_fPhase; }
    void SetPhase(float phase) { m_fPhase = phase; }
    float GetBeginKeyTime() const { return m_fLoKeyTime; }
    float GetEndKeyTime() const { return m_fHiKeyTime; }
    void SetKeyTimes(float low, float high)
    {
        m_fLoKeyTime = low;
        m_fHiKeyTime = high;
    }
    float GetStartTime() const { return m_fStartTime; }
    float GetLastTime() const { return m_fLastTime; }

    static void StartAnimations(NiObjectNET* object, float time);
    static void SetVolatileTargetHook(VolatileTargetHook hook) { ms_pfnVolatileTarget = hook; }
    static void SetStartChildrenHook(StartChildrenHook hook) { ms_pfnStartChildren = hook; }
    static void MarkTargetVolatile(NiObjectNET* target);
    // The first of from and the controllers chained after it that files
    // keep; null when there is none.
    static NiTimeController* FirstStreamable(NiTimeController* from);

    NI_DECLARE_STREAM_METHODS;
    void FinishCopy(NiCloneContext& context) override;

    static std::string AnimTypeDebugString(const char* label, AnimType type);
    static std::string CycleTypeDebugString(const char* label, CycleType type);

protected:
    NiTimeController();
    void CopyFieldsTo(NiTimeController* destination, NiCloneContext& context) const;

    static constexpr uint16_t ANIMTYPE_MASK = 0x0001;
    static constexpr uint16_t CYCLETYPE_MASK = 0x0006;
    static constexpr uint16_t CYCLETYPE_POS = 1;
    static constexpr uint16_t ACTIVE_MASK = 0x0008;
    static constexpr uint16_t BACKWARDS_MASK = 0x0010;
    static constexpr uint16_t MANAGERCONTROLLED_MASK = 0x0020;

    uint16_t m_usFlags = 12;
    float m_fFrequency = 1.0f;
    float m_fPhase = 0.0f;
    float m_fLoKeyTime;
    float m_fHiKeyTime;
    float m_fStartTime;
    float m_fLastTime;
    float m_fScaledTime = 0.0f;
    // The scaled time the interpolating controllers update with.
    float m_fDerivedTime;
    // Whether ShouldSkipUpdate compares scaled times.
    bool m_bDerivedFirstFlag = true;
    NiObjectNET* m_pkTarget = nullptr;
    NiRefPtr<NiTimeController> m_spNext;
    bool m_bDerivedSecondFlag = false;

private:
    static VolatileTargetHook ms_pfnVolatileTarget;
    static StartChildrenHook ms_pfnStartChildren;
};

using NiTimeControllerPtr = NiRefPtr<NiTimeController>;
