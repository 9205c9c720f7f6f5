/*
 * Builds the sequence from the inside out: keys, the interpolator that reads them, the controller
 * that owns the interpolator's slot 0, then the sequence that ties the controller to the node
 * name.
 */
#pragma once
// An animation sequence for tests: it moves one node from x 0 to x 2 over
// one second with linear position keys.

#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"

inline NiRefPtr<NiControllerSequence> MakeMovingSequence(const char* name, const char* node)
{
    NiRefPtr<NiTransformData> keys = new NiTransformData;
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_POINT3, KEY_LINEAR);
    NiAnimationKey* positions = row.m_pfnCreateArray(2);
    for (uint32_t i = 0; i < 2; ++i)
    {
        // The array is held through the base key type, so elements are found by the row's key
        // size; plain indexing would step by the size of the base.
        auto* key =
            static_cast<NiValueKey<NiPoint3>*>(KeyTypeOps::KeyAt(positions, i, row.m_ucKeySize));
        // Key 0 is time 0 at x 0 and key 1 is time 1 at x 2, so halfway, at 0.5, linear
        // interpolation gives x 1.
        key->m_fTime = float(i);
        key->m_kValue = NiPoint3(2.0f * float(i), 0.0f, 0.0f);
    }
    keys->GetPositions().ReplaceKeys(positions, 2, KEY_LINEAR);
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(keys)), 0);
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(name, 1, 1);
    sequence->AddController(node, controller);
    sequence->SetKeyTimes(0.0f, 1.0f);
    return sequence;
}
