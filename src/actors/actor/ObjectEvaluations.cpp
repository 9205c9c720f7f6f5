#include "actors/actor/ObjectEvaluations.h"

#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/controllers/NeedKeyHandles.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
#include "park/ParkServices.h"
#include "park/economy/ItemTableLink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {
constexpr float kMaxAttractiveness = 5.0f;
// The offered need codes the attractiveness looks at, in this order.
constexpr NeedCode kOfferedNeeds[] = {NEED_EAT, NEED_DRINK, NEED_SHOPPING, NEED_SWEETIE};

template <typename T> const T* EvalFind(const GameObject& object, HashKey key)
{
    return object.FindVariableQuiet<T>(key);
}

// The candidate, cut toward zero to an unsigned 32-bit whole number, exceeds
// the best. A value that has no such whole number (negative, too large, not a
// number) never wins.
bool BeatsTruncated(float candidate, float best)
{
    constexpr float kLimit = 4294967296.0f;
    if (!(candidate >= 0.0f && candidate < kLimit))
    {
        return false;
    }
    return static_cast<double>(static_cast<uint32_t>(candidate)) > static_cast<double>(best);
}

float QuarterSteps(float value)
{
    return std::trunc(value * 4.0f) * 0.25f;
}

// The best attractiveness of the provided items serving the need; only open
// ones unless potential.
float BestOffer(const GameObject& object, NeedCode code, bool potential)
{
    const auto* items = EvalFind<STDvector<String>>(object, PROVIDEITEMLIST);
    if (!items)
    {
        return 0.0f;
    }
    const auto* open = EvalFind<STDvector<bool>>(object, PROVIDEITEMOPENLIST);
    const ItemTableLink* table = PARKSERVICES().itemTable;
    float best = 0.0f;
    for (size_t i = 0; table && open && i < items->size(); ++i)
    {
        const bool offered = potential || (i < open->size() && (*open)[i]);
        float attractiveness = 0.0f;
        NeedCode need = NEED_NONE;
        const bool listed = table->GetItemAttractiveness((*items)[i], attractiveness) &&
                            table->GetItemNeedCode((*items)[i], need);
        if (offered && listed && need == code && BeatsTruncated(attractiveness, best))
        {
            best = attractiveness;
        }
    }
    return std::trunc(std::min(best, kMaxAttractiveness));
}

// The least offer of the offered needs the object has offer variables for; 6 when none.
float LeastOffer(const GameObject& object, bool potential)
{
    float best = 6.0f;
    for (const NeedCode code : kOfferedNeeds)
    {
        if (object.HasVariable<float>(NeedCodes::OfferKey[code]))
        {
            best = std::min(best, BestOffer(object, code, potential));
        }
    }
    return best;
}

// The best attractiveness of the rated upgrades, only open ones unless
// potential; false when the object has no open list or no upgrade.
bool BestUpgrade(const GameObject& object, bool potential, float& best)
{
    const auto* upgrades = EvalFind<STDvector<String>>(object, UPGRADELIST);
    const auto* open = EvalFind<STDvector<bool>>(object, UPGRADEOPENLIST);
    best = 0.0f;
    if (!upgrades || !open || upgrades->empty())
    {
        return false;
    }
    const ItemTableLink* table = PARKSERVICES().itemTable;
    for (size_t i = 0; table && i < upgrades->size(); ++i)
    {
        const bool active = potential || (i < open->size() && (*open)[i]);
        float attractiveness = 0.0f;
        if (active && table->GetItemAttractiveness((*upgrades)[i], attractiveness) &&
            BeatsTruncated(attractiveness, best))
        {
            best = attractiveness;
        }
    }
    return true;
}

// The current upgrade step: the best open upgrade, else the base attractiveness.
float CurrentUpgradeValue(const GameObject& object, float base)
{
    float best = 0.0f;
    return BestUpgrade(object, false, best) && best != 0.0f ? best : base;
}

