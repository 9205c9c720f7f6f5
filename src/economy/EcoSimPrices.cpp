// The visitors' side of the bank: whether a fee or an item is worth its
// price, whether a facility or the park may be entered, and the payments.

#include "economy/EcoSimImpl.h"

#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "economy/MissingLink.h"
#include "objects/Keywords.h"
#include "objects/links/AttachmentCast.h"
#include "park/ParkServices.h"
#include "park/economy/FacilityRatingLink.h"
#include "park/economy/ItemTableLink.h"
#include "park/economy/StatisticLink.h"
#include "park/economy/VisitorItemsLink.h"

#include <algorithm>
#include <cmath>

namespace {
// Returns a pointer into the object itself, so it is good only as long as the object keeps that
// variable. Null means the object has no variable of this type under the key, and the checks below
// rely on telling that apart from a stored zero.
template <typename T> const T* PriceFind(const GameObject& object, HashKey key)
{
    return object.FindVariableQuiet<T>(key);
}

// Reads a copy instead of a pointer. A variable the object lacks becomes the fallback, by default
// zero or an empty string, so a missing MONEY reads as 0 and a missing ACCOUNTTYPE as an empty
// name.
template <typename T> T PriceValue(const GameObject& object, HashKey key, T fallback = T())
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

// Without the statistic link the result is 1, which leaves the fee limits it is multiplied into
// unchanged.
float PriceSatisfaction()
{
    const StatisticLink* statistic = PARKSERVICES().statistics;
    if (!statistic)
    {
        ReportMissingLink("STATISTIC");
        return 1.0f;
    }
    return statistic->GetVisitorSatisfaction();
}

// The missing table is reported here, but null still comes back, so callers must test the result.
const ItemTableLink* PriceItems()
{
    const ItemTableLink* items = PARKSERVICES().itemTable;
    if (!items)
    {
        ReportMissingLink("ITEMTABLE");
    }
    return items;
}

// Whether the facility serves the need: it holds the need's float variable.
bool PriceServesNeed(const GameObject& facility, NeedCode need)
{
    // The cast turns a negative need into a huge index. The sign test and the size test both come
    // before the key table is read. Callers skip this check for need 0, which they take as no
    // particular need.
    const size_t code = static_cast<size_t>(need);
    return need >= 0 && code < NeedCodes::NeedKey.size() &&
           facility.HasVariable<float>(NeedCodes::NeedKey[code]);
}

// A null list contains nothing and gives false. Callers that want to write only when the list
// exists therefore have to test the pointer as well.
template <typename T> bool PriceContains(const STDvector<T>* list, const T& value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The item at index i of the facility's PROVIDEITEMLIST; null past its end.
const String* PriceItemAt(const GameObject& facility, uint32_t item)
{
    const auto* list = PriceFind<STDvector<String>>(facility, PROVIDEITEMLIST);
    return list && item < list->size() ? &(*list)[item] : nullptr;
}

// The offer list runs parallel to the item list. An item without an entry there, or a facility
// without the list, counts as not on offer.
bool PriceItemOnOffer(const GameObject& facility, uint32_t item)
{
    const auto* open = PriceFind<STDvector<bool>>(facility, PROVIDEITEMOPENLIST);
    return open && item < open->size() && (*open)[item];
}
} // namespace

// Passes the entry on without looking for repeats; the callers compare the label or the text with
// the facility's lists first. The visitor's name falls back to an empty string and its level to 0.
void EcoSimImpl::WriteBlog(GameObject& facility, const String& label, const WString& substitution,
                           const GameObject& visitor, float satisfaction) const
{
    FacilityRatingLink* rating = PARKSERVICES().facilityRating;
    if (!rating)
    {
        ReportMissingLink("BLOG");
        return;
    }
    rating->AddBlogEntry(facility, label, substitution, PriceValue<WString>(visitor, OBJECTNAME),
                         satisfaction, PriceValue<uint32_t>(visitor, ATTRACTIVENESSLEVEL));
}

// Scales the facility's MAXFEE by the visitor's own MAXFEESCALE and then by the park's
// satisfaction. With MAXFEE 20, scale 2 and satisfaction 0.5 the threshold is 20: a fee of 21 is
// overpriced, 20 is not, and 9 is underpriced because it lies below half of it. The blog entry is
// a side effect and does not change the answer.
bool EcoSimImpl::IsFeeOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                 bool writeBlog)
{
    if (!visitor || !facility)
    {
        return false;
    }
    const float s = PriceSatisfaction();
    const float fee = static_cast<float>(PriceValue<int32_t>(*facility, FEE));
    float limit = static_cast<float>(PriceValue<int32_t>(*facility, MAXFEE));
    if (const float* scale = PriceFind<float>(*visitor, MAXFEESCALE))
    {
        limit *= *scale;
    }
    // A fee of 0 or 1 is not overpriced however low the limit falls, so a facility without MAXFEE,
    // whose limit is 0, can still ask 1.
    const bool overpriced = fee > 1.0f && fee > s * limit;
    const bool underpriced = s * 0.5f * limit > fee;
    if (writeBlog && facility->GetFlag(BLOG))
    {
        const String label = overpriced    ? "overpriced"
                             : underpriced ? "underpriced"
                                           : "normalpriced";
        // A complaint about a high fee needs a visitor whose level reaches the facility's
        // attractiveness, and without the rating link it is dropped. The other two labels come
        // from visitors of any level.
        const FacilityRatingLink* rating = PARKSERVICES().facilityRating;
        const bool heard =
            !overpriced ||
            (rating && static_cast<float>(PriceValue<uint32_t>(*visitor, ATTRACTIVENESSLEVEL)) >=
                           rating->GetAttractiveness(*facility));
        // The label is written only if the facility has a label list that does not hold it yet, so
        // a facility without the list gets no entry.
        const auto* labels = PriceFind<STDvector<String>>(*facility, BLOGTEXTLABELLIST);
        if (heard && labels && !PriceContains(labels, label))
        {
            WriteBlog(*facility, label, WString(), *visitor, s);
        }
    }
    return overpriced;
}

