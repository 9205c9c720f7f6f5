/*
 * Loads the pie menu and command panel layers from the shipped data and checks that their widgets
 * and items are found. SetUp builds the records, the menu file index and the English texts before
 * a panel is touched, and the test then searches both logs for load problems.
 */
#include "CommandPanelFixture.h"
#include "core/LanguageImpl.h"
#include "panels/command/GuiCommand.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "support/ShippedRecords.h"

using commandtest::CommandPanelTest;

namespace {

// The game's own layers, texts and menu controller records for the object panels.
class ShippedCommandPanelsTest : public CommandPanelTest
{
protected:
    std::unique_ptr<ShippedRecords> records;

    void SetUp() override
    {
        CommandPanelTest::SetUp();
        records = std::make_unique<ShippedRecords>();
        ASSERT_TRUE(records->IsLoaded());
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    void TearDown() override
    {
        // The panels go first, while the records and the base fixture they were loaded under still
        // exist.
        Singleton<GuiPieMenu>::Destroy();
        Singleton<GuiCommand>::Destroy();
        records.reset();
        CommandPanelTest::TearDown();
    }
};

TEST_F(ShippedCommandPanelsTest, TheShippedLayersHoldEveryWidgetAndItemOfThePanels)
{
    ASSERT_TRUE(GUIPIEMENU().LoadLayer(false));
    EXPECT_TRUE(GUIPIEMENU().IsInitialised());
    EXPECT_EQ(GUIPIEMENU().GetItems().size(), 17u);
    ASSERT_TRUE(GUICOMMAND().LoadLayer(false));
    EXPECT_TRUE(GUICOMMAND().IsInitialised());
    EXPECT_EQ(GUICOMMAND().GetItems().size(), 3u);
    // A layer can load and still log a missing widget, so the messages are checked besides the
    // return values.
    for (const auto* entries : {&log.debugs, &log.console})
    {
        for (const std::string& entry : *entries)
        {
            EXPECT_EQ(entry.find("Gui problem"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("Could not load gui layer"), std::string::npos) << entry;
        }
    }
}

} // namespace
