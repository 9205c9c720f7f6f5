#include "ai/controllers/BaseNeedController.h"

#include "ai/AITime.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/controllers/NeedKeyHandles.h"
#include "ai/controllers/NeedValuePlaces.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"

#include <utility>
#include <vector>

namespace {
constexpr char16_t kBaseNeedControllerLogSource[] = u"Source\\BaseNeedController";

// Water, the foods, eat, drink, milk and the produce needs: urgent sooner for animals.
bool IsAnimalFoodNeed(NeedCode code)
{
    return (code >= 16 && code <= 32) || code == 36 || code == 37 || (code >= 54 && code <= 68);
}

// Need lists come from the object's data or a save, and may hold any number.
bool IsKnownNeed(NeedCode code)
{
    return code >= 0 && code < NEED_CODE_COUNT;
}
} // namespace

bool BaseNeedController::Initialize()
{
    bool found = false;
    // A setting is read only when the record has it with this type.
    const auto readFloat = [&](std::string_view key, float& value) {
        if (m_config.HasVariable<float>(key))
        {
            value = m_config.Get<float>(key, found, value);
        }
    };
    m_needScale = 1.0f;
    readFloat("needscale", m_needScale);
    m_speedScale = 1.0f;
    readFloat("speedscale", m_speedScale);

    m_decreaseInterval = m_updateInterval;
    if (m_config.HasVariable<int32_t>("decreaseinterval"))
    {
        m_decreaseInterval = m_config.Get<int32_t>("decreaseinterval", found, m_decreaseInterval);
    }
    // The decrease interval divides the tick count on every update.
    if (m_decreaseInterval < 1)
    {
        ERRORLOG()
            .At(kBaseNeedControllerLogSource, __LINE__)
            .Debug(u"DECREASEINTERVAL (#) of controller record #/# is below 1", m_decreaseInterval,
                   m_config.GetFolderName(), m_config.GetRecordName());
        m_decreaseInterval = m_updateInterval;
    }
    else if (m_decreaseInterval % m_updateInterval != 0)
    {
        ERRORLOG()
            .At(kBaseNeedControllerLogSource, __LINE__)
            .Debug(u"DECREASEINTERVAL (#) not a multiple of INTERVAL (#)", m_decreaseInterval,
                   m_updateInterval);
        m_decreaseInterval = m_updateInterval;
    }

    for (int32_t code = 0; code < NEED_CODE_COUNT; ++code)
    {
        m_needFactors[code] = 1.0f;
        readFloat(String("scaleneed") + NeedCodes::Name[code], m_needFactors[code]);
    }
    for (int32_t code = 0; code < NEED_CODE_COUNT; ++code)
    {
        m_speedFactors[code] = 1.0f;
        readFloat(String("scalespeed") + NeedCodes::Name[code], m_speedFactors[code]);
    }
    for (int32_t code = 0; code < ANIM_CODE_COUNT; ++code)
    {
        m_exertionFactors[code] = 1.0f;
        if (!AnimCodes::Name[code].empty())
        {
            readFloat(String("exertion") + AnimCodes::Name[code], m_exertionFactors[code]);
        }
    }

    RefreshDecreasePhase(AITIME().GetCount());

    const float tick = EVENTSYSTEM().GetTimerInterval();
    m_updateSeconds = static_cast<float>(m_updateInterval) * tick;
    m_decreaseSeconds = static_cast<float>(m_decreaseInterval) * tick;
    return true;
}

void BaseNeedController::UpdateNeeds(GameObjectPtr object)
{
    m_currentNeeds.Clear();
    SatisfyNeeds(object, m_updateSeconds);
    if (!object)
    {
        return;
    }
    // Every object of a step has the same count, and so the same phase.
    const int64_t count = AITIME().GetCount();
    if (count != m_phaseCount) [[unlikely]]
    {
        RefreshDecreasePhase(count);
    }
    const uint32_t product = static_cast<uint32_t>(m_multiplicator) * object->id;
    if (product % static_cast<uint32_t>(m_decreaseInterval) == m_decreasePhase)
    {
        DecreaseNeeds(object, m_decreaseSeconds);
    }
}

void BaseNeedController::RefreshDecreasePhase(int64_t count)
{
    // The whole count, as for the update phase of the base class.
    m_phaseCount = count;
    m_decreasePhase = static_cast<uint32_t>(count % m_decreaseInterval);
}

bool BaseNeedController::IsFrozen(GameObject& object)
{
    const int32_t* state = FindHot<AISTATE, int32_t>(object);
    return state && *state == kFrozenAIState;
}

void BaseNeedController::SatisfyNeeds(const GameObjectPtr& object, float seconds)
{
    if (!object || IsFrozen(*object) || !CollectSatisfiedNeeds(object))
    {
        return;
    }
    std::vector<NeedCode> finished;
    for (const NeedCode code : m_currentNeeds)
    {
        if (code == NEED_NONE)
        {
            continue;
        }
        const float* satisfaction =
            object->FindVariableQuiet(NeedKeyHandles::Satisfactions().For(code));
        const float* speed = object->FindVariableQuiet(NeedKeyHandles::Speeds().For(code));
        if (!satisfaction || !speed || *satisfaction >= 1.0f)
        {
            continue;
        }
        const float increase = m_speedFactors[code] * m_speedScale * *speed * seconds;
        if (IncreaseNeed(object, code, increase))
        {
            break;
        }
        if (increase <= 0.0f)
        {
            finished.push_back(code);
        }
    }
    for (const NeedCode code : finished)
    {
        m_currentNeeds.Erase(code);
    }
}

