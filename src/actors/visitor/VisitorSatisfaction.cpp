#include "actors/visitor/VisitorSatisfaction.h"

#include "actors/actor/ActorConditions.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/controllers/NeedValuePlaces.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/ShapePlaces.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

#include <algorithm>
#include <array>

namespace {
constexpr float kHeavyWeather = 0.9f;
constexpr float kFairWeather = 0.8f;
constexpr uint32_t kHoldLayerType = 600;

// The places of the satisfaction's variables: the pass reads them on every visitor step (the
// AI steps on the main thread only).
class SatisfactionPlaces : public ShapePlaces<SatisfactionPlaces>
{
public:
    uint32_t satisfaction = VariableShape::kMissing;
    uint32_t history = VariableShape::kMissing;
    uint32_t needs = VariableShape::kMissing;
    uint32_t rioter = VariableShape::kMissing;
    uint32_t speedDiversity = VariableShape::kMissing;
    // The diversity values that recover on every update, in the order they count.
    std::array<uint32_t, 5> diversities{};
    std::array<uint32_t, 4> surroundings{};

private:
    friend ShapePlaces<SatisfactionPlaces>;
    [[gnu::noinline]] void Resolve(const VariableShape& shape)
    {
        static constexpr std::array<const HashKey*, 5> kDiversities = {
            &SATDIVERSITYDRINK, &SATDIVERSITYCOMFORT, &SATDIVERSITYEAT, &SATDIVERSITYSWEETIE,
            &SATDIVERSITYSHOPPING};
        static constexpr std::array<const HashKey*, 4> kSurroundings = {
            &ANIMALWORLD, &SATDECORATION, &SATPLANTS, &SATCLEANNESS};
        const size_t floats = kTableIndex<float>;
        satisfaction = shape.Find(floats, SATISFACTION);
        history = shape.Find(kTableIndex<STDvector<float>>, LISTSATISFACTION);
        needs = shape.Find(kTableIndex<STDvector<NeedCode>>, NEEDLIST);
        rioter = shape.Find(kTableIndex<bool>, RIOTER);
        speedDiversity = shape.Find(floats, SPEEDDIVERSITY);
        for (size_t i = 0; i < diversities.size(); ++i)
        {
            diversities[i] = shape.Find(floats, *kDiversities[i]);
        }
        for (size_t i = 0; i < surroundings.size(); ++i)
        {
            surroundings[i] = shape.Find(floats, *kSurroundings[i]);
        }
    }
};

// Through handles: the leaving evaluation asks on nearly every visitor step.
template <const HashKey& kDuration> float VisitRatio(const GameObjectPtr& visitor)
{
    if (!visitor)
    {
        return 0.0f;
    }
    const int32_t* duration = FindHot<kDuration, int32_t>(*visitor);
    if (!duration)
    {
        return 0.0f;
    }
    // In double: a day length read from a save may be anything, and the 64-bit
    // product would overflow.
    const double ticks =
        static_cast<double>(*duration) * static_cast<double>(GLOBALDATE().GetTicksPerDay());
    if (!(ticks > 0.0))
    {
        return 0.0f;
    }
    const float ratio =
        static_cast<float>(static_cast<double>(HotOr<VISITTIME, int64_t>(*visitor, 0)) / ticks);
    return std::min(ratio, 1.0f);
}

float CurrentWeather()
{
    return AIWEATHERSYSTEM().weather;
}

// The first item carrying the flag and whether it is equipped; 0 without one.
uint32_t FindCarriedItem(const InventoryLink& inventory, const GameObject& visitor, HashKey flag)
{
    return inventory.FindItemWithFlag(visitor.id, flag);
}

// The places of the need levels in the visitors' shape, shared by the readers of the levels: the
// satisfaction, mood and leaving passes read a level for each need of every visitor on every
// update, so that they share one small table instead of a handle for each need.
constinit NeedValuePlaces s_levelPlaces;

// FindNeedValue, inline for the satisfaction's pass, which reads a value for each need of
// every visitor on every update.
[[gnu::always_inline]] inline bool NeedValueOf(GameObject& visitor, NeedCode code, float& value)
{
    if (!IsSatisfactionNeed(code))
    {
        return false;
    }
    s_levelPlaces.Use(visitor.GetShape());
    const float* found = visitor.FindVariableAt<float>(s_levelPlaces.Of(code).satisfaction);
    if (found)
    {
        value = *found;
    }
    return found != nullptr;
}

// GetAdrenalinSatisfaction of a visitor whose adrenalin value is read already.
float AdrenalinSatisfaction(const GameObjectPtr& visitor, float adrenalin)
{
    const float level =
        static_cast<float>(HotOr<ATTRACTIVENESSLEVEL, uint32_t>(*visitor, 0)) * 0.1f;
    float a = std::min(1.0f, (1.0f - GetVisitProgress(visitor)) * 2.0f + adrenalin);
    if (level > a)
    {
        // The same level is added back, not subtracted: a visitor asking for more
        // than it gets ends up near 1 - level + a.
        a = a + (1.0f - level);
    }
    return a;
}

void EquipOnce(InventoryLink& inventory, const GameObject& visitor, uint32_t item)
{
    if (item != 0 && !inventory.IsEquipped(visitor.id, item, 0))
    {
        inventory.EquipItem(visitor.id, item, 0, false, false, true);
    }
}
} // namespace

