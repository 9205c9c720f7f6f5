#pragma once
// A node with two children on either side of a plane, culled nearer side
// last so that the far side is drawn first.

#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBSPNode : public NiFieldObject<NiBSPNode, NiNode>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiBSPNode();

    const NiPlaneEq& GetModelPlane() const { return m_kModelPlane; }
    void SetModelPlane(const NiPlaneEq& plane) { m_kModelPlane = plane; }
    const NiPlaneEq& GetWorldPlane() const { return m_kWorldPlane; }

    void ComputeWorldTransform() override;
    void ApplyXform(const NiRotMatrix& rotation, const NiPoint3& translation,
                    bool toLocal) override;
    void OnVisible(NiCamera& camera) override;

private:
    NiPlaneEq m_kModelPlane;
    NiPlaneEq m_kWorldPlane;
};

extern template class NiFieldObject<NiBSPNode, NiNode>;