// Uses the same thresholds as IsFeeOverpriced, but takes the fee from the facility's list and the
// maximum from the item table. False also covers the cases where no comparison is possible, so it
// does not prove that the item exists or has a fee.
bool EcoSimImpl::IsItemOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                  uint32_t item, bool writeBlog)
{
    if (!visitor || !facility)
    {
        return false;
    }
    const auto* fees = PriceFind<STDvector<int32_t>>(*facility, PROVIDEITEMFEELIST);
    const String* name = PriceItemAt(*facility, item);
    const ItemTableLink* items = PriceItems();
    int32_t maxFee = 0;
    // The tests run left to right: the index and the name must hold before GetItemMaxFee
    // dereferences the name and fills maxFee.
    if (!fees || item >= fees->size() || !name || !items || !items->GetItemMaxFee(*name, maxFee))
    {
        return false;
    }
    const float fee = static_cast<float>((*fees)[item]);
    const float s = PriceSatisfaction();
    float limit = static_cast<float>(maxFee);
    if (const float* scale = PriceFind<float>(*visitor, MAXFEESCALE))
    {
        limit *= *scale;
    }
    const bool overpriced = fee > 1.0f && fee > s * limit;
    const bool underpriced = s * 0.5f * limit > fee;
    if (writeBlog && facility->GetFlag(BLOG) && (overpriced || underpriced))
    {
        LanguageImpl& language = LANGUAGE();
        language.SelectFolder(u"item");
        const WString display = language.GetText(items->GetTextOrEmpty(*name).c_str());
        float attractiveness = 0.0f;
        // The level must equal the item's attractiveness exactly here, while CanUseItem accepts a
        // higher one. An item with no attractiveness in the table gets no entry.
        const bool levelMatches =
            items->GetItemAttractiveness(*name, attractiveness) &&
            static_cast<float>(PriceValue<uint32_t>(*visitor, ATTRACTIVENESSLEVEL)) ==
                attractiveness;
        // Repeats are found by the item's displayed text and not by the label, since different
        // items share the same two labels.
        const auto* written = PriceFind<STDvector<WString>>(*facility, BLOGTEXTSUBSTITUTIONLIST);
        if (levelMatches && written && !PriceContains(written, display))
        {
            WriteBlog(*facility, overpriced ? "overpriceditem" : "underpriceditem", display,
                      *visitor, s);
        }
    }
    return overpriced;
}

