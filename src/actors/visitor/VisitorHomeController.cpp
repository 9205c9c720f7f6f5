/*
 * Lets visitors into the park one at a time. Update weighs the number of objects flagged VISITOR
 * against a target built from the current marketing action and the park value, and a chain of
 * early returns ends the step before anything is created. Once a visitor exists, its looks, visit
 * length, fee, weather items and way through the door follow in that order. Nothing is remembered
 * between updates: the turn of the marketing actions comes from the AI clock.
 */
#include "actors/visitor/VisitorHomeController.h"

#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/AttachmentCast.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/ItemTableLink.h"
#include "park/economy/MarketingLink.h"
#include "park/economy/StatisticLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float kHalfPi = 1.57079632679f;
constexpr float kDoorSearchRadius = 500.0f;
// Heavy enough weather to count as rain.
constexpr float kRainWeather = 0.75f;

using ItemList = std::vector<String>;

// The visitor's carried items sorted by what they are for.
struct WeatherItems
{
    ItemList rain;
    ItemList cold;
    ItemList heat;
};

// Puts each listed item into at most one list; without the item table or the visitor's list all
// three stay empty and nothing is given.
WeatherItems SortWeatherItems(const GameObject& visitor)
{
    WeatherItems sorted;
    const ItemTableLink* table = PARKSERVICES().itemTable;
    const auto* items = visitor.FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST);
    if (!table || !items)
    {
        return sorted;
    }
    for (const String& item : *items)
    {
        if (table->IsVisitorItem(item) &&
            !AcceptsAttachment(visitor, WideToNarrow(table->GetTextOrEmpty(item))))
        {
            continue;
        }
        // The first match wins, so an item that is both roofing and warming counts for rain alone.
        if (table->IsItemRoofing(item))
        {
            sorted.rain.push_back(item);
        }
        else if (table->IsItemWarming(item))
        {
            sorted.cold.push_back(item);
        }
        else if (table->IsItemCooling(item))
        {
            sorted.heat.push_back(item);
        }
    }
    return sorted;
}

void GiveOneOf(const GameObjectPtr& visitor, const ItemList& items)
{
    // NextUpTo includes its upper bound, hence size - 1, which on an empty list would wrap to the
    // largest uint32_t.
    if (!items.empty())
    {
        const uint32_t pick = MTRAND().NextUpTo(static_cast<uint32_t>(items.size() - 1));
        AppGameObject::CreateInventoryItem(visitor, items[pick], false, true);
    }
}

// An umbrella in the rain, and something warming or cooling by the temperature.
void GiveWeatherItems(const GameObjectPtr& visitor)
{
    const WeatherItems items = SortWeatherItems(*visitor);
    const CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    if (weather.weather > kRainWeather)
    {
        GiveOneOf(visitor, items.rain);
    }
    const float* minimum = visitor->FindVariableQuiet<float>(MINTEMPERATURE);
    const float* maximum = visitor->FindVariableQuiet<float>(MAXTEMPERATURE);
    if (!minimum && !maximum)
    {
        return;
    }
    const float t = weather.temperature;
    bool hot = false;
    // Limits of 10 and 25 give a cooling item at 28, a warming one at 5 and a draw between the two
    // at 18. A missing limit is never crossed, so with only a maximum a cold day is drawn as well.
    if (maximum && t > *maximum)
    {
        hot = true;
    }
    else if (!(minimum && t < *minimum))
    {
        hot = MTRAND().NextUpTo(1) == 1;
    }
    GiveOneOf(visitor, hot ? items.heat : items.cold);
}

void ChooseLooks(GameObject& visitor)
{
    const auto* textures = visitor.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    const bool hasDefault =
        visitor.HasVariable<String>(DEFAULTTEXTURE) || visitor.HasVariable<WString>(DEFAULTTEXTURE);
    if (hasDefault || !textures || textures->empty() ||
        visitor.HasVariable<STDvector<int32_t>>(GRAPHICTEXPAGECOUNT))
    {
        return;
    }
    // -1 selects the default texture.
    const uint32_t choices = static_cast<uint32_t>(textures->size()) + 1;
    // The same id gives the same look. Three textures make four choices: id 10 gives 10 % 4 - 1 =
    // 1, id 8 gives -1, so the index runs from -1 to the last entry.
    if (int32_t* index = visitor.FindVariableQuiet<int32_t>(TEXTUREINDEX))
    {
        *index = static_cast<int32_t>(visitor.id % choices) - 1;
        visitor.SetChanged<int32_t>(TEXTUREINDEX);
    }
}

