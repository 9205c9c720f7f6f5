#include "quest/objectives/gui/GuiContainerState.h"

#include "quest/QuestSourceLog.h"

bool GuiContainerState::Evaluate(const Objective& event)
{
    const auto* state = dynamic_cast<const GuiContainerState*>(&event);
    if (!state || state->m_sContainerName != m_sContainerName ||
        state->m_bContainerOpen != m_bContainerOpen)
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}

bool GuiContainerState::Load(XMLDocument* xml)
{
    if (!Objective::Load(xml))
    {
        QuestSourceLog().Console("Could not load basic objective data");
        return false;
    }
    return QuestParameter::ReadAll(*xml, ContainerTags());
}

bool GuiContainerState::Save(XMLDocument* xml)
{
    if (!Objective::Save(xml))
    {
        QuestSourceLog().Console("Could not save basic objective data");
        return false;
    }
    return QuestParameter::WriteAll(*xml, ContainerTags());
}

QuestParameters GuiContainerState::ContainerTags()
{
    // "containeropen" is required although the field has a default.
    return {QuestParameter::Required("containername", &m_sContainerName,
                                     "Could not load container name")
                .Saved("Could not save container name"),
            QuestParameter::Required("containeropen", &m_bContainerOpen,
                                     "Could not load container state")
                .Saved("Could not save container state")};
}
