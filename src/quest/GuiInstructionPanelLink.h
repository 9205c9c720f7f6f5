#pragma once
// The instruction panel of the front end, as the quest system reaches it.

#include "core/Strings.h"

class GuiInstructionPanelLink
{
public:
    virtual ~GuiInstructionPanelLink() = default;

    // Shows the text of the key from the "quest" texts; an empty key clears
    // and hides the panel.
    virtual void ShowInstruction(const WString& textKey) = 0;
};
