// AudioSystem: the music list with its fade-out, the environment and
// underwater sounds, and the "audiosys" block of level and save files.
#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/Rand15.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "core/xml/XMLDocument.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Runs the music as a small state machine next to the looping and one-time background sounds. The
// public calls mostly set a mode (what follows) and a state (what happens now), and StepMusic, run
// once per timer step, carries them out: it fades, stops, and when idle picks the next title by
// mode. The device reports the end of a title from its own thread through the atomic m_musicEnded,
// which StepMusic consumes. Load and Save exchange the three name lists with numbered parameters,
// and Load goes back through PlayMusicEntry when the music list has changed.
constexpr const char* kMusicLogSource = "Source\\Audio";
// Only a threshold for log messages: longer lists are still read and written in full.
constexpr size_t kLevelListLimit = 50;
// The fade counts as over at one percent of the volume, which a three-second fade reaches after
// about 2.97 seconds.
constexpr float kFadeEnd = 0.01f;
constexpr float kFadeDuration = 3.0f;

// Reads name0, name1, ... until the first missing index; every non-empty value
// goes to the visitor, with its position.
template <typename Visit>
void ReadNumberedEntries(XMLDocument& reader, const char* name, Visit visit)
{
    // An empty value is skipped but does not end the search, so positions can have gaps:
    // name0="a", name1="" and name2="b" give the visitor ("a", 0) and ("b", 2).
    for (size_t i = 0;; ++i)
    {
        String value;
        if (!reader.GetParameter(true, std::string(name) + std::to_string(i), value))
        {
            return;
        }
        if (!value.empty())
        {
            visit(NarrowToWide(value), i);
        }
    }
}

// Copies a non-empty list to out; answers the list's length.
uint32_t CopyNames(const WStringList& names, WStringList& out)
{
    // An empty list leaves out as the caller passed it, so the returned length, not out, tells
    // whether there were names.
    if (!names.empty())
    {
        out = names;
    }
    return static_cast<uint32_t>(names.size());
}
} // namespace

void AudioSystem::OnDeviceEvent(int32_t code)
{
    // Runs on the device's update thread: only note it for the next music step.
    if (code == AudioDevice::kMusicEnded)
    {
        m_musicEnded = true;
    }
}

void AudioSystem::ApplyMusicEnded()
{
    // The mode stays as it is, so the following StepMusic finds the idle state and picks the next
    // title from it. Clearing the running flag makes a later fade take a new start time.
    m_device->StopMusic();
    m_device->SetMusicByteOffset(0);
    m_musicState = kMusicIdle;
    m_fade.running = false;
}

bool AudioSystem::OpenMusicStream(const WString& name, const WString& folder)
{
    if (!Ready())
    {
        return false;
    }
    const WString path = FindSoundFilePath(name, folder);
    // On failure the state and mode are left alone; StartMusicFile, which calls this, resets them
    // itself.
    if (path.empty() || !m_device->OpenMusic(path))
    {
        return false;
    }
    // If the flag stayed set, the next StepMusic would run ApplyMusicEnded and stop the music
    // opened here.
    m_musicEnded = false; // an end noted for the previous music is stale now
    m_device->SetMusicByteOffset(0);
    return true;
}

void AudioSystem::GetMusicTitle(WString& name, WString& folder) const
{
    name = m_musicTitle;
    folder = m_musicTitleFolder;
}

void AudioSystem::SetFadeDuration(float seconds)
{
    // NaN fails the comparison and infinity fails isfinite; in both cases the previous duration
    // stays. The value lasts until StartMusicFile next succeeds, which puts kFadeDuration back.
    if (seconds > 0.0f && std::isfinite(seconds))
    {
        m_fade.duration = seconds;
    }
}

