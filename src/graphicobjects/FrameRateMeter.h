#pragma once
// The frame-rate counter: samples the clock once per frame, keeps the rate
// over the last 20 frames and frame-time statistics for the developer
// reports, and shows the rate as three digits of a built-in 8 x 16 pixel font
// on a screen-space camera's overlay.

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"

#include <array>
#include <cstdint>
#include <memory>

class FrameRateMeter
{
public:
    static constexpr uint32_t kRingSize = 20;
    static constexpr uint32_t kDigitCount = 3;
    static constexpr uint32_t kGlyphWidth = 8;
    static constexpr uint32_t kGlyphRows = 16;
    // Glyphs 0 to 9 are the digits.
    static constexpr uint32_t kBlankGlyph = 10;

    struct Statistics
    {
        float meanRate = 0.0f;
        // The difference between the rates of frames one deviation faster and one slower.
        float spread = 0.0f;
        float minRate = 0.0f;
        float maxRate = 0.0f;
    };

    FrameRateMeter();
    ~FrameRateMeter();
    FrameRateMeter(const FrameRateMeter&) = delete;
    FrameRateMeter& operator=(const FrameRateMeter&) = delete;

    // Resets the statistics; switching on builds the digits anew.
    void Enable(bool on);
    bool IsEnabled() const { return m_bShown; }
    // Hangs the digits under the camera's overlay root; nothing while switched off.
    void AttachTo(NiScreenSpaceCamera* screen);
    void Detach();

    // Samples the engine clock.
    void AddFrame();
    void AddFrame(float time);
    // Redraws the digits when the rate changed since they were last drawn.
    void UpdateDigits();
    Statistics GetStatistics() const;

    // Counts frames by rate from now on, rates at or above size - 1 in the
    // last counter; 0 switches the histogram off. A reset switches it off.
    void SetHistogramSize(uint32_t size);
    uint32_t GetHistogramSize() const { return m_uiHistogramSize; }
    const uint32_t* GetHistogram() const { return m_pkHistogram.get(); }

    uint32_t GetFrameRate() const { return m_uiFrameRate; }
    float GetGlyphHeight() const { return m_fGlyphHeight; }
    NiScreenGeometry* GetGeometry() const { return m_spGeometry; }
    NiScreenSpaceCamera* GetScreen() const { return m_spScreen; }

private:
    // The clock samples since the last reset.
    struct Samples
    {
        // Frames measured: the samples after the first.
        uint32_t count = 0;
        float totalTime = 0.0f;
        float totalSquares = 0.0f;
        bool first = true;
        float startTime = 0.0f;
        float lastTime = 0.0f;
        // The last kRingSize sample times, for the shown rate.
        std::array<float, kRingSize> ring{};
        uint32_t ringIndex = 0;
        float minFrameTime = 100000.0f;
        float maxFrameTime = -100000.0f;
    };

    void Reset(bool on);
    void BuildGeometry();
    void SetGlyph(uint32_t polygon, uint32_t glyph);

    NiRefPtr<NiScreenGeometry> m_spGeometry;
    bool m_bShown = false;
    uint32_t m_uiFrameRate = 0;
    int32_t m_iLastShown = -1;
    Samples m_kSamples;
    uint32_t m_uiHistogramSize = 0;
    std::unique_ptr<uint32_t[]> m_pkHistogram;
    float m_fPositionX = 8.0f;
    float m_fPositionY = 70.0f;
    float m_fGlyphHeight = 16.0f / 256.0f;
    uint16_t m_usSpacing = 1;
    NiRefPtr<NiMaterialProperty> m_spMaterial;
    // Counted, so that detaching never reaches a camera that is gone.
    NiRefPtr<NiScreenSpaceCamera> m_spScreen;
};
