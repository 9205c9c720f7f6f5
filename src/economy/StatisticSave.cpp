// The statistics' subtree "monthdata" of the save game: the current figures,
// then one numbered tag per month record with its two account maps.

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "economy/Statistic.h"

#include <iterator>

namespace {
// A thousand years of months: more records than any park keeps. A larger
// "monthdatasize" comes from a damaged file and would only cost memory.
constexpr uint32_t kMaxMonthRecords = 12000;

using AccountMap = std::map<String, int32_t>;

bool SaveAccountMap(XMLDocument& document, std::string_view tag, const AccountMap& accounts)
{
    if (!document.OpenTag(tag) ||
        !document.Parameter("size", XMLUInt{static_cast<uint32_t>(accounts.size())}) ||
        !document.OpenTag("keys"))
    {
        return false;
    }
    uint32_t index = 0;
    for (const auto& entry : accounts)
    {
        if (!document.Parameter(ToString(index++), entry.first))
        {
            return false;
        }
    }
    if (!document.CloseTag() || !document.OpenTag("values"))
    {
        return false;
    }
    index = 0;
    for (const auto& entry : accounts)
    {
        if (!document.Parameter(ToString(index++), entry.second))
        {
            return false;
        }
    }
    return document.CloseTag() && document.CloseTag();
}

// Reads the m values of the open tag named "0" … m−1; false when one is missing.
template <typename T>
bool StatReadNumbered(XMLDocument& document, uint32_t size, std::vector<T>& out)
{
    // Walk what the file holds: a damaged size allocates nothing.
    const std::vector<uint32_t> present = document.NumberedEntries(size, false);
    if (present.size() != size)
    {
        return false;
    }
    out.assign(present.size(), T());
    for (uint32_t i = 0; i < size; ++i)
    {
        if (!document.GetParameter(false, ToString(i), out[i]))
        {
            return false;
        }
    }
    return true;
}

bool LoadAccountMap(AccountMap& accounts, XMLDocument& document, std::string_view tag)
{
    if (!document.OpenTag(tag, true))
    {
        return false;
    }
    XMLUInt size;
    std::vector<String> keys;
    std::vector<int32_t> values;
    bool read = document.GetParameter(false, "size", size);
    read = read && document.OpenTag("keys") && StatReadNumbered(document, size.value, keys) &&
           document.CloseTag();
    read = read && document.OpenTag("values") && StatReadNumbered(document, size.value, values) &&
           document.CloseTag();
    document.CloseTag();
    if (!read)
    {
        return false;
    }
    accounts.clear();
    for (size_t i = 0; i < keys.size(); ++i)
    {
        accounts[keys[i]] = values[i];
    }
    return true;
}

enum class Presence
{
    Required,
    Optional,
};

// The figures of a month record in file order with their tag names. The sale value came
// later than the others: a file without it still loads.
template <typename Record, typename Visit> bool ForEachMonthFigure(Record& record, Visit visit)
{
    using enum Presence;
    return visit("animalsatisfaction", record.animalSatisfaction, Required) &&
           visit("visitorsatisfaction", record.visitorSatisfaction, Required) &&
           visit("visitoradrenalin", record.visitorAdrenalin, Required) &&
           visit("staffsatisfaction", record.staffSatisfaction, Required) &&
           visit("plantsatisfaction", record.plantSatisfaction, Required) &&
           visit("visitors", record.visitors, Required) &&
           visit("staffs", record.staffs, Required) && visit("rides", record.rides, Required) &&
           visit("entertainments", record.entertainments, Required) &&
           visit("services", record.services, Required) &&
           visit("plants", record.plants, Required) &&
           visit("decorations", record.decorations, Required) &&
           visit("parkvalue", record.parkValue, Required) &&
           visit("parklevel", record.parkLevel, Required) &&
           visit("parksellvalue", record.parkSellValue, Optional) &&
           visit("moneyaccount", record.moneyAccount, Required) &&
           visit("totalincome", record.income, Required) &&
           visit("totaloutgo", record.outgo, Required) &&
           visit("monthcounter", record.monthCounter, Required) &&
           visit("year", record.year, Required) && visit("month", record.month, Required);
}

// The value as the file stores it: the park level as a signed XML number, the rest as it is.
template <typename T> T StoredValue(const T& value)
{
    return value;
}

XMLInt StoredValue(int32_t value)
{
    return XMLInt{value};
}

template <typename T> void TakeStoredValue(T& field, const T& stored)
{
    field = stored;
}

void TakeStoredValue(int32_t& field, const XMLInt& stored)
{
    field = stored.value;
}

bool SaveRecord(XMLDocument& document, const MonthData& record)
{
    return ForEachMonthFigure(record,
                              [&document](std::string_view name, const auto& field, Presence) {
                                  return document.Parameter(name, StoredValue(field));
                              }) &&
           SaveAccountMap(document, "incomeaccounts", record.incomeByAccount) &&
           SaveAccountMap(document, "outgoaccounts", record.outgoByAccount);
}
} // namespace

