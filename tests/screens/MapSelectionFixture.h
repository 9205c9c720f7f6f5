#pragma once
// The map selection's layer in pixels and a fixture with an active user whose level lists the
// tests fill directly. The free-play screen and the campaign menu share it.

#include "ScreenTestSupport.h"
#include "economy/Statistic.h"
#include "game/level/LevelLists.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "park/ParkServices.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/maps/GuiBaseMapSelection.h"
#include "support/InstalledService.h"

#include <filesystem>
#include <fstream>

namespace screentest {

inline constexpr char kMapSelectionLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
    "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY|Color\n"
    "ScrollableContainer|mapselection|maplist||40|80|400|400|||||\n"
    "Picture|mapselection|containerback||40|80|400|40|||||\n"
    "Picture|mapselection|containerselected||40|80|400|40|||||\n"
    "Text|mapselection|mapname||60|80|200|40|||||\n"
    "Picture|mapselection|solved||380|84|30|30|||||\n"
    "Picture|mapselection|locked||380|84|30|30|||||\n"
    "Picture|mapselection|unlocked||380|84|30|30|||||\n"
    "Picture|mapselection|mapshot||500|80|300|200|||||\n"
    "ScrollableContainer|mapselection|mapdescription||500|300|300|100|||||\n"
    "Text|mapselection|credits||500|420|100|30|||||\n"
    "Text|mapselection|creditsvalue||620|420|100|30|||||\n"
    "Button|mapselection|decrease_credits||730|420|30|30|||||\n"
    "Button|mapselection|increase_credits||770|420|30|30|||||\n"
    "Picture|mapselection|levelempty||620|460|100|30|||||\n"
    "Picture|mapselection|levelfull||620|460|100|30|||||\n"
    "Button|mapselection|decrease_level||730|460|30|30|||||\n"
    "Button|mapselection|increase_level||770|460|30|30|||||\n"
    "Text_Vector|mapselection|setting||500|500|200|30|1|2|0|40|\n"
    "Button_Vector|mapselection|enable||720|500|30|30|1|2|0|40|\n"
    "Button_Vector|mapselection|disable||720|500|30|30|1|2|0|40|\n"
    "Picture_Vector|mapselection|enable_dis||720|500|30|30|1|2|0|40|\n"
    "Picture_Vector|mapselection|disable_dis||720|500|30|30|1|2|0|40|\n"
    "Button|mapselection|back||40|700|150|40|||||\n"
    "Button|mapselection|continue||800|700|150|40|||||\n";

class MapSelectionTest : public ScreenTest
{
protected:
    // The highest park level a map may start at comes from the statistics.
    InstalledService<Statistic, &ParkServices::statistics> statistics;

    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("mapselection", kMapSelectionLayout);
        // Message boxes show the texts of their keys: here the keys themselves.
        std::string rows = "global\tYes\tYes\t\t\n";
        for (const char* key : {"textnomission", "Could not find level!", "textrestartlevel",
                                "Could not find mission!"})
        {
            rows += std::string("mapselection\t") + key + "\t" + key + "\t\t\n";
        }
        WriteTexts(rows);
        game.AddState(LevelLists::kPlayState, &play);
        ASSERT_NE(users->AddUser(u"anna"), 0u);
    }
    void TearDown() override
    {
        // A restart refreshes the main menu's user line through its accessor.
        Singleton<GuiMainMenu>::Destroy();
        ScreenTest::TearDown();
        Singleton<LevelLists>::Destroy();
    }
    // The list's lines with the flags of each name.
    static void SetLevels(LevelList& list, const std::string& lines,
                          const std::vector<std::pair<const char*, uint32_t>>& flags)
    {
        ASSERT_TRUE(list.ReadBytes(lines));
        for (const auto& [name, bits] : flags)
        {
            list[String(name)].flags = bits;
        }
    }
    // The player's saved game of the level, with the text as its content.
    static std::filesystem::path WriteSave(const std::string& level, const std::string& content)
    {
        const std::filesystem::path path =
            platform::ToHostPath(LEVELLISTS().GetLevelSavePath(level));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
        return path;
    }
    static gui::Component* Widget(gui::Container& screen, std::u16string_view name,
                                  gui::WidgetKind kind)
    {
        return screen.FindComponent(name, gui::KindOf(kind), false, false);
    }
    static bool Visible(gui::Container& screen, std::u16string_view name, gui::WidgetKind kind)
    {
        gui::Component* widget = Widget(screen, name, kind);
        return widget && widget->IsVisible();
    }

    RecordingPlayState play;
};

} // namespace screentest
