/*
 * Enters the cube texture in the call log, whose label names its six chains of surfaces, until
 * destruction.
 */
#include "platform/d3d9/RecordingCubeTexture9.h"

RecordingCubeTexture9::RecordingCubeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                                             const D3DSURFACE_DESC& top)
    : m_spLog(log), m_kChain(log, log->Register(this, "cubetexture"), 6, levels, top)
{
}

RecordingCubeTexture9::~RecordingCubeTexture9()
{
    m_spLog->Unregister(this);
}
