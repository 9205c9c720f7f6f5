#pragma once
// What an actor manager tells about its sequences: when one becomes active,
// is left, reaches a registered text key or reaches its end.

#include <cstdint>

class NiKfmAnimator;

class NiKfmCallbackReceiver
{
public:
    virtual ~NiKfmCallbackReceiver() = default;

    virtual void OnActivated(NiKfmAnimator* animator, int32_t sequenceID, float currentTime,
                             float eventTime) = 0;
    virtual void OnDeactivated(NiKfmAnimator* animator, int32_t sequenceID, float currentTime,
                               float eventTime) = 0;
    virtual void OnTextKey(NiKfmAnimator* animator, int32_t sequenceID, const char* textKey,
                           float currentTime, float eventTime) = 0;
    virtual void OnEndOfSequence(NiKfmAnimator* animator, int32_t sequenceID, float currentTime,
                                 float eventTime) = 0;
};
