#pragma once
// The renderer's shader creator: a cache of the shaders it has handed out
// (by name and implementation), the shader libraries it asks for new ones,
// and the global shader constants.

#include "engine/main/render/NiShaderCreator.h"

#include <cstdint>

class NiD3DGlobalConstant;
class NiD3DShaderInterface;
class NiDX9Renderer;
class NiGeometry;

class NiD3DShaderFactory : public NiShaderCreator
{
public:
    // Made at module start and current from then on; null before.
    static void CreateFactory();
    static void DestroyFactory();
    static NiD3DShaderFactory* GetD3DShaderFactory();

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

    // Global constants; all fail (false or null) without a factory.
    static bool RegisterGlobalConstant(const char* name, uint32_t type, uint32_t size,
                                       const void* data);
    static bool ReleaseGlobalConstant(const char* name);
    static bool GetGlobalConstant(const char* name, uint32_t& size, const void*& data);
    static bool SetGlobalConstant(const char* name, uint32_t size, const void* data);
    static NiD3DGlobalConstant* FindGlobalConstant(const char* name);
};