// Expects a ready device, which its callers check. The state it is given may differ from the mode:
// a single title runs in the sequential state while the mode remains kMusicSingleTitle.
bool AudioSystem::StartMusicFile(const WString& name, const WString& folder, int32_t state)
{
    m_device->StopMusic();
    if (!OpenMusicStream(name, folder))
    {
        // Clearing the mode as well keeps StepMusic from trying the same unplayable file again on
        // each step.
        m_musicState = kMusicIdle;
        m_musicMode = kMusicIdle;
        return false;
    }
    // The volume is set before playback starts, so the title does not begin at a level left over
    // from a fade-out.
    UpdateFade(static_cast<float>(m_musicVolume) * 0.01f * m_musicFadeFloor);
    m_device->PlayMusic();
    m_fade.duration = kFadeDuration;
    m_musicState = state;
    return true;
}

bool AudioSystem::PlayMusicEntry(bool fade, uint32_t index, bool continuous)
{
    if (!Ready())
    {
        return false;
    }
    // The mode is stored before the fade checks because StepMusic reads it after the fade-out to
    // choose what follows.
    m_musicMode = continuous ? kMusicSequential : kMusicRandom;
    // With a fade and music playing, index is not used: the running title fades out and StepMusic
    // then chooses by mode. Only an immediate start plays the entry at index.
    if (fade && (m_musicState == kMusicRandom || m_musicState == kMusicSequential))
    {
        m_musicState = kMusicFading;
        return true;
    }
    if (fade && m_musicState == kMusicFading)
    {
        return true;
    }
    // Covers an empty list too, as any index is then out of range. Both state and mode go idle, so
    // the music stays silent until another call sets a mode.
    if (index >= m_musicList.size() || m_musicList[index].empty())
    {
        m_musicState = kMusicIdle;
        m_musicMode = kMusicIdle;
        return false;
    }
    return StartMusicFile(m_musicList[index], u"music", m_musicMode);
}

bool AudioSystem::PlayMusicTitle(const WString& name, const WString& folder)
{
    if (!Ready())
    {
        return false;
    }
    // The title is stored even when it cannot start yet. StepMusic reads it only when the fade is
    // over, so of several requests during one fade the last one plays.
    m_musicTitle = name;
    m_musicTitleFolder = folder;
    m_musicMode = kMusicSingleTitle;
    if (m_musicState == kMusicRandom || m_musicState == kMusicSequential)
    {
        m_musicState = kMusicFading; // the title follows the fade-out
        return true;
    }
    // A fade already under way counts as success; otherwise the state is idle and the title starts
    // at once.
    return m_musicState == kMusicFading ||
           StartMusicFile(m_musicTitle, m_musicTitleFolder, kMusicSequential);
}

// Moves m_musicIndex and returns it, so each call advances the list even if the caller does not
// play the entry. An empty list gives 0, which PlayMusicEntry then refuses.
uint32_t AudioSystem::NextMusicIndex(bool shuffle)
{
    const auto count = static_cast<uint32_t>(m_musicList.size());
    // With one or two entries shuffling falls back to stepping through the list, so two titles
    // alternate.
    if (shuffle && count > 2)
    {
        uint32_t r = MTRAND().NextUpTo(count);
        if (r == m_musicIndex)
        {
            // A draw equal to the current index moves to a neighbour: index 3 drawn again gives 2,
            // and index 0 drawn again gives 1.
            r = r == 0 ? 1 : r - 1;
        }
        else if (r >= count)
        {
            // Folds a draw equal to count back into the list, so the index stays valid even if the
            // generator includes its upper bound.
            r = 0;
        }
        m_musicIndex = r;
    }
    else
    {
        m_musicIndex = count == 0 || m_musicIndex + 1 >= count ? 0 : m_musicIndex + 1;
    }
    return m_musicIndex;
}

bool AudioSystem::StopMusic(bool fade)
{
    if (fade)
    {
        // Without a mode StepMusic starts nothing after the fade-out, so the music stays off.
        m_musicMode = kMusicIdle;
        m_musicState = kMusicFading;
        return true;
    }
    if (Ready())
    {
        m_device->StopMusic();
        m_device->SetMusicByteOffset(0);
    }
    // The mode is kept on an immediate stop. StepMusic relies on this at the end of a fade: the
    // state turns idle and the kept mode picks the successor on the next step.
    m_musicState = kMusicIdle;
    m_fade.running = false;
    return true;
}

