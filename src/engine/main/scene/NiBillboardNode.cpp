/*
 * Turns a node to the camera at cull time, after the ordinary update pass has run. The update
 * methods save the pass's time, and OnVisible hands it to the children when it updates them again
 * under the turned transform. Because the turn is not known during the update, ComputeWorldBound
 * widens the bound to cover any orientation. RotateToCamera builds the turn in the node's own
 * frame and multiplies it onto the world rotation.
 */
#include "engine/main/scene/NiBillboardNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

namespace {
const char* const ModeNames[] = {"ALWAYS_FACE_CAMERA", "ROTATE_ABOUT_UP", "RIGID_FACE_CAMERA",
                                 "ALWAYS_FACE_CENTER", "RIGID_FACE_CENTER"};

// Files before 10.0.1.2 keep the billboard flags in the high byte of the
// object flags, which before 4.2.0.3 lacked bit 13.
uint16_t LegacyBillboardFlags(const NiSceneStream& stream)
{
    uint16_t flags = stream.GetLegacyAVObjectFlags();
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(4, 2, 0, 3))
    {
        // Bits 13 to 15 move up one place and leave bit 13 clear: 0x2000 becomes 0x4000. The cast
        // drops what bit 15 turns into.
        flags = static_cast<uint16_t>((flags & 0x1FFF) | ((flags & 0xE000) << 1));
    }
    return static_cast<uint16_t>(flags >> 8);
}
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
    // Only the time is saved here; m_bUpdateControllers keeps what the last UpdateTreeDown was
    // given.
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
        // Without children there is no bound to widen, so the base result stands.
        return;
    }
    // Centred on the node, the bound holds the children in every orientation.
    const NiPoint3& center = m_kWorld.m_Translate;
    // The radius must grow before the centre is overwritten. A bound of radius 2 centred 3 units
    // from the node becomes radius 5 around the node.
    m_kWorldBound.m_fRadius += (m_kWorldBound.m_kCenter - center).Length();
    m_kWorldBound.m_kCenter = center;
}

void NiBillboardNode::OnVisible(NiCamera& camera)
{
    // The turn comes first, so that the base visits children that already have their new world
    // transforms.
    RotateToCamera(camera);
    NiNode::OnVisible(camera);
}

void NiBillboardNode::RotateToCamera(const NiCamera& camera)
{
    // Built afresh from the parent and the local transform, because m_kWorld still holds the turn
    // of the previous call and would add it up.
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
        // A camera practically at the node gives no direction to face, so the node stays unturned.
        if (w.SqrLength() < 0.001f)
        {
            facing = false;
        }
        else
        {
            w.Unitize();
            const float f = w * -d;
            // Nearly parallel directions have no usable cross product; the camera's own axes are
            // then close enough.
            if (f < 0.999999f)
            {
                toward = w;
                NiPoint3 axis = w.UnitCross(-d);
                NiRotMatrix turn;
                // Up and right turn by the angle between the two directions, about the axis
                // perpendicular to both: f = 0 means a quarter turn.
                turn.SetRotationAxisAngle(std::acos(f), axis.x, axis.y, axis.z);
                up = turn * u;
                right = turn * v;
            }
        }
    }

    NiRotMatrix facingRotation;
    if (facing && (mode == ALWAYS_FACE_CAMERA || mode == ALWAYS_FACE_CENTER))
    {
        // Multiplying by the matrix from the left takes a world vector into the node's frame; the
        // final product with r brings it back.
        const NiPoint3 a = NiRotMatrix::PointTimesMatrix(toward, r);
        const NiPoint3 b = NiRotMatrix::PointTimesMatrix(up, r);
        const NiPoint3 c = NiRotMatrix::PointTimesMatrix(right, r);
        // b.y and c.y are the parts of the node's y axis along up and right. The node keeps that
        // axis as its up as far as the facing plane allows; e is the length of what is left of it
        // there.
        const float e = std::sqrt(b.y * b.y + c.y * c.y);
        if (e > 0.000001f)
        {
            facingRotation.SetColumns((c * b.y - b * c.y) * (1.0f / e),
                                      (b * b.y + c * c.y) * (1.0f / e), a);
        }
        else
        {
            // The node's y axis points along the line of sight, so it gives no up direction and
            // the camera's axes serve instead.
            facingRotation.SetColumns(-c, -b, a);
        }
    }
    else if (facing)
    {
        // The rigid modes take over the camera's right and up fully, so the node's own roll is
        // lost.
        facingRotation.SetColumns(NiRotMatrix::PointTimesMatrix(right, r),
                                  NiRotMatrix::PointTimesMatrix(up, r),
                                  NiRotMatrix::PointTimesMatrix(toward, r));
    }
    else if (mode == ROTATE_ABOUT_UP)
    {
        // The camera's place in the node's frame; only x and z count, as the turn is about y. For
        // x = 3 and z = 4 the length is 5, the cosine 0.8 and the sine 0.6.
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
            // The children's world transforms depend on the turned m_kWorld. The bound needs no
            // new pass, as it holds for every orientation.
            child->UpdateTreeDown(m_fSavedTime, m_bUpdateControllers);
        }
    }
}

constexpr auto NiBillboardNode::Fields()
{
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usBillboardFlags, LegacyBillboardFlags),
        NiViewField(&Self::GetMode, "m_eMode", ModeNames),
        // What the last update pass was asked, for the pass at drawing time.
        NiField(&Self::m_fSavedTime, "").CopyOnly(),
        NiField(&Self::m_bUpdateControllers, "").CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBillboardNode, NiNode);
