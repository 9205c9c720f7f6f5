/*
 * Keeps the park's money: a 64-bit deposit, 32-bit income and outgo totals per account and a
 * blocked flag per account. Init has to load the account types first, since limits, flags and
 * totals are all laid out by that list. Book scales and rounds an amount and hands it to Apply,
 * which moves the deposit, updates one total, refreshes the deposit display and runs the blocking
 * pass; SetDeposit takes the same path without an account. Prices and sell values come from the
 * objects' variables. Save writes in account order, and Load matches totals by account name.
 */
#include "economy/EcoSimImpl.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "economy/MissingLink.h"
#include "objects/DataRef.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/TextPlaceholders.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/GuiDepositLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Bookings are dropped while a level-editor dialog is open.
bool EcoEditorDialogOpen()
{
    const Application* application = GetApplication();
    return application && application->IsEditorDialogOpen();
}

bool EcoUnlimitedCreditLine()
{
    // Missing level settings count as a limited credit line, so blocking stays in force.
    const LevelSettingsLink* settings = PARKSERVICES().levelSettings;
    return settings && settings->IsUnlimitedCreditLine();
}

// Totals wrap like 32-bit signed integers; the wrap goes through unsigned
// arithmetic, where it is defined.
int32_t EcoWrapAdd(int32_t total, int64_t value)
{
    // For example, 2147483647 plus 1 gives -2147483648; of a 64-bit value only the low 32 bits
    // count.
    return static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(value));
}

// A missing record or variable gives T's zero or empty value, which the caller cannot tell from a
// stored one.
template <typename T> T EcoRecordValue(const GameObject* record, std::string_view name)
{
    if (!record)
    {
        return T();
    }
    const T* value = record->FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name));
    return value ? *value : T();
}

template <typename T> T EcoVariable(const GameObject& object, HashKey key, T fallback = T())
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

// One list of totals as saved: "size" and the values in account order.
struct EcoSavedTotals
{
    uint32_t size = 0;
    std::vector<int32_t> values;

    // The saved value of account index i; values are taken from the end of
    // the list, so a short list fills the last indices.
    int32_t At(uint32_t i) const
    {
        if (i >= size)
        {
            return 0;
        }
        // With size 5 and three values, index 2 reads position 0 and index 4 position 2, while
        // indices 0 and 1 fall before the list and give 0. As i is below size, the position never
        // passes the end.
        const int64_t position =
            static_cast<int64_t>(values.size()) - static_cast<int64_t>(size) + i;
        return position >= 0 ? values[static_cast<size_t>(position)] : 0;
    }
};

// A missing tag gives size 0, for which At answers 0 at every index.
EcoSavedTotals EcoReadTotals(XMLDocument& document, const char* tag)
{
    EcoSavedTotals totals;
    if (!document.OpenTag(tag, true))
    {
        return totals;
    }
    document.GetParameter(true, "size", totals.size);
    if (document.OpenVector<int32_t>("btag"))
    {
        if (const std::vector<int32_t>* values = document.CurrentVector<int32_t>())
        {
            totals.values = *values;
        }
    }
    document.CloseTag();
    return totals;
}
} // namespace

