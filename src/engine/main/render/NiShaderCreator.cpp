/*
 * Forwards static calls to the virtual methods of the installed creator, and turns a missing
 * creator into false, zero or no action. The callbacks are stored in that creator, so they can be
 * set only after SetInstance and do not carry over to another one. Loading a library runs the
 * class-creation callback first and then hands its result to RegisterShaderLibrary; a missing
 * callback is reported through ReportError.
 */
#include "engine/main/render/NiShaderCreator.h"

#include "engine/main/render/NiRenderer.h"

#include <cstdio>

NiShaderCreator* NiShaderCreator::ms_pkCreator = nullptr;

NiShaderCreator::~NiShaderCreator()
{
    if (ms_pkCreator)
    {
        ms_pkCreator->PurgeShaders();
        ms_pkCreator->ShutdownShaders();
    }
    if (ms_pkCreator == this)
    {
        ms_pkCreator = nullptr;
    }
}

// A null geometry or shader is refused here, so BindShader gets neither from this path.
bool NiShaderCreator::SetShader(NiGeometry* geometry, NiShader* shader)
{
    return geometry && shader && ms_pkCreator && ms_pkCreator->BindShader(geometry, shader);
}

// Only the geometry is checked; a null name goes on to BindShaderByName.
bool NiShaderCreator::SetShaderByName(NiGeometry* geometry, const char* name,
                                      uint32_t implementation)
{
    return geometry && ms_pkCreator &&
           ms_pkCreator->BindShaderByName(geometry, name, implementation);
}

void NiShaderCreator::ReleaseGeometry(NiGeometry* geometry)
{
    if (ms_pkCreator)
    {
        ms_pkCreator->ReleaseGeometryShader(geometry);
    }
}

void NiShaderCreator::Purge()
{
    if (ms_pkCreator)
    {
        ms_pkCreator->PurgeShaders();
    }
}

bool NiShaderCreator::RegisterGlobalConstant(const char* name, uint32_t type, uint32_t size,
                                             const void* data)
{
    return ms_pkCreator && ms_pkCreator->AddGlobalConstant(name, type, size, data);
}

bool NiShaderCreator::ReleaseGlobalConstant(const char* name)
{
    return ms_pkCreator && ms_pkCreator->DropGlobalConstant(name);
}

bool NiShaderCreator::GetGlobalConstant(const char* name, uint32_t& size, const void*& data)
{
    // Without a creator, size and data stay as the caller left them.
    return ms_pkCreator && ms_pkCreator->ReadGlobalConstant(name, size, data);
}

bool NiShaderCreator::SetGlobalConstant(const char* name, uint32_t size, const void* data)
{
    return ms_pkCreator && ms_pkCreator->WriteGlobalConstant(name, size, data);
}

bool NiShaderCreator::SetClassCreateCallback(ClassCreateCallback callback)
{
    if (!ms_pkCreator)
    {
        return false;
    }
    // A null callback is accepted and clears the one set before.
    ms_pkCreator->m_pfnClassCreate = callback;
    return true;
}

bool NiShaderCreator::SetRunParserCallback(RunParserCallback callback)
{
    if (!ms_pkCreator)
    {
        return false;
    }
    ms_pkCreator->m_pfnRunParser = callback;
    return true;
}

bool NiShaderCreator::SetMessageCallback(MessageCallback callback)
{
    if (!ms_pkCreator)
    {
        return false;
    }
    ms_pkCreator->m_pfnMessage = callback;
    return true;
}

uint32_t NiShaderCreator::ReportError(uint32_t code, uint32_t value, const char* format, ...)
{
    if (!ms_pkCreator || !ms_pkCreator->m_pfnMessage)
    {
        return 0;
    }
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    // A text that does not fit is cut to 2047 characters and the terminator.
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    return ms_pkCreator->m_pfnMessage(text, code, value);
}

bool NiShaderCreator::LoadAndRegisterShaderLibrary(const char* libraryData, int directoryCount,
                                                   const char* directories[], bool recurse)
{
    if (!ms_pkCreator || !ms_pkCreator->m_pfnClassCreate)
    {
        // With no creator installed this message has no callback to reach, so only the false
        // result tells the caller.
        ReportError(1, 0, "LoadAndRegisterShaderLibrary: No valid ClassCreate call\n");
        return false;
    }
    NiShaderLibBase* library = nullptr;
    // A callback that answers true but leaves the library null counts as a failure too, so
    // RegisterShaderLibrary never gets null from here.
    if (!ms_pkCreator->m_pfnClassCreate(libraryData, NiRenderer::GetCurrentRenderer(),
                                        directoryCount, directories, recurse, &library) ||
        !library)
    {
        return false;
    }
    ms_pkCreator->RegisterShaderLibrary(library);
    return true;
}

uint32_t NiShaderCreator::RunShaderParser(const char* libraryData, const char* directory,
                                          bool recurse)
{
    if (!ms_pkCreator || !ms_pkCreator->m_pfnRunParser)
    {
        ReportError(1, 0, "LoadAndRegisterShaderLibrary: No valid RunParser call\n");
        return 0;
    }
    return ms_pkCreator->m_pfnRunParser(libraryData, NiRenderer::GetCurrentRenderer(), directory,
                                        recurse);
}
