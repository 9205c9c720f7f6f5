#pragma once
// The running game's session as the in-game bars and the options screen drive
// it: saving with and without the save dialog, switching location states,
// restarting the level and the screenshot handler. The composition root
// installs the game's own; tests install a fake.

#include "app/SaveOutcome.h"
#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class GameSessionLink
{
public:
    virtual ~GameSessionLink() = default;

    // The save dialog and the save of the running location; the chosen file
    // name in name (empty unless saved).
    virtual SaveOutcome SaveGame(WString& name) = 0;
    // The game's save folder; empty when there is none.
    virtual WString GetSaveFolder() const = 0;
    // Saves the running location with the player's data, no dialog; false when it failed.
    virtual bool SaveLocation(const WString& folder, const WString& name) = 0;
    // The avatar resumes from the save at that path on the next start.
    virtual void StoreSavedLocation(const WString& path) = 0;
    virtual void SetLocationState(std::string_view state, const WString& location) = 0;
    // Starts the campaign mission or else the free-play map of that file name
    // afresh; 0 when it started, another value when neither list holds it or
    // the start failed.
    virtual int32_t RestartLevel(const String& fileName) = 0;
    // Asks for a screenshot of the next frame.
    virtual void TakeScreenshot() = 0;
    // True unless the screenshot writer's thread is still writing.
    virtual bool IsScreenshotWriterIdle() = 0;
};
