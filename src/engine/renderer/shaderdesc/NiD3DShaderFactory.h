#pragma once
// The renderer's shader creator: a cache of the shaders it has handed out
// (by name and implementation), the shader libraries it asks for new ones,
// and the global shader constants.

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/shaderdesc/NiD3DGlobalConstant.h"
#include "engine/renderer/shaderdesc/NiShaderLibBase.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class NiDX9Renderer;
class NiGeometry;

class NiD3DShaderFactory : public NiShaderCreator
{
public:
    // Made at module start and current from then on; null before.
    static void CreateFactory();
    static void DestroyFactory();
    static NiD3DShaderFactory* GetD3DShaderFactory();

    ~NiD3DShaderFactory() override;

    virtual NiD3DShaderInterface* RetrieveShader(const char* name, uint32_t implementation,
                                                 bool reportFailure);
    virtual NiD3DShaderInterface* FindShaderInCache(const char* name, uint32_t implementation);
    virtual bool InsertShader(NiGeometry* geometry, NiD3DShaderInterface* shader);
    virtual bool SetShader(NiGeometry* geometry, const char* name, uint32_t implementation);
    virtual bool RemoveShader(NiGeometry* geometry);
    virtual void InsertShaderIntoCache(NiD3DShaderInterface* shader, uint32_t implementation);
    virtual void RemoveShaderFromCache(const char* name, uint32_t implementation);
    virtual void ClearShaderCache();
    virtual void SetRenderer(NiDX9Renderer* renderer);
    virtual void ReinitializeShaders();
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }

    // Libraries by name, asked in the order they came; one of a name
    // already held replaces it.
    virtual void InsertLibrary(NiShaderLibBase* library);
    virtual NiShaderLibBase* FindLibrary(const char* name) const;
    // Only when the factory holds the last reference.
    virtual void RemoveLibrary(const char* name);
    virtual void RemoveAllLibraries();

    // The program factory's directories.
    virtual void AddProgramDirectory(const char* path);
    virtual void RemoveProgramDirectory(const char* path);
    virtual void RemoveAllProgramDirectories();

    // Shader versions as Direct3D writes them.
    static constexpr uint32_t GetMinorVersion(uint32_t version) { return version & 0xFF; }
    static constexpr uint32_t GetMajorVersion(uint32_t version) { return (version >> 8) & 0xFF; }
    static constexpr uint32_t CreatePixelShaderVersion(uint32_t major, uint32_t minor)
    {
        return 0xFFFF0000 | major << 8 | minor;
    }
    static constexpr uint32_t CreateVertexShaderVersion(uint32_t major, uint32_t minor)
    {
        return 0xFFFE0000 | major << 8 | minor;
    }
    static const char* GetPlatformName() { return "DX9"; }

    // Global constants; the registering, releasing, reading and setting are
    // NiShaderCreator's (false without a factory). A lookup by name, null
    // without a factory.
    static NiD3DGlobalConstant* FindGlobalConstant(const char* name);

    // What the engine's shader creator asks of it.
    bool BindShader(NiGeometry* geometry, NiShader* shader) override;
    bool BindShaderByName(NiGeometry* geometry, const char* name, uint32_t implementation) override;
    bool ReleaseGeometryShader(NiGeometry* geometry) override;
    void RegisterShaderLibrary(NiShaderLibBase* library) override;
    void PurgeShaders() override;

protected:
    NiD3DShaderFactory() = default;

    bool AddGlobalConstant(const char* name, uint32_t type, uint32_t size,
                           const void* data) override;
    bool DropGlobalConstant(const char* name) override;
    bool ReadGlobalConstant(const char* name, uint32_t& size, const void*& data) override;
    bool WriteGlobalConstant(const char* name, uint32_t size, const void* data) override;

private:
    // A constant stays while registrations outnumber releases.
    struct GlobalConstantEntry
    {
        NiD3DGlobalConstantPtr m_spConstant;
        uint32_t m_uiRegistrations = 0;
    };

    NiD3DGlobalConstant* FindConstant(const char* name) const;

    NiDX9Renderer* m_pkRenderer = nullptr;
    std::unordered_map<std::string, NiD3DShaderInterfacePtr> m_kShaderCache;
    std::vector<NiShaderLibBasePtr> m_kLibraries;
    std::unordered_map<std::string, GlobalConstantEntry> m_kGlobalConstants;
    // Numbers the shaders that arrive without a name.
    uint32_t m_uiUnnamedShaders = 0;

    static NiRefPtr<NiD3DShaderFactory> ms_spFactory;
};
