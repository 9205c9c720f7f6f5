#pragma once
// The weighted blend of transforms, part by part: translation and scale are
// weighted means whose total loses the weight of every value without that
// part; rotations are summed in one hemisphere and normalised.

#include "engine/main/math/NiQuatTransform.h"

class NiTransformBlend
{
public:
    void Add(const NiQuatTransform& value, float weight);
    // An entry that gave no value at all.
    void AddMissing(float weight);
    // Each part that had a value; the others invalid. False when none had.
    bool GetResult(NiQuatTransform& result) const;

private:
    NiPoint3 m_kTranslate = NiPoint3(0.0f, 0.0f, 0.0f);
    float m_fTranslateTotal = 1.0f;
    bool m_bTranslate = false;
    NiRotQuat m_kRotate = NiRotQuat(0.0f, 0.0f, 0.0f, 0.0f);
    bool m_bRotate = false;
    float m_fScale = 0.0f;
    float m_fScaleTotal = 1.0f;
    bool m_bScale = false;
};
