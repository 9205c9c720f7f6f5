/*
 * Drives the video player through the application's window, with a fake decoder that records what
 * it starts and stops. Prepare sets up the shared player and gives it names from the introextro
 * folder. A test then calls Run, which returns when the sequence is over, or moves the player on
 * by hand with HandleNotification and Pump. Posted key and mouse messages reach the player through
 * the window's procedure, and without a decoder no video can be shown.
 */
#include "AppTestSupport.h"
#include "app/window/CVideoSystem.h"
#include "support/BitmapFile.h"
#include "support/FakeVideoDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {
// The program's window with its procedure routing input to the player, and
// an intro folder of files.
class VideoSystemTest : public ::testing::Test
{
protected:
    VideoSystemTest()
    {
        app.SetSize(320, 200);
        app.Create();
        // While this is set, the window's procedure passes input on to the player, which the
        // skipping tests rely on.
        app.SetVideoPlaying(true);
        std::filesystem::create_directories(folder.Host("introextro/sub"));
        for (const char* name : {"Logo.vid", "intro.vid", "endless1.vid", "endless2.vid",
                                 "endless3.vid", "sub/clip.vid", "movie.avi"})
        {
            std::ofstream(folder.Host(std::string("introextro/") + name)) << "frames";
        }
        WriteSolidBitmap(folder.Host("introextro/still.bmp"), 2, 2, 0x0000FF);
    }
    // Runs before the members are destroyed, so the player is gone while the window and the
    // decoder still exist.
    ~VideoSystemTest() override { Singleton<CVideoSystem>::Destroy(); }

    WString Folder() const
    {
        return WString(platform::Utf8ToUtf16(folder.Host("introextro").string()));
    }
    WString Item(const char* name) const { return Folder() + u"\\" + WString(Utf16(name)); }
    // The item's path as the decoder was given it.
    std::u16string Played(const char* name) const { return Item(name).c_str(); }
    static std::u16string Utf16(const char* text) { return platform::Utf8ToUtf16(text); }

    // Window, size and mode are set before Initialize, and the sequence after it. The flags go by
    // position in names, and a name without a flag can be skipped, so the default makes the whole
    // sequence skippable.
    CVideoSystem& Prepare(const WStringList& names, const std::vector<bool>& flags = {},
                          bool fullscreen = false)
    {
        CVideoSystem& player = CVIDEOSYSTEM();
        player.SetOwnerWindow(app.GetHandle());
        player.SetSize(320, 200);
        player.SetFullscreen(fullscreen);
        EXPECT_TRUE(player.Initialize());
        player.SetSequence(Folder(), names, flags);
        return player;
    }

    void Pump()
    {
        MSG message;
        // Empties the queue of this window only and returns at once when nothing is waiting, so a
        // test can't hang here.
        while (PeekMessageW(&message, app.GetHandle(), 0, 0, PM_REMOVE))
        {
            DispatchMessageW(&message);
        }
    }

    bool KeyUpWaiting()
    {
        MSG message;
        // Looks without removing, and only at the next message, so the check can be repeated and
        // leaves the queue as it was.
        return PeekMessageW(&message, app.GetHandle(), 0, 0, PM_NOREMOVE) &&
               message.message == WM_KEYUP;
    }

    TempFolder folder;
    CapturedLog log;
    TestApplication app;
    // Outlives the player, whose graph may still hold it at the end of a test.
    std::optional<FakeVideoDecoder> decoder;
};

TEST_F(VideoSystemTest, SequenceKeepsFoundNamesWithTheirFlags)
{
    CVideoSystem& player =
        Prepare({u"logo", u"missing", u"Intro", u"sub\\CLIP"}, {false, false, false});
    EXPECT_EQ(player.GetItems(),
              (WStringList{Item("Logo.vid"), Item("intro.vid"), Item("sub") + u"\\clip.vid"}));
    // The flags follow the requested names, not the found ones. The flag of the missing second
    // name is dropped with it, intro keeps the third, and the clip, fourth of four names with
    // three flags, gets the default true.
    EXPECT_EQ(player.GetSkipFlags(), (std::vector<bool>{false, false, true}));
}

