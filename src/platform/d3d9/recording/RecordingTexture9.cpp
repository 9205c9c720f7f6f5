/*
 * The base builds the chain under a new label first; the texture then registers itself under that
 * same label.
 */
#include "platform/d3d9/recording/RecordingTexture9.h"

RecordingTexture9::RecordingTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                                     const D3DSURFACE_DESC& top)
    : ChainTexture9(log, log->NewLabel("texture"), 1, levels, top),
      m_kLabel(log, this, m_kChain.GetLabel())
{
}
