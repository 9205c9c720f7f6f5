// The audio system's hot paths on OpenAL Soft's null output: loading the
// sounds of 1,000 objects with 5 sounds each, one object-sound pass with 31
// sounds on sources and 500 parked, decoding Ogg Vorbis (bytes per second),
// and one update-thread pass over 32 streams.
#include "../tools/sound_fixtures/SoundWriter.h"
#include "ai/AITime.h"
#include "ai/codes/AnimCodes.h"
#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"
#include "audio/OggFile.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "support/FakeParkServices.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
using soundwriter::PcmLayout;

void WriteBytes(const TempFolder& folder, const std::string& name, const soundwriter::Bytes& bytes)
{
    // The view is given its size explicitly, so zero bytes within the sound data do not cut the
    // file short.
    folder.Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// An initialised audio system over a folder of five object sounds (one second
// each), a stream and an Ogg Vorbis file, with a camera at the origin.
class AudioBench
{
public:
    // Built on first use and shared by all audio benches in the process. Whatever a bench loads,
    // plays or registers stays for the next one unless the bench removes it.
    static AudioBench& Instance()
    {
        static AudioBench bench;
        return bench;
    }

    AudioSystem audio;
    TempFolder folder;

private:
    AudioBench()
    {
        ::setenv("ALSOFT_DRIVERS", "null", 0);
        ERRORLOG().SetConsoleFlag(false);
        ERRORLOG().SetDebugFlag(false);
        const auto second = soundwriter::ToneWave(PcmLayout{}, 22050, 440.0);
        for (int i = 0; i < 5; ++i)
        {
            WriteBytes(folder, "sound/object" + std::to_string(i) + ".wav", second);
        }
        // Twenty times the samples of the object sounds, so about twenty seconds for the streaming
        // bench.
        WriteBytes(folder, "sound/long.wav", soundwriter::ToneWave(PcmLayout{}, 22050 * 20, 220.0));
        // The park services keep a pointer to the camera after this constructor returns, so both
        // are static. The log comes first because the camera is constructed with it.
        static ParkCallLog cameraLog;
        static FakeCameraSystem camera(cameraLog);
        camera.hasCurrentCamera = true;
        camera.currentFrame = {NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f),
                               NiPoint3(0.0f, 0.0f, 0.0f)};
        PARKSERVICES().cameras = &camera;
        // Four animation sounds and the default sound per object.
        AnimCodes::SoundKey.clear();
        // The names end in 1 to 4 and must match the variables that MakeSoundingObject adds,
        // otherwise the objects would have no sounds under these keys.
        for (int i = 1; i < 5; ++i)
        {
            AnimCodes::SoundKey.push_back(
                HashKeyCache::LookupOrAdd("benchanimsound" + std::to_string(i)));
        }
        audio.AddAudioFolder(folder.Wide());
        int window = 0;
        audio.Initialize(&window);
        // Run once here, after the camera has been installed, so the benches start with the
        // camera's position already taken over.
        audio.UpdateMusicAndCam();
        // Every service exists before the exit step is registered; the bench
        // itself (a later static) goes first.
        GAMEOBJECTMANAGER();
        AITIME();
        // Exit steps run in reverse order of registration. The bench counts as constructed only
        // when this constructor ends, so it is destroyed before DestroyAll runs, while the camera
        // and its log were made earlier and go after it.
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
    }
};

// Makes an object with five sounds: object0 as its default and object1 to object4 under the
// animation keys. Only x varies, and as the camera is at the origin, x is also the distance to
// compare with the maximum of 1,000.
GameObjectPtr MakeSoundingObject(uint32_t id, float x)
{
    GameObjectPtr object(NewGameObject(u"benchobject", u"bench"));
    object->id = id;
    object->AddVariable<String>("sound", String("object0"));
    for (int i = 1; i < 5; ++i)
    {
        object->AddVariable<String>("benchanimsound" + std::to_string(i),
                                    String("object" + std::to_string(i)));
    }
    object->AddVariable<NiPoint3>("translation", NiPoint3(x, 0.0f, 0.0f));
    object->AddVariable<float>("soundmaxdistance", 1000.0f);
    return object;
}

