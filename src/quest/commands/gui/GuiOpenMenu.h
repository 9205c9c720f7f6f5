#pragma once
// The quest command "openmenu": opens (loading its layer first) or closes the
// screen registered under a name; nothing for a name no screen has. Only
// "onload" is saved.

#include "core/Strings.h"
#include "quest/Command.h"

#include <cstdint>

class GuiOpenMenu : public Command
{
public:
    GuiOpenMenu();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sName;
    bool m_bOpen = true;
    uint32_t m_ulState = 0;
};
