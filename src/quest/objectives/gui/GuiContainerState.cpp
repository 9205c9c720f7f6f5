#include "quest/objectives/gui/GuiContainerState.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"

namespace {
ErrorImpl& ContainerStateLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\GuiObjectives", line);
}
} // namespace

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
        ContainerStateLog(__LINE__).Console("Could not load basic objective data");
        return false;
    }
    if (!xml->GetParameter(false, "containername", m_sContainerName))
    {
        ContainerStateLog(__LINE__).Console("Could not load container name");
        return false;
    }
    // Required although the field has a default.
    if (!xml->GetParameter(false, "containeropen", m_bContainerOpen))
    {
        ContainerStateLog(__LINE__).Console("Could not load container state");
        return false;
    }
    return true;
}

bool GuiContainerState::Save(XMLDocument* xml)
{
    if (!Objective::Save(xml))
    {
        ContainerStateLog(__LINE__).Console("Could not save basic objective data");
        return false;
    }
    if (!xml->Parameter("containername", m_sContainerName))
    {
        ContainerStateLog(__LINE__).Console("Could not save container name");
        return false;
    }
    if (!xml->Parameter("containeropen", m_bContainerOpen))
    {
        ContainerStateLog(__LINE__).Console("Could not save container state");
        return false;
    }
    return true;
}