// Tests the fee against two limits, one scaled by the park value and one by the visitor, and
// passing either makes it overpriced. With MAXFEE 20, park value 150 and scale 0.5 the limits are
// 30 and 10, so a fee of 12 is overpriced, while underpriced needs a fee below both halves, here
// below 5. Satisfaction plays no part.
bool EcoSimImpl::IsEntranceOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                                      bool writeBlog)
{
    if (!visitor || !entrance)
    {
        return false;
    }
    const int32_t fee = PriceValue<int32_t>(*entrance, FEE);
    const int32_t max = PriceValue<int32_t>(*entrance, MAXFEE);
    const StatisticLink* statistic = PARKSERVICES().statistics;
    if (!statistic)
    {
        ReportMissingLink("STATISTIC");
    }
    // The park value counts as a whole 32-bit number here.
    const double value = statistic ? statistic->GetParkValue() : 100.0;
    // Clamping comes before the cast because converting a double outside the target's range is
    // undefined, and NaN or infinity becomes 100. At 100 the first limit equals MAXFEE, which is
    // also the result without the statistic link.
    const int64_t parkValue =
        std::isfinite(value) ? static_cast<int64_t>(std::clamp(value, -2147483648.0, 2147483647.0))
                             : 100;
    // Both factors fit in 32 bits, so the 64-bit product cannot overflow. The floor of 1 keeps a
    // poor park's limit from reaching zero.
    const int64_t limit1 = std::max<int64_t>(int64_t{max} * parkValue / 100, 1);
    int64_t limit2 = max;
    if (const float* scale = PriceFind<float>(*visitor, MAXFEESCALE))
    {
        limit2 = RoundAmount(static_cast<float>(max) * *scale);
    }
    const bool overpriced = fee > 1 && (fee > limit1 || fee > limit2);
    const bool underpriced = !overpriced && 0.5f * static_cast<float>(limit2) > fee &&
                             0.5f * static_cast<float>(limit1) > fee;
    if (writeBlog && entrance->GetFlag(BLOG))
    {
        const String label = overpriced    ? "overpricedentrance"
                             : underpriced ? "underpricedentrance"
                                           : "normalpricedentrance";
        const auto* labels = PriceFind<STDvector<String>>(*entrance, BLOGTEXTLABELLIST);
        if (labels && !PriceContains(labels, label))
        {
            WriteBlog(*entrance, label, WString(), *visitor, 0.0f);
        }
    }
    return overpriced;
}

