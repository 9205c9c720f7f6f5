/*
 * Loads a numbered run of textures and picks the one to show from the game clock. Load fills the
 * list and stores the loop rate; Advance then works out the frame from the total game time, so no
 * remainder is carried from call to call and skipped calls cost nothing but the frames in between.
 * GetCurrentTexture looks up the index Advance last stored, so the picture changes only through
 * Advance or a new Load.
 */
#include "environment/water/CausticsFlipBook.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr std::u16string_view kCausticsSource = u"Source\\CausticsFlipBook";
constexpr std::u16string_view kCausticsFolder = u"environment";
constexpr double kInt64Limit = 9.2e18;

WString CausticsFrameName(int32_t frame)
{
    // Load keeps the frame within 0 to 99, so two digits and the terminator fit; frame 7 gives
    // "caust07".
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%02d", static_cast<int>(frame));
    WString name = u"caust";
    for (const char* c = digits; *c; ++c)
    {
        name.push_back(static_cast<char16_t>(*c));
    }
    return name;
}

} // namespace

CausticsFlipBook::~CausticsFlipBook() = default;

bool CausticsFlipBook::Load(int32_t count, float loopsPerSecond)
{
    // The old frames go first, so a rejected count leaves an empty book, not the previous one.
    Clear();
    m_uiCurrentFrame = 0;
    m_fLoopsPerSecond = loopsPerSecond;
    if (count > kMaxFrames)
    {
        // The names have two digits; a wider count names no frames we have.
        ERRORLOG()
            .At(kCausticsSource, __LINE__)
            .Error(u"Too many caustics frames: #.", static_cast<uint32_t>(count));
        return false;
    }
    GraphicDataLink* data = InstalledGraphicData(kCausticsSource, __LINE__);
    if (!data)
    {
        return false;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const WString name = CausticsFrameName(i);
        // The lookup runs only after the resource has loaded; a failure of either ends in the
        // error below.
        const GraphicDataEntry* entry = data->LoadResource(kCausticsFolder, name, true)
                                            ? data->LookupEntry(kCausticsFolder, name)
                                            : nullptr;
        if (!entry || !entry->GetTexture())
        {
            ERRORLOG().At(kCausticsSource, __LINE__).Error(u"Failed to load texture #.", name);
            return false;
        }
        m_kTextures.emplace_back(entry->GetTexture());
    }
    return true;
}

void CausticsFlipBook::Clear()
{
    m_kTextures.clear();
}

bool CausticsFlipBook::Advance()
{
    const auto frameCount = static_cast<uint32_t>(m_kTextures.size());
    if (frameCount == 0)
    {
        return false;
    }
    const double seconds = static_cast<double>(AITIME().GetCount()) *
                           static_cast<double>(EVENTSYSTEM().GetTimerInterval());
    // With 32 frames at 0.5 loops a second, 3 seconds give position 48, and 48 % 32 shows frame
    // 16.
    const double position = seconds * frameCount * static_cast<double>(m_fLoopsPerSecond);
    // Beyond 64 bits (or not a number) the position has no frame; keep the first.
    const int64_t step = std::fabs(position) < kInt64Limit ? static_cast<int64_t>(position) : 0;
    const uint32_t frame = static_cast<uint32_t>(step) % frameCount;
    if (frame == m_uiCurrentFrame)
    {
        return false;
    }
    m_uiCurrentFrame = frame;
    return true;
}

NiTexture* CausticsFlipBook::GetCurrentTexture() const
{
    // Clear leaves the index as it was, so the range check is what gives null on an emptied list.
    return m_uiCurrentFrame < m_kTextures.size() ? m_kTextures[m_uiCurrentFrame].Get() : nullptr;
}
