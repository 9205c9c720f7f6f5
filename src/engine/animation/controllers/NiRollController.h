#pragma once
// An older controller that rolls its object about its own Z axis by float
// keys (radians), on top of whatever rotation the object has.

#include "engine/animation/controllers/NiFloatController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiRollController : public NiFieldObject<NiRollController, NiFloatController>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiRollController() = default;

    void Update(float time) override;
    bool IsTransformController() const override { return true; }
    bool TargetIsRequiredType() const override;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiRollController, NiFloatController>;

using NiRollControllerPtr = NiRefPtr<NiRollController>;
