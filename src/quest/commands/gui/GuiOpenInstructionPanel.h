#pragma once
// The quest command "openinstructionpanel": shows the text of a key of the
// text section "quest" on the instruction panel and shows the panel; an empty
// key leaves it shown but empty. Only "onload" is saved: a restored quest
// reads the text from its file again.

#include "core/Strings.h"
#include "quest/Command.h"

class GuiOpenInstructionPanel : public Command
{
public:
    GuiOpenInstructionPanel();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sText;
};