// Out through the home's door: placed in front of it when there is room,
// otherwise walking there.
void SendThroughDoor(const GameObjectPtr& visitor, const GameObjectPtr& home)
{
    // Without a door or a point at it the visitor stays where it was created, its animation
    // untouched.
    const GameObjectPtr door =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(home, DOOR, 0));
    cPosition position;
    float heading = 0.0f;
    if (!door || !GetDoorPoint(visitor, door, false, position, heading))
    {
        return;
    }
    if (AnimCode* animation = visitor->FindVariableQuiet<AnimCode>(ANIMATION))
    {
        *animation = ANIM_STAND;
        visitor->SetChanged<AnimCode>(ANIMATION);
    }
    const String kind = VariableOr<String>(*visitor, COLLISIONTYPE, {});
    if (COLLISIONSYSTEM().FindFreePosition(visitor, std::string_view(kind.data(), kind.size()),
                                           false, position, kDoorSearchRadius))
    {
        SetActorInteractorTarget(visitor, ANIM_GOOUTDOOR, door, 0, String());
        SetObjectPosition(position, visitor);
        SetObjectRotation(visitor, heading);
        AlignObjectToSurface(visitor);
    }
    else
    {
        SetActorInteractorTarget(visitor, ANIM_GODOOR, door, 0, String());
    }
}

// The record and folder of a MARKETINGTARGET entry; the folder is "visitor"
// unless the entry names one.
void SplitVisitorRecord(const String& entry, WString& record, WString& folder)
{
    SplitPathNarrow(record, std::string_view(entry.data(), entry.size()), folder);
    if (folder.empty())
    {
        folder = u"visitor";
    }
}
} // namespace

int64_t VisitorHomeController::GetSpawnTarget(float progress, uint32_t range, int32_t maxVisitors,
                                              int32_t parkValue)
{
    const double faded = static_cast<double>(1.0f - progress) * static_cast<double>(range);
    // The single-precision 0.01 taken in double: a maximum of 100 at park value
    // 100 gives 99.
    const double share = static_cast<double>(maxVisitors) * static_cast<double>(0.01f) *
                         static_cast<double>(parkValue);
    // Cuts off the fraction. NaN and infinity count as 0, and the clamp stays within int64_t,
    // since casting a double beyond its range is undefined.
    const auto whole = [](double value) {
        return std::isfinite(value) ? static_cast<int64_t>(std::clamp(value, -1e15, 1e15)) : 0;
    };
    // Both parts lose their fraction before they are added: a range of 40 at progress 0.25 gives
    // 30, and with 99 from the park value the target is 129. A sum of 0 becomes 1 so that an empty
    // park can still get its first visitor.
    const int64_t target = whole(faded) + whole(share);
    return target == 0 ? 1 : target;
}

int32_t VisitorHomeController::GetVisitDuration(int32_t minDuration, int32_t maxDuration,
                                                uint32_t visitorCount, uint32_t visitorId)
{
    // Worked in 64 bits so that a large visitor count cannot overflow. A minimum of 100 with 50
    // visitors gives 300 before the cap.
    int64_t duration = int64_t{minDuration} + 4 * int64_t{visitorCount};
    if (duration > maxDuration)
    {
        duration = maxDuration;
    }
    // Fixed by the id: id 10 gives 70 % 21 + 80 = 87 percent, so 300 becomes 261.
    const uint32_t factor = ((7u * visitorId) % 21u) + 80u;
    duration = duration * factor / 100;
    // The minimum comes last and wins over both the cut and a smaller maximum: 100 cut to 80 is
    // raised to 100 again.
    return static_cast<int32_t>(std::max<int64_t>(duration, minDuration));
}

GameObjectPtr VisitorHomeController::ChooseMarketingAction() const
{
    const MarketingLink* marketing = PARKSERVICES().marketing;
    if (!marketing || marketing->GetCount() == 0)
    {
        return {};
    }
    // One action per interval in turn, derived from the AI clock.
    const int32_t ticks = static_cast<int32_t>(static_cast<uint32_t>(AITIME().GetCount()));
    const int32_t interval = std::max(m_updateInterval, 1);
    // With an interval of 30 and four actions, ticks 0 to 29 pick action 0, ticks 30 to 59 action
    // 1, and tick 120 is back at action 0. The interval is at least 1, so the division is defined.
    const uint32_t turn = static_cast<uint32_t>(ticks / interval);
    return marketing->GetAction(turn % marketing->GetCount());
}

