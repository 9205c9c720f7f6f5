#pragma once
// The renderer's record of one compiled vertex or pixel program: its name,
// the file it came from, its code, the factory that made it and the device it
// belongs to.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>

class IDirect3DDevice9;
class NiD3DRenderState;
class NiDX9Renderer;
class NiProgramFactory;

class NiD3DProgramBase : public NiRefObject
{
public:
    ~NiD3DProgramBase() override;

    virtual const char* GetName() const { return m_pcName.get(); }
    virtual void SetName(const char* name);
    virtual const char* GetFileName() const { return m_pcFileName.get(); }
    virtual void SetFileName(const char* fileName);
    virtual uint32_t GetCodeSize() const { return m_uiCodeSize; }
    virtual const uint8_t* GetCode() const { return m_pucCode.get(); }
    // The program owns the code from then on; code held before is freed.
    virtual void SetCode(uint32_t size, std::unique_ptr<uint8_t[]> code);
    virtual NiProgramFactory* GetCreator() const { return m_pkCreator; }
    virtual void SetCreator(NiProgramFactory* creator) { m_pkCreator = creator; }

    // Shader constants; only the program of the matching kind sets them.
    virtual bool SetVertexShaderConstant(uint32_t startRegister, const float* data,
                                         uint32_t registerCount);
    virtual bool SetVertexShaderConstantArray(uint32_t startRegister, const float* data,
                                              uint32_t registerCount, uint32_t elementCount);
    virtual bool SetPixelShaderConstant(uint32_t startRegister, const float* data,
                                        uint32_t registerCount);
    virtual bool SetPixelShaderConstantArray(uint32_t startRegister, const float* data,
                                             uint32_t registerCount, uint32_t elementCount);

    IDirect3DDevice9* GetD3DDevice() const { return m_pkD3DDevice; }
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
    NiD3DRenderState* GetRenderState() const { return m_pkRenderState; }

protected:
    // Takes the renderer, a reference to its device and its render-state
    // manager; a null renderer leaves all three null.
    explicit NiD3DProgramBase(NiDX9Renderer* renderer);

private:
    std::unique_ptr<char[]> m_pcName;
    std::unique_ptr<char[]> m_pcFileName;
    uint32_t m_uiCodeSize = 0;
    std::unique_ptr<uint8_t[]> m_pucCode;
    NiProgramFactory* m_pkCreator = nullptr;
    IDirect3DDevice9* m_pkD3DDevice = nullptr;
    NiDX9Renderer* m_pkRenderer = nullptr;
    NiD3DRenderState* m_pkRenderState = nullptr;
};

using NiD3DProgramBasePtr = NiRefPtr<NiD3DProgramBase>;
