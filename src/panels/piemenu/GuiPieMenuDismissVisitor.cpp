/*
 * Removes a visitor through commanditems::RemoveSold once a message box has been answered with
 * yes. ConfirmDismissVisitor takes a bare id and does not test for VISITOR; that test sits in
 * CheckAvailable.
 */
#include "panels/piemenu/GuiPieMenuDismissVisitor.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/command/CommandItemChecks.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"

bool GuiPieMenuDismissVisitor::CheckAvailable(GameObjectPtr object)
{
    return object && object->GetFlag(VISITOR);
}

bool GuiPieMenuDismissVisitor::ConfirmDismissVisitor(uint32_t id)
{
    constexpr int32_t kAnswerYes = 3;
    GuiManager* boxes = PARKSERVICES().gui;
    // Without a GuiManager nobody can be asked, which counts as a refusal.
    if (!boxes || boxes->ShowMessageBox(WString(u"captionkickoutselectedvisitor"),
                                        WString(u"textkickoutselectedvisitor"), kAnswerYes, 11,
                                        4) != kAnswerYes)
    {
        return false;
    }
    commanditems::RemoveSold(id);
    return true;
}

void GuiPieMenuDismissVisitor::Execute()
{
    if (const GameObjectPtr object = AvailableTarget())
    {
        ConfirmDismissVisitor(object->id);
    }
}
