#pragma once
// A 2D texture of the recording device: a mipmap chain of memory surfaces.

#include "platform/d3d9/ChainTexture9.h"
#include "platform/d3d9/recording/RecordingLabel.h"
#include "platform/d3d9/recording/RecordingSurfaceChain.h"

class RecordingTexture9 : public ChainTexture9<RecordingSurfaceChain>
{
public:
    RecordingTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                      const D3DSURFACE_DESC& top);

    RecordingSurface9* GetLevel(UINT level) const { return m_kChain.Find(0, level); }

private:
    ~RecordingTexture9() override = default;

    RecordingLabel m_kLabel;
};
