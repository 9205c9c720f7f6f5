#pragma once
// The player's own status: a frame with a caption and two tabs, the quest
// list and the experience tab, of which at most one is open. Opening it
// closes the animal list and the animal status window.

#include "core/Strings.h"
#include "panels/status/GuiStatusWindow.h"

class GuiAvatarStatus : public GuiStatusWindow
{
public:
    GuiAvatarStatus();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void ToggleQuestlist();
    void ToggleExperience();
    void SetCaption(const WString& caption);
    const WString& GetDefaultCaption() const { return m_defaultCaption; }

private:
    // Opens the tab with the caption of its section, or closes it and keeps the
    // default caption; the other tab closes.
    void ToggleTab(GuiAppContainer* tab, GuiAppContainer* other, std::u16string_view section);

    WString m_defaultCaption;
};

GuiAvatarStatus& GUIAVATARSTATUS();
