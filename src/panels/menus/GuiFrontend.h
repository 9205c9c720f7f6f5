#pragma once
// The small in-game bar with the options, save and screenshot buttons. It
// keeps the running game's save name: a save click saves under it at once,
// or opens the save dialog while the game has none yet.

#include "app/events/ShownTimer.h"
#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

struct EventData;

class GuiFrontend : public GuiAppContainer
{
public:
    GuiFrontend();

    bool Init() override;

    void OnOptions();
    void OnSave();
    void OnScreenshot();
    // Polls the screenshot writer until it is idle, then enables the button
    // again and removes itself. Always false: later timer callbacks of the
    // same tick still run.
    bool CheckIfScreenshotsCanBeMade(const EventData& event);

    gui::Button* GetScreenshotButton() const { return m_screenshot; }

    // The file name the running game was last saved under or loaded from.
    WString currentSaveName;

private:
    void QuickSave();

    gui::Button* m_options = nullptr;
    gui::Button* m_save = nullptr;
    gui::Button* m_screenshot = nullptr;
    ShownTimer m_screenshotCheck{"GuiFrontend::CheckIfScreenshotsCanBeMade"};
};

GuiFrontend& GUIFRONTEND();
