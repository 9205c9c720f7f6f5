#pragma once
// The renderer's record of one compiled vertex or pixel program: its name,
// the file it came from, its code, the factory that made it and the device it
// belongs to.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/NiD3DShaderConstantEntry.h"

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

    // Sets the entry's registers from the data (the entry's own when null);
    // count 0 takes the entry's register count, else 1. False, setting
    // nothing, when the data is shorter than what would be read.
    virtual bool SetShaderConstant(const NiD3DShaderConstantEntry& entry,
                                   const void* data = nullptr, uint32_t dataSize = 0,
                                   uint32_t count = 0);
    // Matrix entries only: element i (of count) is the matrix at position
    // indices[i] of the data (i itself without a list), elementSize
    // registers each (0: the entry's); they fill consecutive registers from
    // the entry's first. A position outside the data refuses the whole call.
    virtual bool SetShaderConstantArray(const NiD3DShaderConstantEntry& entry, const void* data,
                                        uint32_t dataSize, uint32_t count, uint32_t elementSize,
                                        const uint32_t* indices);

    IDirect3DDevice9* GetD3DDevice() const { return m_pkD3DDevice; }
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
    NiD3DRenderState* GetRenderState() const { return m_pkRenderState; }

protected:
    enum RegisterSet
    {
        REGISTERS_BOOL,
        REGISTERS_INT,
        REGISTERS_FLOAT
    };

    enum ProgramKind
    {
        KIND_NONE,
        KIND_VERTEX,
        KIND_PIXEL
    };
    virtual ProgramKind GetProgramKind() const { return KIND_NONE; }

    // Sends registers to the state cache's shadow registers of the program's
    // kind; false without kind or state cache.
    bool SetRegisters(RegisterSet set, uint32_t start, const void* data, uint32_t count);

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