// The potential upgrade step: the best upgrade, open or not, capped; 0 when none.
float PotentialUpgradeValue(const GameObject& object)
{
    float best = 0.0f;
    BestUpgrade(object, true, best);
    return std::min(best, kMaxAttractiveness);
}

// The least offer in place of the base when it is a usable attractiveness.
float LeastOfferOr(const GameObject& object, bool potential, float base)
{
    const float best = LeastOffer(object, potential);
    return best > 0.0f && best <= kMaxAttractiveness ? best : base;
}

// The attractiveness the object has now, capped: its base, or the best open upgrade when it
// has upgrades, or else for an item provider what offer makes of the base. None without a base.
template <typename Offer>
std::optional<float> CurrentValue(const GameObject& object, const Offer& offer)
{
    const float* base = EvalFind<float>(object, ATTRACTIVENESS);
    if (!base)
    {
        return std::nullopt;
    }
    float value = *base;
    if (object.HasVariable<STDvector<String>>(UPGRADELIST))
    {
        value = CurrentUpgradeValue(object, *base);
    }
    else if (object.HasVariable<STDvector<String>>(PROVIDEITEMLIST))
    {
        value = offer(*base);
    }
    return std::min(value, kMaxAttractiveness);
}

// The attractiveness the object could reach with every item and upgrade open, capped and cut
// to a whole number: the best upgrade when it has upgrades, else its base, or for an item
// provider what offer makes of the base. 0 without a base.
template <typename Offer> float PotentialValue(const GameObjectPtr& object, const Offer& offer)
{
    const float* base = object ? EvalFind<float>(*object, ATTRACTIVENESS) : nullptr;
    if (!base)
    {
        return 0.0f;
    }
    if (object->HasVariable<STDvector<String>>(UPGRADELIST))
    {
        return std::trunc(PotentialUpgradeValue(*object));
    }
    const bool provides = object->HasVariable<STDvector<String>>(PROVIDEITEMLIST);
    return std::trunc(std::min(provides ? offer(*base) : *base, kMaxAttractiveness));
}

// Whether each code below the last food code is one: 17 to 23, 25 to 32, eat, drink and 54 to 68.
// A table: the need choice asks for each need of every deciding actor on every step.
constexpr auto kFoodNeeds = [] {
    std::array<bool, 69> food{};
    const auto mark = [&food](size_t first, size_t last) {
        std::fill(food.begin() + first, food.begin() + last + 1, true);
    };
    mark(17, 23);
    mark(25, 32);
    mark(NEED_EAT, NEED_EAT);
    mark(NEED_DRINK, NEED_DRINK);
    mark(54, 68);
    return food;
}();

bool IsFoodNeed(NeedCode code)
{
    const auto index = static_cast<uint32_t>(code);
    return index < kFoodNeeds.size() && kFoodNeeds[index];
}

struct BlogLists
{
    STDvector<String>* labels;
    STDvector<WString>* substitutions;
    STDvector<WString>* authors;
    STDvector<float>* satisfactions;
    STDvector<uint32_t>* levels;

    void Resize(size_t count) const
    {
        labels->resize(count);
        substitutions->resize(count);
        authors->resize(count);
        satisfactions->resize(count);
        levels->resize(count);
    }
    void Erase(size_t first, size_t last) const
    {
        const auto cut = [first, last](auto& list) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(first),
                       list.begin() + static_cast<std::ptrdiff_t>(last));
        };
        cut(*labels);
        cut(*substitutions);
        cut(*authors);
        cut(*satisfactions);
        cut(*levels);
    }
};

