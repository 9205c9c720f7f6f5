#pragma once
// The quest command "guisetbuttonstate": enables or disables the button
// registered under a layer and a name; nothing when there is none.

#include "core/Strings.h"
#include "quest/Command.h"

class GuiSetButtonState : public Command
{
public:
    GuiSetButtonState();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sButtonName;
    String m_sButtonLayer;
    bool m_bEnabled = true;
};
