#pragma once
// The credits shown when the player leaves the game: headings and bodies of
// the credits file fade in and out block by block; a click or a key ends
// them and quits the program. Without a credits file the program quits at once.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

class GuiCredits : public GuiAppContainer
{
public:
    GuiCredits();

    bool ReadOwnStyle(DataRef& record) override;
    bool Init() override;
    void OnShow() override;
    bool OnMouseLeftRelease(int32_t x, int32_t y, bool covered) override;
    bool OnKeyPress(int32_t key, bool covered) override;

    gui::Countdown* GetHeadings() const { return m_headings; }
    gui::Countdown* GetBodies() const { return m_bodies; }

    bool showBackground = false;
    float openingTime = 0.5f;
    float displayingTime = 0.5f;
    float closingTime = 0.5f;
    float waitingTime = 0.5f;

private:
    void End();

    gui::Countdown* m_headings = nullptr;
    gui::Countdown* m_bodies = nullptr;
    gui::Picture* m_background = nullptr;
};

GuiCredits& GUICREDITS();