bool Statistic::Save(XMLDocument& document)
{
    if (!document.OpenTag("monthdata") ||
        !document.Parameter("animalsatisfaction", m_animalSatisfaction) ||
        !document.Parameter("visitorsatisfaction", m_visitorSatisfaction) ||
        !document.Parameter("visitoradrenalin", m_visitorAdrenalin) ||
        !document.Parameter("staffsatisfaction", m_staffSatisfaction) ||
        !document.Parameter("plantsatisfaction", m_plantSatisfaction) ||
        !document.Parameter("parkvalue", m_parkValue) ||
        !document.Parameter("parklevel", XMLInt{m_parkLevel}) ||
        !document.Parameter("maxparklevel", m_maxParkLevel) ||
        !document.Parameter("parksellvalue", m_parkSellValue))
    {
        return false;
    }
    const std::pair<const char*, uint32_t> counts[] = {{"numvisitors", m_visitors},
                                                       {"numstaffs", m_staffs},
                                                       {"numrides", m_rides},
                                                       {"numentertainments", m_entertainments},
                                                       {"numservices", m_services},
                                                       {"numplants", m_plants},
                                                       {"numdecorations", m_decorations}};
    for (const auto& [name, count] : counts)
    {
        if (!document.Parameter(name, XMLUInt{count}))
        {
            return false;
        }
    }
    if (!document.Parameter("maxvisitors", m_maxVisitors) ||
        !document.Parameter("monthdatasize", static_cast<uint32_t>(m_months.size())))
    {
        return false;
    }
    for (uint32_t i = 0; i < m_months.size(); ++i)
    {
        if (!document.OpenTag(ToString(i)) || !SaveRecord(document, m_months[i]) ||
            !document.CloseTag())
        {
            return false;
        }
    }
    return document.CloseTag();
}

bool Statistic::LoadRecord(XMLDocument& document, MonthData& record) const
{
    // A missing required figure fails the record; the others are still read.
    bool ok = true;
    ForEachMonthFigure(
        record, [&document, &ok](std::string_view name, auto& field, Presence presence) {
            auto stored = StoredValue(field);
            const bool found = document.GetParameter(presence == Presence::Optional, name, stored);
            TakeStoredValue(field, stored);
            ok = (found || presence == Presence::Optional) && ok;
            return true;
        });
    // A map that cannot be read is reported and does not fail the load.
    if (!LoadAccountMap(record.incomeByAccount, document, "incomeaccounts"))
    {
        ERRORLOG().At(u"Statistic", __LINE__).Console("'incomeaccounts' wurde nicht gefunden");
    }
    if (!LoadAccountMap(record.outgoByAccount, document, "outgoaccounts"))
    {
        ERRORLOG().At(u"Statistic", __LINE__).Console("'outgoaccounts' wurde nicht gefunden");
    }
    return ok;
}

bool Statistic::Load(XMLDocument& document, int32_t version)
{
    m_months.clear();
    if (version < kFirstSaveVersion)
    {
        return true;
    }
    if (!document.OpenTag("monthdata", true))
    {
        return false;
    }
    ClearCounts();
    document.GetParameter(true, "animalsatisfaction", m_animalSatisfaction);
    document.GetParameter(true, "visitorsatisfaction", m_visitorSatisfaction);
    document.GetParameter(true, "visitoradrenalin", m_visitorAdrenalin);
    document.GetParameter(true, "staffsatisfaction", m_staffSatisfaction);
    document.GetParameter(true, "plantsatisfaction", m_plantSatisfaction);
    document.GetParameter(true, "parkvalue", m_parkValue);
    XMLInt level{m_parkLevel};
    document.GetParameter(true, "parklevel", level);
    m_parkLevel = level.value;
    if (!document.GetParameter(true, "maxparklevel", m_maxParkLevel))
    {
        m_maxParkLevel = 5;
    }
    document.GetParameter(true, "parksellvalue", m_parkSellValue);
    uint32_t* counts[] = {&m_visitors, &m_staffs, &m_rides,      &m_entertainments,
                          &m_services, &m_plants, &m_decorations};
    const char* countNames[] = {"numvisitors", "numstaffs", "numrides",      "numentertainments",
                                "numservices", "numplants", "numdecorations"};
    for (size_t i = 0; i < std::size(counts); ++i)
    {
        XMLUInt count{*counts[i]};
        document.GetParameter(true, countNames[i], count);
        *counts[i] = count.value;
    }
    uint32_t size = 0;
    if (!document.GetParameter(false, "maxvisitors", m_maxVisitors) ||
        !document.GetParameter(false, "monthdatasize", size))
    {
        document.CloseTag();
        return false;
    }
    if (size > kMaxMonthRecords)
    {
        ERRORLOG()
            .At(u"Statistic", __LINE__)
            .Console("monthdatasize # cut to #", size, kMaxMonthRecords);
        size = kMaxMonthRecords;
    }
    // Records past the last one present are not made: a damaged size costs nothing.
    const std::vector<uint32_t> present = document.NumberedEntries(size, true);
    m_months.resize(present.empty() ? 0 : present.back() + 1u);
    bool ok = true;
    for (const uint32_t index : present)
    {
        if (!document.OpenTag(ToString(index), true))
        {
            continue;
        }
        ok = LoadRecord(document, m_months[index]);
        document.CloseTag();
        if (!ok)
        {
            break;
        }
    }
    document.CloseTag();
    // A park that has not lived a day yet (a level as shipped) gets the provisional record
    // of its running month at once, as a level's start makes it: the finances then show
    // the economy's accounts from the first moment instead of nothing until the first day.
    if (m_months.empty())
    {
        UpdateMonth(true);
    }
    return ok;
}
