// Feeds arbitrary bytes as a save game's "monthdata" subtree to the
// statistics service and shows the records in every period and window of the
// statistics table; the same bytes become guest book lists and a series colour.
#include "FuzzSupport.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "core/LanguageImpl.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "economy/Statistic.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"
#include "panels/statistics/GuestBookRow.h"
#include "panels/statistics/ParseGraphColour.h"
#include "panels/statistics/StatisticTableColumns.h"
#include "park/ParkServices.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// One table serves all twelve steps, three periods by four moves, so each step starts from the
// state the one before it left.
void ShowEveryWindow(std::span<const MonthData> records)
{
    StatisticTableColumns table;
    table.ShowLatest(records);
    table.CollectCounts(records);
    using Move = void (StatisticTableColumns::*)(std::span<const MonthData>, bool);
    // The order matters because the table keeps its state: OnNext runs straight after OnStart, and
    // OnBack straight after OnEnd.
    const Move moves[] = {&StatisticTableColumns::OnStart, &StatisticTableColumns::OnNext,
                          &StatisticTableColumns::OnEnd, &StatisticTableColumns::OnBack};
    for (int period = 0; period < 3; ++period)
    {
        period == 0   ? table.OnMonthly(records)
        : period == 1 ? table.OnAnnual(records)
                      : table.OnComplete();
        for (const Move move : moves)
        {
            (table.*move)(records, true);
            table.Collect(records);
            table.CollectCounts(records);
        }
    }
}

void ReadGuestBook(std::string_view bytes)
{
    GameObjectPtr book(new GameObject(u"guestbook", u"special"));
    // Gives a length from 0 to 15, so no list grows large: a byte of 0xF3 is 243, and 243 % 16 is
    // 3. An index past the end of the input gives 0.
    const auto length = [&bytes](size_t at) {
        return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) % 16u : 0u;
    };
    // The size and the four lists take their lengths from separate bytes, so they may disagree:
    // bytes 5 and 2 give a blogsize of 5 with only two labels.
    book->AddVariable<uint32_t>("blogsize", length(0));
    book->AddVariable<STDvector<String>>("blogtextlabellist", STDvector<String>(length(1), "k"));
    book->AddVariable<STDvector<WString>>("blogauthorlist", STDvector<WString>(length(2), u"a"));
    book->AddVariable<STDvector<float>>("blogsatisfactionlist", STDvector<float>(length(3), 0.5f));
    book->AddVariable<STDvector<uint32_t>>("bloglevellist", STDvector<uint32_t>(length(4), 3));
    std::vector<GuestBookRow> rows;
    GuestBookRow::Read(*book, rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<ParkServices, LanguageImpl, AITime, CDateImpl, GameObjectManager,
                           HashKeyCache, DataImpl>();
    // Kept from one input to the next, as the program keeps its statistics between loads.
    static Statistic statistic;
    const fuzzing::InputPath folder("statistics");
    folder.Write(data, size, "input.sav");
    XMLDocument in;
    // If the file does not open, the run goes on with the months the statistics already hold.
    if (in.Open(folder.Wide() + u"/input.sav", XMLDocument::kRead))
    {
        statistic.Load(in, Statistic::kFirstSaveVersion);
    }
    // Copies the months into one contiguous block, which the spans view; it must stay unchanged
    // while they are in use.
    std::vector<MonthData> records;
    for (uint32_t i = 0; i < statistic.GetMonthCount(); ++i)
    {
        records.push_back(statistic.GetMonthData(i));
    }
    ShowEveryWindow(records);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadGuestBook(bytes);
    // The result is unused; the call is made only to run the parser over the raw bytes, which need
    // not end in a zero.
    ParseGraphColour(bytes);
    return 0;
}
