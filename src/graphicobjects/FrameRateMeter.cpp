/*
 * Measures frame times and shows the frame rate as three textured digits on a screen-space camera.
 * AddFrame feeds a ring of recent times for the displayed rate and running sums for GetStatistics,
 * while UpdateDigits moves the digits' texture coordinates to the matching glyphs. Enable builds
 * the geometry, and AttachTo must then hang it on a screen before UpdateDigits has any effect.
 * Measuring itself needs neither step.
 */
#include "graphicobjects/FrameRateMeter.h"

#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/system/NiSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {
constexpr uint32_t kGlyphCount = 11;
// Eleven glyphs of 16 rows, one byte a row, bit 7 the leftmost pixel: the
// digits 0 to 9 and a blank.
constexpr uint8_t kDigitFont[kGlyphCount][FrameRateMeter::kGlyphRows] = {
    {0x3C, 0x7E, 0xE7, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xE7, 0x7E,
     0x3C},
    {0x18, 0x38, 0x78, 0xD8, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E,
     0x7E},
    {0x3C, 0x7E, 0xE7, 0xC3, 0x03, 0x03, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC0, 0xC0, 0xFF,
     0xFF},
    {0x3C, 0x7E, 0xE7, 0xC3, 0x03, 0x03, 0x07, 0x1E, 0x1E, 0x07, 0x03, 0x03, 0xC3, 0xE7, 0x7E,
     0x3C},
    {0x06, 0x0E, 0x1E, 0x36, 0x66, 0xC6, 0xC6, 0xC6, 0xFF, 0xFF, 0x06, 0x06, 0x06, 0x06, 0x06,
     0x06},
    {0xFF, 0xFF, 0xC0, 0xC0, 0xC0, 0xFC, 0xFE, 0x07, 0x03, 0x03, 0x03, 0x03, 0xC3, 0xE7, 0x7E,
     0x3C},
    {0x3C, 0x7E, 0xE7, 0xC0, 0xC0, 0xDC, 0xFE, 0xE7, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xE7, 0x7E,
     0x3C},
    {0xFF, 0xFF, 0x03, 0x03, 0x06, 0x06, 0x0C, 0x0C, 0x18, 0x18, 0x30, 0x30, 0x30, 0x30, 0x30,
     0x30},
    {0x3C, 0x7E, 0xE7, 0xC3, 0xC3, 0xE7, 0x7E, 0x3C, 0x7E, 0xE7, 0xC3, 0xC3, 0xC3, 0xE7, 0x7E,
     0x3C},
    {0x3C, 0x7E, 0xE7, 0xC3, 0xC3, 0xC3, 0xC3, 0xE7, 0x7F, 0x3B, 0x03, 0x03, 0x03, 0xE7, 0x7E,
     0x3C},
    {}};
constexpr uint32_t kFontRows = kGlyphCount * FrameRateMeter::kGlyphRows;
// The renderer takes the texture coordinates again.
constexpr uint16_t kTexCoordsChanged = 0x08;

// 1 / time for a positive time; 0 for a time that measured nothing.
float RateOf(float time)
{
    return time > 0.0f ? 1.0f / time : 0.0f;
}

// A non-negative rate rounded down, saturating instead of overflowing.
uint32_t TruncatedRate(float rate, uint32_t largest)
{
    // The test uses >= because float(4294967295) rounds up to 4294967296, which no longer fits;
    // converting a float that large to uint32_t is undefined.
    return rate >= float(largest) ? largest : uint32_t(rate);
}
} // namespace

FrameRateMeter::FrameRateMeter() : m_spMaterial(new NiMaterialProperty)
{
    m_spMaterial->SetAlpha(1.0f);
    Reset(false);
}

// The screen's scene keeps its own reference to the geometry, so the digits would stay on screen
// without this.
FrameRateMeter::~FrameRateMeter()
{
    Detach();
}

// Detaches first, because Detach needs the geometry that the next line drops. Samples and
// histogram go too, so SetHistogramSize has to follow Enable.
void FrameRateMeter::Reset(bool on)
{
    Detach();
    m_spGeometry = nullptr;
    m_pkHistogram.reset();
    m_uiHistogramSize = 0;
    m_kSamples = {};
    m_uiFrameRate = 0;
    // No rate equals -1, so the next UpdateDigits draws even a rate of 0.
    m_iLastShown = -1;
    m_bShown = on;
}

void FrameRateMeter::Enable(bool on)
{
    Reset(on);
    if (on)
    {
        BuildGeometry();
    }
}

