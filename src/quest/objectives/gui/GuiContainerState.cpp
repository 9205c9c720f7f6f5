/*
 * Matches posted container events against the wanted name and state, and stores both in the quest
 * XML behind the base tags.
 */
#include "quest/objectives/gui/GuiContainerState.h"

bool GuiContainerState::Evaluate(const Objective& event)
{
    // Name and state must both agree: an objective waiting for a container to close is not
    // fulfilled by that container opening.
    return FulfilOnEvent<GuiContainerState>(event, [this](const GuiContainerState& state) {
        return state.m_sContainerName == m_sContainerName &&
               state.m_bContainerOpen == m_bContainerOpen;
    });
}

bool GuiContainerState::Load(XMLDocument* xml)
{
    // The base part comes first; if it fails, the container tags are not read at all.
    return LoadBaseLogged(xml) && QuestParameter::ReadAll(*xml, ContainerTags());
}

bool GuiContainerState::Save(XMLDocument* xml)
{
    return SaveBaseLogged(xml) && QuestParameter::WriteAll(*xml, ContainerTags());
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
