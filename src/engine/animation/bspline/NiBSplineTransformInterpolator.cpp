#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiBSplineTransformInterpolator, NiBSplineInterpolator);
NI_IMPLEMENT_STREAM_CREATE(NiBSplineTransformInterpolator)

namespace {
constexpr uint16_t BSplineTransformChannelDimensions[] = {3, 4, 1};
} // namespace

NiBSplineTransformInterpolator::NiBSplineTransformInterpolator(NiBSplineData* data,
                                                               uint32_t translationHandle,
                                                               uint32_t rotationHandle,
                                                               uint32_t scaleHandle,
                                                               NiBSplineBasisData* basis)
    : NiBSplineInterpolator(data, basis), m_akHandles{translationHandle, rotationHandle,
                                                      scaleHandle}
{
}

bool NiBSplineTransformInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value)
{
    if (time != m_fLastTime)
    {
        const float u = ParameterAt(time);
        float translation[3];
        if (EvaluateChannel(u, POSITION_CHANNEL, translation))
        {
            m_kTransformValue.m_kTranslate =
                NiPoint3(translation[0], translation[1], translation[2]);
        }
        float rotation[4];
        if (EvaluateChannel(u, ROTATION_CHANNEL, rotation))
        {
            NiRotQuat quaternion(rotation[0], rotation[1], rotation[2], rotation[3]);
            quaternion.FastNormalize();
            m_kTransformValue.m_kRotate = quaternion;
        }
        float scale = 0.0f;
        if (EvaluateChannel(u, SCALE_CHANNEL, &scale))
        {
            m_kTransformValue.m_fScale = scale;
        }
    }
    value = m_kTransformValue;
    if (m_kTransformValue.IsInvalid())
    {
        return false;
    }
    m_fLastTime = time;
    return true;
}

uint16_t NiBSplineTransformInterpolator::GetDimension(uint16_t channel) const
{
    return channel < 3 ? BSplineTransformChannelDimensions[channel] : 0;
}

bool NiBSplineTransformInterpolator::GetChannelPosed(uint16_t channel) const
{
    return channel <= SCALE_CHANNEL && GetControlPointCount(channel) == 0 &&
           NiTransformChannelValid(m_kTransformValue, channel);
}

uint32_t NiBSplineTransformInterpolator::GetControlHandle(uint16_t channel) const
{
    return channel < 3 ? m_akHandles[channel] : InvalidHandle;
}

void NiBSplineTransformInterpolator::SetControlHandle(uint32_t handle, uint16_t channel)
{
    if (channel < 3)
    {
        m_akHandles[channel] = handle;
    }
}

void NiBSplineTransformInterpolator::CopyValueFieldsTo(NiBSplineTransformInterpolator* copy,
                                                       NiCloneContext& context) const
{
    CopyFieldsTo(copy, context);
    copy->m_kTransformValue = m_kTransformValue;
    std::copy(std::begin(m_akHandles), std::end(m_akHandles), copy->m_akHandles);
}

NiObject* NiBSplineTransformInterpolator::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBSplineTransformInterpolator;
    CopyValueFieldsTo(copy, context);
    return copy;
}

void NiBSplineTransformInterpolator::LoadBinary(NiSceneStream& stream)
{
    NiBSplineInterpolator::LoadBinary(stream);
    m_kTransformValue.LoadBinary(stream);
    for (uint32_t& handle : m_akHandles)
    {
        handle = stream.ReadU32();
    }
}

void NiBSplineTransformInterpolator::SaveBinary(NiSceneStream& stream)
{
    NiBSplineInterpolator::SaveBinary(stream);
    m_kTransformValue.SaveBinary(stream);
    for (uint32_t handle : m_akHandles)
    {
        stream.WriteU32(handle);
    }
}

bool NiBSplineTransformInterpolator::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiBSplineTransformInterpolator>(const_cast<NiObject*>(other));
    return NiBSplineInterpolator::IsEqual(other) && typed &&
           m_kTransformValue == typed->m_kTransformValue &&
           std::equal(std::begin(m_akHandles), std::end(m_akHandles), typed->m_akHandles);
}

void NiBSplineTransformInterpolator::GetDebugStrings(NiDebugStrings& strings) const
{
    NiBSplineInterpolator::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBSplineTransformInterpolator"));
    m_kTransformValue.AddDebugStrings(strings);
    strings.push_back(NiDebugString("m_kTransCPHandle", m_akHandles[POSITION_CHANNEL]));
    strings.push_back(NiDebugString("m_kRotCPHandle", m_akHandles[ROTATION_CHANNEL]));
    strings.push_back(NiDebugString("m_kScaleCPHandle", m_akHandles[SCALE_CHANNEL]));
}