// The five lists, or false when one is missing: the missing one is reported
// and nothing is written, so the lists never fall out of step.
bool FindBlogLists(GameObject& object, BlogLists& lists)
{
    lists = {object.FindVariableQuiet<STDvector<String>>(BLOGTEXTLABELLIST),
             object.FindVariableQuiet<STDvector<WString>>(BLOGTEXTSUBSTITUTIONLIST),
             object.FindVariableQuiet<STDvector<WString>>(BLOGAUTHORLIST),
             object.FindVariableQuiet<STDvector<float>>(BLOGSATISFACTIONLIST),
             object.FindVariableQuiet<STDvector<uint32_t>>(BLOGLEVELLIST)};
    if (!lists.labels)
    {
        object.GetVariable<STDvector<String>>(BLOGTEXTLABELLIST);
    }
    if (!lists.substitutions)
    {
        object.GetVariable<STDvector<WString>>(BLOGTEXTSUBSTITUTIONLIST);
    }
    if (!lists.authors)
    {
        object.GetVariable<STDvector<WString>>(BLOGAUTHORLIST);
    }
    if (!lists.satisfactions)
    {
        object.GetVariable<STDvector<float>>(BLOGSATISFACTIONLIST);
    }
    if (!lists.levels)
    {
        object.GetVariable<STDvector<uint32_t>>(BLOGLEVELLIST);
    }
    return lists.labels && lists.substitutions && lists.authors && lists.satisfactions &&
           lists.levels;
}
} // namespace