// Compares the facility's attractiveness for the need with the visitor's level. A facility that
// does not serve the need fails at once, and garbage passes before any level is looked at.
bool EcoSimImpl::IsAttractiveEnough(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                    NeedCode need, bool writeBlog)
{
    if (!visitor || !facility || (need != 0 && !PriceServesNeed(*facility, need)))
    {
        return false;
    }
    if (need == NEED_GARBAGE)
    {
        return true;
    }
    // This comes before the facility's kind is considered, so a visitor without a level is refused
    // even where no rating would apply.
    const uint32_t* level = PriceFind<uint32_t>(*visitor, ATTRACTIVENESSLEVEL);
    if (!level)
    {
        return false;
    }
    const bool rated =
        facility->GetFlag(SERVICE) || facility->GetFlag(RIDE) || facility->GetFlag(ENTERTAINMENT);
    if (!rated || !facility->HasVariable<float>(ATTRACTIVENESS))
    {
        return true;
    }
    const FacilityRatingLink* rating = PARKSERVICES().facilityRating;
    if (!rating)
    {
        ReportMissingLink("ATTRACTIVENESS");
        return true;
    }
    const float attractiveness = rating->GetNeedAttractiveness(*facility, need);
    // The cast drops the fraction: 2.9 counts as 2 and fails level 3. The signed 64-bit type keeps
    // a negative rating below an unsigned level.
    if (static_cast<int64_t>(attractiveness) >= *level)
    {
        return true;
    }
    // An entry is written only if the facility could reach a higher value for this need than it
    // has now.
    if (writeBlog && facility->GetFlag(BLOG) &&
        rating->GetReachableNeedAttractiveness(*facility, need) > attractiveness)
    {
        const String label = "attractiveness_" + ToString(static_cast<int32_t>(need));
        const auto* labels = PriceFind<STDvector<String>>(*facility, BLOGTEXTLABELLIST);
        if (labels && !PriceContains(labels, label))
        {
            // This entry carries the visitor's own satisfaction, or 1 if it has none, and not the
            // park-wide figure used for fees.
            WriteBlog(*facility, label, WString(), *visitor,
                      PriceValue<float>(*visitor, SATISFACTION, 1.0f));
        }
    }
    return false;
}

// Decides in stages: state and need first, then the fee if there is one, and the items only for a
// facility without a fee. Null objects give false, which PayFacilityFee relies on.
bool EcoSimImpl::CanVisitFacility(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                  NeedCode need, bool writeBlog)
{
    if (!visitor || !facility)
    {
        return false;
    }
    const bool* open = PriceFind<bool>(*facility, OPEN);
    const float* decay = PriceFind<float>(*facility, DECAY);
    // A missing OPEN counts as open and a missing DECAY as intact. Full decay closes a facility
    // unless it is a waste container, which stays usable.
    if ((open && !*open) || (!facility->GetFlag(WASTECONTAINER) && decay && *decay == 1.0f) ||
        IsAccountBlocked(PriceValue<String>(*facility, ACCOUNTTYPE)) ||
        (need != 0 && !PriceServesNeed(*facility, need)))
    {
        return false;
    }
    // The FEE variable alone settles the answer, even at 0, so the item list is not consulted.
    // Animals are refused, and a facility serving the money need lets in a visitor who has less
    // than the fee.
    if (const int32_t* fee = PriceFind<int32_t>(*facility, FEE))
    {
        if (visitor->GetFlag(ANIMAL) || IsFeeOverpriced(visitor, facility, writeBlog))
        {
            return false;
        }
        return PriceServesNeed(*facility, NEED_MONEY) ||
               *fee <= PriceValue<int32_t>(*visitor, MONEY);
    }
    // No list at all means free access, but an empty list falls through the loop and refuses the
    // visit.
    const auto* items = PriceFind<STDvector<String>>(*facility, PROVIDEITEMLIST);
    if (!items)
    {
        return true;
    }
    for (uint32_t i = 0; i < items->size(); ++i)
    {
        // CanAffordItem stands last because it may write a blog entry, so that happens only for
        // items that are on offer and usable. The loop ends at the first item that passes.
        if (PriceItemOnOffer(*facility, i) && CanUseItem(visitor, facility, i, need) &&
            CanAffordItem(visitor, facility, i, writeBlog))
        {
            return true;
        }
    }
    return false;
}

