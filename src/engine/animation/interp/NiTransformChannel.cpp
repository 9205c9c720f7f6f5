/*
 * Picks the validity test of the pose part that a channel number stands for.
 */
#include "engine/animation/interp/NiTransformChannel.h"

bool NiTransformChannelValid(const NiQuatTransform& pose, uint16_t channel)
{
    switch (channel)
    {
    case POSITION_CHANNEL:
        return pose.IsTranslateValid();
    case ROTATION_CHANNEL:
        return pose.IsRotateValid();
    case SCALE_CHANNEL:
        return pose.IsScaleValid();
    // The channel is a plain number, so a value such as 3 can get here.
    default:
        return false;
    }
}
