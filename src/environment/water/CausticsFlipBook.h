#pragma once
// The light caustics of the sea floor: a fixed sequence of textures
// ("caust00", "caust01", ... of the graphic folder "environment") played
// round and round on game time, like a flip book.

#include "core/Singleton.h"
#include "engine/main/texture/NiTexture.h"
#include "graphics/scene/CausticsLink.h"

#include <cstdint>
#include <vector>

class CausticsFlipBook : public CausticsLink
{
public:
    // Two-digit frame names: caust00 ... caust99.
    static constexpr int32_t kMaxFrames = 100;

    CausticsFlipBook() = default;
    ~CausticsFlipBook() override;
    CausticsFlipBook(const CausticsFlipBook&) = delete;
    CausticsFlipBook& operator=(const CausticsFlipBook&) = delete;

    // Loads frames 0 ... count - 1, played loopsPerSecond times a second.
    // False at the first frame that cannot be loaded (the frames before it
    // stay) and for a count above kMaxFrames (nothing is loaded).
    bool Load(int32_t count, float loopsPerSecond);
    void Clear();
    // True when the frame to show changed since the last call; never with
    // no frames.
    bool Advance();
    // The frame shown, or null with no frames.
    NiTexture* GetCurrentTexture() const override;
    void ReleaseTextures() override { Clear(); }

    uint32_t GetFrameCount() const { return static_cast<uint32_t>(m_kTextures.size()); }
    uint32_t GetCurrentFrame() const { return m_uiCurrentFrame; }
    float GetLoopsPerSecond() const { return m_fLoopsPerSecond; }

private:
    std::vector<NiTexturePtr> m_kTextures;
    float m_fLoopsPerSecond = 1.0f;
    uint32_t m_uiCurrentFrame = 0;
};

inline CausticsFlipBook& CAUSTICSFLIPBOOK()
{
    return Singleton<CausticsFlipBook>::Instance();
}