// Drops the fraction, so callers that want a positive amount rounded add 0.5 first: 12.5 becomes
// 13.0 and gives 13, 12.4 becomes 12.9 and gives 12.
int32_t EcoSimImpl::RoundAmount(float value)
{
    // A product beyond the 32-bit range (or not a number) would make the
    // conversion undefined: it is held at the range's ends, and NaN books nothing.
    if (std::isnan(value))
    {
        return 0;
    }
    // Compared with 2147483648 because a float cannot hold 2147483647 exactly.
    if (value >= 2147483648.0f)
    {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f)
    {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

bool EcoSimImpl::Init()
{
    DataRef record(u"ecosim", u".");
    const GameObject* object = record.GetObject().Get();
    if (!object)
    {
        return false;
    }
    // The three lists are parallel: entry i of the limits and delimits belongs to account i. Their
    // lengths are not compared here but where they are used.
    m_accountTypes = EcoRecordValue<STDvector<String>>(object, "accounttypelist");
    m_limits = EcoRecordValue<STDvector<int32_t>>(object, "accountlimitlist");
    m_delimits = EcoRecordValue<STDvector<int32_t>>(object, "accountdelimitlist");
    m_interestRate = EcoRecordValue<float>(object, "interestrate");
    Reset();
    // Must follow Reset, which empties the flags; the blocking pass does nothing unless there is
    // one flag per account.
    m_blocked.assign(m_accountTypes.size(), 0);
    return true;
}

// Account types, limits and the interest rate stay, as they come from the record and not from
// play. The flags end up empty; Init and Load give them one 0 per account afterwards.
void EcoSimImpl::Reset()
{
    m_deposit = 0;
    m_income.clear();
    m_outgo.clear();
    m_blocked.clear();
    ResetAccounts();
}

void EcoSimImpl::ResetAccounts()
{
    // An entry is written for each known account because Apply only updates entries that already
    // exist. The deposit and the flags are not touched.
    for (const String& account : m_accountTypes)
    {
        m_income[account] = 0;
        m_outgo[account] = 0;
    }
}

void EcoSimImpl::Book(const String& account, int32_t amount, float factor, bool expense,
                      bool reverse)
{
    if (EcoEditorDialogOpen())
    {
        return;
    }
    // The amount is passed on without a sign for the direction; Apply derives that from expense.
    // An amount of 15 with factor 0.5 gives 7.5 + 0.5, so 8 is booked.
    Apply(account, RoundAmount(static_cast<float>(amount) * factor + 0.5f), expense, reverse);
}

void EcoSimImpl::SetDeposit(int64_t value)
{
    // An unchanged value returns early, which also spares the display refresh and the blocking
    // pass.
    if (value == m_deposit || EcoEditorDialogOpen())
    {
        return;
    }
    // The whole 64-bit difference (wrapping, as the deposit's addition does),
    // so the deposit reaches the value exactly.
    const uint64_t difference = static_cast<uint64_t>(value) - static_cast<uint64_t>(m_deposit);
    // The empty account moves the deposit without touching any total. From 500 to 200 the
    // difference reads as -300 once signed. Going straight to Apply avoids Book's float, which
    // cannot hold every integer above 16777216.
    Apply(String(), static_cast<int64_t>(difference), false, false);
}

void EcoSimImpl::Apply(const String& account, int64_t value, bool expense, bool reverse)
{
    // The deposit follows expense alone; reverse only chooses the totals and their sign. Taking
    // back an expense of 100 is booked with expense false and reverse true: the deposit gains 100
    // and the outgo loses 100.
    const int64_t change = expense ? -value : value;
    m_deposit =
        static_cast<int64_t>(static_cast<uint64_t>(m_deposit) + static_cast<uint64_t>(change));
    if (!account.empty())
    {
        // An income booked in reverse takes it off the outgo, and the other way round.
        Totals& totals = expense == reverse ? m_income : m_outgo;
        const auto found = totals.find(account);
        // An account outside the list still moves the deposit, but no total is created for it.
        if (found != totals.end())
        {
            found->second = EcoWrapAdd(found->second, reverse ? -value : value);
        }
    }
    RefreshDeposit();
    // Runs after the deposit has moved, and over all accounts, since a booking on one account can
    // block or release others.
    RunBlockingPass();
}

void EcoSimImpl::RunBlockingPass()
{
    const size_t count = m_accountTypes.size();
    // Index i must mean the same account in all four lists, so with differing lengths the flags
    // stay as they are. They also stay frozen under an unlimited credit line, where
    // IsAccountBlocked ignores them.
    if (EcoUnlimitedCreditLine() || m_blocked.size() != count || m_limits.size() != count ||
        m_delimits.size() != count)
    {
        return;
    }
    for (size_t i = 0; i < count; ++i)
    {
        const int64_t limit = m_limits[i];
        const int64_t delimit = m_delimits[i];
        // Equal values switch blocking off for the account, and a flag still set is cleared
        // without a notice.
        if (limit == delimit)
        {
            m_blocked[i] = 0;
        }
        else if (m_blocked[i] == 0 && m_deposit < limit)
        {
            PostBlockActivated(m_accountTypes[i], m_limits[i], m_delimits[i]);
            m_blocked[i] = 1;
        }
        else if (m_blocked[i] != 0 && m_deposit > delimit)
        {
            PostBlockDeactivated(m_accountTypes[i], m_delimits[i]);
            m_blocked[i] = 0;
        }
    }
}

namespace {
void EcoPostNotice(const String& key, std::initializer_list<std::u16string_view> values)
{
    NoticeLink* notices = PARKSERVICES().notices;
    // The notice is lost but reported; the caller changes the flag all the same.
    if (!notices)
    {
        ReportMissingLink("GUINOTICE");
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"message");
    NoticeData notice(key);
    notice.text = ReplaceValuePlaceholders(language.GetText(NarrowToWide(key).c_str()), values);
    notices->QueueNotice(notice);
}
} // namespace

void EcoSimImpl::PostBlockActivated(const String& account, int32_t limit, int32_t delimit) const
{
    // The account name is part of the text key, so an account "shop" needs a text
    // "block_activated_shop" in the language data. The limit comes first among the values, then
    // the delimit.
    EcoPostNotice("block_activated_" + account, {ToWString(limit), ToWString(delimit)});
}

void EcoSimImpl::PostBlockDeactivated(const String& account, int32_t delimit) const
{
    EcoPostNotice("block_deactivated_" + account, {ToWString(delimit)});
}

void EcoSimImpl::RefreshDeposit() const
{
    // The booking stands whether or not a display is installed; a missing one is only reported.
    if (GuiDepositLink* deposit = PARKSERVICES().deposit)
    {
        deposit->RefreshDeposit();
    }
    else
    {
        ReportMissingLink("GUIDEPOSIT");
    }
}

bool EcoSimImpl::IsAccountBlocked(const String& account) const
{
    // These cases answer before the flags are read, so a flag left at 1 has no effect while the
    // credit line is unlimited.
    if (account.empty() || EcoEditorDialogOpen() || EcoUnlimitedCreditLine())
    {
        return false;
    }
    const auto found = std::find(m_accountTypes.begin(), m_accountTypes.end(), account);
    // For an unknown account i equals the list's length; the size checks in the return come before
    // the flag is read, so the index stays in range.
    const size_t i = static_cast<size_t>(found - m_accountTypes.begin());
    return found != m_accountTypes.end() && i < m_limits.size() && i < m_blocked.size() &&
           m_blocked[i] == 1;
}

void EcoSimImpl::BookObjectFee(GameObject& object, const String& account, bool expense,
                               bool swapValues, float factor)
{
    // The price is used when the two switches differ, the sell value when they agree. A plain
    // expense takes the price and a plain income the sell value; swapValues exchanges the two.
    const int32_t amount = expense != swapValues ? GetObjectPrice(object) : GetSellValue(object);
    // A zero amount would change nothing, so the refresh and the blocking pass are spared.
    if (amount != 0)
    {
        Book(account, amount, factor, expense, false);
    }
}

float EcoSimImpl::GetLengthFactor(const GameObject& object)
{
    // Tested before the kinds below, so a gate that also carries the FENCE flag keeps its fixed
    // price.
    if (object.GetFlag(JAMB) || object.GetFlag(GATE))
    {
        return 1.0f;
    }
    for (const HashKey kind : {FENCE, JAMBLESSRAIL, BRIDGE, CATWALK, RAIL, BRIDGEWAY})
    {
        if (object.GetFlag(kind))
        {
            // An x of 150 gives a factor of 3. An object without DIMENSION gets 0, which brings
            // its PRICE down to 0 as well.
            return EcoVariable<NiPoint3>(object, DIMENSION, NiPoint3(0.0f, 0.0f, 0.0f)).x * 2.0f *
                   0.01f;
        }
    }
    return 1.0f;
}

int32_t EcoSimImpl::GetObjectPrice(const GameObject& object)
{
    // A SALEPRICE is final: it wins over PRICE, even at 0, and no length factor is applied.
    if (const int32_t* salePrice = object.FindVariableQuiet<int32_t>(SALEPRICE))
    {
        return *salePrice;
    }
    if (const int32_t* price = object.FindVariableQuiet<int32_t>(PRICE))
    {
        // A PRICE of 40 with a length factor of 1.5 gives 60.5, cut to 60.
        return RoundAmount(static_cast<float>(*price) * GetLengthFactor(object) + 0.5f);
    }
    return 0;
}

int32_t EcoSimImpl::GetSellValue(const GameObject& object, bool* found)
{
    if (found)
    {
        *found = false;
    }
    // An offer is taken as it stands, without the share, decay or length steps below.
    if (const int32_t* saleOffer = object.FindVariableQuiet<int32_t>(SALEOFFER))
    {
        if (found)
        {
            *found = true;
        }
        return *saleOffer;
    }
    const int32_t* price = object.FindVariableQuiet<int32_t>(PRICE);
    if (!price)
    {
        return 0;
    }
    // Set before the sums, so a priced object whose value comes out as 0 still differs from one
    // without a price.
    if (found)
    {
        *found = true;
    }
    const float share = object.GetFlag(PLANT) ? 0.2f : 0.8f;
    // Each step rounds to a whole amount before the next. A PRICE of 200 on an object that is no
    // plant gives 160; a decay of 0.25 leaves 120; a length factor of 1.5 makes it 180.
    int32_t base = RoundAmount(static_cast<float>(*price) * share + 0.5f);
    const float* decay = object.FindVariableQuiet<float>(DECAY);
    if (decay && !object.GetFlag(WASTECONTAINER))
    {
        // Decay counts in whole percent with the fraction dropped, as no 0.5 is added here: 0.259
        // counts as 25 percent.
        const float kept = 1.0f - static_cast<float>(RoundAmount(*decay * 100.0f)) * 0.01f;
        base = RoundAmount(kept * static_cast<float>(base) + 0.5f);
    }
    return RoundAmount(static_cast<float>(base) * GetLengthFactor(object) + 0.5f);
}

int32_t EcoSimImpl::GetSalary(const GameObject& staff) const
{
    int32_t salary = EcoVariable<int32_t>(staff, BASESALARY);
    const STDvector<int32_t>* salaries =
        staff.FindVariableQuiet<STDvector<int32_t>>(SKILLSALARYLIST);
    const STDvector<bool>* active = staff.FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST);
    // The lists are paired by index, so with differing lengths only the base salary is paid. A
    // base of 1000 with skill salaries 200 and 300, of which only the first is active, gives 1200.
    if (salaries && active && salaries->size() == active->size())
    {
        for (size_t i = 0; i < salaries->size(); ++i)
        {
            if ((*active)[i])
            {
                salary = EcoWrapAdd(salary, (*salaries)[i]);
            }
        }
    }
    return salary;
}

void EcoSimImpl::UpdateDay()
{
    if (m_deposit >= 0)
    {
        return;
    }
    // Extended precision, with 1/360 held as a 32-bit float.
    const long double daily = static_cast<long double>(1.0f / 360.0f);
    // The minus sign turns the debt into a positive charge. A deposit of -14400 at a rate of 0.25
    // gives 3600 a year and 10 a day.
    const long double interest =
        -static_cast<long double>(m_deposit) * static_cast<long double>(m_interestRate) * daily;
    // A rate that is not a number or infinite would make the booking meaningless.
    if (!std::isfinite(interest))
    {
        ERRORLOG()
            .At(u"Source\\EcoSimImpl", __LINE__)
            .Debug(u"interest rate # gives no daily interest", m_interestRate);
        return;
    }
    // A 64-bit debt can yield more than 32 bits hold, and casting such a value would be undefined.
    // The cast then drops the fraction, so 10.9 is booked as 10.
    const long double held = std::clamp<long double>(interest, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max());
    // Booked as an expense, so the debt grows by the charge and the next day's interest is
    // reckoned on the larger sum.
    Book("interest", static_cast<int32_t>(held), 1.0f, true, false);
}

bool EcoSimImpl::SaveTotals(XMLDocument& document, const char* tag, const Totals& totals) const
{
    if (!document.OpenTag(tag) ||
        !document.Parameter("size", static_cast<uint32_t>(m_accountTypes.size())) ||
        !document.OpenVector<int32_t>("btag"))
    {
        return false;
    }
    // Walks the account list rather than the map, so value i belongs to name i of
    // "accounttypelist"; Load relies on that pairing.
    for (const String& account : m_accountTypes)
    {
        const auto found = totals.find(account);
        document.AddElement<int32_t>(found == totals.end() ? 0 : found->second);
    }
    return document.CloseTag();
}

bool EcoSimImpl::Save(XMLDocument& document)
{
    const uint32_t count = static_cast<uint32_t>(m_accountTypes.size());
    if (!document.OpenTag("ecosim") || !document.Parameter("deposit", m_deposit) ||
        !document.OpenTag("accounttypelist") || !document.Parameter("size", count))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        // The names are saved with their indices so that Load can find an account again after the
        // list's order has changed.
        if (!document.Parameter(ToString(i), m_accountTypes[i]))
        {
            return false;
        }
    }
    if (!document.CloseTag() || !SaveTotals(document, "incomeaccountlist", m_income) ||
        !SaveTotals(document, "outgoaccountlist", m_outgo) ||
        !document.OpenTag("blockedaccountlist") || !document.Parameter("size", count) ||
        !document.OpenTag("blockedaccount") ||
        !document.Parameter("size", static_cast<uint32_t>(m_blocked.size())))
    {
        return false;
    }
    // With no flags the "vector" tag is left out; Load opens it only for a size other than 0.
    if (!m_blocked.empty())
    {
        if (!document.OpenTag("vector"))
        {
            return false;
        }
        for (uint32_t i = 0; i < m_blocked.size(); ++i)
        {
            if (!document.Parameter(ToString(i), m_blocked[i]))
            {
                return false;
            }
        }
        document.CloseTag();
    }
    // "blockedaccount", "blockedaccountlist", "ecosim".
    return document.CloseTag() && document.CloseTag() && document.CloseTag();
}

