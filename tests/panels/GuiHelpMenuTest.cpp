/*
 * Checks the help panel with the game's shipped layer and English texts. A test fills a game
 * object with variables, passes it to ShowObject() and reads the tabs back as "label: value"
 * strings, so that wording, units and default bounds are covered together. The last test bypasses
 * objects and fills a tab through AddRow() to reach its limits.
 */
#include "panels/menus/GuiHelpMenu.h"
#include "PanelFixture.h"
#include "ai/codes/NeedCodes.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "support/ShippedRecords.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The help panel over the game's own layer and texts.
class HelpMenuTest : public paneltest::PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        NeedCodes::Build();
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        // The index is rebuilt after the new root is added and before LoadLayer(), which looks for
        // the panel's layer there.
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
        ASSERT_TRUE(GUIHELPMENU().LoadLayer(false));
    }
    void TearDown() override
    {
        Singleton<GuiHelpMenu>::Destroy();
        PanelTest::TearDown();
    }
    // The shown rows of the tab as "label: value".
    static std::vector<std::string> Rows(size_t tab)
    {
        const GuiHelpMenu::Tab& table = GUIHELPMENU().GetTab(tab);
        std::vector<std::string> rows;
        // Only the rows in use are read; the label and value widgets exist for the tab's full
        // length whether filled or not.
        for (size_t row = 0; row < table.rowsInUse; ++row)
        {
            std::string text = platform::Utf16ToUtf8(table.labels[row]->GetText()) + ": " +
                               platform::Utf16ToUtf8(table.values[row]->GetText());
            // Line breaks of the boxes' word wrap count as blanks.
            std::replace(text.begin(), text.end(), '\n', ' ');
            rows.push_back(text);
        }
        return rows;
    }
    static bool Has(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST_F(HelpMenuTest, AnAnimalsRowsFollowItsVariables)
{
    GameObject lion(u"lion", u"animals");
    lion.AddVariable<bool>("animal", true);
    // Only the upper bound is set, so the lower one has to come from the panel's default of 1.
    lion.AddVariable<int32_t>("maxherdsize", 8);
    lion.AddVariable<int32_t>("agedead", 1);
    lion.AddVariable<int32_t>("minbirth", 2);
    lion.AddVariable<int32_t>("maxbirth", 2);
    lion.AddVariable<float>("needrun", 1.0f);
    lion.AddVariable<float>("needswim", 1.5f);
    lion.AddVariable<bool>("waternavigator", true);
    lion.AddVariable<float>("swimdepth", 120.0f);
    lion.AddVariable<float>("mintemperature", -5.0f);
    GUIHELPMENU().ShowObject(lion);

    const std::vector<std::string> social = Rows(5);
    EXPECT_TRUE(Has(social, "Herd size: 1 to 8")) << "from 1 without a least size";
    EXPECT_TRUE(Has(social, "Young per birth: 2")) << "equal bounds give one number";
    EXPECT_TRUE(Has(social, "Affection: No")) << "no sympathy need";
    EXPECT_TRUE(Has(Rows(1), "Life span: 1 year"));
    const std::vector<std::string> movement = Rows(3);
    // One row for each of the two needs that were set. The unit follows the value: 1.0 reads "1
    // hour" and 1.5 reads "1.5 hours", without needless decimals.
    ASSERT_EQ(movement.size(), 2u);
    EXPECT_NE(movement[0].find(": 1 hour"), std::string::npos) << movement[0];
    EXPECT_NE(movement[1].find(": 1.5 hours"), std::string::npos) << movement[1];
    const std::vector<std::string> environment = Rows(4);
    EXPECT_TRUE(Has(environment, "Temperature: -5 to 50°C")) << "the missing bound is 50";
    EXPECT_TRUE(Has(environment, "Swimming depth: 120 cm"));
    EXPECT_TRUE(Has(environment, "Plants needed: No"));
    EXPECT_EQ(platform::Utf16ToUtf8(GUIHELPMENU().GetTab(2).caption->GetText()), "Food");
}

TEST_F(HelpMenuTest, APlantHidesTheAnimalTabsAndOtherObjectsHideThePanel)
{
    GameObject fern(u"fern", u"plants");
    fern.AddVariable<bool>("plant", true);
    // The same variable gives an animal its life span row, so the empty tab 1 shows that the kind
    // of object decides.
    fern.AddVariable<int32_t>("agedead", 2);
    fern.AddVariable<float>("maxtemperature", 30.0f);
    GuiHelpMenu& help = GUIHELPMENU();
    // The panel is opened first, so that the bench can be seen to close it.
    help.ShowImmediately();
    help.ShowObject(fern);
    EXPECT_FALSE(help.GetTab(2).caption->IsVisible());
    EXPECT_TRUE(Rows(1).empty()) << "no age row for a plant";
    // A plant has its temperature on tab 5, where an animal has its social rows. The missing lower
    // bound becomes -30.
    EXPECT_EQ(Rows(5), (std::vector<std::string>{"Temperature: -30 to 30°C"}));

    GameObject bench(u"bench", u"decoration");
    // The bench has neither the "animal" nor the "plant" variable. The fern's rows must go too, or
    // they would reappear with a later object.
    help.ShowObject(bench);
    EXPECT_FALSE(help.IsShown());
    EXPECT_TRUE(Rows(5).empty());
}

TEST_F(HelpMenuTest, RowsBeyondATabsLengthAreDropped)
{
    GuiHelpMenu& help = GUIHELPMENU();
    // The length comes from the shipped layer, so the test adapts to it instead of fixing a
    // number. No object was shown before, so the tab starts empty.
    const size_t rows = help.GetTab(1).labels.size();
    ASSERT_GT(rows, 0u);
    for (size_t i = 0; i < rows; ++i)
    {
        EXPECT_TRUE(help.AddRow(1, u"a", u"b"));
    }
    EXPECT_FALSE(help.AddRow(1, u"a", u"b"));
    // Index 6 lies past the last tab and is refused in the same way as a full one.
    EXPECT_FALSE(help.AddRow(6, u"a", u"b"));
}

} // namespace
