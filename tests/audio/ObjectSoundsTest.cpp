/*
 * Checks the sounds that belong to game objects. An object is registered with the global object
 * manager, LoadObjectSounds creates its sound, GetObjectSound gives the handle by object id, and
 * PlayObjectSound starts it. UpdateAllSounds then parks or resumes sounds by the object's distance
 * and by whether game time is running. The tests steer it by changing the object's variables and
 * the global tick count, so both globals have to be put back after a test.
 */
#include "AudioSystemFixture.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

namespace {
class ObjectSoundsTest : public AudioSystemFixture
{
protected:
    // The object manager outlives the test, so objects left in it would still be there for later
    // tests. The base class then sets the tick count back to 1.
    void TearDown() override
    {
        for (const uint32_t id : m_registered)
        {
            GAMEOBJECTMANAGER().RemoveObject(id);
        }
        AudioSystemFixture::TearDown();
    }

    // A registered object at x that sounds "tone" (or another file) by default.
    GameObjectPtr MakeObject(uint32_t id, float x, const char* sound = "tone")
    {
        GameObjectPtr object(NewGameObject(u"soundobject", u"test"));
        object->id = id;
        object->AddVariable<String>("sound", String(sound));
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, 0.0f, 0.0f));
        // The height of 20 shows in the sound's position: an object standing at z = 0 sounds from
        // z = 20.
        object->AddVariable<NiPoint3>("dimension", NiPoint3(1.0f, 1.0f, 20.0f));
        // Chosen to differ from the audio setting, which is 500, so that a test can tell which of
        // the two was used.
        object->AddVariable<float>("soundmaxdistance", 1000.0f);
        GAMEOBJECTMANAGER().AddObject(object);
        m_registered.push_back(id);
        return object;
    }

    // Changes the variable in place and tells the audio system nothing. The move counts from the
    // next range query or update pass that reads the object.
    static void MoveTo(GameObject& object, float x)
    {
        object.GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(x, 0.0f, 0.0f);
    }

private:
    std::vector<uint32_t> m_registered;
};
} // namespace

