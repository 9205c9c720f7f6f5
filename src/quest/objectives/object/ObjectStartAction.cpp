#include "quest/objectives/object/ObjectStartAction.h"

#include "ai/codes/AnimCodes.h"
#include "ai/services/ObjectiveEvent.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "quest/objectives/actor/ActorStartAction.h"
#include "quest/objects/InteractorTags.h"

#include <string_view>

namespace {
constexpr std::u16string_view kStartActionSource = u"Source\\ObjectParameterObjectives";

ErrorImpl& StartActionLog(uint32_t line)
{
    return ERRORLOG().At(kStartActionSource, line);
}
} // namespace

std::unique_ptr<Objective> ObjectStartAction::BuildEvent(const ObjectiveEvent& event)
{
    auto action = EventFor<ObjectStartAction>(event);
    action->m_ulObjectAnim = static_cast<uint32_t>(event.actionCode);
    return action;
}

bool ObjectStartAction::Evaluate(const Objective& event)
{
    const auto* action = dynamic_cast<const ObjectStartAction*>(&event);
    if (!action || !MatchesObject(*action) ||
        !ActorStartAction::MatchesAction(m_ulObjectAnim, action->m_ulObjectAnim))
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}

bool ObjectStartAction::LoadParameters(XMLDocument* xml)
{
    String name;
    if (!xml->GetParameter(false, "objectanim", name))
    {
        StartActionLog(__LINE__).Console("Could not load object anim");
        return false;
    }
    m_ulObjectAnim = static_cast<uint32_t>(AnimCodes::FindCode(name));
    Interactor().Read(*xml);
    return true;
}

bool ObjectStartAction::SaveParameters(XMLDocument* xml)
{
    const String name =
        m_ulObjectAnim < AnimCodes::Name.size() ? AnimCodes::Name[m_ulObjectAnim] : String();
    if (!xml->Parameter("objectanim", name))
    {
        StartActionLog(__LINE__).Console("Could not save Object anim");
        return false;
    }
    return Interactor().Write(*xml, kStartActionSource);
}
