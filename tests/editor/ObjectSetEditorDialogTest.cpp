/*
 * Tests the object set editor, which moves placed objects between a combo box of candidates and
 * the game's global multi-selection, and saves or loads that selection as a set file. Objects are
 * placed with the fixture's helpers, the buttons are clicked, and the results are read from the
 * lists, the selection, the objects' tag variable and the recording set manager. File choosers are
 * answered from a queue, so an answer is pushed before the click that asks for it. The last two
 * tests cover light sets, which must be stored below one folder.
 */
#include "ObjectDialogFixture.h"
#include "app/AppTestSupport.h"
#include "core/files/PathHelpers.h"
#include "editor/objects/CObjectSetEditorDialog.h"
#include "environment/GraphicSystemData.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"

#include <algorithm>

namespace {
using Sets = CObjectSetEditorDialog;

// Chooser answers hold a std::u16string, so the text is copied over character by character.
std::u16string Plain(const WString& text)
{
    return std::u16string(text.begin(), text.end());
}

class ObjectSetEditorDialogTest : public ObjectDialogTest
{
protected:
    // A placed, active object that can carry the selection tag.
    GameObjectPtr Placed(uint32_t id, const WString& record, const WString& folder,
                         bool active = true)
    {
        GameObjectPtr object = AddObject(id, record, folder);
        object->AddVariable<bool>("active", active);
        // Starts empty, which is also what the tag goes back to when the object leaves the
        // selection.
        object->AddVariable<WString>("indicationlayergeomvisualisation", WString());
        return object;
    }
    // Returns a reference into the object, so it shows the present tag and is valid only while the
    // object keeps that variable.
    static const WString& Tag(const GameObjectPtr& object)
    {
        return object->GetVariable<WString>(INDICATIONLAYERGEOMVISUALISATION);
    }
};

TEST_F(ObjectSetEditorDialogTest, ObjectsMoveBetweenTheComboAndTheSelection)
{
    const GameObjectPtr bench = Placed(17, u"bench", u"props");
    Placed(18, u"my-chair", u"props");
    Placed(19, u"panel", u"gui");
    // Inactive, so it must not be offered under "none" nor under its own folder "props".
    Placed(20, u"rock", u"props", false);
    ASSERT_NE(Open(DialogSystem::kObjectSetEditor), nullptr);
    // "none" is the state without a filter: objects from both "props" and "gui" are listed.
    EXPECT_EQ(List(Sets::kFolderFilter, true).SelectedText(), WString(u"none"));
    EXPECT_EQ(Texts(Sets::kObjects, true),
              (std::vector<std::string>{"bench-17", "my-chair-18", "panel-19"}));

    ASSERT_TRUE(Choose(Sets::kFolderFilter, u"gui", false, true));
    EXPECT_EQ(Texts(Sets::kObjects, true), std::vector<std::string>{"panel-19"});
    ASSERT_TRUE(Choose(Sets::kFolderFilter, u"props", false, true));
    EXPECT_EQ(Texts(Sets::kObjects, true), (std::vector<std::string>{"bench-17", "my-chair-18"}));

    // The id follows the last "-", so record names may hold one.
    ASSERT_TRUE(Choose(Sets::kObjects, u"my-chair-18", false, true));
    platform::UserClick(Control(Sets::kAdd));
    ASSERT_TRUE(Choose(Sets::kObjects, u"bench-17", false, true));
    platform::UserClick(Control(Sets::kAdd));
    // The selection puts the id first, the combo puts it last. 17 is listed before 18 although it
    // was added second.
    EXPECT_EQ(Texts(Sets::kSelection), (std::vector<std::string>{"17-bench", "18-my-chair"}));
    // Selected objects leave the combo, and panel-19 is still held back by the "props" filter, so
    // nothing remains.
    EXPECT_TRUE(Texts(Sets::kObjects, true).empty());
    EXPECT_EQ(Tag(bench), WString(u"multiselection"));

    ASSERT_TRUE(Choose(Sets::kSelection, u"17-bench"));
    platform::UserClick(Control(Sets::kRemove));
    EXPECT_EQ(Texts(Sets::kSelection), std::vector<std::string>{"18-my-chair"});
    // The removed bench is offered again at once, because it passes the filter that is still set.
    EXPECT_EQ(Texts(Sets::kObjects, true), std::vector<std::string>{"bench-17"});
    EXPECT_TRUE(Tag(bench).empty());
}

TEST_F(ObjectSetEditorDialogTest, TheFolderFilterLeavesOutEveryNameHoldingCvs)
{
    Open(DialogSystem::kObjectSetEditor);
    const std::vector<std::string> folders = Texts(Sets::kFolderFilter, true);
    // Here a "cvs" anywhere in the name hides the folder. The object loader's test expects the
    // same "arcvsx" to be listed, so the two dialogs do not share one rule.
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "arcvsx"), 0);
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "props\\cvs"), 0);
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "cv"), 1);
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "none"), 1);
}

