/*
 * Creates the shader factory before starting the program loader and shuts down in reverse order,
 * so the factory is there for as long as the loader runs.
 */
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"

#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "engine/system/NiStaticDataRegistry.h"

void NiD3DShaderModule::Startup()
{
    NiD3DShaderFactory::CreateFactory();
    NiD3DProgramLoader::Startup();
}

void NiD3DShaderModule::Shutdown()
{
    NiD3DProgramLoader::Shutdown();
    NiD3DShaderFactory::DestroyFactory();
}

bool NiD3DShaderModule::RegisterLibrary()
{
    return NiStaticDataRegistry::AddLibrary(&Startup, &Shutdown);
}
