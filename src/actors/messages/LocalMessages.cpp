#include "actors/messages/LocalMessages.h"

#include "core/ErrorImpl.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"

#include <utility>

namespace {
MessageSystemLink* LocalMessageSystem()
{
    MessageSystemLink* messages = PARKSERVICES().messages;
    if (!messages)
    {
        static bool reported = false;
        ERRORLOG()
            .At(u"Source\\LocalMessages", __LINE__)
            .Console(std::exchange(reported, true), "# not available", String("message system"));
    }
    return messages;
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
