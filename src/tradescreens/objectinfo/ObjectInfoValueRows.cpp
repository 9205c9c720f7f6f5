/*
 * Turns an object's variables into finished rows and appends them to the caller's list, leaving
 * the rows already there untouched. Labels and units go through Text, which reads the language
 * section selected at that moment, so the section must be selected before any of the Add functions
 * runs. Variables are looked up quietly; a missing one leaves out its row or shows as 0, depending
 * on the table.
 */
#include "tradescreens/objectinfo/ObjectInfoValueRows.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "tradescreens/objectinfo/ObjectInfoNumbers.h"

namespace objectinfo {

namespace {

// Takes the looked-up pointer directly, so a total the object does not carry shows as 0.
WString TotalText(const int64_t* total)
{
    return total ? ToWString(*total) : WString(u"0");
}

} // namespace

WString Text(const char16_t* key)
{
    return LANGUAGE().GetText(key);
}

// With income 500, maintenance 200 and totals 10000 and 4000, the profit row reads 300 and 6000.
// If either total is missing, the total profit shows 0, even though the other total still appears
// in its own row.
void AddAccountTable(GameObject& object, ObjectInfoRows& rows)
{
    rows.push_back(ObjectInfoRow::Columns(WString(), Text(u"Month"), Text(u"Before")));
    const int32_t* income = object.FindVariableQuiet<int32_t>(INCOME);
    const int64_t* incomeTotal = object.FindVariableQuiet<int64_t>(INCOMETOTAL);
    const int64_t* maintenanceTotal = object.FindVariableQuiet<int64_t>(MAINTENANCETOTAL);
    const bool hasMaintenance = object.HasVariable<int32_t>(MAINTENANCE);
    // Stays 0 without the variable, so the month's profit then equals the income.
    const int64_t maintenance = hasMaintenance ? GetMaintenance(GameObjectPtr(&object)) : 0;
    if (income)
    {
        rows.push_back(
            ObjectInfoRow::Columns(Text(u"income"), ToWString(*income), TotalText(incomeTotal)));
    }
    if (hasMaintenance)
    {
        rows.push_back(ObjectInfoRow::Columns(Text(u"maintenance"), ToWString(maintenance),
                                              TotalText(maintenanceTotal)));
    }
    if (income)
    {
        // Both differences in 64 bits: the totals and the month's figures never wrap.
        const WString totalProfit =
            incomeTotal && maintenanceTotal
                ? ToWString(static_cast<int64_t>(static_cast<uint64_t>(*incomeTotal) -
                                                 static_cast<uint64_t>(*maintenanceTotal)))
                : WString(u"0");
        // Income is widened before the subtraction: -2000000000 less 1000000000 gives -3000000000,
        // which 32 bits could not hold.
        rows.push_back(ObjectInfoRow::Columns(
            Text(u"profit"), ToWString(static_cast<int64_t>(*income) - maintenance), totalProfit));
    }
}

void AddVisitorCounts(const GameObject& object, ObjectInfoRows& rows)
{
    rows.push_back(ObjectInfoRow::Columns(WString(), Text(u"Current"), Text(u"Total")));
    const int32_t* current = object.FindVariableQuiet<int32_t>(INTERACTORCOUNT);
    const int32_t* total = object.FindVariableQuiet<int32_t>(INTERACTORCOUNTTOTAL);
    rows.push_back(ObjectInfoRow::Columns(Text(u"visitor"),
                                          current ? ToWString(*current) : WString(u"0"),
                                          total ? ToWString(*total) : WString(u"0")));
}

// Rows follow the order of the table below, and a value the object lacks adds no row.
void AddRideValues(const GameObject& object, bool onlyMaximum, ObjectInfoRows& rows)
{
    const struct
    {
        const char16_t* label;
        HashKey key;
        const char16_t* unit;
        // Marks the entries that survive onlyMaximum and whose zero means not measured. The last
        // entry is not marked, despite its label, so its zero is handled as a number.
        bool maximumMounted;
    } values[] = {
        {u"mountedvelocity", MOUNTEDVELOCITY, u"velocityunit", false},
        {u"mountedacceleration", MOUNTEDACCELERATION, u"accelerationunit", false},
        {u"maxmountedvelocity", MAXMOUNTEDVELOCITY, u"velocityunit", true},
        {u"maxmountedacceleration", MAXMOUNTEDACCELERATION, u"accelerationunit", true},
        {u"maxacceleration", MAXACCELERATION, u"accelerationunit", false},
    };
    for (const auto& entry : values)
    {
        const float* value = object.FindVariableQuiet<float>(entry.key);
        if (!value || (onlyMaximum && !entry.maximumMounted))
        {
            continue;
        }
        // An unmeasured maximum reads as unknown rather than as a standing ride.
        if (entry.maximumMounted && *value == 0.0f)
        {
            rows.push_back(ObjectInfoRow::Text(Text(entry.label), Text(u"unknown")));
            continue;
        }
        const WString number = OneDecimalText(*value);
        // An empty number text drops the whole row, so a unit never stands alone.
        if (!number.empty())
        {
            rows.push_back(
                ObjectInfoRow::Text(Text(entry.label), number + u" " + Text(entry.unit)));
        }
    }
}

} // namespace objectinfo