TEST_F(ObjectSoundsTest, EnvironmentVolumeFallsWithTheCameraHeight)
{
    // The values fit a straight fall from 1 at height 1500 to 0.25 at 3000. 2250 lies halfway,
    // which gives (1 + 0.25) / 2 = 0.625, and above 3000 the factor stays at 0.25.
    const struct
    {
        float height;
        float factor;
    } cases[] = {
        {0.0f, 1.0f}, {1499.0f, 1.0f}, {2250.0f, 0.625f}, {3000.0f, 0.25f}, {9000.0f, 0.25f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(audio.EnvironmentHeightFactor(c.height), c.factor) << c.height;
    }
}

TEST_F(ObjectSoundsTest, ObjectsGetTheirDefaultSoundAndUnknownOnesNone)
{
    const GameObjectPtr object = MakeObject(5, 0.0f);
    const GameObjectPtr silent = MakeObject(6, 0.0f, "nosuchfile");
    EXPECT_TRUE(audio.LoadObjectSounds(*object));
    // Loading succeeds even when the file does not exist. Success therefore does not promise a
    // sound; the handle of 0 tells that there is none, and playing handle 0 returns false.
    EXPECT_TRUE(audio.LoadObjectSounds(*silent));
    const uint32_t sound = audio.GetObjectSound(5);
    ASSERT_NE(sound, 0u);
    EXPECT_EQ(audio.FindObjectSound(5, 0), sound);
    EXPECT_EQ(audio.GetObjectSound(6), 0u);
    EXPECT_FALSE(audio.PlayObjectSound(0, *silent, false));
    // Object settings win over the audio settings.
    EXPECT_FLOAT_EQ(Sound(sound)->GetMaxDistance(), 1000.0f);
    // The object has no variable for the minimum distance, so the audio setting of 500 applies.
    EXPECT_FLOAT_EQ(Sound(sound)->GetMinDistance(), 500.0f);
    EXPECT_EQ(Sound(sound)->GetCreationFlags(), AudioSystem::kObjectFlags);
    // Removal drops the entry for the object and also destroys the sound on the device, so a
    // handle kept from before finds nothing.
    audio.RemoveObjectSounds(5);
    EXPECT_EQ(Sound(sound), nullptr);
    EXPECT_EQ(audio.GetObjectSound(5), 0u);
}

TEST_F(ObjectSoundsTest, VisitorsOnRidesSoundByIdAndSpeed)
{
    const GameObjectPtr visitor = MakeObject(27, 10.0f);
    // Marks the object as a visitor and gives it a speed before its sound is loaded. The pitch of
    // 1.21 and the gain of 0.8 expected below belong to id 27 and velocity 10.
    visitor->AddVariable<bool>("visitor", true);
    visitor->AddVariable<float>("mountedvelocity", 10.0f);
    ASSERT_TRUE(audio.LoadObjectSounds(*visitor));
    const uint32_t sound = audio.GetObjectSound(27);
    ASSERT_TRUE(audio.PlayObjectSound(sound, *visitor, true));
    EXPECT_FLOAT_EQ(Sound(sound)->GetPitch(), 1.21f);
    EXPECT_FLOAT_EQ(Sound(sound)->GetGain(), 0.8f);
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Sound(sound)->GetPosition(x, y, z);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(z, 20.0f); // the top of the object
    EXPECT_EQ(Sound(sound)->GetObjectId(), 27u);
    EXPECT_TRUE(audio.IsSoundPlaying(sound));
}

TEST_F(ObjectSoundsTest, HearingRangeUsesTheObjectsMaximumDistance)
{
    // No sound is loaded here: the range is judged from the object alone. 1010 and 990 lie on
    // either side of the object's own 1000, and 990 being audible shows that the setting of 500 is
    // not what counts.
    const GameObjectPtr object = MakeObject(8, 0.0f);
    EXPECT_TRUE(audio.IsInHearingRange(*object));
    MoveTo(*object, 1010.0f);
    EXPECT_FALSE(audio.IsInHearingRange(*object));
    MoveTo(*object, 990.0f);
    EXPECT_TRUE(audio.IsInHearingRange(*object));
    // A maximum of 0 is never audible, not even at the listener.
    object->GetVariable<float>(SOUNDMAXDISTANCE) = 0.0f;
    MoveTo(*object, 0.0f);
    EXPECT_FALSE(audio.IsInHearingRange(*object));
}

TEST_F(ObjectSoundsTest, ALoopingWavComesBackAtItsOffsetAndAnOggFromTheStart)
{
    folder.Put("sound/hum.ogg", soundwriter::OggTone({0.3}, 22050, 22050));
    // The system was initialised before hum.ogg was written, so it is released and initialised
    // again to get an index that holds the new file.
    audio.Release();
    audio.AddAudioFolder(folder.Wide());
    int window = 0;
    ASSERT_TRUE(audio.Initialize(&window));
    audio.UpdateMusicAndCam();
    const GameObjectPtr wavObject = MakeObject(11, 0.0f);
    const GameObjectPtr oggObject = MakeObject(12, 0.0f, "hum");
    ASSERT_TRUE(audio.LoadObjectSounds(*wavObject));
    ASSERT_TRUE(audio.LoadObjectSounds(*oggObject));
    const uint32_t wav = audio.GetObjectSound(11);
    const uint32_t ogg = audio.GetObjectSound(12);
    ASSERT_TRUE(audio.PlayObjectSound(wav, *wavObject, true));
    ASSERT_TRUE(audio.PlayObjectSound(ogg, *oggObject, true));
    const auto& device = static_cast<const OpenALDevice&>(*audio.GetDevice());
    // Goes from the handle to its slot, to the OpenAL source of that slot, to the source's byte
    // offset. It works while the sound holds a slot, so it is not called while the sounds are
    // parked.
    const auto sourceOffset = [&](uint32_t handle) {
        return static_cast<uint32_t>(
            SourceInt(device.GetSlotSource(size_t(device.FindSlotOf(handle))), AL_BYTE_OFFSET));
    };
    // Both play a while; then the mixer stands still, so that offsets stay where they are
    // while the sounds go away and come back, however long that takes.
    ASSERT_TRUE(WaitUntil([&] { return sourceOffset(wav) >= 4096; }))
        << "the mixer never played the first 4096 bytes of the wav";
    audio.PauseOutput(true);

    MoveTo(*wavObject, 5000.0f);
    MoveTo(*oggObject, 5000.0f);
    // At 5000 both objects are beyond their maximum of 1000, so the pass parks their sounds.
    audio.UpdateAllSounds();
    EXPECT_EQ(audio.GetPendingSounds(), (std::vector<uint32_t>{wav, ogg}));
    EXPECT_FALSE(Sound(wav)->HasFlag(AudioSound::kAudible));
    // The sound itself keeps the offset, because the source it played on is no longer its own.
    const uint32_t offset = Sound(wav)->GetByteOffset();
    EXPECT_GT(offset, 0u);
    audio.UpdateAllSounds(); // still away: they wait
    EXPECT_EQ(audio.GetPendingSounds().size(), 2u);

    MoveTo(*wavObject, 0.0f);
    MoveTo(*oggObject, 0.0f);
    audio.UpdateAllSounds();
    EXPECT_TRUE(audio.GetPendingSounds().empty());
    // With the mixer halted, the offsets show where each sound was put back: the wav at or after
    // the saved offset, the ogg near its start, for which half the offset leaves some slack.
    EXPECT_GE(sourceOffset(wav), offset);
    EXPECT_LT(sourceOffset(ogg), offset / 2);
    EXPECT_TRUE(audio.IsSoundPlaying(wav));
    EXPECT_TRUE(audio.IsSoundPlaying(ogg));
    audio.PauseOutput(false);
}

TEST_F(ObjectSoundsTest, APausedGameParksObjectSoundsOnceAndSpeechGoesOn)
{
    const GameObjectPtr object = MakeObject(21, 0.0f);
    ASSERT_TRUE(audio.LoadObjectSounds(*object));
    const uint32_t sound = audio.GetObjectSound(21);
    ASSERT_TRUE(audio.PlayObjectSound(sound, *object, true));
    audio.PlaySound(u"tone", u"sound", AudioSystemLink::kSpeechSound, 1.0f);
    const uint32_t speech = audio.GetCurrentSpeech();

    // Zero ticks per timer event is how the audio system recognises a paused game. The pass parks
    // the object's loop and leaves the speech playing.
    AITIME().ticksPerTimerEvent = 0;
    audio.UpdateAllSounds();
    EXPECT_EQ(audio.GetPendingSounds(), std::vector<uint32_t>{sound});
    EXPECT_TRUE(Sound(sound)->HasFlag(AudioSound::kPaused));
    EXPECT_TRUE(audio.IsSoundPlaying(speech));
    // Later passes while paused change nothing; a new non-keep sound waits paused.
    audio.UpdateAllSounds();
    // A sound that is already parked must not be listed a second time.
    EXPECT_EQ(audio.GetPendingSounds().size(), 1u);
    const uint32_t other = audio.CreateSound(u"tone", u"sound", 16);
    audio.StartSound(other, false, false);
    EXPECT_TRUE(Sound(other)->HasFlag(AudioSound::kPaused));

    // Once ticks run again, the next pass empties the pending list and the object's sound plays on
    // without a new PlayObjectSound.
    AITIME().ticksPerTimerEvent = 1;
    audio.UpdateAllSounds();
    EXPECT_TRUE(audio.GetPendingSounds().empty());
    EXPECT_TRUE(audio.IsSoundPlaying(sound));
}
