/*
 * Checks the notice pop-up: how long a notice stays, which queued ones are dropped, and how
 * parameters, speech and formatted messages are handled. A notice is named by a key, which leads
 * to a section in notice.ini for its settings and to a line in the message texts for its wording;
 * the fixture writes both. Time moves through Ticks, at 0.02 s a tick. Most tests call the pop-up
 * directly, while one puts a recording link in its place.
 */
#include "screens/GuiNotice.h"
#include "ScreenFixture.h"
#include "economy/NoticeSystem.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Text.h"
#include "park/FormatMessageText.h"
#include "park/ParkServices.h"
#include "park/ui/NoticeLink.h"
#include "screens/ScreenInstaller.h"
#include "screens/ScreenSingleton.h"

using screentest::SlotScreenTest;

namespace {

class GuiNoticeTest : public SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        WriteLayout("notice", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                              "Picture|notice|noticeback||0|0|1|1\n"
                              "Picture|notice|item||0|0|0.2|0.2\n"
                              "Text|notice|notice||0|0|1|1\n"
                              "Text|notice|noticesmall||0.2|0|0.8|1\n"
                              "Button|notice|exit||0.9|0|0.1|0.1\n");
        // Each section after the first is a notice key, and an empty one takes the default of 2.5
        // s. The keys "undefined" and "other" get a text below but no section here.
        data.Write("init/notice.ini", "[defaultsettings]\nAutoFadeOut = 2.5\n"
                                      "[saved]\n[levelup]\n[spoken]\n[sticky]\nAutoFadeOut = 0\n"
                                      "[long]\nAutoFadeOut = 2000\n");
        // Reads the settings from the init folder, so notice.ini has to be written before this
        // call.
        NOTICESYSTEM().Initialize({data.Wide("init")});
        WriteTexts("message\tsaved\tGame saved\t\t\n"
                   "message\tlevelup\tLevel <value>!\t\t\n"
                   "message\tspoken\tHello\t\tvoices\\hello.ogg\n"
                   "message\tsticky\tStays\t\t\n"
                   "message\tlong\tLong\t\t\n"
                   "message\tother\tGame saved\t\t\n"
                   "message\tundefined\tNobody\t\t\n");
        // The pop-up in its slot, as the program installs it.
        ScreenInstaller::InstallNotices();
        // The service link and the singleton have to be the same object, because the tests reach
        // the pop-up through both.
        ASSERT_EQ(PARKSERVICES().notices, &Notice());
        Notice().LoadLayer(true);
    }
    void TearDown() override
    {
        Singleton<NoticeSystem>::Destroy();
        SlotScreenTest::TearDown();
    }
    static GuiNotice& Notice() { return ScreenSingleton<GuiNotice>(); }
    static gui::Text* NoticeText()
    {
        return static_cast<gui::Text*>(
            Notice().FindComponent(u"notice", gui::KindOf(gui::WidgetKind::Text), false, false));
    }
};

// The notice lasts 125 ticks. Without the restart it would be gone after 100 + 100 ticks; with it,
// 25 ticks are left at that point and the last 30 use them up.
TEST_F(GuiNoticeTest, DisplayTimeIsCountedInTicksAndRequeuingOnlyRestartsIt)
{
    GuiNotice& notice = Notice();
    notice.ShowNotice(NoticeData("saved"));
    ASSERT_EQ(notice.GetCurrentKey(), "saved");
    EXPECT_EQ(notice.GetDisplayTicks(), 125) << "2.5 s at 0.02 s a tick";
    EXPECT_EQ(NoticeText()->GetText(), u"Game saved");
    Ticks(100);
    notice.ShowNotice(NoticeData("saved"));
    EXPECT_EQ(notice.GetQueueSize(), 0u);
    Ticks(100);
    EXPECT_EQ(notice.GetCurrentKey(), "saved") << "the time started again";
    Ticks(30);
    EXPECT_TRUE(notice.GetCurrentKey().empty());
    EXPECT_FALSE(notice.IsShowing(""));
}