// Judges the item itself: need, attachment, possession, weather and level. Money and the offer
// list are left to the callers, and need 0 skips the need test.
bool EcoSimImpl::CanUseItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                            uint32_t item, NeedCode need)
{
    if (!visitor || !facility || visitor->GetFlag(ANIMAL))
    {
        return false;
    }
    const String* name = PriceItemAt(*facility, item);
    if (!name || IsAccountBlocked(PriceValue<String>(*facility, ACCOUNTTYPE)))
    {
        return false;
    }
    const ItemTableLink* items = PriceItems();
    if (!items)
    {
        return false;
    }
    NeedCode itemNeed{};
    if (need != 0 && (!items->GetItemNeedCode(*name, itemNeed) || itemNeed != need))
    {
        return false;
    }
    if (items->IsVisitorItem(*name) && !AcceptsAttachment(*visitor, *name))
    {
        return false;
    }
    // A missing link does not refuse the item by itself. The search for one already carried is
    // skipped, but a roofing item is refused below, since nothing can tell whether it is needed.
    const VisitorItemsLink* carried = PARKSERVICES().visitorItems;
    if (!carried)
    {
        ReportMissingLink("INVENTORY");
    }
    const WString wideName = items->GetTextOrEmpty(*name);
    if (carried && !wideName.empty() &&
        carried->FindItem(*visitor, wideName, items->GetItemFolder(*name)) != 0)
    {
        return false;
    }
    if (items->IsItemRoofing(*name) && !(carried && carried->NeedsRoofing(*visitor)))
    {
        return false;
    }
    const float* temperature = PriceFind<float>(*visitor, SATTEMPERATURE);
    // A visitor without a temperature value, or with exactly 1, is content and takes neither
    // warming nor cooling items. At 0.5 the LOWTEMPERATURE flag decides: set, it allows warming
    // items; clear, cooling ones.
    const bool content = !temperature || *temperature == 1.0f;
    const bool cold = visitor->GetFlag(LOWTEMPERATURE);
    if ((items->IsItemWarming(*name) && (content || !cold)) ||
        (items->IsItemCooling(*name) && (content || cold)))
    {
        return false;
    }
    float attractiveness = 0.0f;
    // An item without an attractiveness suits any level. Otherwise it must reach the visitor's
    // level, so 1.5 fails level 2 and 2 passes.
    return !items->GetItemAttractiveness(*name, attractiveness) ||
           attractiveness >=
               static_cast<float>(PriceValue<uint32_t>(*visitor, ATTRACTIVENESSLEVEL));
}

bool EcoSimImpl::CanAffordItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                               uint32_t item, bool writeBlog)
{
    if (!visitor || !facility)
    {
        return false;
    }
    // Without a fee list the items are free. If the list exists but is too short for the index,
    // the item is refused.
    const auto* fees = PriceFind<STDvector<int32_t>>(*facility, PROVIDEITEMFEELIST);
    if (!fees)
    {
        return true;
    }
    if (item >= fees->size() || IsItemOverpriced(visitor, facility, item, writeBlog))
    {
        return false;
    }
    // Money equal to the fee is enough, so the purchase may bring the visitor down to 0.
    return (*fees)[item] <= PriceValue<int32_t>(*visitor, MONEY);
}

// Checks the same account that PayEntranceFee books to. An entrance without a FEE is free, and the
// visitor's money is not compared with the fee.
bool EcoSimImpl::CanEnterPark(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                              bool writeBlog)
{
    if (!visitor || !entrance || IsAccountBlocked("entrancefee"))
    {
        return false;
    }
    const bool* open = PriceFind<bool>(*entrance, OPEN);
    if (open && !*open)
    {
        return false;
    }
    return !entrance->HasVariable<int32_t>(FEE) ||
           !IsEntranceOverpriced(visitor, entrance, writeBlog);
}

namespace {
// Adds to a 32-bit figure the object has, wrapping as the totals do.
void PriceAdd(int32_t* figure, int64_t amount)
{
    // The sum is made in unsigned arithmetic, where overflow wraps instead of being undefined:
    // 2147483647 plus 1 becomes -2147483648. A null figure is skipped, so an object without the
    // variable does not stop a payment.
    if (figure)
    {
        *figure =
            static_cast<int32_t>(static_cast<uint32_t>(*figure) + static_cast<uint32_t>(amount));
    }
}

// The visitor pays: its money goes down, its spending up, and the facility earns.
void PricePay(GameObject& visitor, GameObject& facility, int32_t fee)
{
    // The fee is widened before the minus sign, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    PriceAdd(visitor.FindVariableQuiet<int32_t>(MONEY), -int64_t{fee});
    PriceAdd(visitor.FindVariableQuiet<int32_t>(MONEYEXPENSED), fee);
    PriceAdd(facility.FindVariableQuiet<int32_t>(INCOME), fee);
}
} // namespace