bool IsSatisfactionNeed(NeedCode code)
{
    return code > 0 && code < NeedCodes::kCount &&
           static_cast<size_t>(code) < NeedCodes::SatKey.size() &&
           NeedCodes::SatKey[static_cast<size_t>(code)] != HashKey{};
}

bool FindNeedValue(GameObject& visitor, NeedCode code, float& value)
{
    return NeedValueOf(visitor, code, value);
}

void UpdateSatisfactionLevel(const GameObjectPtr& visitor, bool threatened)
{
    if (!visitor)
    {
        return;
    }
    GameObject& self = *visitor;
    static SatisfactionPlaces places;
    places.Use(self.GetShape());
    // Found once: the pass only reads and changes values, so the variable stays where it is.
    float* satisfaction = self.FindVariableAt<float>(places.satisfaction);
    if (!satisfaction)
    {
        return;
    }
    float s = 1.0f;
    if (const auto* needs = self.FindVariableAt<STDvector<NeedCode>>(places.needs))
    {
        for (const NeedCode code : *needs)
        {
            float v = 0.0f;
            if (!NeedValueOf(self, code, v) || v >= 0.5f)
            {
                continue;
            }
            s *= code == NEED_RIDE ? 2.0f * v : v + 0.5f;
        }
    }
    const float wait = GetWaitSatisfaction(visitor);
    if (wait < 0.5f)
    {
        s *= 0.5f * wait + 0.75f;
    }
    float adrenalin = 0.0f;
    if (NeedValueOf(self, NEED_ADRENALIN, adrenalin))
    {
        const float a = AdrenalinSatisfaction(visitor, adrenalin);
        if (a < 0.5f)
        {
            s *= a + 0.5f;
        }
    }
    const bool* rioter = self.FindVariableAt<bool>(places.rioter);
    if (!rioter || !*rioter)
    {
        const float* speedValue = self.FindVariableAt<float>(places.speedDiversity);
        const float speed = speedValue ? *speedValue : 0.01f;
        for (const uint32_t place : places.diversities)
        {
            if (float* d = self.FindVariableAt<float>(place))
            {
                if (*d < 1.0f)
                {
                    s *= 0.5f * *d + 0.5f;
                }
                const float recovered = std::min(1.0f, *d + speed);
                if (recovered != *d)
                {
                    *d = recovered;
                    self.SetChangedAt<float>(place);
                }
            }
        }
        for (const uint32_t place : places.surroundings)
        {
            const float* x = self.FindVariableAt<float>(place);
            if (x && *x < 0.5f)
            {
                s *= 0.5f * *x + 0.75f;
            }
        }
        if (threatened)
        {
            s *= 0.5f;
        }
    }
    if (const String& disease = DiseaseOf(self); !disease.empty())
    {
        s = IsSevereDisease(disease) ? 0.0f : s * 0.4f;
    }
    *satisfaction = s;
    self.SetChangedAt<float>(places.satisfaction);
    if (auto* history = self.FindVariableAt<STDvector<float>>(places.history))
    {
        history->push_back(s);
        if (history->size() > kSatisfactionHistorySize)
        {
            history->erase(history->begin(),
                           history->begin() + static_cast<std::ptrdiff_t>(
                                                  history->size() - kSatisfactionHistorySize));
        }
        self.SetChangedAt<STDvector<float>>(places.history);
    }
}

float GetVisitProgress(const GameObjectPtr& visitor)
{
    return VisitRatio<DURATIONVISIT>(visitor);
}

