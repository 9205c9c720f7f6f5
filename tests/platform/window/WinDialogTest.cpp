/*
 * Runs a small dialog through DialogBoxIndirectParamW while queued scripts play the user's part.
 * The dialog procedure fills the list on WM_INITDIALOG and, at each WM_COMMAND, logs the command
 * and the state of the controls, which the tests compare with the script. The procedure is a plain
 * function, so it reaches the fixture's log through a global pointer that is set only while a
 * fixture lives. Scripts and run records are shared too, so they are reset before and after each
 * test.
 */
#include "platform/window/WinDialog.h"

#include "platform/window/DialogScript.h"

#include <gtest/gtest.h>

namespace {
constexpr int kTestList = 100;
constexpr int kTestBox = 101;

// What the test dialog's procedure saw.
struct DialogTestLog
{
    std::vector<int> commands;
    // Neither the item data (10, 20, 30) nor CB_ERR (-1) equals -5, so a log that saw no command
    // can be told apart.
    LRESULT selectedData = -5;
    bool boxChecked = false;
    // When set, OK and Cancel do not close the dialog.
    bool stubborn = false;
};
DialogTestLog* g_dialogTestLog = nullptr;

INT_PTR TestDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogTestLog& log = *g_dialogTestLog;
    if (message == WM_INITDIALOG)
    {
        // The init parameter carries the caption, which replaces the one from the template before
        // the run is recorded.
        SetWindowTextW(dialog, reinterpret_cast<LPCWSTR>(lParam));
        for (const char16_t* text : {u"alpha", u"beta", u"gamma"})
        {
            const LRESULT index = SendDlgItemMessageW(dialog, kTestList, CB_ADDSTRING, 0,
                                                      reinterpret_cast<LPARAM>(text));
            // Entries 0, 1 and 2 get the data 10, 20 and 30, so a data value cannot be mistaken
            // for an index.
            SendDlgItemMessageW(dialog, kTestList, CB_SETITEMDATA, static_cast<WPARAM>(index),
                                (index + 1) * 10);
        }
        SendDlgItemMessageW(dialog, kTestList, CB_SETCURSEL, 0, 0);
        return TRUE;
    }
    if (message != WM_COMMAND)
    {
        return FALSE;
    }
    const int id = LOWORD(wParam);
    // Control and notification share one number: the list (100) with CBN_SELCHANGE (1) gives
    // 10001, and OK (1) with BN_CLICKED (0) gives 100.
    log.commands.push_back(id * 100 + HIWORD(wParam));
    const LRESULT selected = SendDlgItemMessageW(dialog, kTestList, CB_GETCURSEL, 0, 0);
    // The state is read again at each command, so after a run the log holds what the last command
    // saw.
    log.selectedData =
        SendDlgItemMessageW(dialog, kTestList, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
    log.boxChecked = IsDlgButtonChecked(dialog, kTestBox) == BST_CHECKED;
    if ((id == IDOK || id == IDCANCEL) && !log.stubborn)
    {
        // 42 and 7 match no control id here, so a result shows that EndDialog ran and which button
        // caused it.
        EndDialog(dialog, id == IDOK ? 42 : 7);
    }
    return TRUE;
}

class WinDialogTest : public ::testing::Test
{
protected:
    WinDialogTest()
    {
        platform::ResetDialogScripts();
        g_dialogTestLog = &log;
        dialogTemplate.caption = u"template caption";
        // There is no Cancel control in the template, yet the tests expect IDCANCEL commands, so
        // cancelling must not depend on such a button.
        dialogTemplate.items = {
            {kTestList, u"COMBOBOX", u"", 0, 0, 50, 40, WS_CHILD | CBS_DROPDOWNLIST},
            {kTestBox, u"BUTTON", u"box", 0, 20, 50, 10, WS_CHILD | BS_AUTOCHECKBOX},
            {IDOK, u"BUTTON", u"OK", 0, 30, 20, 10, WS_CHILD | BS_PUSHBUTTON},
        };
    }
    ~WinDialogTest() override
    {
        platform::ResetDialogScripts();
        g_dialogTestLog = nullptr;
    }

