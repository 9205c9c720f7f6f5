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

bool SaveRecord(XMLDocument& document, const MonthData& record)
{
    return document.Parameter("animalsatisfaction", record.animalSatisfaction) &&
           document.Parameter("visitorsatisfaction", record.visitorSatisfaction) &&
           document.Parameter("visitoradrenalin", record.visitorAdrenalin) &&
           document.Parameter("staffsatisfaction", record.staffSatisfaction) &&
           document.Parameter("plantsatisfaction", record.plantSatisfaction) &&
           document.Parameter("visitors", record.visitors) &&
           document.Parameter("staffs", record.staffs) &&
           document.Parameter("rides", record.rides) &&
           document.Parameter("entertainments", record.entertainments) &&
           document.Parameter("services", record.services) &&
           document.Parameter("plants", record.plants) &&
           document.Parameter("decorations", record.decorations) &&
           document.Parameter("parkvalue", record.parkValue) &&
           document.Parameter("parklevel", XMLInt{record.parkLevel}) &&
           document.Parameter("parksellvalue", record.parkSellValue) &&
           document.Parameter("moneyaccount", record.moneyAccount) &&
           document.Parameter("totalincome", record.income) &&
           document.Parameter("totaloutgo", record.outgo) &&
           document.Parameter("monthcounter", record.monthCounter) &&
           document.Parameter("year", record.year) && document.Parameter("month", record.month) &&
           SaveAccountMap(document, "incomeaccounts", record.incomeByAccount) &&
           SaveAccountMap(document, "outgoaccounts", record.outgoByAccount);
}

// Reads a required value: a missing one keeps the field and clears ok.
template <typename T>
void StatRequire(XMLDocument& document, std::string_view name, T& field, bool& ok)
{
    ok = document.GetParameter(false, name, field) && ok;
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
    bool ok = true;
    StatRequire(document, "animalsatisfaction", record.animalSatisfaction, ok);
    StatRequire(document, "visitorsatisfaction", record.visitorSatisfaction, ok);
    StatRequire(document, "visitoradrenalin", record.visitorAdrenalin, ok);
    StatRequire(document, "staffsatisfaction", record.staffSatisfaction, ok);
    StatRequire(document, "plantsatisfaction", record.plantSatisfaction, ok);
    StatRequire(document, "visitors", record.visitors, ok);
    StatRequire(document, "staffs", record.staffs, ok);
    StatRequire(document, "rides", record.rides, ok);
    StatRequire(document, "entertainments", record.entertainments, ok);
    StatRequire(document, "services", record.services, ok);
    StatRequire(document, "plants", record.plants, ok);
    StatRequire(document, "decorations", record.decorations, ok);
    StatRequire(document, "parkvalue", record.parkValue, ok);
    XMLInt level{record.parkLevel};
    StatRequire(document, "parklevel", level, ok);
    record.parkLevel = level.value;
    document.GetParameter(true, "parksellvalue", record.parkSellValue);
    StatRequire(document, "moneyaccount", record.moneyAccount, ok);
    StatRequire(document, "totalincome", record.income, ok);
    StatRequire(document, "totaloutgo", record.outgo, ok);
    StatRequire(document, "monthcounter", record.monthCounter, ok);
    StatRequire(document, "year", record.year, ok);
    StatRequire(document, "month", record.month, ok);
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
