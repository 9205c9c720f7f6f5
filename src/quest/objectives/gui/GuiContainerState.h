#pragma once
// Fulfilled when the given container (a GUI layer) is shown, or hidden. As an
// event it carries the layer's name and whether it was shown.

#include "quest/Objective.h"

class GuiContainerState : public Objective
{
public:
    GuiContainerState() : Objective(202) {}
    GuiContainerState(const String& name, bool open)
        : Objective(202), m_sContainerName(name), m_bContainerOpen(open)
    {
    }

    bool Evaluate(const Objective& event) override;
    bool Load(XMLDocument* xml) override;
    bool Save(XMLDocument* xml) override;

private:
    // Read after and written after the base tags.
    QuestParameters ContainerTags();

    String m_sContainerName;
    bool m_bContainerOpen = true;
};
