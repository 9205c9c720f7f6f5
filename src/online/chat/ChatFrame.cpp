/*
 * Packs a sender's name and a chat line into one payload and unpacks it again. Both directions
 * rely on the same layout, in which the text has no length of its own and runs to the payload's
 * end.
 */
#include "online/chat/ChatFrame.h"

#include <algorithm>

std::vector<uint8_t> ChatFrame::EncodeRelayed(const String& name, std::span<const uint8_t> text)
{
    const size_t nameBytes = std::min(name.size(), kMaxNameBytes);
    std::vector<uint8_t> payload;
    payload.reserve(1 + nameBytes + text.size());
    payload.push_back(uint8_t(nameBytes));
    payload.insert(payload.end(), name.begin(), name.begin() + ptrdiff_t(nameBytes));
    payload.insert(payload.end(), text.begin(), text.end());
    return payload;
}

bool ChatFrame::DecodeRelayed(std::span<const uint8_t> payload, String& name, String& text)
{
    // The length byte counts too: with payload[0] = 3 at least 4 bytes are needed, and exactly 4
    // give an empty text.
    if (payload.empty() || payload.size() < 1u + payload[0])
    {
        return false;
    }
    const std::span<const uint8_t> rest = payload.subspan(1u + payload[0]);
    if (!IsTextAllowed(rest))
    {
        return false;
    }
    name.assign(payload.begin() + 1, payload.begin() + 1 + payload[0]);
    text.assign(rest.begin(), rest.end());
    return true;
}
