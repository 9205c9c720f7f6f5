/*
 * Widens the loaded titles one by one and hands them to the audio system as its new list, in the
 * same order and with duplicates kept. An empty list is handed on too.
 */
#include "quest/commands/system/SetMusicList.h"

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

SetMusicList::SetMusicList() : Command(COMMAND_SETMUSICLIST) {}

QuestParameters SetMusicList::Parameters()
{
    return {
        QuestParameter::Required("musiclist", &m_musicList, "Could not load MusicList parameter")};
}

bool SetMusicList::Execute()
{
    AudioSystemLink* audio = RequiredLink(PARKSERVICES().audio, "AUDIOSYSTEM");
    // Without an audio system the titles are dropped and the command still counts as done.
    if (!audio)
    {
        return true;
    }
    WStringList titles;
    titles.reserve(m_musicList.size());
    for (const String& title : m_musicList)
    {
        titles.push_back(NarrowToWide(title));
    }
    audio->SetMusicList(titles);
    return true;
}
