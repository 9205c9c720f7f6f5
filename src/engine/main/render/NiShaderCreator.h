#pragma once
// The process-wide service through which geometry is bound to real shaders.
// The renderer installs its own creator; without one every binding fails
// quietly and geometry draws with its fixed-function state.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdarg>
#include <cstdint>

class NiGeometry;
class NiRenderer;
class NiShader;
class NiShaderLibBase;

class NiShaderCreator : public NiRefObject
{
public:
    using ClassCreateCallback = bool (*)(const char* libraryData, NiRenderer* renderer,
                                         int directoryCount, const char* directories[],
                                         bool recurse, NiShaderLibBase** library);
    using RunParserCallback = uint32_t (*)(const char* libraryData, NiRenderer* renderer,
                                           const char* directory, bool recurse);
    using MessageCallback = uint32_t (*)(const char* text, uint32_t code, uint32_t value);

    ~NiShaderCreator() override;

    static NiShaderCreator* GetInstance() { return ms_pkCreator; }
    // Installs (or with null removes) the current creator; the caller keeps
    // it alive while it is installed.
    static void SetInstance(NiShaderCreator* creator) { ms_pkCreator = creator; }

    static bool SetShader(NiGeometry* geometry, NiShader* shader);
    static bool SetShaderByName(NiGeometry* geometry, const char* name, uint32_t implementation);
    static void ReleaseGeometry(NiGeometry* geometry);
    static void Purge();
    static bool SetClassCreateCallback(ClassCreateCallback callback);
    static bool SetRunParserCallback(RunParserCallback callback);
    static bool SetMessageCallback(MessageCallback callback);
    static uint32_t ReportError(uint32_t code, uint32_t value, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static bool LoadAndRegisterShaderLibrary(const char* libraryData, int directoryCount,
                                             const char* directories[], bool recurse);
    static uint32_t RunShaderParser(const char* libraryData, const char* directory, bool recurse);

    // Named blocks of shader data the renderer's creator keeps; each fails
    // without a creator. Registering a name again with the same type counts
    // one more registration, with another type fails; the constant goes with
    // its last release. Setting more data than it holds enlarges its buffer;
    // null data only sizes it.
    static bool RegisterGlobalConstant(const char* name, uint32_t type, uint32_t size,
                                       const void* data);
    static bool ReleaseGlobalConstant(const char* name);
    static bool GetGlobalConstant(const char* name, uint32_t& size, const void*& data);
    static bool SetGlobalConstant(const char* name, uint32_t size, const void* data);

    // What a concrete creator does.
    virtual bool BindShader(NiGeometry*, NiShader*) { return true; }
    virtual bool BindShaderByName(NiGeometry*, const char*, uint32_t) { return true; }
    virtual bool ReleaseGeometryShader(NiGeometry*) { return true; }
    virtual void RegisterShaderLibrary(NiShaderLibBase*) {}
    virtual void PurgeShaders() {}
    virtual void ShutdownShaders() {}

protected:
    NiShaderCreator() = default;

    // The global constants of a concrete creator; none in the base.
    virtual bool AddGlobalConstant(const char*, uint32_t, uint32_t, const void*) { return false; }
    virtual bool DropGlobalConstant(const char*) { return false; }
    virtual bool ReadGlobalConstant(const char*, uint32_t&, const void*&) { return false; }
    virtual bool WriteGlobalConstant(const char*, uint32_t, const void*) { return false; }

    ClassCreateCallback m_pfnClassCreate = nullptr;
    RunParserCallback m_pfnRunParser = nullptr;
    MessageCallback m_pfnMessage = nullptr;

private:
    static NiShaderCreator* ms_pkCreator;
};

using NiShaderCreatorPtr = NiRefPtr<NiShaderCreator>;