float GetMaxVisitProgress(const GameObjectPtr& visitor)
{
    return VisitRatio<MAXDURATIONVISIT>(visitor);
}

float GetWaitSatisfaction(const GameObjectPtr& visitor)
{
    if (!visitor)
    {
        return 1.0f;
    }
    // Through handles: the satisfaction pass asks on every visitor step.
    const float maxWait = HotOr<MAXWAITTIME, float>(*visitor, 0.0f);
    if (!(maxWait > 0.0f))
    {
        return 1.0f;
    }
    const AnimCode animation = HotOr<ANIMATION, AnimCode>(*visitor, AnimCode{});
    if (animation != ANIM_STANDMOUNTED && animation != ANIM_SSERIOUS &&
        animation != ANIM_RIDESERIOUS)
    {
        return 1.0f;
    }
    const float t = HotOr<MOVETIME, float>(*visitor, 0.0f);
    if (t <= 0.0f)
    {
        return 1.0f;
    }
    if (t >= maxWait)
    {
        return 0.0f;
    }
    return 1.0f - t / maxWait;
}

float GetAdrenalinSatisfaction(const GameObjectPtr& visitor)
{
    if (!visitor)
    {
        return 1.0f;
    }
    float adrenalin = 0.0f;
    NeedValueOf(*visitor, NEED_ADRENALIN, adrenalin);
    return AdrenalinSatisfaction(visitor, adrenalin);
}

bool IsSeekingShelter(const GameObjectPtr& visitor)
{
    return visitor && IsSeekingShelter(*visitor);
}

bool IsSeekingShelter(const GameObject& visitor)
{
    if (CurrentWeather() < kHeavyWeather)
    {
        return false;
    }
    const InventoryLink* inventory = PARKSERVICES().inventory;
    return !inventory || FindCarriedItem(*inventory, visitor, ROOFING) == 0;
}

bool IsAttractionNeed(NeedCode code)
{
    switch (code)
    {
    case NEED_CLIMB:
    case NEED_PLAY:
    case NEED_RIDE:
    case NEED_WATCH:
    case NEED_STROKE:
    case NEED_SHOPPING:
    case NEED_INFO:
    case NEED_ENTERTAINMENT:
        return true;
    default:
        return false;
    }
}

void UpdateUmbrella(const GameObjectPtr& visitor)
{
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!visitor || !inventory)
    {
        return;
    }
    const float weather = CurrentWeather();
    const uint32_t umbrella = FindCarriedItem(*inventory, *visitor, ROOFING);
    if (umbrella == 0)
    {
        return;
    }
    if (weather >= kHeavyWeather)
    {
        EquipOnce(*inventory, *visitor, umbrella);
    }
    else if (weather < kFairWeather && inventory->IsEquipped(visitor->id, umbrella, 0))
    {
        inventory->UnequipItem(visitor->id, umbrella, 0, true, 0, false);
    }
}

void UpdateCarriedItems(const GameObjectPtr& visitor)
{
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!visitor || !inventory)
    {
        return;
    }
    const HashKey flag = CurrentWeather() >= kHeavyWeather ? ROOFING : DECORATION;
    EquipOnce(*inventory, *visitor, FindCarriedItem(*inventory, *visitor, flag));
}

void UpdateHeldItemLayers(const GameObjectPtr& visitor)
{
    if (!visitor)
    {
        return;
    }
    GameObject& self = *visitor;
    // Through handles and a slot name made once: asked on every visitor step.
    auto* types = FindHot<LAYERANIMTYPELIST, STDvector<uint32_t>>(self);
    if (!types)
    {
        return;
    }
    static const String kHoldSlot("lefthand");
    const bool holding = OBJECTSUBORDINATOR().FindSubordinateInSlot(self, kHoldSlot) != 0;
    // Nearly always the layers are as the hand: the weights are looked up only for a change.
    if (holding != types->empty())
    {
        return;
    }
    auto* weights = FindHot<LAYERANIMWEIGHTLIST, STDvector<float>>(self);
    if (holding)
    {
        types->push_back(kHoldLayerType);
        if (weights)
        {
            weights->push_back(1.0f);
        }
    }
    else
    {
        types->clear();
        if (weights)
        {
            weights->clear();
        }
    }
    self.SetChanged<STDvector<uint32_t>>(LAYERANIMTYPELIST);
    if (weights)
    {
        self.SetChanged<STDvector<float>>(LAYERANIMWEIGHTLIST);
    }
}
