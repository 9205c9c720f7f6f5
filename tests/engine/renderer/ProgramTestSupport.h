#pragma once
// Small helpers of the program tests: program-form paths of a temporary
// folder and a device description with shader model 2.0 and flow control
// (so that it has boolean constant registers).

#include "platform/d3d9/D3D9.h"
#include "support/TempFolder.h"

#include <string>

// The folder's path in the program's form ("\" between levels), narrow.
inline std::string ProgramPathOf(const TempFolder& folder, const std::string& below = "")
{
    const std::u16string wide = platform::FromHostPath(folder.Host(below).string());
    return std::string(wide.begin(), wide.end());
}

inline D3DCAPS9 ShaderModel2Caps()
{
    D3DCAPS9 caps{};
    caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
    caps.MaxVertexShaderConst = 32;
    caps.VS20Caps.DynamicFlowControlDepth = 24;
    caps.PS20Caps.DynamicFlowControlDepth = 24;
    return caps;
}
