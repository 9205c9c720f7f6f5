/*
 * Records the renderer in a shared pointer before the library is built, so GetNSBRenderer already
 * answers with it while the shaders load.
 */
#include "engine/shaders/nsb/NSBShaderLibEntry.h"

#include "engine/shaders/nsb/NSBShaderLib.h"

namespace {
NiRenderer* g_pkNSBRenderer = nullptr;
}

void SetNSBRenderer(NiRenderer* renderer)
{
    g_pkNSBRenderer = renderer;
}

NiRenderer* GetNSBRenderer()
{
    return g_pkNSBRenderer;
}

bool CreateNSBShaderLib(NiRenderer* renderer, int directoryCount, const char* const directories[],
                        bool recurse, NiShaderLibBasePtr& library)
{
    SetNSBRenderer(renderer);
    NSBShaderLibPtr created = NSBShaderLib::Create(directoryCount, directories, recurse);
    if (created)
    {
        created->SetRenderer(renderer);
    }
    // Overwrites the caller's pointer on failure too, so a library it held before is let go.
    library = created.Get();
    return library != nullptr;
}
