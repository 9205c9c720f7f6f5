#include "engine/particle/colliders/NiPSysPlanarCollider.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <algorithm>
#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysPlanarCollider, NiPSysCollider);
NI_IMPLEMENT_STREAM_CREATE(NiPSysPlanarCollider)

namespace {
// Particles this close to the plane lie on it.
constexpr float PlaneTolerance = 0.001f;
// A crossing point rounded to the far side is moved back by this fraction
// of its largest coordinate.
const float PlaneNudge = std::ldexp(1.0f, -21);
} // namespace

void NiPSysPlanarCollider::UpdateColliderTransform()
{
    NiParticleSystem* system = GetSystem();
    const bool unset = m_kNormal == NiPoint3::ZERO;
    const bool moved =
        m_pkColliderObj && (m_pkColliderObj->GetWorldTransform() != m_kLastColliderTransform ||
                            (system && system->GetWorldTransform() != m_kLastSystemTransform));
    if (unset || moved)
    {
        m_kNormal = m_kXAxis.UnitCross(m_kYAxis);
        float halfWidth = m_fWidth * 0.5f;
        float halfHeight = m_fHeight * 0.5f;
        m_kOrigin = NiPoint3::ZERO;
        m_kRotation = NiRotMatrix::IDENTITY;
        if (m_pkColliderObj)
        {
            const NiXform frame = system ? NiPSysObjectFrame(*system, m_pkColliderObj)
                                         : m_pkColliderObj->GetWorldTransform();
            m_kOrigin = frame.m_Translate;
            m_kRotation = frame.m_Rotate;
            m_kNormal = m_kRotation * m_kNormal;
            m_kNormal.Unitize();
            halfWidth *= frame.m_fScale;
            halfHeight *= frame.m_fScale;
            m_kLastColliderTransform = m_pkColliderObj->GetWorldTransform();
            if (system)
            {
                m_kLastSystemTransform = system->GetWorldTransform();
            }
        }
        m_fHalfWidthSq = halfWidth * halfWidth;
        m_fHalfHeightSq = halfHeight * halfHeight;
        m_fConstant = m_kNormal * m_kOrigin;
    }
    if (m_spNext)
    {
        m_spNext->UpdateColliderTransform();
    }
}

bool NiPSysPlanarCollider::InRectangle(const NiPoint3& point) const
{
    const NiPoint3 offset = point - m_kOrigin;
    const NiPoint3 x = m_kRotation * m_kXAxis;
    const NiPoint3 y = m_kRotation * m_kYAxis;
    const float alongX = offset * x;
    const float alongY = offset * y;
    return alongX * alongX / x.SqrLength() < m_fHalfWidthSq &&
           alongY * alongY / y.SqrLength() < m_fHalfHeightSq;
}

NiPSysCollider* NiPSysPlanarCollider::FindCollision(float previousTime, float& collisionTime,
                                                    NiPSysData* data, uint16_t index)
{
    const NiPoint3& position = data->GetVertices()[index];
    const NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const float side = m_kNormal * position - m_fConstant;
    bool found = false;
    if (std::fabs(side) < PlaneTolerance)
    {
        if (InRectangle(position))
        {
            collisionTime = previousTime;
            Record(position, previousTime);
            return this;
        }
    }
    else
    {
        const float approach = m_kNormal * velocity;
        float after = side + approach * (collisionTime - previousTime);
        if (std::fabs(after) < PlaneTolerance)
        {
            after = 0.0f;
        }
        if (side * after < 0.0f)
        {
            const float t = -side / approach;
            NiPoint3 crossing = position + velocity * t;
            if ((m_kNormal * crossing - m_fConstant) * side < 0.0f)
            {
                const float largest =
                    std::max({std::fabs(crossing.x), std::fabs(crossing.y), std::fabs(crossing.z)});
                crossing +=
                    m_kNormal * (side > 0.0f ? largest * PlaneNudge : -largest * PlaneNudge);
            }
            if (InRectangle(crossing))
            {
                collisionTime = previousTime + t;
                Record(crossing, collisionTime);
                found = true;
            }
        }
    }
    return AskNext(found, previousTime, collisionTime, data, index);
}

void NiPSysPlanarCollider::ResolveCollision(float time, NiPSysData* data, uint16_t index)
{
    NiPoint3& velocity = data->GetParticleInfo()[index].m_kVelocity;
    const float normalSpeed = m_kNormal * velocity;
    if (m_fCollisionTime == time && normalSpeed < PlaneTolerance)
    {
        // No time is left to bounce in: the particle slides along the plane.
        velocity += m_kNormal * -normalSpeed;
    }
    else
    {
        velocity = (velocity + m_kNormal * (-2.0f * normalSpeed)) * m_fBounce;
    }
    NiPSysCollider::ResolveCollision(time, data, index);
}

NiObject* NiPSysPlanarCollider::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysPlanarCollider;
    CopyFieldsTo(copy, context);
    copy->m_fWidth = m_fWidth;
    copy->m_fHeight = m_fHeight;
    copy->m_kXAxis = m_kXAxis;
    copy->m_kYAxis = m_kYAxis;
    return copy;
}

void NiPSysPlanarCollider::LoadBinary(NiSceneStream& stream)
{
    NiPSysCollider::LoadBinary(stream);
    LoadColliderObject(stream);
    m_fWidth = stream.ReadFloat();
    m_fHeight = stream.ReadFloat();
    m_kXAxis.LoadBinary(stream);
    m_kYAxis.LoadBinary(stream);
}

void NiPSysPlanarCollider::LinkObjects(NiSceneStream& stream)
{
    NiPSysCollider::LinkObjects(stream);
    LinkColliderObject(stream);
}

void NiPSysPlanarCollider::SaveBinary(NiSceneStream& stream)
{
    NiPSysCollider::SaveBinary(stream);
    stream.WriteLinkId(m_pkColliderObj);
    stream.WriteFloat(m_fWidth);
    stream.WriteFloat(m_fHeight);
    m_kXAxis.SaveBinary(stream);
    m_kYAxis.SaveBinary(stream);
}

bool NiPSysPlanarCollider::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysPlanarCollider>(const_cast<NiObject*>(other));
    return NiPSysCollider::IsEqual(other) && typed && m_fWidth == typed->m_fWidth &&
           m_fHeight == typed->m_fHeight && m_kXAxis == typed->m_kXAxis &&
           m_kYAxis == typed->m_kYAxis;
}

void NiPSysPlanarCollider::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysCollider::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysPlanarCollider"));
    strings.push_back(NiDebugString("Width", m_fWidth));
    strings.push_back(NiDebugString("Height", m_fHeight));
    strings.push_back(NiDebugString("X-Axis", m_kXAxis));
    strings.push_back(NiDebugString("Y-Axis", m_kYAxis));
}
