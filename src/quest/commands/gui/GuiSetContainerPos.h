#pragma once
// The quest command "guisetcontainerpos": moves the instruction panel to a
// position given as fractions of its parent's size. Other containers are not
// served.

#include "core/Strings.h"
#include "quest/Command.h"

class GuiSetContainerPos : public Command
{
public:
    GuiSetContainerPos();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sContainerName;
    float m_fRelPosX = 0.0f;
    float m_fRelPosY = 0.0f;
};
