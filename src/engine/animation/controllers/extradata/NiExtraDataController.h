#pragma once
// Animates a named extra data of its target: the controller finds the extra
// data by name when its target is set, after its stream is linked and when
// a copy is finished, and writes its interpolator's value into it. The
// controller ID that binds sequence interpolators is the extra data's name.

#include "engine/animation/controllers/NiSingleInterpController.h"
#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiExtraDataController : public NiFieldObject<NiExtraDataController, NiSingleInterpController>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    const char* GetExtraDataName() const { return m_pcExtraDataName.get(); }
    // Takes effect at the next resolution (target set, link, copy).
    void SetExtraDataName(const char* name);
    NiExtraData* GetExtraData() const { return m_spExtraData; }
    void ResolveExtraData();

    void SetTarget(NiObjectNET* target) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    const char* GetControllerID() override { return m_pcExtraDataName.get(); }

    void FinishCopy(NiCloneContext& context) override;
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    NiExtraDataController() = default;

    std::unique_ptr<char[]> m_pcExtraDataName;
    NiExtraDataPtr m_spExtraData;
};

extern template class NiFieldObject<NiExtraDataController, NiSingleInterpController>;

using NiExtraDataControllerPtr = NiRefPtr<NiExtraDataController>;
