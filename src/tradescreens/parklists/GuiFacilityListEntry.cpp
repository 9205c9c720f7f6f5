/*
 * Finds the widgets of a facility row once, then fills them from the facility at each update.
 * BuildEntryWidgets must succeed first, since UpdateFromObject uses the stored pointers without
 * checking them.
 */
#include "tradescreens/parklists/GuiFacilityListEntry.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/StringConvert.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/objectlist/ObjectListSort.h"
#include "tradescreens/parklists/ObjectListRowWidgets.h"

namespace {

// Compared with a strict greater-than: a decay of exactly 0.5 gives no warning yet.
constexpr float kFacilityDecayWarning = 0.5f;
// Scales both attractiveness figures for the bar: a value of 4 against a potential of 5 is passed
// on as 0.8 against 1.0.
constexpr float kFacilityAttractivenessScale = 0.2f;

} // namespace

bool GuiFacilityListEntry::BuildEntryWidgets()
{
    using gui::WidgetKind;
    using objectlist::FindFixed;
    // These two texts only have to exist in the layer; no pointer to them is kept.
    if (!FindFixed(*this, u"decay", WidgetKind::Text) ||
        !FindFixed(*this, u"profit", WidgetKind::Text))
    {
        return false;
    }
    m_decayBar = objectlist::CreateRowBar(*this, u"decaybargreen", u"decaybarred");
    m_profit = dynamic_cast<gui::Text*>(FindFixed(*this, u"profit_value", WidgetKind::Text));
    m_attractivenessBack = FindFixed(*this, u"attractivenesslevelback", WidgetKind::Picture);
    m_attractivenessBar =
        objectlist::CreateRowBar(*this, u"attractivenesslevel_full", u"attractivenesslevel_empty");
    auto* marker =
        dynamic_cast<gui::Picture*>(FindFixed(*this, u"selecteditem", WidgetKind::Picture));
    m_closedIcon = FindFixed(*this, u"closedicon", WidgetKind::Picture);
    if (!m_decayBar || !m_profit || !m_attractivenessBack || !m_attractivenessBar || !marker ||
        !m_closedIcon)
    {
        return false;
    }
    SetSelectionMarker(marker);
    return true;
}

void GuiFacilityListEntry::UpdateFromObject(const GameObjectPtr& object)
{
    m_profit->SetText(ToWString(ObjectListProfit(*object)), true);

    const float* decay = object->FindVariableQuiet<float>(DECAY);
    // A facility without a DECAY variable counts as unworn. The bar shows what is left, so a decay
    // of 0.7 gives 0.3 out of 1.0 with the warning on.
    const float worn = decay ? *decay : 0.0f;
    objectlist::ShowRowBar(m_decayBar, 1.0f - worn, 1.0f, worn > kFacilityDecayWarning);

    objectlist::ShowRowBar(
        m_attractivenessBar, GetAttractiveness(object) * kFacilityAttractivenessScale,
        GetPotentialAttractiveness(object) * kFacilityAttractivenessScale, false);
    // The order matters: the back goes up first and the bar after it, so that the bar ends up
    // above its back. The closed sign follows last and lies over both.
    BringToFront(m_attractivenessBack);
    BringToFront(m_attractivenessBar);

    m_closedIcon->SetVisible(!object->GetFlag(OPEN));
    BringToFront(m_closedIcon);
}