TEST_F(ObjectSetEditorDialogTest, TheGamesMultiSelectionRefreshesTheOpenDialog)
{
    Placed(17, u"bench", u"props");
    Open(DialogSystem::kObjectSetEditor);
    MultiselectionAdd(17);
    // Adding to the global selection is followed by this call, which makes the open dialog read it
    // again.
    dialogs.RefreshSelectionList();
    EXPECT_EQ(Texts(Sets::kSelection), std::vector<std::string>{"17-bench"});
    // Ids without an object are not shown.
    GAMEOBJECTMANAGER().RemoveObject(17);
    dialogs.RefreshSelectionList();
    EXPECT_TRUE(Texts(Sets::kSelection).empty());
}

TEST_F(ObjectSetEditorDialogTest, SavingWritesTheSelectionWithDirectSubordinatesAndKeepsIt)
{
    const GameObjectPtr bench = Placed(17, u"bench", u"props");
    bench->AddVariable<STDvector<uint32_t>>("childidlist", {18});
    bench->AddVariable<STDvector<uint32_t>>("limbidlist", {30});
    bench->AddVariable<STDvector<uint32_t>>("layeridlist", {31});
    const GameObjectPtr child = Placed(18, u"cushion", u"props");
    // 40 is a child of a child. Saving goes one level down from the selected objects, so it must
    // not be written.
    child->AddVariable<STDvector<uint32_t>>("childidlist", {40});
    Placed(25, u"rock", u"props");
    MultiselectionAdd(17);
    MultiselectionAdd(25);
    Open(DialogSystem::kObjectSetEditor);

    // Saving fails: every selected id comes back all the same.
    m_park.objectSets.saveResult = false;
    platform::PushChooserAnswer({u"C:\\sets\\Garden.set", 0});
    platform::UserClick(Control(Sets::kSaveSelection));
    ASSERT_EQ(m_park.objectSets.savedSets.size(), 1u);
    // The selected 17 and 25, plus 18, 30 and 31 from the bench's child, limb and layer lists. 30
    // and 31 have no object behind them and are written all the same.
    EXPECT_EQ(m_park.objectSets.savedSets[0], (std::set<uint32_t>{17, 18, 25, 30, 31}));
    // The set's name is the file name without its extension, in lower case, while the path keeps
    // its spelling.
    EXPECT_TRUE(m_park.log.Has("ObjectSetManager::SaveSet C:\\sets\\Garden.set garden"));
    // The subordinates 18, 30 and 31 do not stay selected after the save.
    EXPECT_EQ(GetMultiselection(), (std::set<uint32_t>{17, 25}));
    EXPECT_EQ(Tag(bench), WString(u"multiselection"));

    // An empty selection writes nothing, even with a file chosen.
    MultiselectionClear();
    platform::PushChooserAnswer({u"C:\\sets\\empty.set", 0});
    platform::UserClick(Control(Sets::kSaveSelection));
    // Still the one set from the first save.
    EXPECT_EQ(m_park.objectSets.savedSets.size(), 1u);
}

