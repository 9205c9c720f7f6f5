/*
 * Ties a timer callback to an objective. StartPosting wraps a check in a callback that posts the
 * objective to the quest system whenever the check holds, and AcceptOwnPost later recognises that
 * post and fulfils the objective. A watch holds at most one registration.
 */
#include "quest/objectives/ObjectiveWatch.h"

#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "park/ParkServices.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/Objective.h"

#include <utility>

namespace {
// Posts its objective whenever the check holds.
class PostWhenHolds final : public EventCallback
{
public:
    // Keeps a reference to the objective, so the objective must outlive the registration. A watch
    // that is the objective's own member ensures this, as its destructor calls Stop.
    PostWhenHolds(Objective& objective, std::function<bool()> check)
        : m_objective(objective), m_check(std::move(check))
    {
    }

    bool Invoke(const EventData& /*event*/) override
    {
        if (m_check())
        {
            PARKSERVICES().quests->NotifyObjective(&m_objective);
        }
        return false;
    }

    bool IsEqual(const EventCallback& other) const override
    {
        // The posted objective decides equality; the checks are left out because two std::function
        // objects cannot be compared.
        const auto* same = dynamic_cast<const PostWhenHolds*>(&other);
        return same && &same->m_objective == &m_objective;
    }

private:
    Objective& m_objective;
    std::function<bool()> m_check;
};
} // namespace

void ObjectiveWatch::Start(const String& name, std::unique_ptr<EventCallback> callback,
                           uint16_t interval)
{
    // Must come before the name changes, since Stop removes the earlier callback by the stored
    // name.
    Stop();
    m_sName = name;
    m_bRegistered =
        EVENTSYSTEM().AddCallback(m_sName, std::move(callback), evtTimer, 0, 0, interval, 0);
}

void ObjectiveWatch::StartPosting(const String& name, Objective& objective,
                                  std::function<bool()> check, uint16_t interval)
{
    Start(name, std::make_unique<PostWhenHolds>(objective, std::move(check)), interval);
}

void ObjectiveWatch::Stop()
{
    if (m_bRegistered)
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_sName);
        m_bRegistered = false;
    }
}

bool ObjectiveWatch::AcceptOwnPost(Objective& objective, const Objective& event)
{
    // Compares addresses, so another objective of the same class is refused.
    if (&event != &objective)
    {
        return false;
    }
    objective.SetFulfilled(true);
    return true;
}
