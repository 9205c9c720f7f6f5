#pragma once
// What the front-end states (login, main menu, new game, load game) share:
// a location of their own that they load themselves or not at all, their
// music list, and one load-bar step each way unless a state says otherwise.

#include "game/states/LocationState.h"

class LoadBarLink;

class FrontEndState : public LocationState
{
public:
    int GetEnterSteps() const override { return 1; }
    int GetLeaveSteps() const override { return 1; }
    const WStringList& GetMusicList() const { return m_musicList; }

protected:
    // The music list is the key's list of the record in the root data folder;
    // an empty record name plays none.
    FrontEndState(std::string_view name, const WString& location, std::u16string_view musicRecord,
                  std::string_view musicKey, std::u16string_view logSource);

    // The load bar; without it the error is logged, the application asked to
    // quit, and the state goes on without a bar.
    LoadBarLink* CheckLoadBar() const;
    // "LoadingLocation", then the state's location from the level folders.
    void LoadOwnLocation(LoadBarLink* loadBar) const;
    void PlayMusic() const;
    // Going back to the main menu keeps the music; any other state silences everything.
    static void StopAudioUnlessMainMenu(const String& next);

private:
    WStringList m_musicList;
    std::u16string_view m_logSource;
};
