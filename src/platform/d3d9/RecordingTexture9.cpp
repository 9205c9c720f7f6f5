/*
 * Enters the texture in the call log and builds its levels as a chain with one face.
 */
#include "platform/d3d9/RecordingTexture9.h"

RecordingTexture9::RecordingTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                                     const D3DSURFACE_DESC& top)
    : m_spLog(log), m_kChain(log, log->Register(this, "texture"), 1, levels, top)
{
}

RecordingTexture9::~RecordingTexture9()
{
    m_spLog->Unregister(this);
}