void BaseNeedController::DecreaseNeeds(const GameObjectPtr& object, float seconds)
{
    if (!object || IsFrozen(*object))
    {
        return;
    }
    const bool animal = HotFlag<ANIMAL>(*object);
    // The notifications may change the list or take it away: after a decrease
    // that may have run them it is looked up anew, through a handle that searches
    // only when the object's variables changed. The step runs on the main thread only.
    static constinit VariableHandle<STDvector<NeedCode>> needList =
        VariableHandle<STDvector<NeedCode>>::OfKeyword(NEEDLIST);
    STDvector<NeedCode>* needs = object->FindVariableQuiet(needList);
    // Each need's rate and satisfaction, resolved once per shape; anew with the list.
    static NeedValuePlaces places;
    places.Use(object->GetShape());
    // The need ranked last and its urgency: the next need is ranked against it, and finds it
    // in the place before its own unless the notifications changed the list.
    NeedCode previous = NEED_CODE_COUNT;
    float previousUrgency = 0.0f;
    float previousValue = 0.0f;
    for (size_t i = 0; needs && i < needs->size(); ++i)
    {
        const NeedCode code = (*needs)[i];
        if (!IsKnownNeed(code))
        {
            ERRORLOG()
                .At(kBaseNeedControllerLogSource, __LINE__)
                .Debug(u"need code # in the need list of game object # is unknown",
                       static_cast<int32_t>(code), object->recordName);
            continue;
        }
        const NeedValuePlaces::Places& place = places.Of(code);
        const float* rateFound = object->FindVariableAt<float>(place.rate);
        const float rate =
            rateFound ? *rateFound : MissingThrough<float>(*object, NeedCodes::NeedKey[code]);
        float* satisfaction = object->FindVariableAt<float>(place.satisfaction);
        const float value = satisfaction ? *satisfaction : 1.0f;
        if (DecreaseNeed(object, code, m_needFactors[code] * m_needScale * rate * seconds,
                         satisfaction))
        {
            needs = object->FindVariableQuiet(needList);
            places.Use(object->GetShape());
        }
        const float urgency = Urgency(animal, code, value);
        // A known need is not ranked against an unknown one before it.
        if (needs && i > 0 && i < needs->size() && IsKnownNeed((*needs)[i - 1]))
        {
            const NeedCode before = (*needs)[i - 1];
            const float beforeUrgency =
                before == previous ? previousUrgency : Urgency(animal, before, previousValue);
            if (beforeUrgency > urgency)
            {
                std::swap((*needs)[i - 1], (*needs)[i]);
                continue;
            }
        }
        previous = code;
        previousUrgency = urgency;
        previousValue = value;
    }
}

float BaseNeedController::Urgency(bool animal, NeedCode code, float value)
{
    if (NeedCodes::PriorityFlags[code] && value < 0.6f)
    {
        value -= 1.0f;
    }
    if (animal && IsAnimalFoodNeed(code) && value < 0.6f)
    {
        value -= 1.0f;
    }
    return value;
}

bool BaseNeedController::IncreaseNeed(const GameObjectPtr& object, NeedCode code, float amount)
{
    // Only the object's own variable is changed: without one there is nothing to raise.
    float* satisfaction =
        object ? object->FindVariableQuiet(NeedKeyHandles::Satisfactions().For(code)) : nullptr;
    if (!satisfaction || *satisfaction >= 1.0f)
    {
        return false;
    }
    AdjustIncrease(object, code, amount);
    if (amount <= 0.0f)
    {
        return false;
    }
    *satisfaction += amount;
    if (*satisfaction >= 1.0f)
    {
        amount -= *satisfaction - 1.0f;
        *satisfaction = 1.0f;
        OnNeedIncreased(object, code, amount);
        return OnNeedSatisfied(object, code);
    }
    OnNeedIncreased(object, code, amount);
    return false;
}

bool BaseNeedController::DecreaseNeed(const GameObjectPtr& object, NeedCode code, float amount,
                                      float* satisfaction)
{
    if (!object)
    {
        return false;
    }
    // A missing satisfaction reads as the logged fallback 0 and is left alone.
    if (!satisfaction)
    {
        object->GetVariable<float>(NeedCodes::SatKey[code]);
        return false;
    }
    if (*satisfaction <= 0.0f)
    {
        return false;
    }
    LowerNeed(object, code, amount, *satisfaction);
    return true;
}

void BaseNeedController::LowerNeed(const GameObjectPtr& object, NeedCode code, float amount,
                                   float& satisfaction)
{
    const float old = satisfaction;
    AdjustDecrease(object, code, amount);
    if (amount <= 0.0f)
    {
        return;
    }
    satisfaction -= amount;
    if (satisfaction < 0.0f)
    {
        amount += satisfaction;
        satisfaction = 0.0f;
    }
    if (old > satisfaction)
    {
        OnNeedDecreased(object, code, amount);
    }
}
