/*
 * Carries a plant through one step of its life: it drinks from the ground cells, its dehydration
 * follows the water that is left, its decay follows the dehydration, its fruit and blossoms follow
 * its dryness and satisfaction, and the first problem found is shown. The steps pass their results
 * on through the object's own variables and the water stored in the cells, so their order matters.
 * Nearby plants draw on the same cells and so compete for water. Parts are separate objects held
 * through the subordinator, and reporting or creating them needs no controller instance.
 */
#include "controllers/PlantDecayController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/terrain/TerrainImpl.h"
#include "controllers/animation/AnimationTime.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <vector>

namespace {
// Callers test the cell with this before Irrigation or NeighboursOf, which pass the index on
// unchecked. The -1 of a plant without CELL fails here.
bool IsPlantCell(int32_t cell)
{
    return cell >= 0 && cell < TERRAIN().GetGroundGrid().GetIndexGeometry().GetCount();
}

int32_t CellOfPlant(const GameObject& plant)
{
    return VariableOr<GameInt>(plant, CELL, GameInt(-1));
}

// Returns a reference into the terrain's surface grid, so a write changes the water that other
// plants on or beside the cell find.
float& Irrigation(int32_t cell)
{
    return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).surfaceProperty;
}

std::vector<int32_t> NeighboursOf(int32_t cell)
{
    std::vector<int32_t> neighbours;
    TERRAIN().GetGroundGrid().GetIndexGeometry().GetNeighbours(cell, neighbours);
    return neighbours;
}

// An absent rating counts as no problem, so a plant is judged only by the ratings it carries. A
// rating of exactly 0.5 still passes.
bool IsRatedBelowHalf(const GameObject& plant, HashKey rating)
{
    const float* value = plant.FindVariableQuiet<float>(rating);
    return value && *value < 0.5f;
}

void Clamp01(float& value)
{
    value = std::clamp(value, 0.0f, 1.0f);
}

// The text of a problem: its indication (limit 0) or its message key.
struct PlantProblem
{
    PlantProblem(const char16_t* shown, WString key) : indication(shown), message(std::move(key)) {}

    WString indication;
    WString message;
    // The disease's message carries its text.
    bool withParameter = false;
    WString parameter;
};

// The order of the tests is the order of priority: ReportPlantProblems reads from the front, so at
// limit 0 a diseased plant shows "health" even when it also lacks water.
std::vector<PlantProblem> FindPlantProblems(const GameObject& plant)
{
    std::vector<PlantProblem> problems;
    const String* disease = plant.FindVariableQuiet<String>(DISEASE);
    if (disease && !disease->empty())
    {
        String cure;
        // A disease without a known cure, or with an empty one, falls back to the general
        // "plantdisease" message.
        const bool cured = DISEASETABLE().GetDiseaseCure(*disease, cure) && !cure.empty();
        const WString name = NarrowToWide(*disease);
        // The reference holds only until the next emplace_back, which may move the elements, so
        // the parameter is filled in right away.
        PlantProblem& problem =
            problems.emplace_back(u"health", cured ? NarrowToWide(cure) : WString(u"plantdisease"));
        problem.withParameter = true;
        problem.parameter = LANGUAGE().GetText(name.c_str());
    }
    if (IsRatedBelowHalf(plant, SATGROUND))
    {
        problems.emplace_back(u"ground", FlagOf(plant, SOFTGROUND) ? u"softground" : u"hardground");
    }
    if (IsRatedBelowHalf(plant, SATTEMPERATURE))
    {
        const char16_t* key =
            FlagOf(plant, LOWTEMPERATURE) ? u"lowtemperature" : u"hightemperature";
        problems.emplace_back(key, key);
    }
    if (IsRatedBelowHalf(plant, SATIRRIGATION))
    {
        problems.emplace_back(u"water", u"lowirrigation");
    }
    if (IsRatedBelowHalf(plant, SATWATERDEPTH))
    {
        problems.emplace_back(u"unhappy",
                              FlagOf(plant, LOWWATERDEPTH) ? u"lowwaterdepth" : u"highwaterdepth");
    }
    return problems;
}
} // namespace

