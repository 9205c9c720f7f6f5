#pragma once
// The display modes of one adapter that share width, height and format: their
// refresh rates in the order the adapter listed them.

#include "platform/d3d9/D3D9Types.h"

#include <vector>

class NiDX9DisplayModeGroup
{
public:
    NiDX9DisplayModeGroup(UINT width, UINT height, D3DFORMAT format);

    UINT GetWidth() const { return m_uiWidth; }
    UINT GetHeight() const { return m_uiHeight; }
    int GetBitDepth() const { return m_iBitDepth; }
    D3DFORMAT GetFormat() const { return m_eFormat; }
    const std::vector<UINT>& GetRefreshRates() const { return m_refreshRates; }
    void AddRefreshRate(UINT rate) { m_refreshRates.push_back(rate); }

    // 0 for a request of 0 (the default rate); else the listed rate nearest
    // the request, the earlier one on a tie.
    UINT FindClosestRefreshRate(UINT requested) const;

private:
    UINT m_uiWidth;
    UINT m_uiHeight;
    int m_iBitDepth;
    D3DFORMAT m_eFormat;
    std::vector<UINT> m_refreshRates;
};
