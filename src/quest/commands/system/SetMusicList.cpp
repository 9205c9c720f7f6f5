#include "quest/commands/system/SetMusicList.h"

#include "core/StringConvert.h"
#include "core/xml/XMLStringList.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/RequiredLink.h"

SetMusicList::SetMusicList() : Command(COMMAND_SETMUSICLIST) {}

bool SetMusicList::LoadParameters(XMLDocument* xml)
{
    if (!ReadStringList(*xml, "musiclist", m_musicList))
    {
        QuestSourceLog().Console("Could not load MusicList parameter");
        return false;
    }
    return true;
}

bool SetMusicList::Execute()
{
    AudioSystemLink* audio = RequiredLink(PARKSERVICES().audio, "AUDIOSYSTEM");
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