bool PlantDecayController::Initialize()
{
    // Negative values are raised to 0 because they would turn a rate round: a negative hydration
    // speed would dry a watered plant.
    const auto read = [this](const char* key, float& value) {
        value = 0.0f;
        if (m_config.HasVariable<float>(key))
        {
            bool found = false;
            value = std::max(m_config.Get<float>(key, found, 0.0f), 0.0f);
        }
    };
    read("regenerationspeed", m_settings.regenerationSpeed);
    read("scaleneedwater", m_settings.scaleNeedWater);
    read("hydrationspeed", m_settings.hydrationSpeed);
    read("dehydrationspeed", m_settings.dehydrationSpeed);
    return true;
}

void PlantDecayController::Update(GameObjectPtr plant)
{
    if (!plant)
    {
        return;
    }
    // Days scale the water, drying and decay rates; seconds scale only the regeneration.
    const Step step{GameDaysPerUpdate(*this), AnimationStepTime(*this)};
    ConsumeWater(*plant, step);
    UpdateDehydration(*plant, step);
    UpdatePlantDecay(*plant, step);
    UpdateFruitAndBlossom(plant, step);
    ReportPlantProblems(plant, 0);
}

void PlantDecayController::ConsumeWater(GameObject& plant, const Step& step) const
{
    const float* need = plant.FindVariableQuiet<float>(NeedCodes::NeedKey[NEED_WATER]);
    if (!need)
    {
        return;
    }
    const int32_t cell = CellOfPlant(plant);
    if (!IsPlantCell(cell))
    {
        ERRORLOG()
            .At(u"PlantDecayController", 335)
            .Console("invalid cell at plant[#]#", plant.id, plant.recordName);
        return;
    }
    // The lambda holds the demand by reference, so the rest carries over between cells. With scale
    // 2, need 0.5 and a step of 0.1 days the demand is 0.1; a cell holding 0.04 is emptied and the
    // next one is asked for 0.06.
    float demand = m_settings.scaleNeedWater * *need * step.days;
    // The plant drinks its own cell first, then its neighbours, until the demand is met.
    const auto drink = [&demand](int32_t from) {
        float& water = Irrigation(from);
        if (water >= demand)
        {
            water -= demand;
            return true;
        }
        demand -= water;
        water = 0.0f;
        return false;
    };
    if (drink(cell))
    {
        return;
    }
    // Demand still open after the last neighbour is dropped, not kept for the next update.
    for (const int32_t neighbour : NeighboursOf(cell))
    {
        if (drink(neighbour))
        {
            return;
        }
    }
}

void PlantDecayController::UpdateDehydration(GameObject& plant, const Step& step) const
{
    float* dehydration = plant.FindVariableQuiet<float>(DEHYDRATION);
    if (!dehydration)
    {
        return;
    }
    // Poor ground or temperature dries the plant even on wet cells, so the water is looked at only
    // when both are good.
    const bool bad = IsRatedBelowHalf(plant, SATGROUND) || IsRatedBelowHalf(plant, SATTEMPERATURE);
    // Stays true for a plant without a valid cell, which then recovers as if watered.
    bool watered = true;
    const int32_t cell = CellOfPlant(plant);
    if (!bad && IsPlantCell(cell))
    {
        std::vector<int32_t> candidates = NeighboursOf(cell);
        candidates.push_back(cell);
        // One cell with water left is enough. ConsumeWater has already taken this step's share, so
        // a cell it has just emptied does not count.
        watered = std::any_of(candidates.begin(), candidates.end(),
                              [](int32_t c) { return Irrigation(c) > 0.0f; });
    }
    // Drying scales with the plant's water need, recovery does not: with need 0.5, both speeds 1
    // and a step of 0.1 days, the value rises by 0.05 or falls by 0.1.
    if (bad || !watered)
    {
        *dehydration += VariableOr<float>(plant, NeedCodes::NeedKey[NEED_WATER], 0.0f) * step.days *
                        m_settings.dehydrationSpeed;
    }
    else
    {
        *dehydration -= m_settings.hydrationSpeed * step.days;
    }
    Clamp01(*dehydration);
}

void PlantDecayController::UpdatePlantDecay(GameObject& plant, const Step& step) const
{
    const float* dehydration = plant.FindVariableQuiet<float>(DEHYDRATION);
    // Compared as double: a stored 0.9f is slightly less than 0.9 and so does not count as dry
    // yet.
    const bool dry = dehydration && static_cast<double>(*dehydration) >= 0.9;
    const bool wet = dehydration && *dehydration <= 0.0f;
    float& decay = plant.GetVariable<float>(DECAY);
    // With a good water depth, a dehydration between the two limits changes nothing: the decay
    // neither grows nor heals until the plant is dry or fully watered.
    if (IsRatedBelowHalf(plant, SATWATERDEPTH) || (!wet && dry))
    {
        const float most = VariableOr<float>(plant, MAXDECAY, 1.0f);
        if (most > decay)
        {
            decay += VariableOr<float>(plant, DECAYSPEED, 0.0f) * step.days;
        }
        // Cuts the step at the cap: a decay of 0.78 with a cap of 0.8 and a step of 0.05 ends at
        // 0.8, not 0.83. A decay already above the cap is pulled down to it.
        decay = std::min(decay, most);
    }
    else if (wet)
    {
        Regenerate(plant, decay, true, step);
    }
}

