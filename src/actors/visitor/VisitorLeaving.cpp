/*
 * Decides whether a visitor leaves and, if so, picks the one label it writes into the guest book.
 * EvaluateLeaving tests the visit's progress and the satisfaction history first, then whether the
 * visitor sits in a vehicle, and writes only when all of that lets it go. The label comes from
 * GuestBookLabel, which goes through possible complaints in a fixed order and falls back to a
 * random topic. A missing book or label drops the entry but does not keep the visitor.
 */
#include "actors/visitor/VisitorLeaving.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "ai/codes/NeedCodes.h"
#include "core/MTRand.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {
using Label = std::optional<String>;

// A missing variable is not low, so a visitor without a rating does not complain about it.
bool HasBelow(const GameObject& visitor, HashKey key, float limit)
{
    const float* value = visitor.FindVariableQuiet<float>(key);
    return value && *value < limit;
}

// "name" below 0.5, "name_ok" otherwise; none without the variable.
Label RatedLabel(const GameObject& visitor, HashKey key, const char* name)
{
    const float* value = visitor.FindVariableQuiet<float>(key);
    if (!value)
    {
        return std::nullopt;
    }
    String label(name);
    if (*value >= 0.5f)
    {
        label += "_ok";
    }
    return label;
}

// The first need in list order that has a value decides alone. If that is 0.8, the result is its
// name with "_ok" when withOk is set and none otherwise, whatever the later needs hold.
Label FirstSatisfactionNeed(GameObject& visitor, bool withOk)
{
    const auto* needs = visitor.FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST);
    if (!needs)
    {
        return std::nullopt;
    }
    for (const NeedCode code : *needs)
    {
        float value = 0.0f;
        if (!FindNeedValue(visitor, code, value))
        {
            continue;
        }
        if (value < 0.5f)
        {
            return GetNeedName(code);
        }
        return withOk ? Label(GetNeedName(code) + "_ok") : std::nullopt;
    }
    return std::nullopt;
}

struct Diversity
{
    HashKey key;
    const char* label;
};
// The order counts twice: TopicLabel maps topics 4 to 8 onto these entries by position, and
// GuestBookLabel reports the first low one. Another entry needs its own case there and a wider
// draw.
const Diversity kDiversities[] = {{SATDIVERSITYCOMFORT, "diversitycomfort"},
                                  {SATDIVERSITYDRINK, "diversitydrink"},
                                  {SATDIVERSITYEAT, "diversityeat"},
                                  {SATDIVERSITYSWEETIE, "diversitysweetie"},
                                  {SATDIVERSITYSHOPPING, "diversityshopping"}};

// Comments on waiting time depend on this; a missing ride rating reads as 0 and rules them out.
bool RidesWell(const GameObject& visitor)
{
    return VariableOr<float>(visitor, SATDIVERSITYRIDE, 0.0f) >= 0.5f;
}

// The comment on one aspect of the park drawn at random.
Label TopicLabel(const GameObjectPtr& visitor, uint32_t topic)
{
    GameObject& self = *visitor;
    switch (topic)
    {
    case 0:
        if (!RidesWell(self))
        {
            return std::nullopt;
        }
        return String(GetWaitSatisfaction(visitor) < 0.5f ? "waittime" : "waittime_ok");
    case 1:
        return RatedLabel(self, SATDECORATION, "decoration");
    case 2:
        return RatedLabel(self, SATPLANTS, "plants");
    case 3:
        return RatedLabel(self, SATCLEANNESS, "cleanness");
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: {
        const Diversity& diversity = kDiversities[topic - 4];
        return HasBelow(self, diversity.key, 1.0f) ? Label(String(diversity.label)) : std::nullopt;
    }
    case 9:
        return String(VariableOr<float>(self, SATDIVERSITYRIDE, 0.0f) < 1.0f ? "diversityride"
                                                                             : "diversityride_ok");
    // Reached by topic 10, the upper end of the draw in GuestBookLabel.
    default: {
        float adrenalin = 0.0f;
        if (!FindNeedValue(self, NEED_ADRENALIN, adrenalin))
        {
            return std::nullopt;
        }
        String label = GetNeedName(NEED_ADRENALIN);
        if (adrenalin >= 0.5f)
        {
            label += "_ok";
        }
        return label;
    }
    }
}

