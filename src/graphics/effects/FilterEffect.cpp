/*
 * Draws a full-screen pass with a one-dimensional filter kernel. Changes of size or tap count only
 * mark the kernel dirty, and the next Render computes it before uploading it as global shader
 * constants.
 */
#include "graphics/effects/FilterEffect.h"

#include "engine/main/render/NiShaderCreator.h"
#include "graphics/shaders/CShaderSystem.h"

#include <algorithm>

bool FilterEffect::Initialize()
{
    if (!ScreenQuadEffect::Initialize())
    {
        return false;
    }
    SetShader(SHADERSYSTEM().GetShader(m_eShader));
    return true;
}

void FilterEffect::Resize()
{
    ScreenQuadEffect::Resize();
    m_bKernelDirty = true;
}

void FilterEffect::Render(NiCamera& camera)
{
    if (m_bKernelDirty)
    {
        ComputeKernel();
    }
    // Still dirty means the target has no extent yet; drawing is skipped and the next frame tries
    // again.
    if (m_bKernelDirty)
    {
        return;
    }
    NiShaderCreator::SetGlobalConstant("g_afPixelOffset", sizeof(m_afPixelOffset),
                                       m_afPixelOffset.data());
    NiShaderCreator::SetGlobalConstant("g_afPixelWeight", sizeof(m_afPixelWeight),
                                       m_afPixelWeight.data());
    ScreenQuadEffect::Render(camera);
}

void FilterEffect::ComputeKernel()
{
    const uint16_t taps = std::max<uint16_t>(m_usKernelSize, 3);
    const uint32_t extent = IsHorizontal() ? GetTargetWidth() : GetTargetHeight();
    if (extent == 0)
    {
        return;
    }
    // With a width of 100, scale 1 and 5 taps, the offsets run from -0.02 to 0.02.
    const float step = 1.0f / float(extent) * TapOffsetScale();
    const int32_t half = taps / 2;
    float sum = 0.0f;
    // Unused taps are zeroed because Render uploads the whole arrays.
    for (int32_t i = 0; i < kMaxTaps; ++i)
    {
        const bool used = i < taps;
        m_afPixelOffset[i] = used ? float(i - half) * step : 0.0f;
        m_afPixelWeight[i] = used ? TapWeight(i - half, taps) : 0.0f;
        sum += m_afPixelWeight[i];
    }
    // Edge weights of -1 and +1 sum to 0 and stay unscaled.
    if (sum > 0.0f)
    {
        for (float& weight : m_afPixelWeight)
        {
            weight /= sum;
        }
    }
    m_bKernelDirty = false;
}

uint16_t SetKernelSize(FilterEffect& effect, int32_t taps)
{
    // An odd count gives a centre tap: 4 becomes 5, while 0 becomes 1 and is raised to 3.
    if (taps % 2 == 0)
    {
        ++taps;
    }
    const auto size = static_cast<uint16_t>(std::clamp(taps, 3, int32_t(FilterEffect::kMaxTaps)));
    if (size != effect.m_usKernelSize)
    {
        effect.m_usKernelSize = size;
        effect.m_bKernelDirty = true;
    }
    return size;
}
