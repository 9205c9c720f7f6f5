#pragma once
// What an animator tells about its sequences: one operation per event type
// (0 activated, 1 deactivated, 2 text key reached, 3 end reached). Every
// operation does nothing unless a receiver replaces it.

#include <cstdint>

class NiKfmAnimator;

class NiKfmCallback
{
public:
    virtual ~NiKfmCallback() = default;

    virtual void OnActivated(NiKfmAnimator*, int32_t /*sequenceID*/, float /*currentTime*/,
                             float /*eventTime*/)
    {
    }
    virtual void OnDeactivated(NiKfmAnimator*, int32_t /*sequenceID*/, float /*currentTime*/,
                               float /*eventTime*/)
    {
    }
    virtual void OnTextKey(NiKfmAnimator*, int32_t /*sequenceID*/, const char* /*textKey*/,
                           float /*currentTime*/, float /*eventTime*/)
    {
    }
    virtual void OnEndOfSequence(NiKfmAnimator*, int32_t /*sequenceID*/, float /*currentTime*/,
                                 float /*eventTime*/)
    {
    }
};