void VisitorHomeController::Update(GameObjectPtr home)
{
    if (!home)
    {
        return;
    }
    GameObject& entrance = *home;
    // Counted before the new visitor exists, so neither the target test nor the visit length
    // includes it.
    const uint32_t count =
        static_cast<uint32_t>(GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR).size());
    const int32_t maxVisitors = VariableOr<int32_t>(entrance, MAXVISITOR, 0);
    const StatisticLink* statistics = PARKSERVICES().statistics;
    // Tested before OPEN, so a closed park that is full still gets the notice. Without MAXVISITOR
    // the limit is 0 and even an empty park counts as full.
    if (int64_t{count} >= maxVisitors)
    {
        ClearBlog(home);
        AddBlogEntry(home, "parkfull", WString(), WString(), 0.0f,
                     statistics ? static_cast<uint32_t>(statistics->GetParkLevel()) : 0);
        return;
    }
    const bool* open = entrance.FindVariableQuiet<bool>(OPEN);
    const GameObjectPtr action = ChooseMarketingAction();
    if ((open && !*open) || !action)
    {
        return;
    }
    float progress = 0.0f;
    const uint32_t duration = VariableOr<uint32_t>(*action, MARKETINGDURATION, 0);
    // A duration of 0 leaves progress at 0, so such an action never fades.
    if (duration != 0)
    {
        const double ticks = static_cast<double>(duration) * 30.0 *
                             static_cast<double>(GLOBALDATE().GetTicksPerDay());
        const double age = static_cast<double>(VariableOr<int64_t>(*action, LIFECOUNT, 0));
        // With 1000 ticks per day a duration of 2 makes 60000 ticks, and a LIFECOUNT of 15000
        // gives 0.25. An action past its end stays at 1 and adds nothing to the target.
        progress = ticks > 0.0 ? static_cast<float>(std::clamp(age / ticks, 0.0, 1.0)) : 1.0f;
    }
    const double parkValue = statistics ? statistics->GetParkValue() : 0.0;
    const int32_t value =
        std::isfinite(parkValue) ? static_cast<int32_t>(std::clamp(parkValue, -2.0e9, 2.0e9)) : 0;
    const int64_t target = GetSpawnTarget(
        progress, VariableOr<uint32_t>(*action, MARKETINGRANGE, 0), maxVisitors, value);
    const auto* records = action->FindVariableQuiet<STDvector<String>>(MARKETINGTARGET);
    if (target <= int64_t{count} || !records || records->empty())
    {
        return;
    }
    WString record;
    WString folder;
    SplitVisitorRecord((*records)[MTRAND().NextUpTo(static_cast<uint32_t>(records->size() - 1))],
                       record, folder);
    EcoSimLink* economy = PARKSERVICES().ecoSim;
    // Asked while there is no visitor yet, so a refusal leaves nothing to undo. Without the
    // economy service nobody is refused and no fee is paid below.
    if (economy && !economy->CanEnterPark(action, home, true))
    {
        return;
    }
    const NiPoint3 rotation = PointOf(entrance, ROTATION);
    const GameObjectPtr visitor = AppGameObject::CreateObject(
        record, folder, PointOf(entrance, TRANSLATION), rotation.z - kHalfPi, true, 0, 0, 0);
    if (!visitor)
    {
        return;
    }
    GameObject& guest = *visitor;
    AppGameObject::AssignObjectName(visitor, false);
    ChooseLooks(guest);
    if (int32_t* length = guest.FindVariableQuiet<int32_t>(DURATIONVISIT))
    {
        *length =
            GetVisitDuration(VariableOr<int32_t>(guest, MINDURATIONVISIT, 0),
                             VariableOr<int32_t>(guest, MAXDURATIONVISIT, 0), count, guest.id);
        guest.SetChanged<int32_t>(DURATIONVISIT);
    }
    if (bool* indoor = guest.FindVariableQuiet<bool>(INDOOR))
    {
        *indoor = true;
        guest.SetChanged<bool>(INDOOR);
    }
    // When SendThroughDoor finds no usable door it changes nothing, and the visitor keeps the
    // entrance as its interactor.
    SetActorInteractor(visitor, entrance.id);
    if (economy)
    {
        economy->PayEntranceFee(visitor, home);
    }
    GiveWeatherItems(visitor);
    SendThroughDoor(visitor, home);
}
