/*
 * Manages the three float key arrays behind an Euler rotation and turns their angles into a
 * quaternion. Each axis has its own key kind, so creating, copying, comparing and deleting keys
 * goes through the row of operations for that kind. Both assignments keep one owner per array:
 * copying builds new arrays and passes them to SetAxes, moving takes the pointers and empties the
 * source. Evaluation reads the arrays and updates the search hint of each axis.
 */
#include "engine/animation/keys/EulerRotationKey.h"

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"

#include <cmath>
#include <utility>

EulerRotationKey::EulerRotationKey(const EulerRotationKey& other) : NiTypedKey(other)
{
    *this = other;
}

EulerRotationKey::EulerRotationKey(EulerRotationKey&& other) noexcept : NiTypedKey(other)
{
    *this = std::move(other);
}

EulerRotationKey& EulerRotationKey::operator=(const EulerRotationKey& other)
{
    // SetAxes clears this record's kinds before it reads the ones passed in. On self-assignment
    // those are the same array, and each kind would come back as KEY_NONE.
    if (this == &other)
    {
        return *this;
    }
    uint32_t counts[AxisCount] = {};
    NiAnimationKey* arrays[AxisCount] = {};
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_FLOAT, other.m_aeKind[axis]);
        // A kind without a create function yields no array, and the count below then becomes 0, so
        // the copy loop is skipped for that axis.
        arrays[axis] =
            row.m_pfnCreateArray ? row.m_pfnCreateArray(other.m_auiNumKeys[axis]) : nullptr;
        counts[axis] = arrays[axis] ? other.m_auiNumKeys[axis] : 0;
        for (uint32_t i = 0; i < counts[axis]; ++i)
        {
            row.m_pfnCopyKey(KeyTypeOps::KeyAt(arrays[axis], i, row.m_ucKeySize),
                             KeyTypeOps::KeyAt(other.m_apkKeys[axis], i, row.m_ucKeySize));
        }
    }
    m_fTime = other.m_fTime;
    m_kValue = other.m_kValue;
    SetAxes(counts, other.m_aeKind, arrays);
    return *this;
}

EulerRotationKey& EulerRotationKey::operator=(EulerRotationKey&& other) noexcept
{
    if (this == &other)
    {
        return *this;
    }
    // The old arrays must go before their pointers are overwritten, or nothing would own them any
    // more.
    ReleaseAxes();
    m_fTime = other.m_fTime;
    m_kValue = other.m_kValue;
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        // Exchanging leaves the source without keys or arrays, so its destructor cannot delete
        // what this record now owns.
        m_auiNumKeys[axis] = std::exchange(other.m_auiNumKeys[axis], 0);
        m_aeKind[axis] = std::exchange(other.m_aeKind[axis], KEY_NONE);
        m_aucKeySize[axis] = std::exchange(other.m_aucKeySize[axis], 0);
        m_apkKeys[axis] = std::exchange(other.m_apkKeys[axis], nullptr);
        m_auiLastIndex[axis] = std::exchange(other.m_auiLastIndex[axis], 0);
    }
    return *this;
}

void EulerRotationKey::SetAxes(const uint32_t counts[AxisCount], const KeyKind kinds[AxisCount],
                               NiAnimationKey* arrays[AxisCount])
{
    ReleaseAxes();
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        // A missing array forces the count to 0, whatever the caller passed, so loops over the
        // count never step through a null pointer.
        m_auiNumKeys[axis] = arrays[axis] ? counts[axis] : 0;
        m_aeKind[axis] = kinds[axis];
        m_apkKeys[axis] = arrays[axis];
        m_aucKeySize[axis] = m_auiNumKeys[axis] ? KeyTypeOps::KeySize(KEY_FLOAT, kinds[axis]) : 0;
        m_auiLastIndex[axis] = 0;
    }
}

void EulerRotationKey::ReleaseAxes()
{
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        // Deleting depends on the kind, so the kind is reset only afterwards.
        KeyTypeOps::DeleteArray(KEY_FLOAT, m_aeKind[axis], m_apkKeys[axis]);
        m_auiNumKeys[axis] = 0;
        m_aeKind[axis] = KEY_NONE;
        m_apkKeys[axis] = nullptr;
    }
}

bool EulerRotationKey::SameAxes(const EulerRotationKey& other) const
{
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        // Equal counts, kinds and sizes are needed before the keys can be walked in step with one
        // row and one stride. The search hints are left out, as they do not affect the rotation.
        if (m_auiNumKeys[axis] != other.m_auiNumKeys[axis] ||
            m_aeKind[axis] != other.m_aeKind[axis] ||
            m_aucKeySize[axis] != other.m_aucKeySize[axis])
        {
            return false;
        }
        const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_FLOAT, m_aeKind[axis]);
        for (uint32_t i = 0; i < m_auiNumKeys[axis]; ++i)
        {
            if (!row.m_pfnIsEqual(KeyTypeOps::KeyAt(m_apkKeys[axis], i, m_aucKeySize[axis]),
                                  KeyTypeOps::KeyAt(other.m_apkKeys[axis], i, m_aucKeySize[axis])))
            {
                return false;
            }
        }
    }
    return true;
}

// Looks up each axis angle, halves it and multiplies the three axis rotations out in closed form.
// An axis without keys keeps half angle 0, thus cosine 1 and sine 0, and drops out. With only x
// keyed at pi/2, the half angle is pi/4 and the result is about (0.707, 0.707, 0, 0), the scalar
// part first.
NiRotQuat EulerRotationKey::Evaluate(float time)
{
    float half[AxisCount] = {};
    for (uint32_t axis = 0; axis < AxisCount; ++axis)
    {
        if (m_auiNumKeys[axis])
        {
            half[axis] = 0.5f * EvaluateKeysWithHint<float>(
                                    time, m_apkKeys[axis], m_aeKind[axis], m_auiNumKeys[axis],
                                    m_auiLastIndex[axis], m_aucKeySize[axis]);
        }
    }
    const float cx = std::cos(half[0]), sx = std::sin(half[0]);
    const float cy = std::cos(half[1]), sy = std::sin(half[1]);
    const float cz = std::cos(half[2]), sz = std::sin(half[2]);
    return {cx * cy * cz + sx * sy * sz, sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz,
            cx * cy * sz - sx * sy * cz};
}