TEST_F(ObjectSetEditorDialogTest, LoadingSelectsTheNewObjectsUntilOneIsRefused)
{
    for (const uint32_t id : {50u, 51u, 52u})
    {
        Placed(id, u"bench", u"props");
    }
    MultiselectionAdd(51);
    Open(DialogSystem::kObjectSetEditor);
    // The order and the repeated 50 are deliberate: the ids are taken in ascending order, once
    // each. Taken as listed, 52 would have joined the selection first.
    m_park.objectSets.loadedIds = {52, 50, 51, 50};
    platform::PushChooserAnswer({u"C:\\sets\\Garden.set", 0});
    platform::UserClick(Control(Sets::kLoadSet));
    EXPECT_TRUE(m_park.log.Has("ObjectSetManager::LoadSet garden C:\\sets\\Garden.set"));
    // 50 joins; 51 is already selected, which stops the adding before 52.
    EXPECT_EQ(GetMultiselection(), (std::set<uint32_t>{50, 51}));
    EXPECT_EQ(Texts(Sets::kSelection), (std::vector<std::string>{"50-bench", "51-bench"}));
}

// Covers the path check on its own, without a dialog. No value means the folder lies outside the
// base, an empty string means it is the base itself, and other results are the part below the base
// in lower case. Slash direction, letter case and a trailing separator make no difference.
// "lightsets2" begins with the base's text but is a different folder, so comparing prefixes alone
// would not do.
TEST(LightSetSubfolderTest, TheFolderMustLieInsideTheLightSetFolder)
{
    const WString base = u"C:\\Game\\Levels\\lightsets";
    struct Case
    {
        const char16_t* folder;
        std::optional<WString> expected;
    };
    const Case cases[] = {
        {u"C:\\Game\\Levels\\lightsets\\", WString()},
        {u"c:/game/levels/LIGHTSETS", WString()},
        {u"C:\\Game\\Levels\\lightsets\\Evening\\", WString(u"evening")},
        {u"C:\\Game\\Levels\\lightsets2\\", std::nullopt},
        {u"C:\\Game\\Levels\\", std::nullopt},
        {u"D:\\elsewhere\\lightsets\\", std::nullopt},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Sets::LightSetSubfolder(base, c.folder), c.expected)
            << WideToNarrow(c.folder).c_str();
    }
    // With an empty base no folder counts as inside, rather than every one.
    EXPECT_EQ(Sets::LightSetSubfolder(WString(), u"C:\\x\\"), std::nullopt);
}

TEST_F(ObjectSetEditorDialogTest, LightSetsAreSavedInsideTheirFolderOnly)
{
    TempFolder folder;
    TestApplication application;
    InstalledService<GraphicSystemData, &ParkServices::graphicSettingsSection> look;
    const std::filesystem::path module(platform::ToHostPath(GetModuleFolder()));
    // The level path is stored relative to the module folder, so the temporary folder is converted
    // before it goes into the list.
    application.m_levelPathList = {
        WString(platform::FromHostPath(std::filesystem::relative(folder.Path(), module).string()))};
    std::filesystem::create_directories(folder.Path() / "lightsets");
    // Asked for after the level path is set, since the light set folder lies below it.
    const WString lightSets = GraphicSystemData::GetLightSetFolder();
    Open(DialogSystem::kObjectSetEditor);

    CapturedLog log;
    // The level folder itself lies outside.
    const WString levelFolder = lightSets.substr(0, lightSets.rfind(u'\\'));
    platform::PushChooserAnswer({Plain(levelFolder + u"\\Warm.lht"), 0});
    platform::UserClick(Control(Sets::kSaveLight));
    EXPECT_EQ(std::count(log.debugs.begin(), log.debugs.end(),
                         "invalid directory? file seems not to be save within the lightsettings "
                         "folder"),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "warm.lht"));
    // A refused save must not put its name in the dialog either.
    EXPECT_TRUE(Text(Sets::kLightName).empty());

    platform::PushChooserAnswer({Plain(lightSets + u"\\Warm.lht"), 0});
    platform::UserClick(Control(Sets::kSaveLight));
    // "Warm.lht" was chosen, but the file is written in lower case, and the name shown drops the
    // extension.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "lightsets" / "warm.lht"));
    EXPECT_EQ(Text(Sets::kLightName), "warm");
}
} // namespace
