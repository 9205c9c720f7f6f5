#pragma once
// An older controller that turns its object so that one axis points at (or,
// without the flip bit, away from) another object. It ignores the time: the
// target may move while the game time stands still.

#include "engine/animation/controllers/NiAVObjectTransformer.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLookAtController
    : public NiFieldObject<NiLookAtController, NiAVObjectTransformer<NiTimeController>>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiLookAtController() = default;

    uint16_t GetLookAtFlags() const { return m_usLookAtFlags; }
    void SetLookAtFlags(uint16_t flags) { m_usLookAtFlags = flags; }
    bool GetFlip() const { return (m_usLookAtFlags & 1) != 0; }
    NiLookAtInterpolator::Axis GetAxis() const
    {
        return static_cast<NiLookAtInterpolator::Axis>((m_usLookAtFlags >> 1) & 3);
    }
    NiAVObject* GetLookAt() const { return m_pkLookAt; }
    void SetLookAt(NiAVObject* object) { m_pkLookAt = object; }

    void Update(float time) override;

private:
    uint16_t m_usLookAtFlags = 0;
    // Owned by the scene.
    NiAVObject* m_pkLookAt = nullptr;
};

extern template class NiFieldObject<NiLookAtController, NiAVObjectTransformer<NiTimeController>>;

using NiLookAtControllerPtr = NiRefPtr<NiLookAtController>;
