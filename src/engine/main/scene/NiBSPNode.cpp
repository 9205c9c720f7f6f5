/*
 * Carries a splitting plane along with the node's transform and uses it to order two children at
 * cull time. ComputeWorldTransform derives the world plane from the model plane, and OnVisible
 * reads only the world plane, so a new model plane counts from the next transform update.
 */
#include "engine/main/scene/NiBSPNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

NiBSPNode::NiBSPNode() : FieldObject(2)
{
    // A zero step keeps the child array at the two slots the constructor asked for.
    SetGrowBy(0);
}

void NiBSPNode::ComputeWorldTransform()
{
    NiNode::ComputeWorldTransform();
    m_kWorldPlane.m_kNormal = m_kWorld.m_Rotate * m_kModelPlane.m_kNormal;
    // Needs the rotated normal from the line above. Constant 2, scale 3 and a shift of 4 along the
    // normal give 2 * 3 + 4 = 10.
    m_kWorldPlane.m_fConstant = m_kModelPlane.m_fConstant * m_kWorld.m_fScale +
                                m_kWorldPlane.m_kNormal * m_kWorld.m_Translate;
}

void NiBSPNode::ApplyXform(const NiRotMatrix& rotation, const NiPoint3& translation, bool toLocal)
{
    // A plane normal moves with the inverse transpose of the rotation.
    m_kModelPlane.m_kNormal = rotation.Inverse().Transpose() * m_kModelPlane.m_kNormal;
    m_kModelPlane.m_fConstant += m_kModelPlane.m_kNormal * translation;
    NiNode::ApplyXform(rotation, translation, toLocal);
}

void NiBSPNode::OnVisible(NiCamera& camera)
{
    float side = m_kWorldPlane.m_kNormal * camera.GetWorldLocation() - m_kWorldPlane.m_fConstant;
    if (side == 0.0f)
    {
        side = m_kWorldPlane.m_kNormal * camera.GetWorldDirection() - m_kWorldPlane.m_fConstant;
    }
    // A camera on the positive side gives the order 0, 1; on the negative side 1, 0.
    const uint32_t first = side < 0.0f ? 1 : 0;
    for (uint32_t i : {first, 1 - first})
    {
        if (NiAVObject* child = GetAt(i))
        {
            child->Cull(camera);
        }
    }
}

constexpr auto NiBSPNode::Fields()
{
    return std::tuple{
        NiField(&Self::m_kModelPlane, "m_kModelPlane"),
        NiField(&Self::m_kWorldPlane, "m_kWorldPlane").DebugOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBSPNode, NiNode);