bool EcoSimImpl::Load(XMLDocument& document, int32_t /*version*/)
{
    // Clears first, so whatever the save lacks keeps its starting value instead of one from the
    // previous game.
    Reset();
    if (!document.OpenTag("ecosim", true))
    {
        RefreshDeposit();
        return true;
    }
    document.GetParameter(true, "deposit", m_deposit);

    // Only the entries present are read: a damaged "size" costs nothing.
    std::map<uint32_t, String> names;
    if (document.OpenTag("accounttypelist", true))
    {
        uint32_t size = 0;
        document.GetParameter(true, "size", size);
        for (const uint32_t index : document.NumberedEntries(size, false))
        {
            String name;
            if (document.GetParameter(true, ToString(index), name))
            {
                // The saved index is kept, since the totals are looked up by it and not by the
                // account's present position.
                names[index] = name;
            }
        }
        document.CloseTag();
    }
    const EcoSavedTotals income = EcoReadTotals(document, "incomeaccountlist");
    const EcoSavedTotals outgo = EcoReadTotals(document, "outgoaccountlist");

    const size_t count = m_accountTypes.size();
    m_blocked.assign(count, 0);
    if (document.OpenTag("blockedaccountlist", true))
    {
        if (document.OpenTag("blockedaccount", true))
        {
            uint32_t size = 0;
            document.GetParameter(true, "size", size);
            // A list that does not match the account types gives way to one 0 per account.
            if (size != 0 && size == count && document.OpenTag("vector", true))
            {
                // Read into a separate list, so a missing entry partway leaves all of m_blocked at
                // 0 instead of half filled. Flags are paired by position, not by name as the
                // totals are.
                std::vector<int32_t> flags(count, 0);
                bool complete = true;
                for (uint32_t i = 0; i < size && complete; ++i)
                {
                    complete = document.GetParameter(true, ToString(i), flags[i]);
                }
                if (complete)
                {
                    m_blocked = flags;
                }
                document.CloseTag();
            }
            document.CloseTag();
        }
        document.CloseTag();
    }
    document.CloseTag();

    for (const auto& [index, name] : names)
    {
        // Saved accounts that the list no longer has are dropped, and accounts new to the list
        // keep the 0 from Reset. If "shop" was saved at index 2 and now stands at 0, it still
        // receives the totals of index 2.
        if (std::find(m_accountTypes.begin(), m_accountTypes.end(), name) != m_accountTypes.end())
        {
            m_income[name] = income.At(index);
            m_outgo[name] = outgo.At(index);
        }
    }
    // No blocking pass runs here, so loading posts no block notices; the loaded flags stand until
    // the next booking.
    RefreshDeposit();
    return true;
}
