/*
 * Counts the active animals selected by kind, or by having the need, and how many of them are
 * satisfied; NeedSatisfaction compares the two numbers and shows them as a ratio. LoadParameters
 * must have resolved the need's variable key before anything is counted.
 */
#include "quest/objectives/satisfaction/AnimalNeedSatisfaction.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

#include <iomanip>
#include <sstream>

namespace {
// These names are tried only when NeedCodes does not know the need; the keys are lowercased before
// the lookup.
constexpr NeedSatisfaction::FurtherNeed kAnimalNeeds[] = {
    {"herdsize", "SATHERDSIZE"}, {"cleanness", "SATCLEANNESS"}, {"temperature", "SATTEMPERATURE"},
    {"ground", "SATGROUND"},     {"satplants", "SATPLANTS"},
};
} // namespace

AnimalNeedSatisfaction::AnimalNeedSatisfaction()
    : NeedSatisfaction(438, kAnimalNeeds,
                       {"Could not load Need parameter", "Could not load need Value parameter",
                        "Could not load ObjectKindparameter"})
{
}

std::pair<int64_t, int64_t> AnimalNeedSatisfaction::Count() const
{
    // The counts are 16-bit numbers, compared and shown as such.
    int16_t satisfied = 0;
    int16_t counted = 0;
    const bool allKinds = m_sObjectKind == "all";
    for (const GameObjectPtr& animal : ObjectSelection::FlaggedObjects(ANIMAL))
    {
        float value = 0.0f;
        const bool hasNeed = NeedValue(*animal, value);
        // A named kind takes in animals that lack the need, and IsSatisfied passes them. Three of
        // a kind, one without the need and two satisfied, give 3/3; under "all" they give 2/2.
        const bool selected = allKinds ? hasNeed : ObjectSelection::HasKind(*animal, m_sObjectKind);
        if (!selected || !ObjectSelection::IsActive(*animal) ||
            AppGameObject::IsInAIState18(animal))
        {
            continue;
        }
        counted = static_cast<int16_t>(counted + 1);
        if (IsSatisfied(*animal))
        {
            satisfied = static_cast<int16_t>(satisfied + 1);
        }
    }
    return {satisfied, counted};
}

WString AnimalNeedSatisfaction::GetDisplayString() const
{
    const WString need = NeedName();
    const WString animal =
        m_sObjectKind == "all"
            ? ObjectiveText::SectionText(u"global", u"animal")
            : ObjectiveText::CountedText(u"kind", NarrowToWide(m_sObjectKind), true);
    std::ostringstream target;
    // Three significant digits: a target of 0.8 shows as 80 and 0.6667 as 66.7.
    target << std::setprecision(3) << m_fValue * 100.0f;
    return ObjectiveText::FormatInObjectiveSection(m_sText,
                                                   {need, animal, NarrowToWide(target.str())});
}
