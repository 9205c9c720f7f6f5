/*
 * Checks the news screen's single text line and what a click on it does. Messages go into the
 * fixture's MessageSystem, the menu copies the newest one's text into its line every 50 ticks
 * while shown, and a click acts on the newest message directly. Quest clicks end in
 * RecordingQuestList and camera moves in the fake log, so both can be compared as strings.
 */
#include "panels/menus/GuiNewsMenu.h"
#include "StatusPanelFixture.h"
#include "economy/MessageSystem.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"
#include "support/InstalledService.h"

namespace {

constexpr char kNewsLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                              "Text|news|topnews||0|0|1|0.1\n";

// Stands in for the quest list and writes down each refresh and quest request in order. The other
// two overrides do nothing.
class RecordingQuestList final : public GuiAvatarStatusQuestListLink
{
public:
    void Refresh() override { calls.push_back("Refresh"); }
    void ShowQuest(int32_t kind, int32_t questId) override
    {
        calls.push_back("ShowQuest " + std::to_string(kind) + " " + std::to_string(questId));
    }
    void RebuildList() override {}
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}
    std::vector<std::string> calls;
};

class NewsMenuTest : public paneltest::StatusPanelTest
{
protected:
    RecordingQuestList questList;
    InstalledService<MessageSystem, &ParkServices::messages> messages;

    void SetUp() override
    {
        StatusPanelTest::SetUp();
        // The empty entry is the line shown while there is no message. The blank entry has a key
        // but no text, for the case where the line must stay as it is.
        WriteTexts("message\tempty\tNo news\t\t\n"
                   "message\tstorm\tA storm comes\t\t\n"
                   "message\tblank\t\t\t\n");
        QUESTSERVICES().questList = &questList;
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture, so the global pointer has to be cleared before
        // it is destroyed.
        QUESTSERVICES().questList = nullptr;
        StatusPanelTest::TearDown();
    }
    GuiNewsMenu& News()
    {
        GuiNewsMenu& news = Loaded(GUINEWSMENU(), kNewsLayer);
        news.Show();
        return news;
    }
    // Returns a marker text if the widget is absent, so a failed lookup shows up as a readable
    // mismatch.
    static std::string Line()
    {
        auto* text = dynamic_cast<gui::Text*>(GUINEWSMENU().FindComponent(
            u"topnews", gui::KindOf(gui::WidgetKind::Text), false, false));
        return text ? platform::Utf16ToUtf8(text->GetText()) : "<none>";
    }
    // Fires the release event straight at the text widget, so no pointer position or tick is
    // involved.
    static void ClickLine()
    {
        GUINEWSMENU()
            .FindComponent(u"topnews", gui::KindOf(gui::WidgetKind::Text), false, false)
            ->FireEvent(gui::EventOf(gui::GuiEvent::Release));
    }
};

TEST_F(NewsMenuTest, TheLineFollowsTheNewestMessageOnceASecondWhileShown)
{
    News();
    EXPECT_EQ(Line(), "No news");
    messages.AddMessage(u"storm");
    // The message is already queued, yet 49 ticks leave the old text. The 50th brings the update.
    Tick(49);
    EXPECT_EQ(Line(), "No news");
    Tick(1);
    EXPECT_EQ(Line(), "A storm comes");

    // A message whose text is empty keeps the line.
    messages.AddMessage(u"blank");
    Tick(50);
    EXPECT_EQ(Line(), "A storm comes");

    // Hidden, nothing updates.
    GUINEWSMENU().Hide();
    messages.ClearMessages();
    // Two full intervals pass with the message list emptied. A menu still updating would have gone
    // back to No news.
    Tick(100);
    EXPECT_EQ(Line(), "A storm comes");
}

TEST_F(NewsMenuTest, ClickingOpensTheQuestOrTakesTheCameraToTheObject)
{
    News();
    // The first click has no message behind it and the second has quest id 0. Neither may open a
    // quest or move the camera.
    ClickLine();
    messages.AddQuestMessage(u"storm", 0, 14);
    ClickLine();
    EXPECT_TRUE(questList.calls.empty());
    EXPECT_TRUE(fakes.log.Starting("FollowObjectWithCamera").empty());

    // The message takes the quest id before the kind, while ShowQuest takes the kind first, hence
    // 14 42 in the expected call.
    messages.AddQuestMessage(u"storm", 42, 14);
    ClickLine();
    EXPECT_EQ(questList.calls, std::vector<std::string>{"ShowQuest 14 42"});

    // This newer message carries object id 7 and no quest, so the click goes to the camera.
    messages.AddMessage(u"storm", 7, u"");
    ClickLine();
    EXPECT_EQ(fakes.log.Starting("FollowObjectWithCamera"),
              std::vector<std::string>{"FollowObjectWithCamera 7"});
}

TEST_F(NewsMenuTest, WithoutItsLineTheScreenStaysDown)
{
    // The layout has a header but no topnews row, so initialisation fails and Show must leave the
    // screen down.
    GuiNewsMenu& news =
        Loaded(GUINEWSMENU(), "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n");
    news.Show();
    EXPECT_FALSE(news.IsInitialised());
    EXPECT_FALSE(news.IsShown());
}

} // namespace