void AudioSystem::PlayNextMusic()
{
    if (m_musicList.empty() || !Ready())
    {
        return;
    }
    if (m_musicState == kMusicRandom || m_musicState == kMusicSequential)
    {
        // The music step starts the next title once the fade-out is over.
        m_musicState = kMusicFading;
        return;
    }
    if (m_musicState == kMusicIdle)
    {
        // Any mode other than random continues in sequence, so a call with no mode set starts
        // sequential play. During a fade-out the call has no effect, since the successor is
        // already due.
        const bool shuffle = m_musicMode == kMusicRandom;
        PlayMusicEntry(false, NextMusicIndex(shuffle), !shuffle);
    }
}

float AudioSystem::StepMusic()
{
    float volume = static_cast<float>(m_musicVolume) * 0.01f * m_musicFadeFloor;
    // exchange reads and clears the flag in one operation, so an end noted by the device thread in
    // between is not lost and each one is applied once.
    if (m_musicEnded.exchange(false))
    {
        ApplyMusicEnded();
        return volume; // the next step starts the next entry
    }
    if (m_musicState == kMusicFading)
    {
        const uint32_t now = m_clock();
        if (!m_fade.running)
        {
            // The first step of a fade only records its start; the volume begins to drop on the
            // step after.
            m_fade.running = true;
            m_fade.firstStep = true;
            m_fade.start = now;
            return volume;
        }
        // The unsigned subtraction still gives the right difference when the millisecond counter
        // wraps around between the two readings.
        const float elapsed = static_cast<float>(now - m_fade.start) * 0.001f;
        const float t = std::min(elapsed * (1.0f / m_fade.duration), 1.0f);
        // The volume falls in a straight line: with a duration of 3 seconds, 1.5 seconds elapsed
        // give t = 0.5 and half the volume.
        const float f = std::max(1.0f - t, 0.0f);
        if (m_fade.firstStep)
        {
            // A first step after a long frame starts the fade over.
            if (elapsed > m_fade.duration)
            {
                // Without this a single long frame, such as a loading pause, would jump from full
                // volume to the end of the fade. The state stays kMusicFading, so the next step
                // records a new start.
                m_fade.running = false;
            }
            m_fade.firstStep = false;
        }
        if (m_fade.running)
        {
            if (f <= kFadeEnd)
            {
                StopMusic(false);
            }
            else
            {
                volume *= f;
            }
        }
        return volume;
    }
    if (m_musicState != kMusicIdle)
    {
        return volume;
    }
    bool started = true;
    if (m_musicMode == kMusicRandom)
    {
        started = PlayMusicEntry(false, NextMusicIndex(true), false);
    }
    else if (m_musicMode == kMusicSequential)
    {
        m_musicIndex = m_musicIndex + 1 >= m_musicList.size() ? 0 : m_musicIndex + 1;
        started = PlayMusicEntry(false, m_musicIndex, true);
    }
    else if (m_musicMode == kMusicSingleTitle)
    {
        started = StartMusicFile(m_musicTitle, m_musicTitleFolder, kMusicSequential);
    }
    if (!started)
    {
        // A title that cannot start leaves no half-open music and no running fade behind.
        StopMusic(false);
    }
    return volume;
}

void AudioSystem::SetMusicList(const WStringList& list)
{
    if (list.empty())
    {
        // With the mode cleared and the state fading, the title that is playing fades out and
        // nothing follows it.
        m_musicMode = kMusicIdle;
        m_musicState = kMusicFading;
        m_musicList.clear();
        return;
    }
    // The current title is copied before the list is replaced, because the index means nothing in
    // the new list.
    const WString current =
        m_musicIndex < m_musicList.size() ? m_musicList[m_musicIndex] : WString();
    if (list.size() > static_cast<size_t>(kMaxMusicEntries))
    {
        ERRORLOG()
            .At(kMusicLogSource, __LINE__)
            .Debug(u"MusicList has more than 70 entries, s.th. corrupted?");
    }
    m_musicList = list;
    const auto kept = std::find(m_musicList.begin(), m_musicList.end(), current);
    if (!current.empty() && kept != m_musicList.end())
    {
        // A title that is also in the new list plays on, and only its index moves: with "c" at
        // index 2 and a new list of "c", "d", the index becomes 0.
        m_musicIndex = static_cast<uint32_t>(kept - m_musicList.begin());
        return;
    }
    if (m_musicIndex >= m_musicList.size())
    {
        m_musicIndex = 0;
    }
    PlayMusicEntry(false, m_musicIndex, false);
}

