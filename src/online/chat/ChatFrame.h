#pragma once
// The payload of a chat frame. A client sends its line as bare text; the host relays it to
// the other sessions with the sender's id as the frame's route and the payload as the
// sender's name (an 8-bit length and its bytes) followed by the text.

#include "core/Strings.h"

#include <cstdint>
#include <span>
#include <vector>

struct ChatFrame
{
    static constexpr size_t kMaxTextBytes = 512;
    static constexpr size_t kMaxNameBytes = 255;

    // False for a text over the limit.
    static bool IsTextAllowed(std::span<const uint8_t> text)
    {
        return text.size() <= kMaxTextBytes;
    }
    static std::vector<uint8_t> EncodeRelayed(const String& name, std::span<const uint8_t> text);
    // False for a payload that is cut short or whose text is over the limit.
    static bool DecodeRelayed(std::span<const uint8_t> payload, String& name, String& text);
};
