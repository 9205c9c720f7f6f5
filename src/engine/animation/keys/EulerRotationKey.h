#pragma once
// A rotation made of three float key channels, one angle per axis (x, y, z).
// A rotation channel of kind Euler holds one such record; it owns its axis
// arrays and keeps a search hint per axis.

#include "engine/animation/keys/NiAnimationKey.h"

struct EulerRotationKey : NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_EULER>
{
    static constexpr uint32_t AxisCount = 3;

    EulerRotationKey() { m_kValue = NiRotQuat(0.0f, 0.0f, 0.0f, 0.0f); }
    // A record owns its axis arrays: copies are deep, and the arrays go with
    // the record.
    EulerRotationKey(const EulerRotationKey& other);
    EulerRotationKey(EulerRotationKey&& other) noexcept;
    EulerRotationKey& operator=(const EulerRotationKey& other);
    EulerRotationKey& operator=(EulerRotationKey&& other) noexcept;
    ~EulerRotationKey() { ReleaseAxes(); }

    // Takes ownership of the axis arrays after releasing the current ones;
    // each key size follows from its kind and every hint restarts.
    void SetAxes(const uint32_t counts[AxisCount], const KeyKind kinds[AxisCount],
                 NiAnimationKey* arrays[AxisCount]);
    void ReleaseAxes();
    bool SameAxes(const EulerRotationKey& other) const;
    // qz·qy·qx of the axis angles at the absolute time.
    NiRotQuat Evaluate(float time);

    uint32_t m_auiNumKeys[AxisCount] = {};
    KeyKind m_aeKind[AxisCount] = {};
    uint8_t m_aucKeySize[AxisCount] = {};
    NiAnimationKey* m_apkKeys[AxisCount] = {};
    uint32_t m_auiLastIndex[AxisCount] = {};
};
