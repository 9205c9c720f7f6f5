/*
 * Holds shader constants in memory until a draw needs them, so that many small sets become few
 * device calls. A set copies values into the bank of its stage and kind and stretches that bank's
 * dirty range; Commit hands the span to the matching device setter and empties the range. The bank
 * sizes are fixed in the constructor from the device caps, and every later set is checked against
 * them.
 */
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"

#include <algorithm>

namespace {

constexpr uint32_t kNiDX9SoftwareFloatRegisters = 8192;

uint32_t NiDX9ShaderMajor(DWORD version)
{
    // The major version sits in bits 8 to 15 of a shader version: 0xFFFE0300 gives 3.
    return (version >> 8) & 0xFF;
}

} // namespace

template <class T, uint32_t Width>
void NiDX9ShaderConstantCache::Bank<T, Width>::Resize(uint32_t count)
{
    // The count must be stored before ResetRange, which uses it as the low end of an empty range.
    // The zeroed registers are not marked dirty.
    m_uiCount = count;
    m_kCurrent.assign(size_t{count} * Width, T{});
    m_kBackup.assign(size_t{count} * Width, T{});
    ResetRange();
}

template <class T, uint32_t Width>
bool NiDX9ShaderConstantCache::Bank<T, Width>::Set(uint32_t start, const T* data, uint32_t count,
                                                   bool keepBackup)
{
    // Subtracting after the start has been checked avoids the overflow that start + count could
    // have. With 256 registers, start 250 accepts a count of 6 and refuses 7.
    if (!data || start > m_uiCount || count > m_uiCount - start)
    {
        return false;
    }
    const size_t first = size_t{start} * Width;
    const size_t values = size_t{count} * Width;
    if (keepBackup)
    {
        std::copy_n(m_kCurrent.begin() + first, values, m_kBackup.begin() + first);
    }
    std::copy_n(data, values, m_kCurrent.begin() + first);
    // The range is one span covering all sets since the last flush. Setting registers 4 and 5 and
    // then 10 gives low 4 and high 11, so seven registers are sent, with 6 to 9 taken from the
    // shadow array.
    m_uiLow = std::min(m_uiLow, start);
    m_uiHigh = std::max(m_uiHigh, start + count);
    return true;
}

template <class T, uint32_t Width>
template <class Send>
void NiDX9ShaderConstantCache::Bank<T, Width>::Flush(IDirect3DDevice9* device, Send send)
{
    // An empty range has its low end at or above its high end, as ResetRange leaves it, and makes
    // no device call.
    if (m_uiLow < m_uiHigh)
    {
        (device->*send)(m_uiLow, m_kCurrent.data() + size_t{m_uiLow} * Width, m_uiHigh - m_uiLow);
    }
    ResetRange();
}

void NiDX9ShaderConstantCache::RegisterFile::Resize(uint32_t floats, uint32_t ints, uint32_t bools)
{
    m_kFloats.Resize(floats);
    m_kInts.Resize(ints);
    m_kBools.Resize(bools);
}

template <class SendFloats, class SendInts, class SendBools>
void NiDX9ShaderConstantCache::RegisterFile::Flush(IDirect3DDevice9* device, SendFloats floats,
                                                   SendInts ints, SendBools bools)
{
    m_kFloats.Flush(device, floats);
    m_kInts.Flush(device, ints);
    m_kBools.Flush(device, bools);
}

NiDX9ShaderConstantCache::NiDX9ShaderConstantCache(IDirect3DDevice9* device, const D3DCAPS9& caps,
                                                   bool softwareVertexProcessingAvailable)
    : m_pkDevice(device)
{
    if (m_pkDevice)
    {
        // The cache holds its own reference to the device, given back in the destructor.
        m_pkDevice->AddRef();
    }
    const uint32_t vertexMajor = NiDX9ShaderMajor(caps.VertexShaderVersion);
    const uint32_t pixelMajor = NiDX9ShaderMajor(caps.PixelShaderVersion);

    uint32_t vertexFloats = caps.MaxVertexShaderConst;
    if (vertexFloats == 0 && softwareVertexProcessingAvailable)
    {
        vertexFloats = kNiDX9SoftwareFloatRegisters;
        m_bSoftwareConstants = true;
    }
    // Shader model 3 implies flow control; a version 2 device has to report it through its caps.
    const bool vertexFlow = vertexMajor >= 3 || caps.VS20Caps.DynamicFlowControlDepth > 0;
    const bool pixelFlow = pixelMajor >= 3 || caps.PS20Caps.DynamicFlowControlDepth > 0;
    // Integer registers need version 2, and bool registers need flow control as well. A bank of
    // size 0 makes the setters refuse any nonzero count.
    m_akFiles[VERTEX].Resize(vertexFloats, vertexMajor >= 2 ? 16 : 0,
                             vertexMajor >= 2 && vertexFlow ? 16 : 0);

    // These are the float register counts of pixel shader models 3, 2 and 1.
    const uint32_t pixelFloats = pixelMajor >= 3   ? 224
                                 : pixelMajor == 2 ? 32
                                 : pixelMajor == 1 ? 8
                                                   : 0;
    m_akFiles[PIXEL].Resize(pixelFloats, pixelMajor >= 2 ? 16 : 0,
                            pixelMajor >= 2 && pixelFlow ? 16 : 0);
}

NiDX9ShaderConstantCache::~NiDX9ShaderConstantCache()
{
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

bool NiDX9ShaderConstantCache::SetFloats(Stage stage, uint32_t start, const float* data,
                                         uint32_t count, bool keepBackup)
{
    return m_akFiles[stage].m_kFloats.Set(start, data, count, keepBackup);
}

bool NiDX9ShaderConstantCache::SetInts(Stage stage, uint32_t start, const int* data, uint32_t count,
                                       bool keepBackup)
{
    return m_akFiles[stage].m_kInts.Set(start, data, count, keepBackup);
}

bool NiDX9ShaderConstantCache::SetBools(Stage stage, uint32_t start, const BOOL* data,
                                        uint32_t count, bool keepBackup)
{
    return m_akFiles[stage].m_kBools.Set(start, data, count, keepBackup);
}

void NiDX9ShaderConstantCache::Commit(bool softwareVertexProcessing)
{
    if (!m_pkDevice)
    {
        return;
    }
    if (m_bSoftwareConstants && !softwareVertexProcessing)
    {
        // The values stay in the shadow array but are no longer marked, so a later software commit
        // sends them just when they are set again or fall inside a new range.
        m_akFiles[VERTEX].m_kFloats.ResetRange();
    }
    m_akFiles[VERTEX].Flush(m_pkDevice, &IDirect3DDevice9::SetVertexShaderConstantF,
                            &IDirect3DDevice9::SetVertexShaderConstantI,
                            &IDirect3DDevice9::SetVertexShaderConstantB);
    m_akFiles[PIXEL].Flush(m_pkDevice, &IDirect3DDevice9::SetPixelShaderConstantF,
                           &IDirect3DDevice9::SetPixelShaderConstantI,
                           &IDirect3DDevice9::SetPixelShaderConstantB);
}
