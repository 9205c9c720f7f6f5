/*
 * Checks how sound files are found by name and folder. Build scans a set of audio folders for a
 * list of extensions, Register adds a single file, and Find and ListFolder answer from the
 * resulting keys. Keys ignore case, and the first file to claim one keeps it.
 */
#include "audio/SoundFileIndex.h"
#include "AudioTestSupport.h"
#include "audio/AudioSound.h"

#include <gtest/gtest.h>

namespace {
using soundwriter::PcmLayout;
using soundwriter::ToneWave;

// The tests store the same WAV data under .ogg names too, which works because the index goes by
// names and does not read the files.
const soundwriter::Bytes kClip = ToneWave(PcmLayout{}, 100, 440.0);
} // namespace

TEST(SoundFileIndex, OggBeforeWavAndFirstAudioFolderWinsAName)
{
    SoundFolder first;
    SoundFolder second;
    first.Put("Music/Theme.OGG", kClip);
    first.Put("Music/theme.wav", kClip);
    first.Put("click.wav", kClip);
    second.Put("click.wav", kClip);
    second.Put("sound/extra/deep.wav", kClip);

    SoundFileIndex index;
    // The set orders the folders by path; the first one is the earlier.
    const std::set<WString> folders = {first.Wide(), second.Wide()};
    // The expectations below need the first folder to sort before the second, so the test stops if
    // the temporary paths come out the other way.
    ASSERT_LT(first.Wide(), second.Wide());
    // The order of this list is the precedence: with ogg first, Theme.OGG beats theme.wav.
    index.Build(folders, {SoundFileIndex::kCodecOgg, SoundFileIndex::kCodecWav});

    SoundFileEntry entry;
    ASSERT_TRUE(index.Find(u"THEME", u"Music", entry));
    EXPECT_EQ(ToUtf8(entry.extension), "ogg");
    EXPECT_EQ(AudioSound::FileKindOf(entry.path), AudioSound::kOggFile) << ToUtf8(entry.path);

    // Files directly in an audio folder have the folder key ".".
    ASSERT_TRUE(index.Find(u"click", u".", entry));
    // True when the path begins with the first folder.
    EXPECT_EQ(entry.path.rfind(first.Wide(), 0), 0u) << ToUtf8(entry.path);
    // Deeper folders are keyed with backslashes.
    EXPECT_TRUE(index.Find(u"deep", u"sound\\extra", entry));
    EXPECT_FALSE(index.Find(u"deep", u"sound", entry));

    // A folder lists each name once, in name order, whatever the case asked.
    WStringList names;
    index.ListFolder(u"MUSIC", names);
    EXPECT_EQ(names, (WStringList{u"theme"}));
    index.ListFolder(u"nothing", names);
    // An unknown folder adds nothing and does not clear the list, so the one name from before is
    // still there.
    EXPECT_EQ(names.size(), 1u);
    EXPECT_FALSE(index.Find(u"theme", u"nomusic", entry));
}

TEST(SoundFileIndex, RegisterRefusesASecondFileOfTheSameKey)
{
    SoundFileIndex index;
    EXPECT_TRUE(index.Register(u"a\\x.ogg", u"ogg", u"X", u"Music"));
    EXPECT_FALSE(index.Register(u"b\\x.wav", u"wav", u"x", u"music"));
    SoundFileEntry entry;
    ASSERT_TRUE(index.Find(u"x", u"MUSIC", entry));
    // The first registration stays, and its path is returned as it was given.
    EXPECT_EQ(ToUtf8(entry.path), "a\\x.ogg");
    index.Clear();
    EXPECT_FALSE(index.Find(u"x", u"music", entry));
}

TEST(SoundFileIndex, FileKindsByExtension)
{
    const struct
    {
        const char16_t* path;
        int32_t kind;
    } cases[] = {{u"a\\b.WAV", AudioSound::kWavFile},
                 {u"b.ogg", AudioSound::kOggFile},
                 {u"c.mp3", AudioSound::kMp3File},
                 {u"d.flac", AudioSound::kUnknownFile},
                 {u"noextension", AudioSound::kUnknownFile}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(AudioSound::FileKindOf(c.path), c.kind) << ToUtf8(c.path);
    }
}
