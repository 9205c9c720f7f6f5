/*
 * Presents the item about to be built or traded and keeps its text current with a timer that runs
 * from OnShow to OnHide. The mode has to be set before showing, because OnShow decides by it which
 * neighbouring panels appear or go away. SetMainObject, SetHoveredObject and SetObject refresh at
 * once, while SetRefusal only stores its values, which the next Update turns into the build
 * message.
 */
#include "tradescreens/objectinfo/GuiTradeShopInfo.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "game/input/ObjectInfoLink.h"
#include "game/links/GameServices.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "screens/ScreenServices.h"
#include "tradescreens/objectinfo/ObjectInfoCostLength.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"
#include "tradescreens/objectinfo/TradeShopBuildMessage.h"

#include <algorithm>

namespace {

// A null screen counts as not shown, so OnShow can pass a missing radar map and still call Hide on
// it after a true result.
bool IsComingUpOrShown(const gui::Container* screen)
{
    return screen && screen->IsShown();
}

} // namespace

GuiTradeShopInfo::GuiTradeShopInfo() : GuiBaseObjectInfo(ObjectInfoPages::kTradeShopInfo) {}

GuiTradeShopInfo::~GuiTradeShopInfo() = default;

bool GuiTradeShopInfo::CreateWidgets()
{
    if (!GuiBaseObjectInfo::CreateWidgets())
    {
        return false;
    }
    // The button is fetched only after the base class reports its widgets created. CanRename
    // answers false for this panel as well.
    GetRenameButton()->SetVisible(false);
    return true;
}

void GuiTradeShopInfo::OnShow()
{
    // The inventory shows the radar map beside this panel and no selection panel; every other
    // mode hides the radar map.
    ScreenServices& screens = SCREENSERVICES();
    // Screen is asked only for a name that is registered; without a radar map both branches below
    // leave it alone.
    GuiAppContainer* radarMap =
        screens.screens.count("GUIRADARMAP") != 0 ? screens.Screen("GUIRADARMAP") : nullptr;
    if (GetMode() == kInventoryMode)
    {
        if (radarMap && !IsComingUpOrShown(radarMap))
        {
            radarMap->Show();
        }
        ObjectInfoLink* objectInfo = GAMESERVICES().objectInfo;
        if (objectInfo && objectInfo->IsShown())
        {
            objectInfo->Hide();
        }
    }
    else if (IsComingUpOrShown(radarMap))
    {
        radarMap->Hide();
    }
    GuiBaseObjectInfo::OnShow();
    if (IsInitialised())
    {
        m_update.Start(std::make_unique<MethodEventCallback<GuiTradeShopInfo>>(
                           this, &GuiTradeShopInfo::OnUpdateTradeshopinfoEvent),
                       ShownTimer::TicksIn(1.0f), 0);
    }
}

void GuiTradeShopInfo::OnHide()
{
    GuiBaseObjectInfo::OnHide();
    m_update.Stop();
}

bool GuiTradeShopInfo::OnUpdateTradeshopinfoEvent(const EventData& /*event*/)
{
    Update(false);
    return false;
}

void GuiTradeShopInfo::SetRefusal(int32_t code, uint32_t objectId)
{
    m_errorCode = code;
    m_colliderId = objectId;
}

bool GuiTradeShopInfo::Update(bool /*refreshOnly*/)
{
    int32_t page = 0;
    const GameObjectPtr object = UpdateHeaderAndPage(page);
    if (!object)
    {
        return false;
    }
    SetLayout(kLayoutTwoColumns);
    // A staff item keeps the header and the two-column layout and gets no build message.
    const bool* staff = object->FindVariableQuiet<bool>(STAFF);
    if (staff && *staff)
    {
        return true;
    }
    // The rail being laid is the length the build tools plan.
    ShowFreeText(tradeshopinfo::BuildMessage(*object, m_errorCode, m_colliderId,
                                             ObjectInfoCostLength::Instance().Get()));
    return true;
}

void GuiTradeShopInfo::SetMainObject(const GameObjectPtr& object, int32_t /*kind*/)
{
    SetShownObject(object);
    GuiBaseObjectInfo::Refresh();
}

void GuiTradeShopInfo::SetHoveredObject(const GameObjectPtr& object)
{
    SetOverrideObject(object);
    GuiBaseObjectInfo::Refresh();
}

// The point is where the anchor should land, so the anchor's own offset is subtracted to get the
// panel's position. The limits come from the frame in the same way: with a frame at offset 0.1 and
// width 0.3, left may run from -0.1 to 0.6, where the frame spans 0.7 to 1.0.
void GuiTradeShopInfo::PlaceAnchorAt(float x, float y)
{
    const gui::Component* anchor = GetAnchor();
    if (!anchor)
    {
        return;
    }
    float left = x - anchor->GetRelativeX();
    float top = y - anchor->GetRelativeY();
    // A locator marks where the panel's corner goes; where the frame would then reach past
    // an edge of the view it is pushed back inside, so the whole panel stays readable.
    if (const gui::Component* frame = GetFrame())
    {
        // std::clamp requires the upper bound not to lie below the lower one, which std::max
        // ensures. A frame wider than the view is therefore pinned to the left edge, and a taller
        // one to the top.
        left = std::clamp(left, -frame->GetRelativeX(),
                          std::max(-frame->GetRelativeX(),
                                   1.0f - frame->GetRelativeX() - frame->GetRelativeWidth()));
        top = std::clamp(top, -frame->GetRelativeY(),
                         std::max(-frame->GetRelativeY(),
                                  1.0f - frame->GetRelativeY() - frame->GetRelativeHeight()));
    }
    SetRelativePos(left, top, true);
}

void GuiTradeShopInfo::SetObject(uint32_t objectId)
{
    SetFocusedObjectId(objectId);
    GuiBaseObjectInfo::Refresh();
}
