#pragma once
// Shadow registers of the vertex and pixel shader constants. Sets land in
// the shadow arrays and widen a dirty range per kind; Commit sends each dirty
// range with one device call before a draw.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <vector>

class NiDX9ShaderConstantCache : public NiRefObject
{
public:
    // Register counts come from the caps; a device without vertex-shader
    // constants that can process vertices in software gets 8192 software
    // float registers.
    NiDX9ShaderConstantCache(IDirect3DDevice9* device, const D3DCAPS9& caps,
                             bool softwareVertexProcessingAvailable);
    ~NiDX9ShaderConstantCache() override;
    NiDX9ShaderConstantCache(const NiDX9ShaderConstantCache&) = delete;
    NiDX9ShaderConstantCache& operator=(const NiDX9ShaderConstantCache&) = delete;

    // Each returns false, changing nothing, when start + count exceeds the
    // register count; with keepBackup the old contents of the range are
    // copied to the backup array first.
    bool SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count,
                                  bool keepBackup);
    bool SetVertexShaderConstantI(uint32_t start, const int* data, uint32_t count, bool keepBackup);
    bool SetVertexShaderConstantB(uint32_t start, const BOOL* data, uint32_t count,
                                  bool keepBackup);
    bool SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count,
                                 bool keepBackup);
    bool SetPixelShaderConstantI(uint32_t start, const int* data, uint32_t count, bool keepBackup);
    bool SetPixelShaderConstantB(uint32_t start, const BOOL* data, uint32_t count, bool keepBackup);

    // Sends every dirty range. Software float registers cannot reach a device
    // that processes vertices in hardware, so their range is dropped then.
    void Commit(bool softwareVertexProcessing);

    uint32_t GetVertexFloatCount() const { return m_kVertexF.m_uiCount; }
    uint32_t GetVertexIntCount() const { return m_kVertexI.m_uiCount; }
    uint32_t GetVertexBoolCount() const { return m_kVertexB.m_uiCount; }
    uint32_t GetPixelFloatCount() const { return m_kPixelF.m_uiCount; }
    uint32_t GetPixelIntCount() const { return m_kPixelI.m_uiCount; }
    uint32_t GetPixelBoolCount() const { return m_kPixelB.m_uiCount; }
    bool HasSoftwareConstants() const { return m_bSoftwareConstants; }

private:
    // One kind of register: Width values a register.
    template <class T, uint32_t Width> struct Bank
    {
        void Resize(uint32_t count);
        bool Set(uint32_t start, const T* data, uint32_t count, bool keepBackup);
        void ResetRange()
        {
            m_uiLow = m_uiCount;
            m_uiHigh = 0;
        }
        // Calls send(device, low, values, count) for a non-empty dirty range.
        template <class Send> void Flush(IDirect3DDevice9* device, Send send);

        std::vector<T> m_kCurrent;
        std::vector<T> m_kBackup;
        uint32_t m_uiCount = 0;
        uint32_t m_uiLow = 0;
        uint32_t m_uiHigh = 0;
    };

    Bank<float, 4> m_kVertexF;
    Bank<int, 4> m_kVertexI;
    Bank<BOOL, 1> m_kVertexB;
    Bank<float, 4> m_kPixelF;
    Bank<int, 4> m_kPixelI;
    Bank<BOOL, 1> m_kPixelB;
    bool m_bSoftwareConstants = false;
    IDirect3DDevice9* m_pkDevice = nullptr;
};

using NiDX9ShaderConstantCachePtr = NiRefPtr<NiDX9ShaderConstantCache>;
