// The game states' music on the audio system (no device here): dropping the
// music leaves neither a list nor a fade behind, stopping keeps the list for
// the next music step.
#include "game/links/GameAudio.h"

#include "audio/AudioSystem.h"
#include "core/Singleton.h"

#include <gtest/gtest.h>

namespace {
class GameAudioTest : public ::testing::Test
{
protected:
    ~GameAudioTest() override { Singleton<AudioSystem>::Destroy(); }

    static uint32_t ListSize()
    {
        WStringList list;
        return AUDIOSYSTEM().GetMusicList(list);
    }

    GameAudio audio;
};

TEST_F(GameAudioTest, DroppingEmptiesTheListAndLeavesTheMusicIdle)
{
    audio.SetMusicList({u"a", u"b"});
    ASSERT_EQ(ListSize(), 2u);
    audio.DropMusic();
    EXPECT_EQ(ListSize(), 0u);
    // An emptied list alone would leave the music fading out.
    EXPECT_EQ(AUDIOSYSTEM().GetMusicState(), AudioSystem::kMusicIdle);
    EXPECT_EQ(AUDIOSYSTEM().GetMusicMode(), AudioSystem::kMusicIdle);
}

TEST_F(GameAudioTest, StoppingKeepsTheListAndResettingEmptiesIt)
{
    audio.SetMusicList({u"a", u"b"});
    audio.StopMusic();
    EXPECT_EQ(ListSize(), 2u);
    EXPECT_EQ(AUDIOSYSTEM().GetMusicState(), AudioSystem::kMusicIdle);
    audio.Reset();
    EXPECT_EQ(ListSize(), 0u);
}
} // namespace