TEST_F(GuiNoticeTest, QueuedNoticesWithTheSameTextAreDroppedAndUndefinedKeysSkipped)
{
    GuiNotice& notice = Notice();
    // A notice with a time of 0 does not close by itself, so it holds the display while the next
    // ones wait in the queue.
    notice.ShowNotice(NoticeData("sticky"));
    notice.ShowNotice(NoticeData("undefined"));
    notice.ShowNotice(NoticeData("saved"));
    notice.ShowNotice(NoticeData("other"));
    // The two waiting are "undefined" and "saved". A missing setting does not keep a key out of
    // the queue; it is dropped when its turn comes.
    EXPECT_EQ(notice.GetQueueSize(), 2u) << "\"other\" has the text of \"saved\"";

    // Hiding the current notice moves straight on to the next usable one, passing over "undefined"
    // within the same call.
    notice.Hide();
    EXPECT_EQ(notice.GetCurrentKey(), "saved") << "the undefined key is dropped";
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(),
                        "notice undefined has no setting and is dropped"),
              log.debugs.end());
    EXPECT_TRUE(notice.IsShowing("saved"));
}

// 2000 s at 0.02 s a tick are 100000 ticks, which are held at 65535 instead of wrapping round to
// 34464. A time of 0 switches automatic closing off, so "sticky" outlives 300 ticks.
TEST_F(GuiNoticeTest, DisplayTimesOfZeroWaitAndLongOnesStopAtSixteenBits)
{
    GuiNotice& notice = Notice();
    notice.ShowNotice(NoticeData("long"));
    EXPECT_EQ(notice.GetDisplayTicks(), 65535);
    // Empties the display through the service link; otherwise "sticky" would have to wait behind
    // "long".
    PARKSERVICES().notices->ClearNotices();
    EXPECT_FALSE(notice.IsShowing(""));
    notice.ShowNotice(NoticeData("sticky"));
    EXPECT_FALSE(notice.IsAutoClose());
    Ticks(300);
    EXPECT_EQ(notice.GetCurrentKey(), "sticky");
}

TEST_F(GuiNoticeTest, ParametersFillThePlaceholder)
{
    NoticeData levelUp("levelup");
    // Takes the place of the <value> marker in the text.
    levelUp.parameter = u"3";
    Notice().ShowNotice(levelUp);
    EXPECT_EQ(NoticeText()->GetText(), u"Level 3!");
}

// Records what the notice pop-up was asked to queue.
class QueuedNotices : public NoticeLink
{
public:
    // Filled by QueueNotice alone, so a message sent through ShowNotice instead would leave it
    // empty and fail the size check.
    std::vector<NoticeData> queued;
    void ShowNotice(const NoticeData&) override {}
    void QueueNotice(const NoticeData& notice) override { queued.push_back(notice); }
    bool IsShowing(std::string_view) const override { return false; }
    void CloseNotice(std::string_view) override {}
    void ClearNotices() override {}
};

// The key exists in two sections and "global" is selected beforehand, so the right text appears
// only if FormatMessageText selects "message" itself. That selection stays in force afterwards.
TEST_F(GuiNoticeTest, FormattedMessageIsQueuedOnceWithItsOtherTextsAndLeavesMessageSelected)
{
    WriteTexts("message\tsavegamesucceed\tSaved as <value>, done\t\t\n"
               "global\tsavegamesucceed\tWrong section <value>\t\t\n");
    LANGUAGE().SelectFolder(u"global");
    NoticeData notice("savegamesucceed");
    notice.caption = u"caption";
    notice.parameter = u"saves\\park one.sav";
    QueuedNotices target;
    FormatMessageText(target, notice);
    ASSERT_EQ(target.queued.size(), 1u);
    EXPECT_EQ(target.queued[0].key, "savegamesucceed");
    EXPECT_EQ(target.queued[0].text, u"Saved as saves\\park one.sav, done");
    EXPECT_EQ(target.queued[0].caption, u"caption");
    EXPECT_EQ(LANGUAGE().GetCurrentFolderName(), u"message");
}

// The sound path of the text line, voices\hello.ogg, reaches the audio system split into file name
// and folder.
TEST_F(GuiNoticeTest, ASpokenNoticePlaysAsSpeechAndStopsWithThePopUp)
{
    GuiNotice& notice = Notice();
    notice.ShowNotice(NoticeData("spoken"));
    EXPECT_EQ(fakes.log.Starting("AudioSystem::PlaySoundFile"),
              std::vector<std::string>{"AudioSystem::PlaySoundFile hello.ogg voices 2 1"});
    notice.Hide();
    EXPECT_EQ(fakes.log.Starting("AudioSystem::StopSpeech").size(), 1u);

    // The log still holds the first playback, so it is cleared before checking that a second
    // showing starts no sound.
    fakes.log.Clear();
    fakes.audio.speechPlaying = true;
    notice.ShowNotice(NoticeData("spoken"));
    EXPECT_TRUE(fakes.log.Starting("AudioSystem::PlaySoundFile").empty())
        << "another voice is playing";
}

} // namespace
