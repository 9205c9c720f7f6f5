#pragma once
// The reader of cursor files: a ".cur" file (an icon directory whose entries
// carry hot spots, each image a device-independent bitmap with its AND mask)
// and an animated ".ani" file (a RIFF "ACON" form with an "anih" header, an
// optional "rate" and "seq " chunk and a "fram" list of ".cur" images). The
// images become 32-bit pixels with alpha; the reader takes bytes only, so
// any input is answered by a cursor or by a refusal with its reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct CursorImage
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t hotSpotX = 0;
    uint32_t hotSpotY = 0;
    // 0xAARRGGBB, top row first.
    std::vector<uint32_t> pixels;
};

class CursorFile
{
public:
    // Images larger than this on either side are refused.
    static constexpr uint32_t kMaxSide = 256;
    static constexpr uint32_t kMaxFrames = 256;
    static constexpr uint32_t kMaxSteps = 4096;

    // False, with the reason in error, for bytes that are not a cursor.
    bool Read(const uint8_t* data, size_t size, std::string& error);

    bool IsAnimated() const { return m_animated; }
    const std::vector<CursorImage>& GetFrames() const { return m_frames; }
    // The frame shown at each step of an animation, and how long it shows in
    // sixtieths of a second; one step of frame 0 for a still cursor.
    const std::vector<uint32_t>& GetSequence() const { return m_sequence; }
    const std::vector<uint32_t>& GetRates() const { return m_rates; }

private:
    bool ReadAnimated(const uint8_t* data, size_t size, std::string& error);

    bool m_animated = false;
    std::vector<CursorImage> m_frames;
    std::vector<uint32_t> m_sequence;
    std::vector<uint32_t> m_rates;
};

// Reads one ".cur" (or ".ico") image set and decodes the entry nearest the
// standard 32 x 32 size.
bool ReadCursorImage(const uint8_t* data, size_t size, CursorImage& image, std::string& error);
} // namespace platform
