#pragma once
// A cube texture of the recording device: six mipmap chains of memory
// surfaces, one per face.

#include "platform/d3d9/ChainCubeTexture9.h"
#include "platform/d3d9/recording/RecordingLabel.h"
#include "platform/d3d9/recording/RecordingSurfaceChain.h"

class RecordingCubeTexture9 : public ChainCubeTexture9<RecordingSurfaceChain>
{
public:
    RecordingCubeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                          const D3DSURFACE_DESC& top);

private:
    ~RecordingCubeTexture9() override = default;

    RecordingLabel m_kLabel;
};
