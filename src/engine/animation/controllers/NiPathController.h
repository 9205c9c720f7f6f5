#pragma once
// An older controller that moves its object along a path and optionally
// turns it to follow the path. Its path settings and searches are those of
// the path interpolator, which it keeps for them.

#include "engine/animation/controllers/NiAVObjectTransformer.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiPathController
    : public NiFieldObject<NiPathController, NiAVObjectTransformer<NiTimeController>>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPathController();

    // The path, percentage keys and settings.
    NiPathInterpolator& GetPath() const { return *m_spPath; }

    void Update(float time) override;

private:
    NiPathInterpolatorPtr m_spPath;
};

extern template class NiFieldObject<NiPathController, NiAVObjectTransformer<NiTimeController>>;

using NiPathControllerPtr = NiRefPtr<NiPathController>;
