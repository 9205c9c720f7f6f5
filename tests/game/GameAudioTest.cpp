// The game states' music on the audio system (no device here): dropping the
// music leaves neither a list nor a fade behind, stopping keeps the list for
// the next music step.
#include "game/links/GameAudio.h"

#include "audio/AudioSystem.h"

#include <gtest/gtest.h>

namespace {
class GameAudioTest : public ::testing::Test
{
protected:
    uint32_t ListSize() const
    {
        WStringList list;
        return system.GetMusicList(list);
    }

    AudioSystem system;
    GameAudio audio{system};
};

TEST_F(GameAudioTest, DroppingEmptiesTheListAndLeavesTheMusicIdle)
{
    audio.SetMusicList({u"a", u"b"});
    ASSERT_EQ(ListSize(), 2u);
    audio.DropMusic();
    EXPECT_EQ(ListSize(), 0u);
    // An emptied list alone would leave the music fading out.
    EXPECT_EQ(system.GetMusicState(), AudioSystem::kMusicIdle);
    EXPECT_EQ(system.GetMusicMode(), AudioSystem::kMusicIdle);
}

TEST_F(GameAudioTest, StoppingKeepsTheListAndResettingEmptiesIt)
{
    audio.SetMusicList({u"a", u"b"});
    audio.StopMusic();
    EXPECT_EQ(ListSize(), 2u);
    EXPECT_EQ(system.GetMusicState(), AudioSystem::kMusicIdle);
    audio.Reset();
    EXPECT_EQ(ListSize(), 0u);
}
} // namespace