void PlantDecayController::Regenerate(GameObject& plant, float& decay, bool boost,
                                      const Step& step) const
{
    float amount = m_settings.regenerationSpeed * step.seconds;
    float floor = 0.0f;
    float* dung = plant.FindVariableQuiet<float>(NeedCodes::SatKey[NEED_DUNG]);
    // Dung above 0 speeds up a boosted recovery by half, while used-up dung stops the recovery at
    // 0.5. A plant without the variable gets neither effect.
    if (dung)
    {
        if (*dung > 0.0f)
        {
            amount *= boost ? 1.5f : 1.0f;
        }
        else
        {
            floor = 0.5f;
        }
    }
    // The outer min keeps the floor from raising a decay that is already below it. With amount 0.2
    // and floor 0.5, a decay of 0.6 falls to 0.5 and one of 0.3 stays at 0.3.
    const float regained = std::min(decay, std::max(decay - amount, floor));
    // Dung is charged for the decay really regained, so a plant resting at the floor uses none.
    // Regaining 0.1 at a dung need of 2 costs 0.2.
    const float used = std::max(decay - regained, 0.0f);
    decay = regained;
    if (dung)
    {
        *dung = std::max(
            *dung - VariableOr<float>(plant, NeedCodes::NeedKey[NEED_DUNG], 0.0f) * used, 0.0f);
    }
}

void PlantDecayController::UpdateFruitAndBlossom(GameObjectPtr plant, const Step& step) const
{
    const float dryness = VariableOr<float>(*plant, DEHYDRATION, 0.0f);
    const bool satisfied = VariableOr<float>(*plant, SATISFACTION, 1.0f) >= 1.0f;
    // DURATIONGESTATION counts in units of 30 days. The 64-bit type keeps the products with the
    // ticks per day from overflowing 32 bits.
    const int64_t ripeTicks = int64_t{30} * GLOBALDATE().GetTicksPerDay();
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    ObjectSubordinator::IdSet partIds;
    // The ids are collected before the loop, so a successor created in it is first handled in the
    // next update.
    subordinator.CollectSubordinateIds(plant, partIds);
    std::vector<uint32_t> removals;
    bool partSeen = false;
    for (const uint32_t id : partIds)
    {
        const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
        if (!part || !(FlagOf(*part, FRUIT) || FlagOf(*part, BLOSSOM)))
        {
            continue;
        }
        partSeen = true;
        float& partDryness = part->GetVariable<float>(DEHYDRATION);
        float& partDecay = part->GetVariable<float>(DECAY);
        if (satisfied && dryness < 0.25f)
        {
            partDryness -= m_settings.hydrationSpeed * step.days;
            if (partDryness < 0.5f)
            {
                // The decay healed is the part's, but the dung that limits it and pays for it is
                // the plant's.
                Regenerate(*plant, partDecay, false, step);
            }
        }
        else
        {
            // Tested before the dryness grows, so a part that crosses 0.8 in this step starts to
            // decay in the next one.
            if (partDryness > 0.8f)
            {
                partDecay += VariableOr<float>(*part, DECAYSPEED, 0.0f) * step.days;
            }
            partDryness += m_settings.dehydrationSpeed * step.days;
        }
        Clamp01(partDryness);
        Clamp01(partDecay);
        const int32_t* gestation = part->FindVariableQuiet<int32_t>(DURATIONGESTATION);
        const bool ripens = gestation && *gestation >= 0;
        // A fully decayed part is removed only if it has a gestation of 0 or more; other parts
        // stay on the plant in that state.
        if (partDecay >= 1.0f)
        {
            if (ripens)
            {
                removals.push_back(id);
            }
            continue;
        }
        int64_t* count = part->FindVariableQuiet<int64_t>(GESTATIONCOUNT);
        // Ripening pauses rather than restarts: the count keeps its value while the plant is
        // unsatisfied or the part is too dry.
        if (!satisfied || partDryness >= 0.05f || !ripens || !count)
        {
            continue;
        }
        *count += GetUpdateInterval();
        // A gestation of 2 is reached after 60 days' worth of ticks. The part is replaced by its
        // first successor, or just removed when it has none.
        if (*count >= int64_t{*gestation} * ripeTicks)
        {
            removals.push_back(id);
            const auto* successors = part->FindVariableQuiet<STDvector<String>>(SUCCESSORLIST);
            if (successors && !successors->empty())
            {
                CreatePlantPart(plant, NarrowToWide(successors->front()), part->folderName);
            }
        }
    }
    // Removal waits until the loop is over, and a part is destroyed only once it has been detached
    // from the plant.
    for (const uint32_t id : removals)
    {
        if (subordinator.Detach(id))
        {
            AppGameObject::RemoveObject(id, false, 0, true);
        }
    }
    // Parts removed above still count as seen, so a plant that has just lost its last one grows a
    // new blossom in the next update at the earliest.
    if (satisfied && dryness < 0.15f && !partSeen)
    {
        GrowBlossom(plant);
    }
}