// Times LoadObjectSounds on 1,000 objects built beforehand. The rate counts objects, so the number
// of sounds per second is five times as high.
void BM_LoadObjectSounds(benchmark::State& state)
{
    AudioSystem& audio = AudioBench::Instance().audio;
    std::vector<GameObjectPtr> objects;
    for (uint32_t id = 1; id <= 1000; ++id)
    {
        objects.push_back(MakeSoundingObject(id, 0.0f));
    }
    for (auto _ : state)
    {
        for (const GameObjectPtr& object : objects)
        {
            audio.LoadObjectSounds(*object);
        }
        // Removal is kept out of the measured time, but it has to happen: without it the second
        // pass would load objects that already have their sounds.
        state.PauseTiming();
        for (const GameObjectPtr& object : objects)
        {
            audio.RemoveObjectSounds(object->id);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadObjectSounds)->Unit(benchmark::kMillisecond);

void BM_UpdateAllSounds(benchmark::State& state)
{
    AudioSystem& audio = AudioBench::Instance().audio;
    std::vector<uint32_t> ids;
    // 31 looping sounds on sources within hearing range, 500 parked out of range.
    for (uint32_t i = 0; i < 531; ++i)
    {
        // The ids start at 5000, clear of the 1 to 1000 used by the loading bench on the same
        // audio system.
        const uint32_t id = 5000 + i;
        // With a maximum distance of 1,000, x = 10 is within hearing and x = 5000 is not.
        const GameObjectPtr object = MakeSoundingObject(id, i < 31 ? 10.0f : 5000.0f);
        GAMEOBJECTMANAGER().AddObject(object);
        audio.LoadObjectSounds(*object);
        audio.PlayObjectSound(audio.GetObjectSound(id), *object, true);
        ids.push_back(id);
    }
    // There is no return here on purpose of the flow below: after SkipWithError the timed loop
    // ends at once, and the cleanup at the end still runs.
    if (audio.GetPendingSounds().size() != 500)
    {
        state.SkipWithError("the scene did not park 500 sounds");
    }
    for (auto _ : state)
    {
        audio.UpdateAllSounds();
    }
    for (const uint32_t id : ids)
    {
        audio.RemoveObjectSounds(id);
        GAMEOBJECTMANAGER().RemoveObject(id);
    }
}
BENCHMARK(BM_UpdateAllSounds)->Unit(benchmark::kMicrosecond);

// Writes the file once, then times opening it and decoding it to the end in blocks of 44,100
// bytes. The rate is in decoded bytes, not in the size of the Ogg file.
void BM_OggDecode(benchmark::State& state)
{
    TempFolder& folder = AudioBench::Instance().folder;
    WriteBytes(folder, "music/decode.ogg", soundwriter::OggTone({0.3, 0.3}, 44100, 44100 * 5));
    const WString path = folder.Wide("music/decode.ogg");
    std::vector<uint8_t> block(44100);
    int64_t bytes = 0;
    for (auto _ : state)
    {
        OggFile ogg;
        ogg.Open(path);
        // Read takes the room in the block through count and returns the bytes it wrote in the
        // same variable. It is set back after each read, as a short read would otherwise shrink
        // all later requests.
        uint32_t count = static_cast<uint32_t>(block.size());
        while (ogg.Read(count, block.data()))
        {
            bytes += count;
            count = static_cast<uint32_t>(block.size());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_OggDecode)->Unit(benchmark::kMillisecond);

void BM_StreamUpdates(benchmark::State& state)
{
    AudioSystem& audio = AudioBench::Instance().audio;
    AudioDevice& device = *audio.GetDevice();
    const WString path = AudioBench::Instance().folder.Wide("sound/long.wav");
    std::vector<uint32_t> streams;
    for (int i = 0; i < 31; ++i)
    {
        streams.push_back(device.CreateSound(64, path));
        // Looping keeps every stream busy however long the benchmark runs; without it the streams
        // would end after one playing of the file.
        device.FindSound(streams.back())->SetFlag(AudioSound::kLoop, true);
        device.FindSound(streams.back())->Play();
    }
    // The music is the 32nd stream, next to the 31 sounds.
    device.OpenMusic(path);
    device.PlayMusic();
    for (auto _ : state)
    {
        device.UpdateStreams();
    }
    for (const uint32_t stream : streams)
    {
        device.DestroySound(stream);
    }
    device.StopMusic();
}
BENCHMARK(BM_StreamUpdates)->Unit(benchmark::kMicrosecond);
} // namespace
