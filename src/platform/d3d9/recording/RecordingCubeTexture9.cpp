/*
 * Builds the six face chains under a new cubetexture label, then gives the texture that same
 * label.
 */
#include "platform/d3d9/recording/RecordingCubeTexture9.h"

RecordingCubeTexture9::RecordingCubeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                                             const D3DSURFACE_DESC& top)
    : ChainCubeTexture9(log, log->NewLabel("cubetexture"), 6, levels, top),
      m_kLabel(log, this, m_kChain.GetLabel())
{
}
