#pragma once
// A transform that turns its object so that one of its axes points at
// another scene object, with an animated translation, roll and scale taken
// from three optional sub-interpolators. The target is not owned: the scene
// owns it, and a copy moved to another scene finds it again by name.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiAVObject;

class NiLookAtInterpolator : public NiFieldObject<NiLookAtInterpolator, NiInterpolator>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum Axis : uint16_t
    {
        X,
        Y,
        Z
    };

    NiLookAtInterpolator() = default;
    NiLookAtInterpolator(NiAVObject* target, Axis axis, bool flip);

    // The object's rotation relative to its parent that turns the axis
    // towards (flip) or away from the target, the object standing at the
    // local translation. False, with the identity, when the target is too
    // close to give a direction.
    static bool ComputeLookAtRotation(const NiAVObject* object, const NiPoint3& local,
                                      const NiAVObject& lookAt, Axis axis, bool flip,
                                      NiRotMatrix& rotation);

    // Targets compare by name: a target is often an ancestor of the animated
    // object, and comparing its subtree would come back here.
    static bool SameLookAt(const NiAVObject* a, const NiAVObject* b);

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }

    NiAVObject* GetLookAt() const { return m_pkLookAt; }
    void SetLookAt(NiAVObject* target) { m_pkLookAt = target; }
    const char* GetLookAtName() const { return m_pcLookAtName.get(); }
    void SetLookAtName(const char* name) { m_pcLookAtName = NiCopyText(name); }
    Axis GetAxis() const { return static_cast<Axis>((m_usFlags >> 1) & 3); }
    void SetAxis(Axis axis) { m_usFlags = uint16_t((m_usFlags & ~6) | (axis << 1)); }
    bool GetFlip() const { return (m_usFlags & 1) != 0; }
    void SetFlip(bool flip) { m_usFlags = uint16_t(flip ? (m_usFlags | 1) : (m_usFlags & ~1)); }

    // The sub-interpolators: a point for the translation, floats for the
    // roll (radians about the object's own Z axis) and the scale.
    enum SubInterpolator : uint32_t
    {
        TRANSLATE,
        ROLL,
        SCALE,
        SUB_INTERPOLATOR_COUNT
    };
    NiInterpolator* GetInterpolator(SubInterpolator which) const { return m_aspInterps[which]; }
    void SetInterpolator(SubInterpolator which, NiInterpolator* interpolator)
    {
        m_aspInterps[which] = interpolator;
    }

    void Collapse() override;
    void GetActiveTimeRange(float& begin, float& end) const override;
    void GuaranteeTimeRange(float start, float end) override;
    NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end) override;
    bool ResolveDependencies(NiAVObjectPalette* palette) override;
    bool SetUpDependencies() override;

    // The transform is kept as written: its rotation snapped.
    void SaveBinary(NiSceneStream& stream) override;

private:
    // Marks the stored value as having none; the update answers false.
    bool Fail();

    uint16_t m_usFlags = 0;
    NiAVObject* m_pkLookAt = nullptr;
    std::unique_ptr<char[]> m_pcLookAtName;
    NiQuatTransform m_kTransformValue;
    NiRefPtr<NiInterpolator> m_aspInterps[SUB_INTERPOLATOR_COUNT];
};

extern template class NiFieldObject<NiLookAtInterpolator, NiInterpolator>;

using NiLookAtInterpolatorPtr = NiRefPtr<NiLookAtInterpolator>;