int32_t GetMaintenance(GameObjectPtr object)
{
    if (!object)
    {
        return 0;
    }
    if (const bool* open = EvalFind<bool>(*object, OPEN); open && !*open)
    {
        return 0;
    }
    const int32_t* base = EvalFind<int32_t>(*object, MAINTENANCE);
    int64_t sum = base ? *base : 0;
    const ItemTableLink* table = PARKSERVICES().itemTable;
    const auto addOpen = [&](HashKey listKey, HashKey openKey) {
        const auto* keys = EvalFind<STDvector<String>>(*object, listKey);
        const auto* open = EvalFind<STDvector<bool>>(*object, openKey);
        for (size_t i = 0; table && keys && open && i < keys->size() && i < open->size(); ++i)
        {
            int32_t maintenance = 0;
            if ((*open)[i] && table->GetItemMaintenance((*keys)[i], maintenance))
            {
                sum += maintenance;
            }
        }
    };
    addOpen(PROVIDEITEMLIST, PROVIDEITEMOPENLIST);
    addOpen(UPGRADELIST, UPGRADEOPENLIST);
    // The figure is a 32-bit amount of money; a sum beyond it wraps as the stored type does.
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

float GetOfferAttractiveness(GameObjectPtr object, NeedCode code)
{
    return object ? BestOffer(*object, code, false) : 0.0f;
}

float GetPotentialOfferAttractiveness(GameObjectPtr object, NeedCode code)
{
    return object ? BestOffer(*object, code, true) : 0.0f;
}

float GetAttractiveness(GameObjectPtr object)
{
    if (!object)
    {
        return 0.0f;
    }
    if (object->GetFlag(STAFF))
    {
        const auto* skills = EvalFind<STDvector<float>>(*object, SKILLPROGRESSLIST);
        if (!skills || skills->size() <= 1)
        {
            return 0.0f;
        }
        return static_cast<float>(std::count(skills->begin(), skills->end(), 1.0f));
    }
    const std::optional<float> value =
        CurrentValue(*object, [&](float base) { return LeastOfferOr(*object, false, base); });
    return value ? QuarterSteps(*value) : 0.0f;
}

float GetPotentialAttractiveness(GameObjectPtr object)
{
    return PotentialValue(object, [&](float base) { return LeastOfferOr(*object, true, base); });
}

float GetNeedAttractiveness(GameObjectPtr object, NeedCode code)
{
    if (!object)
    {
        return 0.0f;
    }
    const std::optional<float> current = CurrentValue(*object, [&](float base) {
        const float offer = BestOffer(*object, code, false);
        return offer > 0.0f ? offer : base;
    });
    if (!current)
    {
        return 0.0f;
    }
    float value = *current;
    const float* decay = EvalFind<float>(*object, DECAY);
    const float* satisfaction = EvalFind<float>(*object, SATISFACTION);
    if (object->GetFlag(PLANT) && decay)
    {
        value *= std::min(2.0f * (1.0f - *decay), 1.0f);
    }
    else if (satisfaction)
    {
        value *= std::max(*satisfaction, 0.5f);
    }
    return QuarterSteps(value);
}

float GetPotentialNeedAttractiveness(GameObjectPtr object, NeedCode code)
{
    return PotentialValue(object, [&](float) {
        return object->HasVariable<float>(NeedCodes::OfferKey[code])
                   ? std::max(BestOffer(*object, code, true), 0.0f)
                   : 0.0f;
    });
}

void ClearBlog(GameObjectPtr object)
{
    BlogLists lists{};
    if (object && object->GetFlag(BLOG) && FindBlogLists(*object, lists))
    {
        lists.Resize(0);
    }
}

void RemoveBlogEntry(GameObjectPtr object, const String& label)
{
    BlogLists lists{};
    if (!object || !object->GetFlag(BLOG) || !FindBlogLists(*object, lists))
    {
        return;
    }
    const auto found = std::find(lists.labels->begin(), lists.labels->end(), label);
    if (found == lists.labels->end())
    {
        return;
    }
    const auto index = static_cast<size_t>(found - lists.labels->begin());
    lists.Resize(lists.labels->size());
    lists.Erase(index, index + 1);
}

void AddBlogEntry(GameObjectPtr object, const String& label, const WString& substitution,
                  const WString& author, float satisfaction, uint32_t level)
{
    if (!object)
    {
        return;
    }
    const uint32_t size = object->GetVariable<uint32_t>(BLOGSIZE);
    BlogLists lists{};
    if (size == 0 || !FindBlogLists(*object, lists))
    {
        return;
    }
    const size_t count = lists.labels->size();
    lists.Resize(count);
    const auto same = std::find(lists.authors->begin(), lists.authors->end(), author);
    if (same != lists.authors->end())
    {
        const auto index = static_cast<size_t>(same - lists.authors->begin());
        (*lists.labels)[index] = label;
        (*lists.substitutions)[index] = substitution;
        (*lists.satisfactions)[index] = satisfaction;
        (*lists.levels)[index] = level;
        return;
    }
    // Room for the new entry: the oldest go, also when the lists were already too long.
    if (count >= size)
    {
        lists.Erase(0, count - size + 1);
    }
    lists.labels->push_back(label);
    lists.substitutions->push_back(substitution);
    lists.authors->push_back(author);
    lists.satisfactions->push_back(satisfaction);
    lists.levels->push_back(level);
}

void AddBlogEntryOnce(GameObjectPtr object, const String& label, const WString& substitution,
                      const WString& author)
{
    const auto* labels = object ? EvalFind<STDvector<String>>(*object, BLOGTEXTLABELLIST) : nullptr;
    if (labels && std::find(labels->begin(), labels->end(), label) == labels->end())
    {
        AddBlogEntry(object, label, substitution, author, 0.0f, 0);
    }
}

bool IsTrainingNeedCode(NeedCode code)
{
    return (code >= 250 && code <= 260) || (code >= 265 && code <= 267) ||
           (code >= 271 && code <= 274);
}

bool GetTrainingNeedCodes(std::vector<NeedCode>& codes)
{
    for (int32_t code = 250; code <= 274; ++code)
    {
        if (IsTrainingNeedCode(static_cast<NeedCode>(code)))
        {
            codes.push_back(static_cast<NeedCode>(code));
        }
    }
    return true;
}

float GetRangeWeight(float value, float ramp, float low, float high)
{
    if (low > high)
    {
        high = low;
    }
    ramp = std::max(std::min(ramp, high - low), 0.0f);
    const float half = ramp / 2.0f;
    if (value < low - half || value > high + half)
    {
        return 0.0f;
    }
    if (ramp == 0.0f)
    {
        return 1.0f;
    }
    if (value < low + half)
    {
        return std::clamp((value - low + half) / ramp, 0.0f, 1.0f);
    }
    if (value > high - half)
    {
        return std::clamp(1.0f - (value - high + half) / ramp, 0.0f, 1.0f);
    }
    return 1.0f;
}

float GetRangeWeightInt(int32_t value, int32_t low, int32_t high)
{
    // 64 bits: the differences of two 32-bit values do not fit 32.
    const int64_t x = value;
    const int64_t lo = low;
    const int64_t hi = std::max<int64_t>(low, high);
    const int64_t ramp = std::min<int64_t>(hi - lo, 10);
    const int64_t half = ramp / 2;
    if (x < lo - half || x > hi + half)
    {
        return 0.0f;
    }
    if (half == 0)
    {
        return 1.0f;
    }
    const auto fraction = [ramp](int64_t part) {
        return std::clamp(static_cast<float>(part) / static_cast<float>(ramp), 0.0f, 1.0f);
    };
    if (x < lo + half)
    {
        return fraction(x - lo + half);
    }
    if (x > hi - half)
    {
        return 1.0f - fraction(x - hi + half);
    }
    return 1.0f;
}

bool GetPathFolder(WString& folder, const String& path)
{
    GetFileFolder(folder, NarrowToWide(path));
    return true;
}

namespace {
// IsLactating of an object at hand, which the food needs' question asks without a handle's copy.
// Inline in both: the need pass asks IsLactating too, for every deciding actor on every step.
[[gnu::always_inline]] inline bool Lactates(GameObject& object)
{
    // Through a handle: the need choice asks for every deciding actor on every step, on the
    // main thread.
    static constinit auto lactation = VariableHandle<int32_t>::OfKeyword(DURATIONLACTATION);
    const int32_t* months = object.FindVariableQuiet(lactation);
    if (!months)
    {
        return false;
    }
    const int64_t age = object.GetVariable<int64_t>(LIFECOUNT);
    const int64_t ticksPerDay = GLOBALDATE().GetTicksPerDay();
    int64_t limit = 0;
    // A limit beyond 64 bits is longer than any age.
    if (__builtin_mul_overflow(static_cast<int64_t>(*months) * CDateImpl::kDaysPerMonth,
                               ticksPerDay, &limit))
    {
        return *months > 0;
    }
    return age < limit;
}
} // namespace

bool IsLactating(GameObjectPtr object)
{
    return object && Lactates(*object);
}

bool AreFoodNeedsLow(const GameObjectPtr& object, NeedCode* out, float threshold)
{
    // The list and the levels through handles, as IsLactating.
    const auto* needs = object ? FindHot<NEEDLIST, STDvector<NeedCode>>(*object) : nullptr;
    if (!needs)
    {
        return false;
    }
    const bool lactating = Lactates(*object);
    bool counted = false;
    for (const NeedCode code : *needs)
    {
        if (!IsFoodNeed(code) || (lactating && code != NEED_MILK))
        {
            continue;
        }
        const float* satisfaction =
            object->FindVariableQuiet(NeedKeyHandles::Satisfactions().For(code));
        if (satisfaction && *satisfaction > threshold)
        {
            return false;
        }
        if (out)
        {
            *out = code;
        }
        counted = true;
    }
    return counted;
}

float ObjectEvaluations::GetAttractiveness(const GameObject& object) const
{
    return ::GetAttractiveness(const_cast<GameObject*>(&object));
}

float ObjectEvaluations::GetNeedAttractiveness(const GameObject& facility, NeedCode need) const
{
    return ::GetNeedAttractiveness(const_cast<GameObject*>(&facility), need);
}

float ObjectEvaluations::GetReachableNeedAttractiveness(const GameObject& facility,
                                                        NeedCode need) const
{
    return ::GetPotentialNeedAttractiveness(const_cast<GameObject*>(&facility), need);
}

void ObjectEvaluations::AddBlogEntry(GameObject& object, const String& label,
                                     const WString& substitution, const WString& author,
                                     float satisfaction, uint32_t level)
{
    ::AddBlogEntry(&object, label, substitution, author, satisfaction, level);
}
