#pragma once
// The developer frame-rate display: one meter sampled by every drawn frame
// and shown, on request, as digits on the GUI's screen camera, which draws it
// over the scene.

#include "core/Singleton.h"
#include "graphicobjects/FrameRateMeter.h"

class FrameRateView
{
public:
    // Samples the frame drawn at the time (seconds) and redraws the digits
    // while they are shown.
    void CountFrame(float time);
    // Shows the digits when hidden and hides them when shown. False, with
    // nothing changed, when there is no GUI screen camera to show them on.
    bool Toggle();
    bool IsShown() const { return m_bShown; }
    const FrameRateMeter& GetMeter() const { return m_kMeter; }

private:
    FrameRateMeter m_kMeter;
    bool m_bShown = false;
};

inline FrameRateView& FRAMERATEVIEW()
{
    return Singleton<FrameRateView>::Instance();
}
