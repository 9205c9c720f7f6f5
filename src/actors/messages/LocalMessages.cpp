/*
 * Each call fetches the message system from the park services afresh and forwards its arguments
 * unchanged. The shared lookup answers null when none is installed, and the call then ends without
 * effect.
 */
#include "actors/messages/LocalMessages.h"

#include "core/ServiceNotice.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"

namespace {
MessageSystemLink* LocalMessageSystem()
{
    MessageSystemLink* messages = PARKSERVICES().messages;
    // The line number given is this one for every caller, so a report does not tell which post or
    // removal asked.
    return AvailableOrReport(messages, u"Source\\LocalMessages", __LINE__, "message system");
}
} // namespace

void PostLocalMessage(const WString& key, uint32_t objectId)
{
    if (MessageSystemLink* messages = LocalMessageSystem())
    {
        messages->PostMessage(key, objectId);
    }
}

void PostLocalMessageWithParameter(const WString& key, uint32_t objectId, const WString& parameter)
{
    if (MessageSystemLink* messages = LocalMessageSystem())
    {
        messages->PostMessageWithParameter(key, objectId, parameter);
    }
}

void RemoveLocalMessages(uint32_t objectId)
{
    if (MessageSystemLink* messages = LocalMessageSystem())
    {
        messages->RemoveLocalMessages(objectId);
    }
}
