#pragma once
// A screen quad effect that convolves its input along one axis with a kernel
// of 3 to 13 taps, handed to its shader as "g_afPixelOffset" and
// "g_afPixelWeight" before each draw. The variants differ in the kernel and in
// which shader means the horizontal direction.

#include "graphics/effects/ScreenQuadEffect.h"
#include "graphics/shaders/EShader.h"

#include <array>
#include <cstdint>

class FilterEffect : public ScreenQuadEffect
{
public:
    static constexpr uint16_t kMaxTaps = 13;

    explicit FilterEffect(EShader shader) : m_eShader(shader) {}

    // The base set-up and then the effect's own shader.
    bool Initialize() override;
    void Resize() override;
    // Skipped while the kernel cannot be computed (no target).
    void Render(NiCamera& camera) override;
    virtual bool IsHorizontal() const = 0;

    uint16_t GetKernelSize() const { return m_usKernelSize; }
    bool IsKernelDirty() const { return m_bKernelDirty; }
    const std::array<float, kMaxTaps>& GetPixelOffsets() const { return m_afPixelOffset; }
    const std::array<float, kMaxTaps>& GetPixelWeights() const { return m_afPixelWeight; }
    EShader GetShaderId() const { return m_eShader; }

    friend uint16_t SetKernelSize(FilterEffect& effect, int32_t taps);

protected:
    // Fills the taps for the current size; leaves the kernel dirty without a target.
    void ComputeKernel();
    // The weight of tap k of the n taps (k from -n/2 to n/2) before the
    // weights are divided by their sum, which happens only when it is above 0.
    virtual float TapWeight(int32_t k, uint16_t taps) const = 0;
    virtual float TapOffsetScale() const { return 1.0f; }

    std::array<float, kMaxTaps> m_afPixelOffset{};
    std::array<float, kMaxTaps> m_afPixelWeight{};
    uint16_t m_usKernelSize = 3;
    bool m_bKernelDirty = true;
    EShader m_eShader;
};

// Rounds an even count up to odd and clamps it to 3 to 13; a new size marks
// the kernel dirty. Returns the size used.
uint16_t SetKernelSize(FilterEffect& effect, int32_t taps);
