#include "engine/main/scene/NiBillboardNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiBillboardNode, NiNode);
NI_IMPLEMENT_STREAM_CREATE(NiBillboardNode)

namespace {
const char* const ModeNames[] = {"ALWAYS_FACE_CAMERA", "ROTATE_ABOUT_UP", "RIGID_FACE_CAMERA",
                                 "ALWAYS_FACE_CENTER", "RIGID_FACE_CENTER"};
} // namespace

void NiBillboardNode::UpdateTreeDown(float time, bool runControllers)
{
    m_fSavedTime = time;
    m_bUpdateControllers = runControllers;
    NiNode::UpdateTreeDown(time, runControllers);
    ComputeWorldBound();
}

void NiBillboardNode::UpdateSelectedTreeDown(float time)
{
    m_fSavedTime = time;
    NiNode::UpdateSelectedTreeDown(time);
    ComputeWorldBound();
}

void NiBillboardNode::UpdateRigidTreeDown(float time)
{
    m_fSavedTime = time;
    NiNode::UpdateRigidTreeDown(time);
    ComputeWorldBound();
}

void NiBillboardNode::ComputeWorldBound()
{
    NiNode::ComputeWorldBound();
    if (m_kChildren.GetEffectiveSize() == 0)
    {
        return;
    }
    // Centred on the node, the bound holds the children in every orientation.
    const NiPoint3& center = m_kWorld.m_Translate;
    m_kWorldBound.m_fRadius += (m_kWorldBound.m_kCenter - center).Length();
    m_kWorldBound.m_kCenter = center;
}

void NiBillboardNode::OnVisible(NiCamera& camera)
{
    RotateToCamera(camera);
    NiNode::OnVisible(camera);
}

void NiBillboardNode::RotateToCamera(const NiCamera& camera)
{
    const NiXform world = m_pkParent ? m_pkParent->GetWorldTransform() * m_kLocal : m_kLocal;
    const NiRotMatrix& r = world.m_Rotate;
    const NiPoint3& t = world.m_Translate;
    const NiPoint3& d = camera.GetWorldDirection();
    const NiPoint3& u = camera.GetWorldUpVector();
    const NiPoint3& v = camera.GetWorldRightVector();
    const NiPoint3& p = camera.GetWorldLocation();
    const uint16_t mode = GetMode();

    // Toward, up and right vectors in world space.
    NiPoint3 toward = -d;
    NiPoint3 up = u;
    NiPoint3 right = v;
    bool facing = mode <= RIGID_FACE_CENTER && mode != ROTATE_ABOUT_UP;
    if (mode == ALWAYS_FACE_CENTER || mode == RIGID_FACE_CENTER)
    {
        NiPoint3 w = p - t;
        if (w.SqrLength() < 0.001f)
        {
            facing = false;
        }
        else
        {
            w.Unitize();
            const float f = w * -d;
            if (f < 0.999999f)
            {
                toward = w;
                NiPoint3 axis = w.UnitCross(-d);
                NiRotMatrix turn;
                turn.SetRotationAxisAngle(std::acos(f), axis.x, axis.y, axis.z);
                up = turn * u;
                right = turn * v;
            }
        }
    }

    NiRotMatrix facingRotation;
    if (facing && (mode == ALWAYS_FACE_CAMERA || mode == ALWAYS_FACE_CENTER))
    {
        const NiPoint3 a = NiRotMatrix::PointTimesMatrix(toward, r);
        const NiPoint3 b = NiRotMatrix::PointTimesMatrix(up, r);
        const NiPoint3 c = NiRotMatrix::PointTimesMatrix(right, r);
        const float e = std::sqrt(b.y * b.y + c.y * c.y);
        if (e > 0.000001f)
        {
            facingRotation.SetColumns((c * b.y - b * c.y) * (1.0f / e),
                                      (b * b.y + c * c.y) * (1.0f / e), a);
        }
        else
        {
            facingRotation.SetColumns(-c, -b, a);
        }
    }
    else if (facing)
    {
        facingRotation.SetColumns(NiRotMatrix::PointTimesMatrix(right, r),
                                  NiRotMatrix::PointTimesMatrix(up, r),
                                  NiRotMatrix::PointTimesMatrix(toward, r));
    }
    else if (mode == ROTATE_ABOUT_UP)
    {
        const NiPoint3 m = NiRotMatrix::PointTimesMatrix(p - t, r) * (1.0f / world.m_fScale);
        const float length = std::sqrt(m.x * m.x + m.z * m.z);
        if (length >= 1e-12f)
        {
            const float cosine = m.z / length;
            const float sine = m.x / length;
            facingRotation = NiRotMatrix(cosine, 0.0f, sine, 0.0f, 1.0f, 0.0f, -sine, 0.0f, cosine);
        }
    }

    m_kWorld = world;
    m_kWorld.m_Rotate = r * facingRotation;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiAVObject* child = m_kChildren.GetAt(i))
        {
            child->UpdateTreeDown(m_fSavedTime, m_bUpdateControllers);
        }
    }
}

NiObject* NiBillboardNode::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBillboardNode;
    CopyFieldsTo(copy, context);
    copy->m_usBillboardFlags = m_usBillboardFlags;
    copy->m_fSavedTime = m_fSavedTime;
    copy->m_bUpdateControllers = m_bUpdateControllers;
    return copy;
}

void NiBillboardNode::LoadBinary(NiSceneStream& stream)
{
    NiNode::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usBillboardFlags = stream.ReadU16();
        return;
    }
    uint16_t flags = stream.GetLegacyAVObjectFlags();
    if (version < NiSceneStream::GetVersion(4, 2, 0, 3))
    {
        flags = static_cast<uint16_t>((flags & 0x1FFF) | ((flags & 0xE000) << 1));
    }
    m_usBillboardFlags = static_cast<uint16_t>(flags >> 8);
}

void NiBillboardNode::SaveBinary(NiSceneStream& stream)
{
    NiNode::SaveBinary(stream);
    stream.WriteU16(m_usBillboardFlags);
}

bool NiBillboardNode::IsEqual(const NiObject* other) const
{
    return NiNode::IsEqual(other) &&
           static_cast<const NiBillboardNode*>(other)->GetMode() == GetMode();
}

void NiBillboardNode::GetDebugStrings(NiDebugStrings& strings) const
{
    NiNode::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBillboardNode"));
    strings.push_back(NiEnumDebugString("m_eMode", GetMode(), ModeNames, 5));
}
