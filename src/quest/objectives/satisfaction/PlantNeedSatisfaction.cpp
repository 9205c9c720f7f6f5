/*
 * Counts the plants that satisfy a need and builds the objective's text. The constructor gives the
 * base class the code, the plant-only need names and the load messages. Count walks the PLANT
 * index and leaves the test of each plant to the base class's IsSatisfied.
 */
#include "quest/objectives/satisfaction/PlantNeedSatisfaction.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

namespace {
constexpr NeedSatisfaction::FurtherNeed kPlantNeeds[] = {
    {"irrigation", "SATIRRIGATION"},
    {"ground", "SATGROUND"},
    {"temperature", "SATTEMPERATURE"},
};
} // namespace

PlantNeedSatisfaction::PlantNeedSatisfaction()
    : NeedSatisfaction(439, kPlantNeeds,
                       {"Could not load need parameter", "Could not load value parameter",
                        "Could not load kind parameter"})
{
}

std::pair<int64_t, int64_t> PlantNeedSatisfaction::Count() const
{
    // The counts are 16-bit numbers, compared and shown as such.
    int16_t satisfied = 0;
    int16_t counted = 0;
    const bool allKinds = m_sObjectKind == "all";
    const WString record = NarrowToWide(m_sObjectKind);
    for (const GameObjectPtr& plant : ObjectSelection::FlaggedObjects(PLANT))
    {
        const bool inactive =
            !ObjectSelection::IsActive(*plant) || AppGameObject::IsInAIState18(plant);
        // With a record name, inactive plants and other records drop out of both counts. With
        // "all" nothing is skipped, and an inactive plant counts as satisfied below. Of three
        // plants of one record, one inactive and one unsatisfied, "all" gives 2 of 3, the record
        // name 1 of 2.
        if (!allKinds && (plant->recordName != record || inactive))
        {
            continue;
        }
        counted = static_cast<int16_t>(counted + 1);
        if ((allKinds && inactive) || IsSatisfied(*plant))
        {
            satisfied = static_cast<int16_t>(satisfied + 1);
        }
    }
    return {satisfied, counted};
}

WString PlantNeedSatisfaction::GetDisplayString() const
{
    const WString need = NeedName();
    const WString plant = ObjectiveText::CountedText(u"plant", NarrowToWide(m_sObjectKind), true);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {need, ToWString(m_fValue), plant});
}
