#pragma once
// The frame shared by the animal and the avatar status windows: an exit
// button that Escape also presses, a caption and two tab buttons. The two
// windows exclude each other and the animal list, and each stays above the
// others with the front menu above it.

#include "gui/Component.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

#include <string_view>

class GuiStatusWindow : public GuiAppContainer
{
protected:
    explicit GuiStatusWindow(std::u16string_view layerName);

    // Binds "exit" and the two tab buttons and finds "captionname"; false when any is missing.
    bool BindFrame(std::u16string_view firstTab, gui::Handler first, std::u16string_view secondTab,
                   gui::Handler second);
    // Closes the animal list and the other status window, then shows this one.
    void ShowInsteadOf(GuiAppContainer& otherWindow);
    void BringAboveOthers();

    gui::Text* m_caption = nullptr;
};
