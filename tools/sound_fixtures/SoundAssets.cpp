// Writes the game's sounds and the audio fuzz targets' seeds:
//   tolvenar_sound_assets <audio folder> [<fuzz corpus root>]
// The audio folder gets the eleven interface sounds in "sound", an Ogg Vorbis
// theme in "music", environment sounds in "environment" and an underwater
// loop in "sound". Every file is a short synthetic tone, so the output is the
// same on every run.
#include "SoundWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using soundwriter::Bytes;
using soundwriter::PcmLayout;

bool WriteFile(const fs::path& path, const Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteAssets(const fs::path& audio)
{
    static const char* const kInterfaceSounds[] = {
        "mouseclick", "succeed",     "failed",           "objectivecompleted",
        "photo",      "buildobject", "buildplant",       "sell",
        "rain",       "thunder",     "thunderaggressive"};
    const PcmLayout mono{1, 22050, 16};
    bool ok = true;
    double frequency = 330.0;
    for (const char* name : kInterfaceSounds)
    {
        ok = WriteFile(audio / "sound" / (std::string(name) + ".wav"),
                       soundwriter::ToneWave(mono, 22050 / 4, frequency)) &&
             ok;
        frequency += 55.0;
    }
    ok = WriteFile(audio / "sound" / "underwater.wav",
                   soundwriter::ToneWave(mono, 22050, 110.0, 0.3)) &&
         ok;
    ok = WriteFile(audio / "environment" / "birds.wav",
                   soundwriter::ToneWave(mono, 22050 * 2, 1760.0, 0.2)) &&
         ok;
    ok = WriteFile(audio / "environment" / "wind.wav",
                   soundwriter::ToneWave(mono, 22050 * 2, 80.0, 0.3)) &&
         ok;
    const Bytes theme = soundwriter::OggTone({0.3, 0.3}, 22050, 22050 * 4);
    return !theme.empty() && WriteFile(audio / "music" / "theme.ogg", theme) && ok;
}

bool WriteSeeds(const fs::path& corpus)
{
    const PcmLayout stereo{2, 22050, 16};
    const Bytes extensible = soundwriter::RiffWave(
        {soundwriter::Chunk("fmt ", soundwriter::ExtensibleFormat(stereo, 3)),
         soundwriter::Chunk("data", soundwriter::Tone(stereo, 256, 440.0, 0.5))});
    return WriteFile(corpus / "audio_wav" / "mono.wav",
                     soundwriter::ToneWave(PcmLayout{1, 8000, 16}, 300, 440.0)) &&
           WriteFile(corpus / "audio_wav" / "extensible.wav", extensible) &&
           WriteFile(corpus / "audio_ogg" / "stereo.ogg",
                     soundwriter::OggTone({0.4, 0.2}, 8000, 2000)) &&
           WriteFile(corpus / "audio_ogg" / "surround.ogg",
                     soundwriter::OggTone({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, 8000, 1000));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: tolvenar_sound_assets <audio folder> [<fuzz corpus root>]\n");
        return 2;
    }
    if (!WriteAssets(argv[1]) || (argc > 2 && !WriteSeeds(argv[2])))
    {
        std::fprintf(stderr, "tolvenar_sound_assets: cannot write the files\n");
        return 1;
    }
    return 0;
}
