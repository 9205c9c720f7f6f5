/*
 * Shows message boxes in their modal loop and checks which code Show returns and which captions
 * appear. Show blocks until the box closes, so each answer is given from the frame callback: by
 * key, by click or by calling a button handler. The three codes passed to Show choose the button
 * captions and are also the values returned for the buttons.
 */
#include "LayoutTestSupport.h"
#include "ModalScript.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"

#include <functional>

using gui::MessageBoxW;
using guitest::LayoutTest;

namespace {

using guitest::kMessageBoxLayout;

class MessageBoxTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        WriteLayout("messagebox", kMessageBoxLayout);
        WriteTexts("global\tYes\tJa\t\t\n"
                   "global\tCancel\tAbbrechen\t\t\n"
                   "global\tnobutton!\t(none)\t\t\n"
                   "messagebox\tquit\tReally quit?\t\t\n");
    }
    // Runs the box's modal show; the frame callback acts once the loop runs.
    int32_t ShowAnd(MessageBoxW& box, const std::function<void()>& action, int32_t code1 = 3,
                    int32_t code2 = 11, int32_t code3 = 2)
    {
        // The action runs once, in the first frame, when the box is already open. After 100 frames
        // the box is hidden by force, so a failed answer ends as a test failure and not as an
        // endless loop.
        int frames = 0;
        Gui().SetApplicationCallbacks([] { return false; },
                                      [&] {
                                          if (++frames == 1)
                                          {
                                              action();
                                          }
                                          if (frames > 100)
                                          {
                                              ADD_FAILURE() << "the box never closed";
                                              box.Hide();
                                          }
                                      });
        return box.Show(u"quit", u"quit", code1, code2, code3, true, u"");
    }
    static void Key(int32_t key)
    {
        Post(evtKeyPress, key);
        Post(evtKeyRelease, key);
    }
};

TEST_F(MessageBoxTest, ReturnAndEscapeAnswerTheOuterButtons)
{
    auto* box = new MessageBoxW(&Gui());
    ASSERT_TRUE(box->Initialize());
    EXPECT_EQ(box->GetShowTicks(), 5);
    EXPECT_EQ(box->GetHideTicks(), 3);
    // With the default codes 3, 11 and 2, Return gives the first button's 3 and Escape the third
    // button's 2. Code 11 stands for no button, which is why the middle one is hidden.
    EXPECT_EQ(ShowAnd(*box, [] { Key(13); }), 3);
    EXPECT_TRUE(box->GetButton(0)->IsVisible());
    EXPECT_FALSE(box->GetButton(1)->IsVisible());
    EXPECT_EQ(box->GetButton(2)->GetStateCaption(0)->GetText(), u"Abbrechen");
    EXPECT_EQ(box->GetButton(0)->GetStateCaption(0)->GetText(), u"Ja");
    EXPECT_EQ(box->GetTextWidget()->GetText(), u"Really quit?");
    EXPECT_EQ(ShowAnd(*box, [] { Key(27); }), 2);
}

TEST_F(MessageBoxTest, ExitAnswersNoButtonAndUnknownCodesSayNoButton)
{
    auto* box = new MessageBoxW(&Gui());
    ASSERT_TRUE(box->Initialize());
    // The point (295, 5) lies in the exit button, which spans 280 to 300 across and 0 to 20 down.
    // Code 12 has no caption of its own, so the first button falls back to the nobutton! text.
    EXPECT_EQ(ShowAnd(
                  *box, [] { ClickAt(295, 5); }, 12, 11, 11),
              11);
    EXPECT_EQ(box->GetButton(0)->GetStateCaption(0)->GetText(), u"(none)");
}

TEST_F(MessageBoxTest, UntranslatedTextsStayAsGiven)
{
    auto* box = new MessageBoxW(&Gui());
    ASSERT_TRUE(box->Initialize());
    int frames = 0;
    Gui().SetApplicationCallbacks([] { return false; },
                                  [&] {
                                      if (++frames == 1)
                                      {
                                          box->OnButton2();
                                      }
                                  });
    // Only the middle button has a real code, 0, and OnButton2 returns it. The text quit has a
    // translation in the fixture, so seeing it unchanged proves that kNoTranslation was obeyed.
    EXPECT_EQ(box->Show(u"quit", u"quit", 11, 0, 11, true, MessageBoxW::kNoTranslation), 0);
    EXPECT_EQ(box->GetTextWidget()->GetText(), u"quit");
}

TEST_F(MessageBoxTest, BoxesWithoutStyleOrLayoutDoNotInitialise)
{
    MessageBoxW uninitialised;
    // Show returns 2 at once, a value that is not among the codes passed in.
    EXPECT_EQ(uninitialised.Show(u"a", u"b", 0, 11, 11, false, u""), 2);
    // Takes away the layout that SetUp wrote, so Initialize finds nothing to build from.
    application.index.m_roots.clear();
    application.index.Rebuild();
    auto* box = new MessageBoxW(&Gui());
    EXPECT_FALSE(box->Initialize()) << "no layout";
}

} // namespace