uint32_t AudioSystem::GetMusicList(WStringList& out) const
{
    return CopyNames(m_musicList, out);
}

void AudioSystem::SetEnvironmentSounds(const WStringList& list)
{
    // Destroying the sound and clearing its handle lets UpdateEnvironmentSounds pick from the new
    // names on its next run.
    DestroySound(m_environmentSounds.sound);
    m_environmentSounds.sound = 0;
    m_environmentSounds.names = list;
}

void AudioSystem::GetOfferedMusic(WStringList& out) const
{
    m_index.ListFolder(u"music", out);
}

void AudioSystem::GetOfferedEnvironmentSounds(WStringList& out) const
{
    m_index.ListFolder(GetGuiRelation(u"environment"), out);
}

uint32_t AudioSystem::GetEnvironmentSounds(WStringList& out) const
{
    return CopyNames(m_environmentSounds.names, out);
}

uint32_t AudioSystem::GetUnderwaterSounds(WStringList& out) const
{
    return CopyNames(m_underwaterSounds.names, out);
}

float AudioSystem::EnvironmentHeightFactor(float height) const
{
    const float maxH = m_settings.environmentMaxVolumeHeight;
    const float minH = m_settings.environmentMinVolumeHeight;
    const float minF = m_settings.environmentMinVolumeFactor;
    if (height < maxH)
    {
        return 1.0f;
    }
    // Between the two heights the factor falls linearly. With the default settings (1500, 3000,
    // 0.25) a height of 2250 gives 1 - 0.75 * 750 / 1500 = 0.625.
    if (height - maxH < minH - maxH)
    {
        return 1.0f - (1.0f - minF) * (height - maxH) / (minH - maxH);
    }
    return minF;
}

void AudioSystem::PickAndPlay(SoundChoice& choice, const WString& folder, bool loop, float gain)
{
    const WStringList& names = choice.names;
    // Also protects the modulo below from a zero divisor.
    if (names.empty())
    {
        return;
    }
    const WString& name = names[RAND15().Next() % names.size()];
    // If no sound could be created the handle is 0, which UpdateEnvironmentSounds takes as nothing
    // chosen, so it picks again on its next run.
    choice.sound = CreateSound(name, folder, kInterfaceFlags);
    if (AudioSound* sound = m_device->FindSound(choice.sound))
    {
        sound->SetGain(gain);
        sound->SetFlag(AudioSound::kLoop, loop);
        sound->Play();
    }
}

void AudioSystem::UpdateEnvironmentSounds(float cameraHeight)
{
    if (!Ready() || m_paused)
    {
        return;
    }
    const float base =
        static_cast<float>(m_soundVolume) * 0.01f * m_settings.environmentVolumeFactor;
    // A depth of zero or less counts as above water; the sound of the other side is stopped before
    // this side is handled.
    if (m_cameraDepthBelowWater <= 0.0f)
    {
        if (AudioSound* underwater = m_device->FindSound(m_underwaterSounds.sound))
        {
            underwater->Stop();
        }
        const float gain = EnvironmentHeightFactor(cameraHeight) * base;
        AudioSound* current = m_device->FindSound(m_environmentSounds.sound);
        if (m_environmentSounds.sound == 0)
        {
            PickAndPlay(m_environmentSounds, GetGuiRelation(u"environment"), false, gain);
        }
        else if (current && !current->IsPlaying())
        {
            // Environment sounds do not loop. When one ends its handle is dropped, and the next
            // run picks another at random, so the sounds vary.
            DestroySound(m_environmentSounds.sound);
            m_environmentSounds.sound = 0;
        }
        else if (current)
        {
            // The gain is renewed on each run because it depends on the camera height; the
            // underwater loop gets its gain only when it starts.
            current->SetGain(gain);
        }
        return;
    }
    if (AudioSound* environment = m_device->FindSound(m_environmentSounds.sound))
    {
        environment->Stop();
    }
    AudioSound* current = m_device->FindSound(m_underwaterSounds.sound);
    if (m_underwaterSounds.sound == 0)
    {
        PickAndPlay(m_underwaterSounds, GetGuiRelation(u"sound"), true, base);
    }
    else if (!current || !current->IsPlaying())
    {
        DestroySound(m_underwaterSounds.sound);
        m_underwaterSounds.sound = 0;
    }
}

