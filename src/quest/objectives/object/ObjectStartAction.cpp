/*
 * Fulfils the objective when an event's object and action both match its own. BuildEvent packs the
 * event into an objective of this type, and Evaluate compares the two. Matching, reading and
 * writing the action go through ActorStartAction.
 */
#include "quest/objectives/object/ObjectStartAction.h"

#include "park/quest/ObjectiveEvent.h"
#include "quest/objectives/actor/ActorStartAction.h"
#include "quest/objects/InteractorTags.h"

std::unique_ptr<Objective> ObjectStartAction::BuildEvent(const ObjectiveEvent& event)
{
    auto action = EventFor<ObjectStartAction>(event);
    action->m_ulObjectAnim = static_cast<uint32_t>(event.actionCode);
    return action;
}

bool ObjectStartAction::Evaluate(const Objective& event)
{
    return FulfilOnEvent<ObjectStartAction>(event, [this](const ObjectStartAction& action) {
        return MatchesObject(action) &&
               ActorStartAction::MatchesAction(m_ulObjectAnim, action.m_ulObjectAnim);
    });
}

bool ObjectStartAction::LoadParameters(XMLDocument* xml)
{
    // The action is read first; if that fails, the base class does not load its tags.
    return ActorStartAction::ReadAnim(*xml, m_ulObjectAnim) &&
           ObjectEventObjective::LoadParameters(xml);
}

bool ObjectStartAction::SaveParameters(XMLDocument* xml)
{
    return ActorStartAction::WriteAnim(*xml, m_ulObjectAnim) &&
           ObjectEventObjective::SaveParameters(xml);
}

QuestParameters ObjectStartAction::Parameters()
{
    return m_interactor.Parameters();
}
