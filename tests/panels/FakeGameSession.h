#pragma once
// A recording fake of the running game's session for the head-up bars and the
// options screen: scripted save outcomes and restart results, a screenshot
// writer that is busy until told otherwise.

#include "panels/GameSessionLink.h"
#include "platform/win32/Utf.h"

#include <map>
#include <string>
#include <vector>

namespace paneltest {

class FakeGameSession final : public GameSessionLink
{
public:
    std::vector<std::string> calls;
    SaveOutcome saveOutcome = SaveOutcome::Saved;
    WString dialogName = u"Park One.sav";
    WString saveFolder = u"saves";
    bool quickSaveSucceeds = true;
    bool writerIdle = true;
    // Restart results by level file name; an unknown name answers 2.
    std::map<std::string, int32_t> restartResults;

    SaveOutcome SaveGame(WString& name) override
    {
        calls.push_back("SaveGame");
        name = saveOutcome == SaveOutcome::Saved ? dialogName : WString();
        return saveOutcome;
    }
    WString GetSaveFolder() const override { return saveFolder; }
    bool SaveLocation(const WString& folder, const WString& name) override
    {
        calls.push_back("SaveLocation " + Narrow(folder) + " " + Narrow(name));
        return quickSaveSucceeds;
    }
    void StoreSavedLocation(const WString& path) override
    {
        calls.push_back("StoreSavedLocation " + Narrow(path));
    }
    void SetLocationState(std::string_view state, const WString& location) override
    {
        calls.push_back("SetLocationState " + std::string(state) + " " + Narrow(location));
    }
    int32_t RestartLevel(const String& fileName) override
    {
        calls.push_back("RestartLevel " + std::string(fileName));
        const auto found = restartResults.find(std::string(fileName));
        return found == restartResults.end() ? 2 : found->second;
    }
    void TakeScreenshot() override { calls.push_back("TakeScreenshot"); }
    bool IsScreenshotWriterIdle() override { return writerIdle; }

private:
    static std::string Narrow(const WString& text) { return platform::Utf16ToUtf8(text); }
};

} // namespace paneltest