bool AudioSystem::Load(XMLDocument& reader, int32_t version)
{
    // Save writes no block when all three lists are empty, so a missing tag is a normal case and
    // the current lists stay.
    if (!reader.OpenTag("audiosys", true))
    {
        return true;
    }
    bool restart = true;
    if (version <= 48)
    {
        String current;
        if (reader.GetParameter(true, "curmusic", current))
        {
            m_musicList.clear();
            if (!current.empty())
            {
                m_musicList.push_back(NarrowToWide(current));
            }
        }
    }
    else
    {
        WStringList read;
        bool allKnown = true;
        ReadNumberedEntries(reader, "musicentry", [&](WString value, size_t i) {
            if (i >= kLevelListLimit)
            {
                ERRORLOG()
                    .At(kMusicLogSource, __LINE__)
                    .Debug(u"too many MusicListEntries? Please check level file!");
            }
            // Must run before value is moved into read, since the search needs its text.
            allKnown = allKnown && std::find(m_musicList.begin(), m_musicList.end(), value) !=
                                       m_musicList.end();
            read.push_back(std::move(value));
        });
        // Order does not matter here: if "a", "b" is held and the file has "b", "a", the held list
        // stays and the music plays on without a restart.
        restart = !(allKnown && read.size() == m_musicList.size());
        if (restart)
        {
            m_musicList = std::move(read);
        }
    }
    if (version >= 50)
    {
        m_environmentSounds.names.clear();
        ReadNumberedEntries(reader, "envsndentry", [&](WString value, size_t i) {
            if (i >= kLevelListLimit)
            {
                ERRORLOG()
                    .At(kMusicLogSource, __LINE__)
                    .Debug(u"too much m_EnvironmentSoundNames? Please check level file!");
            }
            m_environmentSounds.names.push_back(std::move(value));
        });
    }
    if (version >= 58)
    {
        ReadNumberedEntries(reader, "uwenvsndentry", [&](WString value, size_t) {
            m_underwaterSounds.names.push_back(std::move(value));
        });
    }
    reader.CloseTag();
    StopSound(m_environmentSounds.sound);
    if (restart)
    {
        // Music that is playing fades out first and then continues at random; from the idle state
        // entry 0 starts at once.
        PlayMusicEntry(true, 0, false);
    }
    return true;
}

void AudioSystem::Save(XMLDocument& writer)
{
    if (m_musicList.empty() && m_environmentSounds.names.empty() &&
        m_underwaterSounds.names.empty())
    {
        return;
    }
    writer.OpenTag("audiosys");
    const std::pair<const WStringList*, const char*> lists[] = {
        {&m_musicList, "musicentry"},
        {&m_environmentSounds.names, "envsndentry"},
        {&m_underwaterSounds.names, "uwenvsndentry"}};
    for (const auto& [list, name] : lists)
    {
        if (list->size() > kLevelListLimit)
        {
            ERRORLOG()
                .At(kMusicLogSource, __LINE__)
                .Debug(u"too much m_MusicList entries? Please check level file!");
        }
    }
    for (const auto& [list, name] : lists)
    {
        for (size_t i = 0; i < list->size(); ++i)
        {
            // Numbering from 0 without gaps is what ReadNumberedEntries needs, as it stops at the
            // first missing index.
            writer.Parameter(std::string(name) + std::to_string(i), WideToNarrow((*list)[i]));
        }
    }
    writer.CloseTag();
}
