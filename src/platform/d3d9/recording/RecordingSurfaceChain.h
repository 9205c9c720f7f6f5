#pragma once
// The level surfaces of a recording texture, labelled in the call list by the
// texture's label, the face for cube textures, and the level
// ("texture1/0", "cubetexture1/3/0").

#include "platform/d3d9/SurfaceChain.h"
#include "platform/d3d9/recording/RecordingSurface9.h"

#include <string>

class RecordingSurfaceChain : public SurfaceChain<RecordingSurface9>
{
public:
    RecordingSurfaceChain(const std::shared_ptr<D3D9CallLog>& log, std::string label, UINT faces,
                          UINT levels, const D3DSURFACE_DESC& top);

    // The texture's own label, which its surfaces' labels begin with.
    const std::string& GetLabel() const { return m_label; }

private:
    std::string m_label;
};
