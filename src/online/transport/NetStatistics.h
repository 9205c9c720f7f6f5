#pragma once
// Counts, sizes and handling times of the messages a connection received and sent, per id,
// and the text report over them; also the debugger dump of one message.

#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

class NetMessage;

class NetStatistics
{
public:
    struct Entry
    {
        uint8_t messageId = 53;
        uint32_t count = 0;
        int64_t totalSize = 0;
        String text;
        float maximumHandling = 0.0f;
        float secondFloat = 0.0f;
        double totalHandling = 0.0;
        uint32_t handledCount = 0;
    };
    using EntryMap = std::map<uint8_t, Entry>;

    // Measuring starts now.
    NetStatistics();
    virtual ~NetStatistics() = default;

    // One message of the id and size; a handling time of 0 or less counts no handling.
    void Count(bool sent, uint8_t id, int64_t size, float handlingMilliseconds);
    // The delay of a message with timestamp information, in milliseconds.
    void CountDelay(int64_t milliseconds);

    // A rule, "SENT:" or "RECEIVED:" and the message's dump, to the debugger output.
    virtual void DumpMessage(NetMessage& message, bool sent);
    // The report over the whole seconds measured; empty before the first whole second.
    virtual String& Report(String& text, const char* additional);

    // The counter values, for reports over a chosen span.
    int64_t frequency = 1;
    int64_t startCount = 0;
    int64_t lastCount = 0;

private:
    void AppendTable(std::ostream& out, EntryMap& map, int64_t seconds);
    // The ids 1 to 52 that have no count go to the never list; the others add to the totals.
    void Totals(EntryMap& map, std::vector<uint8_t>& never, int64_t& packets, int64_t& size);
    // A direction's table and its totals ("Total <direction> Packets: ..."), ending with a
    // line break.
    void AppendDirection(std::ostream& out, EntryMap& map, const char* direction,
                         std::vector<uint8_t>& never, int64_t seconds);

    EntryMap m_received;
    EntryMap m_sent;
    int64_t m_delaySum = 0;
    uint32_t m_delayCount = 0;
    int64_t m_maximumDelay = 0;
};
