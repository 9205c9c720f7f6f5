/*
 * Runs the selection panel's cycle of showing, refreshing and hiding. OnShow starts two timers and
 * OnHide stops both, so their callbacks run only while the panel is up. The slower callback calls
 * Update, which takes the object and page from the base class, has ObjectInfoPageBody work out the
 * content and passes layout, text and rows back to the base class for display.
 */
#include "tradescreens/objectinfo/GuiObjectInfo.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "objects/GameObject.h"
#include "tradescreens/objectinfo/ObjectInfoPageBody.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"

GuiObjectInfo::GuiObjectInfo() : GuiBaseObjectInfo(ObjectInfoPages::kObjectInfo) {}

GuiObjectInfo::~GuiObjectInfo() = default;

void GuiObjectInfo::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    GuiBaseObjectInfo::OnShow();
    // A refresh that found nothing to show has hidden the panel: no timers for it.
    if (IsVisible())
    {
        m_update.Start(std::make_unique<MethodEventCallback<GuiObjectInfo>>(
                           this, &GuiObjectInfo::OnUpdateObjectinfoEvent),
                       ShownTimer::TicksIn(1.0f), 0);
        m_feeUpdate.Start(std::make_unique<MethodEventCallback<GuiObjectInfo>>(
                              this, &GuiObjectInfo::OnUpdateFeeEvent),
                          ShownTimer::TicksIn(0.25f), 1);
    }
}

void GuiObjectInfo::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    GuiBaseObjectInfo::OnHide();
    m_update.Stop();
    m_feeUpdate.Stop();
}

bool GuiObjectInfo::OnUpdateObjectinfoEvent(const EventData& /*event*/)
{
    if (!Update(false))
    {
        Hide();
    }
    return false;
}

bool GuiObjectInfo::OnUpdateFeeEvent(const EventData& /*event*/)
{
    UpdateFee();
    return false;
}

bool GuiObjectInfo::Update(bool refreshOnly)
{
    int32_t page = 0;
    const GameObjectPtr object = UpdateHeaderAndPage(page);
    if (!object)
    {
        return false;
    }
    const bool focused = GetFocusedObjectId() != 0;
    const ObjectInfoPageBody body = ObjectInfoPageBody::Fill(*object, page, focused, refreshOnly);
    if (body.layout == kLayoutFreeText)
    {
        ShowFreeText(body.freeText);
    }
    else
    {
        SetLayout(body.layout);
    }
    ShowFeeRow(object);
    // A page that has nothing for this object names another one to show; the rows are then left
    // alone because they belong to the page being left. Comparing with the current page stops a
    // body that names the page already shown, such as 1 for an unfocused animal on page 1, from
    // selecting it again on every refresh.
    if (body.switchToPage != 0 && body.switchToPage != page)
    {
        SelectPage(body.switchToPage, true);
        return true;
    }
    ApplyRows(body.rows);
    return true;
}
