/*
 * Checks the hooks through which the GUI asks the application for its screen size, cast folders
 * and file index. Without an application they answer with zeros and empty results, and once one
 * exists they answer from it. The last test pins the numeric values of widget kinds and events.
 */
#include "GuiTestSupport.h"
#include "app/AppTestSupport.h"
#include "core/files/FileIndex.h"
#include "gui/Component.h"
#include "gui/GuiApplicationWin.h"
#include "gui/GuiKinds.h"

using guitest::GuiTest;

namespace {

using GuiApplicationTest = GuiTest;

TEST_F(GuiApplicationTest, WithoutAnApplicationTheAnswersAreEmpty)
{
    gui::GuiApplicationWin& hooks = gui::GUIAPPLICATION();
    EXPECT_EQ(gui::IGuiApplication::Installed(), &hooks);
    EXPECT_EQ(hooks.GetScreenWidth(), 0);
    EXPECT_EQ(hooks.GetScreenHeight(), 0);
    EXPECT_TRUE(hooks.GetCastFolders().empty());
    EXPECT_TRUE(hooks.GetFileIndex().FindAllFolders(u"mainmenu.txt").empty());
    // A component without a parent takes its size from the screen, here 0.
    const gui::Component parentless(1, nullptr);
    EXPECT_EQ(parentless.GetPixelWidth(), 0);
}

TEST_F(GuiApplicationTest, AnswersFromTheRunningApplication)
{
    TestApplication application;
    application.SetSize(1024, 768);
    application.m_castPathList = {u"data", u"addon"};
    gui::GuiApplicationWin& hooks = gui::GUIAPPLICATION();
    EXPECT_EQ(hooks.GetScreenWidth(), 1024);
    EXPECT_EQ(hooks.GetScreenHeight(), 768);
    EXPECT_EQ(hooks.GetCastFolders(), application.m_castPathList);
    // Comparing addresses proves that the hooks hand out the application's own index and not a
    // copy.
    EXPECT_EQ(&hooks.GetFileIndex(), &application.m_guiPaths);
    const gui::Component parentless(1, nullptr);
    EXPECT_EQ(parentless.GetPixelWidth(), 1024);
    EXPECT_EQ(parentless.GetPixelHeight(), 768);
}

TEST_F(GuiApplicationTest, WidgetKindsFollowTheFixedOrder)
{
    const int32_t container = gui::KindOf(gui::WidgetKind::Container);
    // Inserting or moving a kind between these shifts the distance and fails the test.
    EXPECT_EQ(gui::KindOf(gui::WidgetKind::Countdown), container + 18);
    EXPECT_EQ(gui::KindOf(gui::WidgetKind::ComboBox), container + 27);
    EXPECT_NE(container, 0) << "no component kind is 0";
    EXPECT_EQ(gui::EventOf(gui::GuiEvent::ShowBegins), 0);
    EXPECT_EQ(gui::EventOf(gui::GuiEvent::RightDoubleClick), 21);
}

} // namespace
