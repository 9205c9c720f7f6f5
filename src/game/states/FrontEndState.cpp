/*
 * Gives the front-end states their location, set on construction, and the shared steps of loading
 * it, playing the music list read for the state and silencing the audio on the way out.
 */
#include "game/states/FrontEndState.h"

#include "game/links/GameAudioLink.h"
#include "game/links/GameServices.h"
#include "game/states/StateMusicList.h"

// The log source is kept as a view, so the caller must pass text that outlives the state, such as
// a literal.
FrontEndState::FrontEndState(std::string_view name, const WString& location,
                             std::u16string_view musicRecord, std::string_view musicKey,
                             std::u16string_view logSource)
    : LocationState(name), m_logSource(logSource)
{
    SetLocation(location);
    if (!musicRecord.empty())
    {
        m_musicList = ReadStateMusicList(musicRecord, musicKey);
    }
}

LoadBarLink* FrontEndState::CheckLoadBar() const
{
    return LoadBarOrQuit(m_logSource);
}

void FrontEndState::LoadOwnLocation(LoadBarLink* loadBar) const
{
    Step(loadBar, u"LoadingLocation");
    LoadFromLevelFolders(GetLocationFileName());
}

void FrontEndState::PlayMusic() const
{
    if (GameAudioLink* audio = GAMESERVICES().audio)
    {
        audio->SetMusicList(m_musicList);
    }
}

void FrontEndState::StopAudioUnlessMainMenu(const String& next)
{
    GameAudioLink* audio = GAMESERVICES().audio;
    if (audio && next != "mainmenu")
    {
        audio->Reset();
    }
}