TEST_F(VideoSystemTest, NamesThatLeaveTheFolderAreRefusedAndLogged)
{
    // This file exists, so its absence can't be the reason for refusing ../secret. The last name
    // would even end up inside the folder again, but is refused too.
    std::ofstream(folder.Host("secret.vid")) << "frames";
    const WStringList names = {u"../secret", u"sub/../../secret", u"/etc/hostname", u"C:\\secret",
                               u"sub/../intro"};
    CVideoSystem& player = Prepare(names);
    EXPECT_TRUE(player.GetItems().empty());
    ASSERT_EQ(log.errors.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_NE(log.errors[i].find(platform::Utf16ToUtf8(names[i])), std::string::npos)
            << log.errors[i];
    }
}

TEST_F(VideoSystemTest, UndecodableSequenceEndsAtOnce)
{
    // No decoder, and in a window the picture is no item either.
    CVideoSystem& player = Prepare({u"logo", u"movie", u"still"});
    ASSERT_EQ(player.GetItems().size(), 3u);
    // Serves as a marker: a running message loop would have taken it out of the queue.
    PostMessageW(app.GetHandle(), WM_KEYUP, 'A', 0);
    player.Run();
    EXPECT_FALSE(player.IsRunning());
    // One past the last index, so each of the three items was tried and passed over.
    EXPECT_EQ(player.GetCurrent(), 3u);
    EXPECT_TRUE(KeyUpWaiting()) << "the player's loop never ran";
}

TEST_F(VideoSystemTest, DecodedVideosPlayInOrderUntilTheLastEnds)
{
    decoder.emplace();
    // movie.avi is found and becomes an item, but the decoder doesn't start it and the player goes
    // on to intro.
    CVideoSystem& player = Prepare({u"logo", u"movie", u"intro"});
    player.Run();
    EXPECT_FALSE(player.IsRunning());
    EXPECT_EQ(decoder->started,
              (std::vector<std::u16string>{Played("Logo.vid"), Played("intro.vid")}));
}

TEST_F(VideoSystemTest, KeyReleaseSkipsOnlySkippableItems)
{
    decoder.emplace();
    // One flag for three items: endless1 can't be skipped, and the other two fall back to
    // skippable.
    CVideoSystem& player = Prepare({u"endless1", u"endless2", u"endless3"}, {false});
    player.HandleNotification(2); // starts the first item, as Run does
    ASSERT_EQ(decoder->started.size(), 1u);
    PostMessageW(app.GetHandle(), WM_KEYUP, 'A', 0);
    Pump();
    EXPECT_EQ(decoder->started.size(), 1u) << "the first item may not be skipped";

    decoder->Finish();
    // Tells the player that the video has ended. It moves on without stopping anything, so stops
    // is still 0 afterwards.
    player.HandleNotification(0);
    ASSERT_EQ(decoder->started.size(), 2u);
    EXPECT_EQ(decoder->stops, 0);
    PostMessageW(app.GetHandle(), WM_LBUTTONUP, 0, 0);
    Pump();
    ASSERT_EQ(decoder->started.size(), 3u) << "a skippable video gives way at once";
    EXPECT_EQ(decoder->started[2], Played("endless3.vid"));
    // The one stop belongs to endless2, which was cut off by the mouse button while still playing.
    EXPECT_EQ(decoder->stops, 1);
}

TEST_F(VideoSystemTest, PictureShowsFullScreenUntilSkipped)
{
    CVideoSystem& player = Prepare({u"still"}, {}, true);
    // Posted in advance because Run blocks: the waiting release is what ends the picture, and the
    // empty flag list allows that.
    PostMessageW(app.GetHandle(), WM_KEYUP, 'A', 0);
    player.Run();
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(player.IsSplashShown());
    EXPECT_FALSE(KeyUpWaiting()) << "the key release ended the picture";
}
} // namespace