// Stacks the glyphs in one texture, a glyph's rows below those of the one before. The 176 font
// rows round up to a height of 256, which makes a glyph 16 / 256 = 0.0625 high in texture
// coordinates.
void FrameRateMeter::BuildGeometry()
{
    const uint32_t width = std::bit_ceil(kGlyphWidth);
    const uint32_t height = std::bit_ceil(kFontRows);
    m_fGlyphHeight = float(kGlyphRows) / float(height);

    NiPixelDataPtr pixels = new NiPixelData(width, height, NiPixelLayout::RGBA32);
    uint8_t* texel = pixels->GetPixels();
    std::fill(texel, texel + size_t(width) * height * 4, uint8_t(0));
    for (uint32_t row = 0; row < kFontRows; ++row)
    {
        const uint8_t bits = kDigitFont[row / kGlyphRows][row % kGlyphRows];
        for (uint32_t column = 0; column < kGlyphWidth; ++column)
        {
            // Bit 7 is column 0. A set bit becomes an opaque white texel; the rest stay fully
            // transparent, and alpha blending lets the scene show through.
            if (bits & (0x80u >> column))
            {
                std::fill_n(texel + (size_t(row) * width + column) * 4, 4, uint8_t(0xFF));
            }
        }
    }

    auto* data = new NiScreenGeometryData;
    data->SetPixelAccurate(true);
    for (uint32_t digit = 0; digit < kDigitCount; ++digit)
    {
        // Each rectangle gets its own four texture coordinates, which SetGlyph later overwrites.
        data->AddRectangle(float(digit * (m_usSpacing + kGlyphWidth)), 0.0f, float(kGlyphWidth),
                           float(kGlyphRows), nullptr, std::make_unique<NiTexCoordPair[]>(4), 1);
    }
    m_spGeometry = new NiScreenGeometry(data);
    // SetGlyph reaches the data through m_spGeometry, so this has to follow its assignment. The
    // digits stay blank until a rate is shown.
    for (uint32_t digit = 0; digit < kDigitCount; ++digit)
    {
        SetGlyph(digit, kBlankGlyph);
    }
    data->RebuildBuffers();
    m_spGeometry->AttachProperty(new NiTexturingProperty(pixels));
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(true);
    alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    m_spGeometry->AttachProperty(alpha);
    m_spGeometry->AttachProperty(m_spMaterial);
}

// Glyph 3 covers 0.1875 to 0.25 from top to bottom. Horizontally the whole texture is used, which
// fits the glyph exactly only while kGlyphWidth is a power of two.
void FrameRateMeter::SetGlyph(uint32_t polygon, uint32_t glyph)
{
    NiScreenGeometryData* data = m_spGeometry ? m_spGeometry->GetScreenData() : nullptr;
    NiScreenGeometryData::ScreenPolygon* shape = data ? data->GetPolygon(polygon) : nullptr;
    if (!shape || !shape->m_pkTexture || shape->m_usNumTextureSets == 0)
    {
        return;
    }
    const float top = float(glyph) * m_fGlyphHeight;
    const NiTexCoordPair corners[4] = {
        {0.0f, top}, {0.0f, top + m_fGlyphHeight}, {1.0f, top + m_fGlyphHeight}, {1.0f, top}};
    std::copy_n(corners, std::min<uint16_t>(shape->m_usVertices, 4), shape->m_pkTexture.get());
}

// Moves the digits from an earlier screen if there is one. A screen without a scene leaves the
// meter detached, so a later call can try again.
void FrameRateMeter::AttachTo(NiScreenSpaceCamera* screen)
{
    if (!m_bShown || !m_spGeometry || !screen || screen == m_spScreen)
    {
        return;
    }
    Detach();
    NiNode* root = screen->GetScreenScene();
    if (!root)
    {
        return;
    }
    root->AttachChild(m_spGeometry);
    m_spGeometry->RefreshPropertyStates();
    m_spGeometry->RefreshEffectLists();
    root->Update(0.0f);
    m_spScreen = screen;
}

// Forgets the screen even when its scene is gone, so repeated calls do nothing.
void FrameRateMeter::Detach()
{
    if (!m_spScreen)
    {
        return;
    }
    if (NiNode* root = m_spScreen->GetScreenScene())
    {
        root->DetachChild(m_spGeometry);
        root->Update(0.0f);
    }
    m_spScreen = nullptr;
}

void FrameRateMeter::AddFrame()
{
    AddFrame(NiSecondsSinceStart());
}

