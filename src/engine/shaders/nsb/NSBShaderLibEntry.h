#pragma once
// The entry through which the graphics start-up creates the binary shader
// library, and the renderer that the binary shaders are built for.

#include "engine/renderer/shaderdesc/NiShaderLibBase.h"

class NiRenderer;

// Not counted: the renderer outlives the binary shaders.
void SetNSBRenderer(NiRenderer* renderer);
NiRenderer* GetNSBRenderer();

// Creates the library from the folders for the renderer; true with the
// library in the out parameter, false with null when no shader was loaded.
bool CreateNSBShaderLib(NiRenderer* renderer, int directoryCount, const char* const directories[],
                        bool recurse, NiShaderLibBasePtr& library);
