#pragma once
// An older controller that moves its object along a path and optionally
// turns it to follow the path. Its path settings and searches are those of
// the path interpolator, which it keeps for them.

#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/main/object/NiTimeController.h"

class NiPathController : public NiTimeController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPathController();

    // The path, percentage keys and settings.
    NiPathInterpolator& GetPath() const { return *m_spPath; }

    void Update(float time) override;
    bool IsTransformController() const override { return true; }
    bool TargetIsRequiredType() const override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiPathInterpolatorPtr m_spPath;
};

using NiPathControllerPtr = NiRefPtr<NiPathController>;
