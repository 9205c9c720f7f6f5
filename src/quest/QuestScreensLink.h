#pragma once
// What quest commands need of the front-end screens and the build menu: the
// instruction panel, screens opened and closed by name, and the build menu's
// categories.

#include "core/Strings.h"

#include <cstdint>

class QuestScreensLink
{
public:
    virtual ~QuestScreensLink() = default;

    // Shows the text of the key from the text section "quest" on the
    // instruction panel and plays its speech; an empty key clears the panel.
    virtual void ShowInstruction(const WString& textKey) = 0;
    virtual void ShowInstructionPanel() = 0;
    // Closes the open instruction panel when the active user has no running quest.
    virtual void UpdatePanel() = 0;
    // Places the instruction panel at fractions of its parent's size.
    virtual void SetInstructionPanelPos(float x, float y) = 0;
    // Loads the layer of the screen registered under the name, passes it the
    // state and shows it; false when no screen has the name.
    virtual bool OpenScreen(const WString& name, uint32_t state) = 0;
    // Hides the screen registered under the name; false when there is none.
    virtual bool CloseScreen(const WString& name) = 0;
    // Rebuilds the build menu's categories from the level's hidden categories.
    virtual void RefreshBuildCategories() = 0;
};
