#pragma once
// An older controller that rolls its object about its own Z axis by float
// keys (radians), on top of whatever rotation the object has.

#include "engine/animation/controllers/NiAVObjectTransformer.h"
#include "engine/animation/controllers/NiFloatController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiRollController
    : public NiFieldObject<NiRollController, NiAVObjectTransformer<NiFloatController>>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiRollController() = default;

    void Update(float time) override;
};

extern template class NiFieldObject<NiRollController, NiAVObjectTransformer<NiFloatController>>;

using NiRollControllerPtr = NiRefPtr<NiRollController>;
