/*
 * Evaluates up to three curves into one stored transform. Update maps the time to a parameter
 * once, then asks the base class for each channel; a refused channel leaves its part of the pose
 * alone, so curves and constants can mix. The channel number indexes the dimension table and the
 * handle array, and the labels follow the handles, so all three must keep the same order.
 */
#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"

#include "engine/animation/interp/NiKeyDataField.h"
#include "engine/animation/interp/NiTransformValueField.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
constexpr uint16_t BSplineTransformChannelDimensions[] = {3, 4, 1};
constexpr const char* BSplineTransformHandleLabels[] = {"m_kTransCPHandle", "m_kRotCPHandle",
                                                        "m_kScaleCPHandle"};
} // namespace

constexpr auto NiBSplineTransformInterpolator::Fields()
{
    return std::tuple{
        NiTransformField(&Self::m_kTransformValue),
        NiLabelledArrayField(&Self::m_akHandles, BSplineTransformHandleLabels),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBSplineTransformInterpolator, NiBSplineInterpolator);

NiBSplineTransformInterpolator::NiBSplineTransformInterpolator(NiBSplineData* data,
                                                               uint32_t translationHandle,
                                                               uint32_t rotationHandle,
                                                               uint32_t scaleHandle,
                                                               NiBSplineBasisData* basis)
    : FieldObject(data, basis), m_akHandles{translationHandle, rotationHandle, scaleHandle}
{
}

// A valid result is remembered by its time; an invalid one leaves m_fLastTime alone, so the next
// call evaluates again. The output is written in both cases.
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
            // Blending the four components separately loses unit length: halfway between (1, 0, 0,
            // 0) and (0, 1, 0, 0) lies (0.5, 0.5, 0, 0), of length about 0.71.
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
    // Posed means no usable curve and a valid constant for this part.
    return channel <= SCALE_CHANNEL && GetControlPointCount(channel) == 0 &&
           NiTransformChannelValid(m_kTransformValue, channel);
}

uint32_t NiBSplineTransformInterpolator::GetControlHandle(uint16_t channel) const
{
    return channel < 3 ? m_akHandles[channel] : InvalidHandle;
}

void NiBSplineTransformInterpolator::SetControlHandle(uint32_t handle, uint16_t channel)
{
    // The handle is stored unchecked; one that does not fit the data shows up later as a control
    // point count of 0.
    if (channel < 3)
    {
        m_akHandles[channel] = handle;
    }
}

void NiBSplineTransformInterpolator::SaveBinary(NiSceneStream& stream)
{
    // Snapping changes this object's own rotation, and must come before the base call that saves
    // it.
    m_kTransformValue.m_kRotate.Snap();
    FieldObject::SaveBinary(stream);
}
