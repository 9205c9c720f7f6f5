/*
 * Checks the object loader, where choosing a folder fills the record list and double-clicking a
 * record hands it to the build system. The expected names come from the fixture records.
 */
#include "ObjectDialogFixture.h"
#include "buildmode/BuildSystemImpl.h"
#include "editor/objects/CObjectLoaderDialog.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

namespace {
using Loader = CObjectLoaderDialog;

class ObjectLoaderDialogTest : public ObjectDialogTest
{
protected:
    // The double-click test reads the chosen folder and tool back from this build system.
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
};

TEST_F(ObjectLoaderDialogTest, ListsFoldersWithoutVersionControlAndMarksRecordsWithoutGraphic)
{
    ASSERT_NE(Open(DialogSystem::kObjectLoader), nullptr);
    const std::vector<std::string> folders = Texts(Loader::kFolders);
    for (const char* hidden : {".", "..", "props\\cvs"})
    {
        EXPECT_EQ(std::count(folders.begin(), folders.end(), hidden), 0) << hidden;
    }
    // "arcvsx" contains the letters "cvs" and is still listed, so the loader does not hide a
    // folder for merely containing them.
    for (const char* listed : {"gui", "props", "cv", "arcvsx"})
    {
        EXPECT_EQ(std::count(folders.begin(), folders.end(), listed), 1) << listed;
    }
    EXPECT_TRUE(Texts(Loader::kRecords).empty());

    ASSERT_TRUE(Choose(Loader::kFolders, u"props"));
    // "graphic" or "sourcenodename" counts, nothing else.
    EXPECT_EQ(Texts(Loader::kRecords),
              (std::vector<std::string>{"bench", "chair(nographic)", "rock(nographic)"}));
    ASSERT_TRUE(Choose(Loader::kFolders, u"gui"));
    EXPECT_EQ(Texts(Loader::kRecords), std::vector<std::string>{"panel"});
}

TEST_F(ObjectLoaderDialogTest, ADoubleClickPlacesTheRecordByItsPlainName)
{
    Open(DialogSystem::kObjectLoader);
    ASSERT_TRUE(Choose(Loader::kFolders, u"props"));
    // rock names a build tool, so placing it opens that tool.
    ASSERT_TRUE(Choose(Loader::kRecords, u"rock(nographic)", true));
    EXPECT_EQ(build.GetBuildFolder(), WString(u"props"));
    EXPECT_EQ(build.GetToolName(), WString(u"fence"));
}

TEST_F(ObjectLoaderDialogTest, UpdateRefillsOnlyTheFolders)
{
    Open(DialogSystem::kObjectLoader);
    ASSERT_TRUE(Choose(Loader::kFolders, u"gui"));
    platform::UserClick(Control(Loader::kUpdate));
    // LB_ERR means that no folder is selected any more, yet the records of "gui" stay on show.
    EXPECT_EQ(List(Loader::kFolders).Selection(), LB_ERR);
    EXPECT_EQ(Texts(Loader::kRecords), std::vector<std::string>{"panel"});
}
} // namespace
