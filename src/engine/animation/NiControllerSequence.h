#pragma once
// One named animation of an actor and the state of its playback.

#include "engine/main/object/NiObject.h"

class NiControllerSequence : public NiObject
{
    NI_DECLARE_CLASS;

public:
    enum AnimState : uint32_t
    {
        SEQ_INACTIVE,
        SEQ_PLAYING,
        SEQ_FADING_IN,
        SEQ_FADING_OUT,
        SEQ_BLEND_SOURCE,
        SEQ_BLEND_TARGET,
        SEQ_MORPH_SOURCE
    };

    AnimState GetState() const { return m_eState; }
    float GetEaseStart() const { return m_fEaseStart; }
    float GetEaseEnd() const { return m_fEaseEnd; }

    // Stops the sequence: at once for an ease-out time of 0, otherwise it
    // fades out (or, in a transition, becomes the blend source) over that
    // time. False when it is not playing.
    bool Deactivate(float easeOutTime, bool transition);

protected:
    AnimState m_eState = SEQ_INACTIVE;
    float m_fEaseStart = 0.0f;
    float m_fEaseEnd = 0.0f;
};

using NiControllerSequencePtr = NiRefPtr<NiControllerSequence>;