void FrameRateMeter::AddFrame(float time)
{
    Samples& samples = m_kSamples;
    // The first time only sets the starting point, as a frame time needs two; count is therefore
    // the number of intervals.
    if (samples.first)
    {
        samples.first = false;
        samples.startTime = time;
        samples.lastTime = time;
        return;
    }
    ++samples.count;
    samples.ring[samples.ringIndex] = time;
    // Once the ring is full, the advanced index points at the oldest time, which the next frame
    // overwrites.
    samples.ringIndex = (samples.ringIndex + 1) % kRingSize;
    // The clock's resolution can give equal times: such a span measures no rate.
    const float span = time - samples.ring[samples.ringIndex];
    if (samples.count >= kRingSize && span > 0.0f)
    {
        // kRingSize times enclose kRingSize - 1 frames. Adding 0.5 before truncation rounds to
        // nearest, so 59.7 shows as 60.
        m_uiFrameRate =
            TruncatedRate(float(kRingSize - 1) / span + 0.5f, std::numeric_limits<uint32_t>::max());
    }
    const float frameTime = time - samples.lastTime;
    samples.totalTime += frameTime;
    samples.lastTime = time;
    samples.totalSquares += frameTime * frameTime;
    samples.minFrameTime = std::min(samples.minFrameTime, frameTime);
    samples.maxFrameTime = std::max(samples.maxFrameTime, frameTime);
    if (m_pkHistogram && frameTime > 0.0f)
    {
        // The bucket is the whole frame rate, and the last bucket also takes everything faster.
        // With 100 buckets, 0.03 s counts in bucket 33 and 0.005 s, a rate of 200, in bucket 99.
        ++m_pkHistogram[TruncatedRate(1.0f / frameTime, m_uiHistogramSize - 1)];
    }
}

void FrameRateMeter::SetHistogramSize(uint32_t size)
{
    m_uiHistogramSize = size;
    m_pkHistogram = size ? std::make_unique<uint32_t[]>(size) : nullptr;
}

FrameRateMeter::Statistics FrameRateMeter::GetStatistics() const
{
    const Samples& samples = m_kSamples;
    Statistics statistics;
    if (samples.count == 0)
    {
        return statistics;
    }
    // Intervals divided by elapsed time, not the average of the single rates, so long frames weigh
    // more.
    statistics.meanRate = RateOf((samples.lastTime - samples.startTime) / float(samples.count));
    if (samples.count >= 2 && statistics.meanRate > 0.0f)
    {
        const float n = float(samples.count);
        // Sample variance from the running sums, so no frame times need storing. Rounding can push
        // it just below 0, where the square root would give NaN, hence the clamp.
        const float variance =
            (samples.totalSquares * n - samples.totalTime * samples.totalTime) / (n * (n - 1.0f));
        const float deviation = std::sqrt(std::max(variance, 0.0f));
        const float frameTime = 1.0f / statistics.meanRate;
        const float product = (frameTime - deviation) * (frameTime + deviation);
        // The distance between the rates one deviation either side of the mean frame time. Frames
        // of 0.01 s and 0.03 s have mean 0.02 and deviation 0.0141, giving rates of about 170.7
        // and 29.3 and a spread of 141.4. A deviation as large as the mean has no finite upper
        // rate and yields 0.
        statistics.spread = product > 0.0f ? 2.0f * deviation / product : 0.0f;
    }
    // The longest frame gives the lowest rate and the shortest the highest.
    statistics.minRate = RateOf(samples.maxFrameTime);
    statistics.maxRate = RateOf(samples.minFrameTime);
    return statistics;
}

void FrameRateMeter::UpdateDigits()
{
    // Widening to 64 bits keeps the largest unsigned rate from matching the -1 set by Reset. While
    // detached, m_iLastShown is left alone, so the number is drawn after attaching.
    if (!m_bShown || !m_spScreen || !m_spGeometry || int64_t(m_uiFrameRate) == m_iLastShown)
    {
        return;
    }
    m_iLastShown = int32_t(m_uiFrameRate);
    // Only the last three digits fit: 1234 shows as 234.
    const uint32_t shown = m_uiFrameRate % 1000;
    const uint32_t digits[kDigitCount] = {shown / 100, shown / 10 % 10, shown % 10};
    bool seen = false;
    for (uint32_t polygon = 0; polygon < kDigitCount; ++polygon)
    {
        // Leading zeros become blanks while later ones stay: 75 shows a blank, 7 and 5, and 105
        // keeps its zero. A rate of 0 shows nothing.
        seen = seen || digits[polygon] != 0;
        SetGlyph(polygon, seen ? digits[polygon] : kBlankGlyph);
    }
    NiScreenGeometryData* data = m_spGeometry->GetScreenData();
    data->RebuildBuffers();
    data->MarkAsChanged(kTexCoordsChanged);
    // The position is applied only along with a changed number.
    m_spGeometry->SetTranslate(NiPoint3(m_fPositionX, m_fPositionY, 0.0f));
    m_spGeometry->Update(0.0f);
}
