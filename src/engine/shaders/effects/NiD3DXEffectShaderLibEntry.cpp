/*
 * Builds an effect library for a renderer from a list of folders, handing it back either as a
 * smart pointer or through an out parameter with a success flag.
 */
#include "engine/shaders/effects/NiD3DXEffectShaderLibEntry.h"

NiD3DXEffectShaderLibPtr LoadD3DXEffectFiles(NiRenderer* renderer, int directoryCount,
                                             const char* const directories[], bool recurse)
{
    if (!renderer)
    {
        return nullptr;
    }
    NiD3DXEffectShaderLibPtr library = new NiD3DXEffectShaderLib;
    // Set before the first folder is read, because this also gives the effect factory its
    // renderer.
    library->SetRenderer(renderer);
    for (int i = 0; directories && i < directoryCount; ++i)
    {
        if (directories[i])
        {
            library->LoadFromDirectory(directories[i], recurse);
        }
    }
    return library->GetEffectFileCount() > 0 ? library : nullptr;
}

bool CreateD3DXEffectShaderLib(NiRenderer* renderer, int directoryCount,
                               const char* const directories[], bool recurse,
                               NiShaderLibBasePtr& library)
{
    NiD3DXEffectShaderLibPtr created =
        LoadD3DXEffectFiles(renderer, directoryCount, directories, recurse);
    // Written on failure too, so a library held there before is let go.
    library = created.Get();
    return library != nullptr;
}