// The first thing that bothered the visitor, else a comment.
Label GuestBookLabel(const GameObjectPtr& visitor)
{
    GameObject& self = *visitor;
    if (IsDiseased(visitor))
    {
        return VariableOr<String>(self, DISEASE, {});
    }
    // A need that is met is no complaint, so it is passed over here and gets its "_ok" label only
    // as the last resort below.
    if (Label need = FirstSatisfactionNeed(self, false))
    {
        return need;
    }
    if (RidesWell(self) && GetWaitSatisfaction(visitor) < 0.5f)
    {
        return String("waittime");
    }
    for (const auto& [key, label] :
         {std::pair{SATDECORATION, "decoration"}, std::pair{SATPLANTS, "plants"},
          std::pair{SATCLEANNESS, "cleanness"}})
    {
        if (HasBelow(self, key, 0.5f))
        {
            return String(label);
        }
    }
    for (const Diversity& diversity : kDiversities)
    {
        if (HasBelow(self, diversity.key, 1.0f))
        {
            return String(diversity.label);
        }
    }
    // A visitor without the ride rating ends here too, as it reads as 0.
    if (VariableOr<float>(self, SATDIVERSITYRIDE, 0.0f) < 1.0f)
    {
        return String("diversityride");
    }
    // The low ratings tested above are ruled out by now, so the draw mostly gives an "_ok" label;
    // only adrenalin, not tested before, can still be a complaint. The diversity topics give none
    // and lead to the fallback.
    if (Label topic = TopicLabel(visitor, MTRAND().NextUpTo(10)))
    {
        return topic;
    }
    return FirstSatisfactionNeed(self, true);
}

// At least kLeavingLowCount of the newest kLeavingWindow values lie below the accepted
// satisfaction. Most visitors are content: the count stops at the first value too many that
// is not below.
bool IsMostlyDissatisfied(const STDvector<float>& history, float acceptedSatisfaction)
{
    const size_t window = std::min(history.size(), kLeavingWindow);
    if (window < kLeavingLowCount)
    {
        return false;
    }
    // A full window of 20 allows four values that are not below, and the fifth ends the count;
    // with exactly 16 values the first one does. The counter is lowered only for such values.
    size_t contentLeft = window - kLeavingLowCount;
    for (auto value = history.end() - static_cast<std::ptrdiff_t>(window); value != history.end();
         ++value)
    {
        if (!(*value < acceptedSatisfaction) && contentLeft-- == 0)
        {
            return false;
        }
    }
    return true;
}

// The mean of the newer half of the history; 0 with fewer than two values.
float NewerHalfMean(const STDvector<float>& history)
{
    const size_t n = history.size();
    if (n < 2)
    {
        return 0.0f;
    }
    // With an odd count the middle value belongs to the newer half: of five values the last three
    // are averaged.
    const auto first = history.begin() + static_cast<std::ptrdiff_t>(n / 2);
    return std::accumulate(first, history.end(), 0.0f) / static_cast<float>(history.end() - first);
}

void WriteGuestBook(const GameObjectPtr& visitor, const STDvector<float>& history)
{
    // Made once: the book's name is too long for a short string, and every leaving visitor asks.
    static const WString kFolder(kMiscFolder);
    static const WString kBook(u"guestbook");
    GameObjectPtr book;
    if (!GAMEOBJECTMANAGER().FindObjectByName(book, kFolder, kBook) || !book ||
        !book->GetFlag(BLOG))
    {
        return;
    }
    const Label label = GuestBookLabel(visitor);
    if (!label)
    {
        return;
    }
    AddBlogEntry(book, *label, WString(), VariableOr<WString>(*visitor, OBJECTNAME, {}),
                 NewerHalfMean(history), VariableOr<uint32_t>(*visitor, ATTRACTIVENESSLEVEL, 0));
}
} // namespace

bool EvaluateLeaving(GameObjectPtr visitor, float acceptedSatisfaction)
{
    if (!visitor)
    {
        return false;
    }
    // Gives the reference below something to bind to when the visitor has no history; then only
    // the end of the visit can make it leave.
    static const STDvector<float> kNoHistory;
    const auto* found = FindHot<LISTSATISFACTION, STDvector<float>>(*visitor);
    const STDvector<float>& history = found ? *found : kNoHistory;
    if (GetVisitProgress(visitor) != 1.0f && !IsMostlyDissatisfied(history, acceptedSatisfaction))
    {
        return false;
    }
    // Asked last: a visitor rarely has enough low values, and nothing above changes what the
    // interactor is.
    const GameObjectPtr interactor = GetInteractor(visitor);
    // A riding visitor stays even when its visit is over. Returning before the guest book is
    // written means that a later call can still decide and write the entry.
    if (interactor && interactor->GetFlag(VEHICLE))
    {
        return false;
    }
    // Each call that gets this far can add an entry, so asking again about the same visitor may
    // write a second one.
    WriteGuestBook(visitor, history);
    return true;
}
