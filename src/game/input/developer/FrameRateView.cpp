/*
 * Feeds frame times to one meter and switches its digits on and off on the GUI's screen camera.
 */
#include "game/input/developer/FrameRateView.h"

#include "graphics/gui/GuiGraphicSystem.h"

void FrameRateView::CountFrame(float time)
{
    m_kMeter.AddFrame(time);
    m_kMeter.UpdateDigits();
}

bool FrameRateView::Toggle()
{
    if (m_bShown)
    {
        m_kMeter.Detach();
        m_bShown = false;
        return true;
    }
    // The camera is looked up before anything changes, so a failed showing leaves the meter and
    // m_bShown as they were.
    NiScreenSpaceCamera* screen = GUIGRAPHICSYSTEM().GetScreenCamera();
    if (!screen)
    {
        return false;
    }
    // The digits are built once; later showings reuse them.
    if (!m_kMeter.IsEnabled())
    {
        m_kMeter.Enable(true);
    }
    m_kMeter.AttachTo(screen);
    m_bShown = true;
    return true;
}
