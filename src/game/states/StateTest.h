#pragma once
// "jyq3test": opens any location or save game as the playable location. A
// name whose lower-cased extension is empty, ".loc" or ".jyq" is a location
// searched in the level folders; any other extension (".sav") a save game
// searched in the save folders. Entering loads the file as it was saved,
// without the user's profile.

#include "core/Singleton.h"
#include "game/states/LocationState.h"

class StateTest : public LocationState
{
public:
    static constexpr char16_t kSource[] = u"Source\\StateTest";

    StateTest() : StateTest("jyq3test") {}

    void SetLocation(const WString& name) override;
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;

    // Whether the file name names a save game rather than a location.
    static bool IsSaveGame(const WString& fileName);

protected:
    explicit StateTest(std::string_view name) : LocationState(name) {}

private:
    bool LoadLocationFile() const;
    void StartQuestInSave();
};

inline StateTest& STATETEST()
{
    return Singleton<StateTest>::Instance();
}
