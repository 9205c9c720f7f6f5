/*
 * Counts the visitors that satisfy a need and builds the objective's text. The constructor passes
 * the base class the visitor-only need names and a null kind message, as this class has no kind to
 * read. Count therefore takes in the whole VISITOR index, without a filter.
 */
#include "quest/objectives/satisfaction/VisitorNeedSatisfaction.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

namespace {
constexpr NeedSatisfaction::FurtherNeed kVisitorNeeds[] = {
    {"animalworld", "ANIMALWORLD"},
    {"animaldiversity", "SATANIMALDIVERSITY"},
    {"comfortdiversity", "SATDIVERSITYCOMFORT"},
    {"drinkdiversity", "SATDIVERSITYDRINK"},
    {"eatdiversity", "SATDIVERSITYEAT"},
    {"sweetiediversity", "SATDIVERSITYSWEETIE"},
    {"shoppingdiversity", "SATDIVERSITYSHOPPING"},
    {"diversityride", "SATDIVERSITYRIDE"},
    {"decoration", "SATDECORATION"},
    {"satplants", "SATPLANTS"},
    {"cleanness", "SATCLEANNESS"},
};
} // namespace

VisitorNeedSatisfaction::VisitorNeedSatisfaction()
    : NeedSatisfaction(
          437, kVisitorNeeds,
          {"Could not load need type parameter", "Could not load need value parameter", nullptr})
{
}

std::pair<int64_t, int64_t> VisitorNeedSatisfaction::Count() const
{
    uint32_t satisfied = 0;
    uint32_t counted = 0;
    for (const GameObjectPtr& visitor : ObjectSelection::FlaggedObjects(VISITOR))
    {
        ++counted;
        // An inactive visitor is satisfied without its need being looked at. With ten visitors,
        // two of them inactive and seven of the others satisfied, the result is 9 of 10.
        if (!ObjectSelection::IsActive(*visitor) || IsSatisfied(*visitor))
        {
            ++satisfied;
        }
    }
    return {satisfied, counted};
}

WString VisitorNeedSatisfaction::GetDisplayString() const
{
    const WString need = NeedName();
    // The target is stored as a fraction and shown as a percentage: 0.5 is passed on as 50.
    return ObjectiveText::FormatInObjectiveSection(m_sText, {need, ToWString(m_fValue * 100.0f)});
}