    INT_PTR Run(const char16_t* caption = u"run caption")
    {
        return DialogBoxIndirectParamW(nullptr, &dialogTemplate, nullptr, &TestDialogProcedure,
                                       reinterpret_cast<LPARAM>(caption));
    }

    DialogTestLog log;
    DialogTemplate dialogTemplate;
};
} // namespace

TEST_F(WinDialogTest, ScriptedStepsReachTheProcedureAsUserActions)
{
    std::vector<std::u16string> texts;
    LRESULT countInside = -1;
    platform::PushDialogScript({
        platform::DialogStep::Select(kTestList, 2),
        platform::DialogStep::Click(kTestBox),
        platform::DialogStep::Inspect([&](HWND dialog) {
            countInside = SendDlgItemMessageW(dialog, kTestList, CB_GETCOUNT, 0, 0);
            for (WPARAM i = 0; i < 3; ++i)
            {
                // The length leaves out the terminator, so the string is sized for the characters
                // alone; the closing null that CB_GETLBTEXT writes falls on the string's own
                // terminator.
                std::u16string text(static_cast<size_t>(SendDlgItemMessageW(dialog, kTestList,
                                                                            CB_GETLBTEXTLEN, i, 0)),
                                    u'\0');
                SendDlgItemMessageW(dialog, kTestList, CB_GETLBTEXT, i,
                                    reinterpret_cast<LPARAM>(text.data()));
                texts.push_back(text);
            }
            // Entry 7 lies past the three entries and gives CB_ERR, while a message to a control
            // that does not exist gives 0.
            EXPECT_EQ(SendDlgItemMessageW(dialog, kTestList, CB_GETITEMDATA, 7, 0), CB_ERR);
            EXPECT_EQ(SendDlgItemMessageW(dialog, 999, CB_GETCOUNT, 0, 0), 0);
        }),
        platform::DialogStep::Click(IDOK),
        platform::DialogStep::Click(kTestBox),
    });
    EXPECT_EQ(Run(), 42);
    EXPECT_EQ(log.commands,
              (std::vector<int>{kTestList * 100 + CBN_SELCHANGE, kTestBox * 100 + BN_CLICKED,
                                IDOK * 100 + BN_CLICKED}))
        << "steps after the dialog closed are not played";
    // Entry 2 was selected, so its data is (2 + 1) * 10 = 30.
    EXPECT_EQ(log.selectedData, 30);
    EXPECT_TRUE(log.boxChecked);
    EXPECT_EQ(countInside, 3);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"alpha", u"beta", u"gamma"}));
    ASSERT_EQ(platform::DialogRuns().size(), 1u);
    EXPECT_EQ(platform::DialogRuns()[0].caption, u"run caption") << "set at initialisation";
    EXPECT_EQ(platform::DialogRuns()[0].result, 42);
}

TEST_F(WinDialogTest, UnscriptedDialogsAreAnsweredOkThenCancel)
{
    EXPECT_EQ(Run(), 42);
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(Run(), 7);
    // The reset also forgets that an unscripted dialog was already answered, so the next run gets
    // OK again.
    platform::ResetDialogScripts();
    EXPECT_EQ(Run(), 42);
}

TEST_F(WinDialogTest, ADialogThatWillNotCloseEndsWithMinusOne)
{
    log.stubborn = true;
    // Entry 9 does not exist. As the procedure never calls EndDialog here, neither 42 nor 7 can
    // come back.
    platform::PushDialogScript({platform::DialogStep::Select(kTestList, 9)});
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(log.commands, (std::vector<int>{IDCANCEL * 100 + BN_CLICKED}))
        << "selecting a missing entry sends nothing; the dialog is cancelled after its script";
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, nullptr, nullptr, &TestDialogProcedure, 0), -1);
    EXPECT_FALSE(EndDialog(nullptr, 0));
}
