// The music actions: stopping the music and playing the next title.

#include "app/events/EventData.h"
#include "game/input/TestImpl.h"
#include "game/input/developer/MusicLink.h"
#include "game/links/GameServices.h"

namespace {
// Resets the mode along with the state, even in single-title mode. After a failed start the next
// PlayNextMusic therefore finds the state idle and takes its title from the music list.
void StopWithIdleMode(MusicLink& music)
{
    music.SetState(MusicLink::kIdle);
    music.SetMode(MusicLink::kIdle);
}
} // namespace

bool TestImpl::StopMusic(const EventData& /*event*/)
{
    MusicLink* music = GAMESERVICES().music;
    if (!music)
    {
        return false;
    }
    music->SetState(MusicLink::kStopping);
    // Single-title mode outlives a stop, so a later PlayNextMusic asks for the current title again
    // instead of reading the music list.
    if (music->GetMode() != MusicLink::kSingleTitle)
    {
        music->SetMode(MusicLink::kIdle);
    }
    return false;
}

bool TestImpl::PlayNextMusic(const EventData& /*event*/)
{
    MusicLink* music = GAMESERVICES().music;
    if (!music || !music->IsAvailable())
    {
        return false;
    }
    const int32_t state = music->GetState();
    if (state != MusicLink::kIdle && state != MusicLink::kRandom &&
        state != MusicLink::kSequential && state != MusicLink::kStopping)
    {
        return false;
    }
    const bool singleTitle = music->GetMode() == MusicLink::kSingleTitle;
    // The mode changes before the state is looked at, so a press that only begins the fade has
    // already switched it.
    if (!singleTitle)
    {
        music->SetMode(MusicLink::kRandom);
    }
    if (state != MusicLink::kIdle)
    {
        // A playing title fades out first; the next press starts the next one.
        if (state != MusicLink::kStopping)
        {
            music->SetState(MusicLink::kStopping);
        }
        return false;
    }
    WString title;
    WString folder;
    if (singleTitle)
    {
        music->GetCurrentTitle(title, folder);
    }
    else
    {
        const WStringList list = music->GetMusicList();
        if (!list.empty())
        {
            title = list.front();
            folder = u"music";
        }
    }
    // Covers both sources: no current title in single-title mode, or an empty music list.
    if (title.empty())
    {
        StopWithIdleMode(*music);
        return false;
    }
    music->StopDeviceMusic();
    if (!music->OpenMusicStream(folder, title))
    {
        StopWithIdleMode(*music);
        return false;
    }
    // The option counts in percent: 80 with a fade factor of 0.5 gives 80 * 0.01 * 0.5 = 0.4. It
    // is set before the stream starts, so the first sound already has this level.
    music->SetStreamVolume(static_cast<float>(music->GetMusicVolumeOption()) * 0.01f *
                           music->GetFadeFactor());
    music->StartMusicStream();
    music->SetFadeDuration(3.0f);
    music->SetState(singleTitle ? MusicLink::kSequential : MusicLink::kRandom);
    return false;
}
