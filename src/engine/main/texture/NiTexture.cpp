/*
 * Keeps the live textures in a doubly linked list and supplies the replacement images. The
 * constructor appends each texture at the tail and the destructor unlinks it, both under one list
 * lock. Error images are built on first request from a colour table and the current layout, then
 * kept in a cache with a mutex of its own.
 */
#include "engine/main/texture/NiTexture.h"

#include "engine/system/NiEngineLock.h"

#include <mutex>

NI_IMPLEMENT_CLASS(NiTexture, NiObjectNET);

const NiTexture::FormatPreferences NiTexture::ms_kDefaultPrefs;

namespace {
// Constructed on first use, so a texture made during static initialisation elsewhere finds the
// lock ready.
NiEngineLock& TextureListLock()
{
    static NiEngineLock lock;
    return lock;
}
NiTexture* g_pkHead = nullptr;
NiTexture* g_pkTail = nullptr;

constexpr uint32_t ErrorImageCount = 7;
constexpr uint32_t ErrorImageSize = 8;

struct ErrorColors
{
    float m_afA[4];
    float m_afB[4];
};

// By error index: the top-left and bottom-right quarters, then the others.
const ErrorColors ErrorImageColors[ErrorImageCount] = {
    {{1, 0, 1, 1}, {1, 0, 1, 1}}, {{0, 0, 1, 1}, {1, 1, 0, 1}}, {{0, 1, 0, 1}, {1, 0, 0, 1}},
    {{0, 1, 1, 1}, {1, 1, 0, 1}}, {{1, 0, 0, 1}, {1, 1, 0, 1}}, {{1, 0, 1, 1}, {1, 0, 1, 1}},
    {{0, 1, 1, 1}, {0, 1, 1, 1}},
};

struct ErrorImageCache
{
    std::mutex m_kMutex;
    NiPixelLayout m_kLayout = NiPixelLayout::RGBA32;
    NiPixelDataPtr m_aspImages[ErrorImageCount];
};

ErrorImageCache& ErrorImages()
{
    static ErrorImageCache cache;
    return cache;
}

// A colour as one pixel word of the layout, channel by channel.
uint32_t PackColor(const float* color, const NiPixelLayout& layout)
{
    uint32_t word = 0;
    for (uint32_t c = 0; c < 4; ++c)
    {
        const uint32_t value = static_cast<uint32_t>(color[c] * 255.0f);
        const uint32_t bits = layout.GetMaskBits(c);
        // Fits an 8-bit value to the width of the channel. For 5 bits at shift 11, 255 >> 3 gives
        // 31, and 31 << 11 gives 0xF800; a channel of 0 bits gives 0.
        const uint32_t scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
        word |= (scaled << layout.GetMaskShift(c)) & layout.GetMask(c);
    }
    return word;
}

NiPixelData* MakeErrorImage(const ErrorColors& colors, const NiPixelLayout& layout)
{
    auto* image = new NiPixelData(ErrorImageSize, ErrorImageSize, layout, 1);
    const uint32_t stride = image->GetPixelStride();
    const uint32_t a = PackColor(colors.m_afA, layout);
    const uint32_t b = PackColor(colors.m_afB, layout);
    for (uint32_t y = 0; y < ErrorImageSize; ++y)
    {
        for (uint32_t x = 0; x < ErrorImageSize; ++x)
        {
            // True when both coordinates lie in the same half: (1, 1) and (6, 6) take the first
            // colour, (6, 1) the second.
            const bool first = (x < 4) == (y < 4);
            uint8_t* pixel = image->GetPixelAddress(x, y);
            const uint32_t word = first ? a : b;
            // Bytes are stored lowest first, at most four of them, so a 2-byte pixel takes the low
            // half of the word. A null address is skipped.
            for (uint32_t i = 0; pixel && i < stride && i < 4; ++i)
            {
                pixel[i] = static_cast<uint8_t>(word >> (8 * i));
            }
        }
    }
    return image;
}
} // namespace

NiTexture::NiTexture()
{
    NiEngineLockGuard guard(TextureListLock());
    // With an empty list the tail is null, and the new texture becomes both head and tail.
    m_pkPrev = g_pkTail;
    (g_pkTail ? g_pkTail->m_pkNext : g_pkHead) = this;
    g_pkTail = this;
}

NiTexture::~NiTexture()
{
    // The device data goes before the list lock is taken, so its destructor does not run while the
    // lock is held.
    m_pkRendererData.reset();
    NiEngineLockGuard guard(TextureListLock());
    (m_pkPrev ? m_pkPrev->m_pkNext : g_pkHead) = m_pkNext;
    (m_pkNext ? m_pkNext->m_pkPrev : g_pkTail) = m_pkPrev;
}

NiTexture* NiTexture::GetListHead()
{
    NiEngineLockGuard guard(TextureListLock());
    // The lock covers only this read, not the walk that follows it.
    return g_pkHead;
}

void NiTexture::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObjectNET::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader(GetClassName()));
}

NiPixelData* NiTexture::GetErrorImage(const NiTexture*, uint32_t code)
{
    if (!(code & 0x80000000u))
    {
        return nullptr;
    }
    // Code 0x80000002 gives index 2, the green and red image; 0x80000007 gives 7 and is turned
    // down below.
    const uint32_t index = code & 0x7FFFFFFFu;
    if (index >= ErrorImageCount)
    {
        return nullptr;
    }
    ErrorImageCache& cache = ErrorImages();
    std::lock_guard<std::mutex> guard(cache.m_kMutex);
    if (!cache.m_aspImages[index])
    {
        cache.m_aspImages[index] = MakeErrorImage(ErrorImageColors[index], cache.m_kLayout);
    }
    // The cache keeps its reference. A caller that holds the image past a layout change or a
    // release needs a reference of its own.
    return cache.m_aspImages[index];
}

void NiTexture::SetErrorImageLayout(const NiPixelLayout& layout)
{
    ErrorImageCache& cache = ErrorImages();
    std::lock_guard<std::mutex> guard(cache.m_kMutex);
    // Cached images are in the old layout, so all are dropped and built again when next asked for.
    cache.m_kLayout = layout;
    for (NiPixelDataPtr& image : cache.m_aspImages)
    {
        image = nullptr;
    }
}

void NiTexture::ReleaseErrorImages()
{
    // The layout is kept, so a later request builds the same images again.
    ErrorImageCache& cache = ErrorImages();
    std::lock_guard<std::mutex> guard(cache.m_kMutex);
    for (NiPixelDataPtr& image : cache.m_aspImages)
    {
        image = nullptr;
    }
}