// Repeats the visit check just before paying, with no need and no blog entries, so a visitor who
// no longer qualifies pays nothing. True can also mean that the facility has no fee and nothing
// was booked.
bool EcoSimImpl::PayFacilityFee(const GameObjectPtr& visitor, const GameObjectPtr& facility)
{
    if (!CanVisitFacility(visitor, facility, NeedCode(0), false))
    {
        return false;
    }
    if (const int32_t* fee = PriceFind<int32_t>(*facility, FEE))
    {
        // Fees of the "entrance" account are booked under "entrancefee", the name CanEnterPark and
        // PayEntranceFee use.
        String account = PriceValue<String>(*facility, ACCOUNTTYPE);
        if (account == "entrance")
        {
            account = "entrancefee";
        }
        const int32_t amount = *fee;
        PricePay(*visitor, *facility, amount);
        Book(account, amount, 1.0f, false, false);
    }
    return true;
}

// Sells one item: all checks run first, then the item's table price is booked, then the fee. With
// a price of 3 and a fee of 8, Book receives 3 and then 8, the visitor loses 8 and the facility's
// INCOME gains 8. OPEN and DECAY are not tested here.
bool EcoSimImpl::BuyItem(const GameObjectPtr& visitor, const GameObjectPtr& facility, uint32_t item)
{
    if (!visitor || !facility)
    {
        return false;
    }
    const String* name = PriceItemAt(*facility, item);
    if (!name || !PriceItemOnOffer(*facility, item) ||
        !CanUseItem(visitor, facility, item, NeedCode(0)) ||
        !CanAffordItem(visitor, facility, item, false))
    {
        return false;
    }
    // Every list must hold the item before anything changes, so a refusal
    // leaves the visitor, the facility and the accounts as they were.
    const auto* fees = PriceFind<STDvector<int32_t>>(*facility, PROVIDEITEMFEELIST);
    auto* income = facility->FindVariableQuiet<STDvector<int32_t>>(PROVIDEITEMINCOMELIST);
    auto* totals = facility->FindVariableQuiet<STDvector<int64_t>>(PROVIDEITEMINCOMETOTALLIST);
    // The income lists matter only if there are fees. CanAffordItem has already shown that the
    // index lies within the fee list.
    if (fees && (!income || !totals || item >= income->size() || item >= totals->size()))
    {
        return false;
    }
    const String account = PriceValue<String>(*facility, ACCOUNTTYPE);
    int32_t price = 0;
    // The table price is booked with true where the fees pass false. An item without a price books
    // nothing here and is still sold.
    if (const ItemTableLink* items = PriceItems(); items && items->GetItemPrice(*name, price))
    {
        Book(account, price, 1.0f, true, false);
    }
    if (fees)
    {
        // The three list pointers are used across PricePay and Book, so neither may resize those
        // lists. The item's income wraps at 32 bits, while its running total has 64.
        const int32_t fee = (*fees)[item];
        PricePay(*visitor, *facility, fee);
        Book(account, fee, 1.0f, false, false);
        PriceAdd(&(*income)[item], fee);
        (*totals)[item] += fee;
    }
    return true;
}

// Books the fee to the park and adds it to the entrance's INCOME; the visitor's own figures stay
// untouched. It checks nothing again and returns true on every path, so CanEnterPark has to be
// asked beforehand.
bool EcoSimImpl::PayEntranceFee(const GameObjectPtr& /*visitor*/, const GameObjectPtr& entrance)
{
    if (!entrance)
    {
        return true;
    }
    if (const int32_t* fee = PriceFind<int32_t>(*entrance, FEE))
    {
        const int32_t amount = *fee;
        Book("entrancefee", amount, 1.0f, false, false);
        PriceAdd(entrance->FindVariableQuiet<int32_t>(INCOME), amount);
    }
    return true;
}
