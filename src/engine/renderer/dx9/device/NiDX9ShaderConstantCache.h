#pragma once
// Shadow registers of the vertex and pixel shader constants. Sets land in
// the shadow arrays and widen a dirty range per kind; Commit sends each dirty
// range with one device call before a draw.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9.h"

#include <array>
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

    // The shader whose registers a call addresses.
    enum Stage : uint32_t
    {
        VERTEX,
        PIXEL
    };

    // Each returns false, changing nothing, when start + count exceeds the
    // register count; with keepBackup the old contents of the range are
    // copied to the backup array first.
    bool SetFloats(Stage stage, uint32_t start, const float* data, uint32_t count, bool keepBackup);
    bool SetInts(Stage stage, uint32_t start, const int* data, uint32_t count, bool keepBackup);
    bool SetBools(Stage stage, uint32_t start, const BOOL* data, uint32_t count, bool keepBackup);

    // Sends every dirty range. Software float registers cannot reach a device
    // that processes vertices in hardware, so their range is dropped then.
    void Commit(bool softwareVertexProcessing);

    uint32_t GetFloatCount(Stage stage) const { return m_akFiles[stage].m_kFloats.m_uiCount; }
    uint32_t GetIntCount(Stage stage) const { return m_akFiles[stage].m_kInts.m_uiCount; }
    uint32_t GetBoolCount(Stage stage) const { return m_akFiles[stage].m_kBools.m_uiCount; }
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

    // The float, int and bool registers of one shader.
    struct RegisterFile
    {
        void Resize(uint32_t floats, uint32_t ints, uint32_t bools);
        // Sends each dirty range through the device setter of its kind.
        template <class SendFloats, class SendInts, class SendBools>
        void Flush(IDirect3DDevice9* device, SendFloats floats, SendInts ints, SendBools bools);

        Bank<float, 4> m_kFloats;
        Bank<int, 4> m_kInts;
        Bank<BOOL, 1> m_kBools;
    };

    std::array<RegisterFile, 2> m_akFiles;
    bool m_bSoftwareConstants = false;
    IDirect3DDevice9* m_pkDevice = nullptr;
};

using NiDX9ShaderConstantCachePtr = NiRefPtr<NiDX9ShaderConstantCache>;
