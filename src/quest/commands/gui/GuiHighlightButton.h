#pragma once
// The quest command "guihighlightbutton": puts the pulsing highlight on the
// button registered under a layer and a name. A pair that names no button,
// both tags left out for instance, only clears the current highlight.

#include "core/Strings.h"
#include "quest/Command.h"

class GuiHighlightButton : public Command
{
public:
    GuiHighlightButton();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sButtonName;
    String m_sButtonLayer;
};
