/*
 * Fills the row used for objects that can be sold and supplies the sort choices of such lists.
 * BuildEntryWidgets collects the widgets and fails if one is missing; UpdateFromObject then
 * recomputes both bars and the price from the object.
 */
#include "tradescreens/parklists/SaleListEntry.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/StringConvert.h"
#include "economy/EcoSimImpl.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "tradescreens/parklists/ObjectListRowWidgets.h"

#include <algorithm>

namespace {

// Satisfaction below this shows the warning frame: 0.49 warns, 0.5 does not.
constexpr float kSaleRowWarning = 0.5f;
// A full attractiveness bar stands for attractiveness 5.
constexpr float kSaleRowAttractivenessScale = 0.2f;

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. GuiPlantList names sort_status as its first sort, so that name has to match in both
// places.
const std::vector<ObjectListSortButtons::Choice>& SaleListSorts()
{
    static const std::vector<ObjectListSortButtons::Choice> sorts = {
        {u"sort_alphabetical", ObjectListSort::Name},
        {u"sort_status", ObjectListSort::Satisfaction},
        {u"sort_value", ObjectListSort::Value},
        {u"sort_attractiveness", ObjectListSort::Attractiveness}};
    return sorts;
}

bool SaleListEntry::BuildEntryWidgets()
{
    using gui::WidgetKind;
    using objectlist::FindFixed;
    if (!objectlist::FindAllFixed(
            *this, {{u"satisfaction", WidgetKind::Text}, {u"saleprice", WidgetKind::Text}}))
    {
        return false;
    }
    m_salePrice = dynamic_cast<gui::Text*>(FindFixed(*this, u"salepricevalue", WidgetKind::Text));
    auto* marker =
        dynamic_cast<gui::Picture*>(FindFixed(*this, u"selecteditem", WidgetKind::Picture));
    m_attractivenessBack = FindFixed(*this, u"attractivenesslevelback", WidgetKind::Picture);
    m_satisfactionBar =
        objectlist::CreateRowBar(*this, u"satisfactionbargreen", u"satisfactionbarred");
    m_attractivenessBar =
        objectlist::CreateRowBar(*this, u"attractivenesslevel_full", u"attractivenesslevel_empty");
    if (!m_salePrice || !marker || !m_attractivenessBack || !m_satisfactionBar ||
        !m_attractivenessBar)
    {
        return false;
    }
    SetSelectionMarker(marker);
    return true;
}

void SaleListEntry::UpdateFromObject(const GameObjectPtr& object)
{
    const float* satisfaction = object->FindVariableQuiet<float>(SATISFACTION);
    // An object without a satisfaction value counts as 1: a full bar and no warning.
    const float shown = satisfaction ? *satisfaction : 1.0f;
    objectlist::ShowRowBar(m_satisfactionBar, shown, 1.0f, shown < kSaleRowWarning);

    const float reached = GetAttractiveness(object) * kSaleRowAttractivenessScale;
    const float* base = object->FindVariableQuiet<float>(ATTRACTIVENESS);
    const float potential = (base ? *base : 0.0f) * kSaleRowAttractivenessScale;
    // The second value is never below the fill. A reached 3 with a base of 4 gives 0.6 and 0.8; a
    // reached 3 with a base of 2 gives 0.6 for both. Without ATTRACTIVENESS the base counts as 0,
    // so the reached value serves for both.
    objectlist::ShowRowBar(m_attractivenessBar, reached, std::max(potential, reached), false);
    // The back picture is raised before the bar; the other way round it would cover the bar.
    BringToFront(m_attractivenessBack);
    BringToFront(m_attractivenessBar);

    if (m_salePrice)
    {
        m_salePrice->SetText(ToWString(EcoSimImpl::GetSellValue(*object)), true);
    }
}
