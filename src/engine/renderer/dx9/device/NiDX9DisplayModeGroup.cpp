/*
 * Matches a requested refresh rate to the nearest listed one; a group with no rates yields 0.
 */
#include "engine/renderer/dx9/device/NiDX9DisplayModeGroup.h"

#include "engine/renderer/NiDX9Renderer.h"

NiDX9DisplayModeGroup::NiDX9DisplayModeGroup(UINT width, UINT height, D3DFORMAT format)
    : m_uiWidth(width), m_uiHeight(height), m_iBitDepth(NiDX9Renderer::GetFormatBitDepth(format)),
      m_eFormat(format)
{
}

UINT NiDX9DisplayModeGroup::FindClosestRefreshRate(UINT requested) const
{
    if (requested == 0)
    {
        return 0;
    }
    UINT best = 0;
    uint64_t bestDistance = UINT64_MAX;
    for (const UINT rate : m_refreshRates)
    {
        // The smaller is taken from the larger because unsigned subtraction would wrap: 60 against
        // a request of 75 gives 15.
        const uint64_t distance = rate > requested ? rate - requested : requested - rate;
        if (distance < bestDistance)
        {
            best = rate;
            bestDistance = distance;
        }
    }
    return best;
}
