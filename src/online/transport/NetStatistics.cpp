/*
 * Accumulates counters per message id for each direction and formats them as text. Count and
 * CountDelay feed the maps and the delay sums. Report measures the elapsed whole seconds and
 * writes the sections in order; AppendDirection produces one direction's table and totals and
 * collects its unused ids for the closing section. A report resets no counter, so successive
 * reports show growing figures.
 */
#include "online/transport/NetStatistics.h"

#include "online/messages/NetMessage.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/Timing.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Count accepts ids outside this range, but they appear in no table, total or unused list.
constexpr uint8_t kFirstReportedId = 1;
constexpr uint8_t kLastReportedId = 52;

int64_t PerformanceCount()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

// The entry of the id, created with its id when missing (a report shows it afterwards).
NetStatistics::Entry& EntryOf(NetStatistics::EntryMap& map, uint8_t id)
{
    // A new entry has count 0 and the default messageId, not the key; Count sets the id. The
    // reports skip entries with count 0 before they read it.
    return map.try_emplace(id).first->second;
}

} // namespace

NetStatistics::NetStatistics()
{
    LARGE_INTEGER value;
    // When the query fails, frequency keeps its initial 1, so Report does not divide by zero.
    if (QueryPerformanceFrequency(&value) && value.QuadPart > 0)
    {
        frequency = value.QuadPart;
    }
    startCount = PerformanceCount();
    lastCount = startCount;
}

void NetStatistics::Count(bool sent, uint8_t id, int64_t size, float handlingMilliseconds)
{
    Entry& entry = EntryOf(sent ? m_sent : m_received, id);
    entry.messageId = id;
    ++entry.count;
    entry.totalSize += size;
    // Handled messages have their own count so that untimed ones do not lower the average: times
    // of 0, 2 and 4 ms give count 3, handledCount 2, maximum 4 and average 3.
    if (handlingMilliseconds > 0.0f)
    {
        entry.maximumHandling = std::max(entry.maximumHandling, handlingMilliseconds);
        entry.totalHandling += handlingMilliseconds;
        ++entry.handledCount;
    }
}

void NetStatistics::CountDelay(int64_t milliseconds)
{
    m_delaySum += milliseconds;
    ++m_delayCount;
    m_maximumDelay = std::max(m_maximumDelay, milliseconds);
}

void NetStatistics::DumpMessage(NetMessage& message, bool sent)
{
    String dump;
    message.Dump(dump);
    String text(57, '=');
    text += "\n";
    text += sent ? "SENT:" : "RECEIVED:";
    text += "\n" + dump + "\n";
    OutputDebugStringA(text.c_str());
}

void NetStatistics::Totals(EntryMap& map, std::vector<uint8_t>& never, int64_t& packets,
                           int64_t& size)
{
    packets = 0;
    size = 0;
    // EntryOf inserts the ids that are missing, which is why the map cannot be const here or in
    // AppendTable.
    for (uint8_t id = kFirstReportedId; id <= kLastReportedId; ++id)
    {
        const Entry& entry = EntryOf(map, id);
        if (entry.count == 0)
        {
            never.push_back(id);
            continue;
        }
        packets += entry.count;
        size += entry.totalSize;
    }
}

void NetStatistics::AppendTable(std::ostream& out, EntryMap& map, int64_t seconds)
{
    out << "type:"
        << "\n";
    out << std::setw(40) << "count";
    for (const char* title : {"avgsize", "totalsize", "count/sec", "handling max", "handling avg"})
    {
        out << std::setw(15) << title;
    }
    out << "\n";
    for (uint8_t id = kFirstReportedId; id <= kLastReportedId; ++id)
    {
        const Entry& entry = EntryOf(map, id);
        // Besides keeping empty rows out, this guards the division by entry.count below.
        if (entry.count == 0)
        {
            continue;
        }
        out << MessageIdName(entry.messageId) << "\n";
        out << std::setw(40) << entry.count;
        // The average size is an integer division while the rate is not: 3 messages of 100 bytes
        // in total over 10 seconds show 33 and 0.3. setw holds for one output only, so each column
        // sets it again.
        out << std::setw(15) << entry.totalSize / int64_t(entry.count) << std::setw(15)
            << entry.totalSize << std::setw(15) << double(entry.count) / double(seconds);
        // Messages that were never timed leave both handling columns blank instead of showing
        // zeros.
        if (entry.totalHandling > 0.0)
        {
            const float average =
                entry.handledCount == 0 ? 0.0f : float(entry.totalHandling / entry.handledCount);
            out << std::setw(15) << entry.maximumHandling << std::setw(15) << average;
        }
        out << "\n";
    }
}

void NetStatistics::AppendDirection(std::ostream& out, EntryMap& map, const char* direction,
                                    std::vector<uint8_t>& never, int64_t seconds)
{
    // Needs seconds above zero, as does the integer division for the bandwidth below; Report
    // returns early otherwise.
    AppendTable(out, map, seconds);
    int64_t packets = 0;
    int64_t size = 0;
    Totals(map, never, packets, size);
    out << "\n"
        << "Total " << direction << " Packets: " << packets << "\n"
        << "Total " << direction << " Size: " << size << " Bytes \n"
        << "Average total " << direction << " bandwith in bytes/s: " << size / seconds << "\n";
}

String& NetStatistics::Report(String& text, const char* additional)
{
    lastCount = PerformanceCount();
    // Fractions are cut off: 25,000,000 counts at a frequency of 10,000,000 make 2 seconds, and
    // anything under one full second makes 0.
    const int64_t seconds = (lastCount - startCount) / frequency;
    text.clear();
    if (seconds == 0)
    {
        return text;
    }
    std::ostringstream out;
    out << "--- NetStatistics ---\n"
        << "Measured data over [" << seconds << "] seconds \n"
        << "\n\n";
    out << "== Delay statistics " << std::string(81, '=') << "\n";
    if (m_delayCount != 0)
    {
        out << "Average: " << m_delaySum / int64_t(m_delayCount) << " ms"
            << "\n"
            << "Maximum: " << m_maximumDelay << " ms"
            << "\n";
    }
    else
    {
        out << "No message with timestamping information received"
            << "\n";
    }
    out << "\n\n";

    // Filled by the two AppendDirection calls, which must therefore come before the section on
    // unused messages.
    std::vector<uint8_t> neverReceived;
    std::vector<uint8_t> neverSent;
    out << "== Received Message Statistics: " << std::string(70, '=') << "\n";
    AppendDirection(out, m_received, "received", neverReceived, seconds);
    out << "\n\n";

    out << "== Sent Message Statistics: " << std::string(74, '=') << "\n";
    AppendDirection(out, m_sent, "sent", neverSent, seconds);
    out << "\n\n\n\n";

    out << "== Unused Messages : " << std::string(81, '=') << "\n";
    out << "type:\n"
        << "Never received one of those Messages: \n";
    for (uint8_t id : neverReceived)
    {
        out << MessageIdName(id) << "\n";
    }
    out << "\n"
        << "Never sent one of those Messages: \n";
    for (uint8_t id : neverSent)
    {
        out << MessageIdName(id) << "\n";
    }
    // Null leaves the section out. The text must not point into the output string, which was
    // cleared above.
    if (additional)
    {
        out << "\n"
            << "Additional given Information: \n"
            << additional;
    }
    // Kept in a local because each str() call returns a new string; data and size have to come
    // from the same one.
    const std::string report = out.str();
    text.assign(report.data(), report.size());
    return text;
}
