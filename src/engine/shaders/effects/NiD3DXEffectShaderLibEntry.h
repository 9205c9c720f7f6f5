#pragma once
// The entry through which the graphics start-up creates the effect shader
// library.

#include "engine/renderer/shaderdesc/NiShaderLibBase.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLib.h"

class NiRenderer;

// A library of the effect files in the folders (and their subfolders when
// recurse is set) for the renderer; null without a renderer or when no file
// loaded.
NiD3DXEffectShaderLibPtr LoadD3DXEffectFiles(NiRenderer* renderer, int directoryCount,
                                             const char* const directories[], bool recurse);

// True with the library in the out parameter, false with null.
bool CreateD3DXEffectShaderLib(NiRenderer* renderer, int directoryCount,
                               const char* const directories[], bool recurse,
                               NiShaderLibBasePtr& library);
