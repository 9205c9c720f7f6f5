/*
 * Splits an audio field into folder and file name and hands both to the park's audio link, to play
 * or to look up.
 */
#include "screens/SpokenText.h"

#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

namespace {

void SplitVoicePath(const WString& file, WString& folder, WString& name)
{
    // "voices\en\hello.ogg" gives the folder "voices\en" and the name "hello.ogg"; without a
    // backslash the folder is empty.
    const size_t slash = file.rfind(u'\\');
    folder = slash == WString::npos ? WString() : file.substr(0, slash);
    name = slash == WString::npos ? file : file.substr(slash + 1);
}

} // namespace

bool PlaySpokenText(const WString& audioFile)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!audio || !audio->IsActive() || audioFile.empty())
    {
        return false;
    }
    WString folder;
    WString name;
    SplitVoicePath(audioFile, folder, name);
    audio->PlaySoundFile(name, folder, AudioSystemLink::kSpeechSound, 1.0f);
    return true;
}

bool SpokenTextExists(const WString& audioFile)
{
    // Unlike playing, the look-up does not ask IsActive, so a file can be found while audio is
    // off.
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!audio || audioFile.empty())
    {
        return false;
    }
    WString folder;
    WString name;
    SplitVoicePath(audioFile, folder, name);
    return audio->SoundFileExists(name, folder);
}