bool PlantDecayController::GrowBlossom(GameObjectPtr plant)
{
    const auto* targets = plant->FindVariableQuiet<STDvector<String>>(EMITTERTARGET);
    if (!targets || targets->empty())
    {
        return false;
    }
    const auto* folders = plant->FindVariableQuiet<STDvector<String>>(EMITTERFOLDER);
    // Without an emitter folder the blossom's record is looked for in the plant's own folder.
    const WString folder =
        folders && !folders->empty() ? NarrowToWide(folders->front()) : plant->folderName;
    return CreatePlantPart(plant, NarrowToWide(targets->front()), folder);
}

bool PlantDecayController::CreatePlantPart(GameObjectPtr plant, const WString& record,
                                           const WString& folder)
{
    const NiPoint3 at = PointOf(*plant, TRANSLATION);
    const GameObjectPtr part =
        AppGameObject::CreateObject(record, folder, at, -1.0f, false, 0, 0, 0);
    if (!part)
    {
        return false;
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    if (!subordinator.Attach(plant->id, part->id) ||
        !subordinator.IsSubordinate(plant->id, part->id))
    {
        // A part the plant does not hold (one without a node to hang on is
        // attached to nothing) is never seen again: the next update would grow
        // one more, and so on every update.
        AppGameObject::RemoveObject(part->id, false, 0, true);
        return false;
    }
    if (!AppGameObject::IsObjectActive(part))
    {
        AppGameObject::ActivateObject(part, false);
    }
    StoreIfPresent(*part, TRANSLATION, at);
    StoreIfPresent(*part, ROTATION, PointOf(*plant, ROTATION));
    if (FlagOf(*plant, PLAY))
    {
        StoreIfPresent(*part, SYNCWITHPARENT, true);
    }
    // A new part starts half decayed: good conditions heal it from here, and at 1 it has withered.
    StoreIfPresent(*part, DECAY, 0.5f);
    return true;
}

void PlantDecayController::ReportPlantProblems(GameObjectPtr plant, uint32_t limit)
{
    if (!plant)
    {
        return;
    }
    MessageSystemLink* messages = PARKSERVICES().messages;
    if (limit == 0)
    {
        // Cleared before the early return below, so a plant on a locked cell or without problems
        // shows no indication.
        SetIndicationVisualisation(plant, WString());
    }
    else if (messages)
    {
        messages->RemoveLocalMessages(plant->id);
    }
    if (TERRAIN().IsCellLocked(CellOfPlant(*plant)))
    {
        return;
    }
    const std::vector<PlantProblem> problems = FindPlantProblems(*plant);
    uint32_t shown = 0;
    for (const PlantProblem& problem : problems)
    {
        if (limit == 0)
        {
            SetIndicationVisualisation(plant, problem.indication);
        }
        else if (messages && !problem.withParameter)
        {
            messages->PostMessage(problem.message, plant->id);
        }
        else if (messages)
        {
            messages->PostMessageWithParameter(problem.message, plant->id, problem.parameter);
        }
        // At limit 0 this already ends the loop after the first problem, since 1 >= 0; at limit 3
        // it ends after the third.
        if (++shown >= limit)
        {
            return;
        }
    }
    if (problems.empty() && limit > 0 && messages)
    {
        messages->PostMessage(u"happy", plant->id);
    }
}
