/*
 * Turns the avatar towards the object and marks it busy; for an object with a KONTOR key it also
 * shows a greeting notice and opens the shop for the avatar.
 */
#include "panels/command/GuiCommandTalk.h"

#include "ai/controllers/StateMachine.h"
#include "core/LanguageImpl.h"
#include "core/SubstituteTextParameters.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/command/CommandItemChecks.h"
#include "park/FormatMessageText.h"
#include "park/ParkServices.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"

void GuiCommandTalk::Order(const GameObjectPtr& avatar, const GameObjectPtr& object)
{
    const float heading = AngleBetweenPoints2D(avatar->GetVariable<NiPoint3>(TRANSLATION),
                                               object->GetVariable<NiPoint3>(TRANSLATION));
    Orders()->TurnActorTowards(avatar, heading, 434, object, 30);
    StateMachine::SetTargetState(avatar, commanditems::kBusyState);
    // Without the KONTOR key the order ends here, with no notice and no shop.
    if (!object->HasVariableKey(KONTOR))
    {
        return;
    }
    LANGUAGE().SelectFolder(u"message");
    const WString* name = object->FindVariableQuiet<WString>(OBJECTNAME);
    NoticeData notice("npc");
    // The object's name is filled into the text found for its recordName; an object without a name
    // gives an empty one.
    notice.parameter =
        SubstituteTextParameters(LANGUAGE(), object->recordName, name ? *name : WString());
    // Without a notice service only the notice is skipped and the shop still opens.
    if (NoticeLink* notices = PARKSERVICES().notices)
    {
        notices->ClearNotices();
        FormatMessageText(*notices, notice);
    }
    Orders()->OpenShop(object->id, avatar->id);
}
