#pragma once
// An actor controller that records each status report it is asked for and
// posts one fresh local message, "buildonground", in place of the object's
// earlier ones.

#include "actors/actor/ActorController.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"

#include <cstdint>
#include <utility>
#include <vector>

using StatusReports = std::vector<std::pair<uint32_t, int32_t>>;

class ReportingActorController final : public ActorController
{
public:
    explicit ReportingActorController(StatusReports& reports) : m_reports(reports) {}

    void ReportStatus(GameObjectPtr object, int32_t messageCount) override
    {
        m_reports.emplace_back(object->id, messageCount);
        if (MessageSystemLink* messages = PARKSERVICES().messages)
        {
            messages->RemoveLocalMessages(object->id);
            messages->PostMessage(u"buildonground", object->id);
        }
    }

private:
    StatusReports& m_reports;
};
