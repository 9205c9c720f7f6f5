/*
 * Drives dialogs, their controls and the common choosers as a program and as a user would, then
 * checks the messages that reach the dialog procedure. ModelessProcedure appends each message to
 * the ModelessLog that g_modelessLog points to, and tests filter that log by message. Changes made
 * by code go through the window functions, while user actions go through platform::UserType,
 * UserClick, UserSelect, UserDrag and UserClose; many checks turn on the difference. The log
 * pointer must be set before a dialog is created and stay set until it is destroyed, because the
 * procedure uses it unconditionally.
 */
#include "platform/gdi/GdiBrush.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/DialogUser.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Each template here is registered under its own number: 9003 and 9004 are used further down, and
// 9999 stays unregistered for the failure check.
constexpr WORD kModelessResource = 9001;
constexpr int kEdit = 10;
constexpr int kList = 11;
constexpr int kCombo = 12;
constexpr int kSlider = 13;
constexpr int kUpright = 14;
constexpr int kButton = 15;
constexpr int kSwatch = 16;

// The raw arguments of one message. An lParam that was a pointer may no longer be valid once the
// message has been handled, so only compare it as a value.
struct DialogMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What a dialog procedure saw, together with the one switch that changes how it answers.
struct ModelessLog
{
    std::vector<DialogMessage> messages;
    // Kept apart from messages so that it survives the clearing done after creation.
    HWND windowAtInit = nullptr;
    // Positions are copied out while the notification is being handled, since its structure
    // belongs to the sender.
    std::vector<DWORD> notifiedPositions;
    // When set, the procedure answers the close box by destroying the dialog; otherwise the close
    // box is left to the default handling.
    bool destroyOnClose = false;
};
// A window procedure has no argument for test state, so the current log is reached through this
// pointer.
ModelessLog* g_modelessLog = nullptr;

// Logs first and decides afterwards, so handled messages are recorded too. FALSE leaves a message
// to the dialog's default handling; TRUE claims it.
INT_PTR ModelessProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    ModelessLog& log = *g_modelessLog;
    log.messages.push_back({message, wParam, lParam});
    if (message == WM_INITDIALOG)
    {
        log.windowAtInit = dialog;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        // The notification header is the structure's first member, so its code can be read before
        // it is known which notification this is. The position is used only once the code matches.
        const auto* change = reinterpret_cast<const NMTRBTHUMBPOSCHANGING*>(lParam);
        if (change->hdr.code == TRBN_THUMBPOSCHANGING)
        {
            log.notifiedPositions.push_back(change->dwPos);
        }
    }
    if (message == WM_SYSCOMMAND && wParam == SC_CLOSE && log.destroyOnClose)
    {
        // WM_DESTROY comes back into this procedure during the call, so the log must still be in
        // place.
        DestroyWindow(dialog);
        return TRUE;
    }
    return FALSE;
}

// The edit's own procedure, kept by the subclass below.
WNDPROC g_editBefore = nullptr;
// Global like the procedure that fills it, so the test clears it before typing.
std::vector<WPARAM> g_subclassKeys;

// Swallows the Return key and hands everything else to the edit's former procedure; without that
// hand-over the edit would stop taking text.
LRESULT SubclassedEdit(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_RETURN)
    {
        g_subclassKeys.push_back(wParam);
        return 0;
    }
    return CallWindowProcW(g_editBefore, edit, message, wParam, lParam);
}

// Gives each test a new dialog with one control of each kind and a log that starts empty.
class ModelessDialogTest : public ::testing::Test
{
protected:
    ModelessDialogTest()
    {
        // Has to precede the creation below, which already sends WM_INITDIALOG to the procedure.
        g_modelessLog = &log;
        DialogTemplate dialogTemplate;
        dialogTemplate.caption = u"Modeless";
        dialogTemplate.placement = {10, 20, 200, 160};
        dialogTemplate.items = {
            {kEdit, kEditClass, u"start", 4, 8, 60, 12, WS_CHILD},
            {kList, kListBoxClass, u"", 4, 24, 60, 40, WS_CHILD | LBS_SORT | LBS_NOTIFY},
            {kCombo, kComboBoxClass, u"", 70, 8, 60, 40, WS_CHILD | CBS_SORT},
            {kSlider, kTrackbarClass, u"", 70, 60, 80, 12, WS_CHILD},
            {kUpright, kTrackbarClass, u"", 160, 60, 12, 80, WS_CHILD | TBS_VERT},
            {kButton, kButtonClass, u"Check", 4, 70, 40, 10, WS_CHILD | BS_AUTOCHECKBOX},
            {kSwatch, kStaticClass, u"", 4, 90, 20, 20, WS_CHILD},
        };
        platform::RegisterDialogTemplate(kModelessResource, dialogTemplate);
        dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(kModelessResource), nullptr,
                                    &ModelessProcedure, 77);
        // Drops the messages of creation, so that tests count only what they cause themselves.
        log.messages.clear();
    }
    ~ModelessDialogTest() override
    {
        // Destroying the dialog still sends messages to the procedure, so the pointer is cleared
        // only afterwards.
        DestroyWindow(dialog);
        platform::ResetChoosers();
        g_modelessLog = nullptr;
    }

    // Returns copies in order of arrival. The result is a snapshot: messages that come later need
    // another call.
    std::vector<DialogMessage> Taken(UINT message) const
    {
        std::vector<DialogMessage> taken;
        for (const DialogMessage& seen : log.messages)
        {
            if (seen.message == message)
            {
                taken.push_back(seen);
            }
        }
        return taken;
    }
    std::u16string Text(int id) const
    {
        char16_t buffer[256];
        GetDlgItemTextW(dialog, id, buffer, 256);
        return buffer;
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }

    ModelessLog log;
    HWND dialog = nullptr;
};

TEST_F(ModelessDialogTest, CreatesFromItsTemplateAndInitialisesBeforeReturning)
{
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(log.windowAtInit, dialog);
    EXPECT_FALSE(IsWindowVisible(dialog));
    // SW_SHOWNA shows the dialog without activating it.
    ShowWindow(dialog, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // A dialog unit is 1.5 by 1.625 pixels; controls sit inside the dialog.
    RECT rect;
    ASSERT_TRUE(GetWindowRect(dialog, &rect));
    // The template's 10, 20, 200, 160 become 15, 32.5 rounded up to 33, 300 and 260 pixels.
    EXPECT_EQ(rect.left, 15);
    EXPECT_EQ(rect.top, 33);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 260);
    ASSERT_TRUE(GetWindowRect(Item(kSlider), &rect));
    // The slider's 70 units are 105 pixels from the dialog's left edge, and its 80 units make it
    // 120 wide.
    EXPECT_EQ(rect.left, 15 + 105);
    EXPECT_EQ(rect.right - rect.left, 120);
    // With SWP_NOSIZE the two zeros for the size are ignored, so the width must stay 300.
    SetWindowPos(dialog, nullptr, 500, 40, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    ASSERT_TRUE(GetWindowRect(dialog, &rect));
    EXPECT_EQ(rect.left, 500);
    EXPECT_EQ(rect.right - rect.left, 300);

    EXPECT_EQ(CreateDialogParamW(nullptr, MAKEINTRESOURCEW(9999), nullptr, &ModelessProcedure, 0),
              nullptr);
    EXPECT_EQ(GetDlgCtrlID(Item(kEdit)), kEdit);
    EXPECT_EQ(GetParent(Item(kEdit)), dialog);
}

TEST_F(ModelessDialogTest, EditsReportEveryTextSetAndTypedCharacter)
{
    // Setting the same text again still counts as a change: two calls, two EN_CHANGE commands.
    SetDlgItemTextW(dialog, kEdit, u"1.5");
    SetDlgItemTextW(dialog, kEdit, u"1.5");
    EXPECT_EQ(Taken(WM_COMMAND).size(), 2u);
    EXPECT_EQ(Taken(WM_COMMAND)[0].wParam, MAKEWPARAM(kEdit, EN_CHANGE));
    EXPECT_EQ(Text(kEdit), u"1.5");

    log.messages.clear();
    // The text goes through "4", "42", "4" after the backspace, and "47". That makes four changes,
    // after the one EN_SETFOCUS that the first key brings.
    platform::UserType(Item(kEdit), u"42\b7");
    EXPECT_EQ(Text(kEdit), u"47");
    std::vector<WPARAM> commands;
    for (const DialogMessage& seen : Taken(WM_COMMAND))
    {
        commands.push_back(seen.wParam);
    }
    EXPECT_EQ(commands,
              (std::vector<WPARAM>{MAKEWPARAM(kEdit, EN_SETFOCUS), MAKEWPARAM(kEdit, EN_CHANGE),
                                   MAKEWPARAM(kEdit, EN_CHANGE), MAKEWPARAM(kEdit, EN_CHANGE),
                                   MAKEWPARAM(kEdit, EN_CHANGE)}));

    // The caret goes where the dialog puts it; typing replaces the selection.
    SendDlgItemMessageW(dialog, kEdit, EM_SETSEL, 1, 1);
    // Starting from 9 shows that the message really writes both ends.
    DWORD start = 9;
    DWORD end = 9;
    SendDlgItemMessageW(dialog, kEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
    // The caret stands after the first character, so "47" becomes "407".
    SendDlgItemMessageW(dialog, kEdit, WM_CHAR, u'0', 1);
    EXPECT_EQ(Text(kEdit), u"407");
    // Room for two characters and the terminator: "407" is cut to "40", and the returned length
    // leaves the terminator out.
    char16_t small[3];
    EXPECT_EQ(GetDlgItemTextW(dialog, kEdit, small, 3), 2u);
    EXPECT_EQ(std::u16string(small), u"40");
}

TEST_F(ModelessDialogTest, KeysReachTheFocusedControlThroughItsSubclass)
{
    const HWND edit = Item(kEdit);
    // The call returns the procedure it replaces, which SubclassedEdit needs for every key it does
    // not handle itself.
    g_editBefore = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassedEdit)));
    g_subclassKeys.clear();
    // The Return arrives as WM_KEYDOWN and stops in the subclass, so the text stays "ab".
    platform::UserType(edit, u"ab\r");
    EXPECT_EQ(g_subclassKeys, std::vector<WPARAM>{VK_RETURN});
    EXPECT_EQ(Text(kEdit), u"ab");
    EXPECT_EQ(GetFocus(), edit);
    platform::UserClick(Item(kButton));
    EXPECT_EQ(GetFocus(), Item(kButton));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kButton), BST_CHECKED);
    const auto commands = Taken(WM_COMMAND);
    // Guards the size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(commands.size(), 2u);
    // The edit reports losing the focus before the button reports its click.
    EXPECT_EQ(commands[commands.size() - 2].wParam, MAKEWPARAM(kEdit, EN_KILLFOCUS));
    EXPECT_EQ(commands.back().wParam, MAKEWPARAM(kButton, BN_CLICKED));
}

TEST_F(ModelessDialogTest, SortedListsOrderAndSearchWithoutCase)
{
    const char16_t* const texts[] = {u"beta", u"Alpha", u"gamma", u"alphabet", u"Beta"};
    for (const char16_t* text : texts)
    {
        // In a sorted list the index returned is where the text landed, not the count so far. The
        // data must be attached before the next insertion can move the item.
        const LRESULT index =
            SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // Item data holds a whole pointer.
        SendDlgItemMessageW(dialog, kList, LB_SETITEMDATA, static_cast<WPARAM>(index),
                            reinterpret_cast<LPARAM>(text));
    }
    std::vector<std::u16string> order;
    for (WPARAM index = 0; index < 5; ++index)
    {
        char16_t buffer[32];
        SendDlgItemMessageW(dialog, kList, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer));
        order.push_back(buffer);
    }
    // Case does not affect the order, and "beta" and "Beta", equal without it, stay in the order
    // they were added.
    EXPECT_EQ(order,
              (std::vector<std::u16string>{u"Alpha", u"alphabet", u"beta", u"Beta", u"gamma"}));
    // "gamma" was added third but sorted last, so its data has travelled with it to index 4.
    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_GETITEMDATA, 4, 0),
              reinterpret_cast<LPARAM>(texts[2]));
    // The search begins at the item after start, so -1 begins at the top.
    const auto find = [this](UINT message, WPARAM start, const char16_t* text) {
        return SendDlgItemMessageW(dialog, kList, message, start, reinterpret_cast<LPARAM>(text));
    };
    EXPECT_EQ(find(LB_FINDSTRING, static_cast<WPARAM>(-1), u"ALPHA"), 0);
    // Starting after item 0 passes over "Alpha" and finds "alphabet", which a prefix search also
    // accepts.
    EXPECT_EQ(find(LB_FINDSTRING, 0, u"alpha"), 1);
    // The search wraps round to the start.
    EXPECT_EQ(find(LB_FINDSTRING, 3, u"al"), 0);
    // An exact search ignores case but wants the whole text: "BETA" finds the first of the two
    // equal items, and "bet" finds none.
    EXPECT_EQ(find(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), u"BETA"), 2);
    EXPECT_EQ(find(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), u"bet"), LB_ERR);
    EXPECT_EQ(find(LB_SELECTSTRING, static_cast<WPARAM>(-1), u"ga"), 4);
    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0), 4);
    // Selecting by message is the program's doing and sends no command, unlike the user's
    // selection at the end.
    EXPECT_TRUE(Taken(WM_COMMAND).empty());

    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_SETTOPINDEX, 3, 0), 0);
    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_GETTOPINDEX, 0, 0), 3);
    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_SETTOPINDEX, 9, 0), LB_ERR);
    // Removing an item above the selected one moves the selection from 4 to 3, so it stays on
    // "gamma".
    SendDlgItemMessageW(dialog, kList, LB_DELETESTRING, 0, 0);
    EXPECT_EQ(SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0), 3);

    // The last argument adds a double click, which follows the focus and selection commands.
    platform::UserSelect(Item(kList), 1, true);
    const auto commands = Taken(WM_COMMAND);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(kList, LBN_SETFOCUS));
    EXPECT_EQ(commands[1].wParam, MAKEWPARAM(kList, LBN_SELCHANGE));
    EXPECT_EQ(commands[2].wParam, MAKEWPARAM(kList, LBN_DBLCLK));
}

TEST_F(ModelessDialogTest, ComboBoxesSortSelectAndShowTheirChoice)
{
    for (const char16_t* text : {u"rain", u"Fog", u"clear"})
    {
        SendDlgItemMessageW(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    // Sorted without case the entries are "clear", "Fog", "rain", so "FOG" is found at 1.
    EXPECT_EQ(SendDlgItemMessageW(dialog, kCombo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(u"FOG")),
              1);
    EXPECT_EQ(Text(kCombo), u"Fog");
    EXPECT_EQ(SendDlgItemMessageW(dialog, kCombo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(u"snow")),
              CB_ERR);
    // A search that finds nothing leaves the earlier choice alone.
    EXPECT_EQ(SendDlgItemMessageW(dialog, kCombo, CB_GETCURSEL, 0, 0), 1);
    platform::UserSelect(Item(kCombo), 2);
    EXPECT_EQ(Text(kCombo), u"rain");
    EXPECT_EQ(Taken(WM_COMMAND).back().wParam, MAKEWPARAM(kCombo, CBN_SELCHANGE));
    platform::UserClick(Item(kButton));
    // The button's own click is the last command; the combo box's loss of focus comes just before
    // it.
    EXPECT_EQ(Taken(WM_COMMAND)[Taken(WM_COMMAND).size() - 2].wParam,
              MAKEWPARAM(kCombo, CBN_KILLFOCUS));
}

TEST_F(ModelessDialogTest, TrackbarsNotifyEveryChangeAndScrollOnlyForTheUser)
{
    SendDlgItemMessageW(dialog, kSlider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 200));
    // Three settings but two notifications: the repeated 150 changes nothing, and 900 is held to
    // the upper limit of 200.
    SendDlgItemMessageW(dialog, kSlider, TBM_SETPOS, TRUE, 150);
    SendDlgItemMessageW(dialog, kSlider, TBM_SETPOS, TRUE, 150);
    SendDlgItemMessageW(dialog, kSlider, TBM_SETPOS, TRUE, 900);
    EXPECT_EQ(SendDlgItemMessageW(dialog, kSlider, TBM_GETPOS, 0, 0), 200);
    const auto notes = Taken(WM_NOTIFY);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(kSlider));
    EXPECT_EQ(log.notifiedPositions, (std::vector<DWORD>{150, 200}));
    // Positions set by code notify but do not scroll.
    EXPECT_TRUE(Taken(WM_HSCROLL).empty());

    log.messages.clear();
    // Moving to 10 and to 20 each notifies and then scrolls. Staying at 20 scrolls without a
    // notification, as the position is unchanged, and letting go sends TB_ENDTRACK. The upright
    // style makes it WM_VSCROLL.
    platform::UserDrag(Item(kUpright), {10, 20, 20});
    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const DialogMessage& message : log.messages)
    {
        if (message.message == WM_NOTIFY || message.message == WM_VSCROLL)
        {
            seen.emplace_back(message.message, message.wParam);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{
                        {WM_NOTIFY, kUpright},
                        {WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 10)},
                        {WM_NOTIFY, kUpright},
                        {WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 20)},
                        {WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 20)},
                        {WM_VSCROLL, MAKEWPARAM(TB_ENDTRACK, 0)},
                    }));
    EXPECT_EQ(Taken(WM_VSCROLL)[0].lParam, reinterpret_cast<LPARAM>(Item(kUpright)));
}

TEST_F(ModelessDialogTest, CloseBoxAndDeadWindowsLeaveNothingBehind)
{
    // Unhandled, the close box becomes WM_CLOSE, which leaves a dialog open.
    platform::UserClose(dialog);
    EXPECT_EQ(Taken(WM_CLOSE).size(), 1u);
    EXPECT_TRUE(IsWindow(dialog));

    // Taken now because the control can no longer be looked up once its dialog is gone.
    const HWND edit = Item(kEdit);
    // A waiting message and a running timer are left behind on purpose, to see that destruction
    // removes both.
    PostMessageW(dialog, WM_COMMAND, 1, 0);
    SetTimer(dialog, 5, 10, nullptr);
    log.destroyOnClose = true;
    platform::UserClose(dialog);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(Taken(WM_DESTROY).size(), 1u);
    // Its queued message and its timer went with it; actions on it do nothing.
    MSG message;
    EXPECT_FALSE(PeekMessageW(&message, dialog, 0, 0, PM_REMOVE));
    platform::UserType(edit, u"x");
    platform::UserClose(dialog);
    EXPECT_EQ(SetTimer(dialog, 5, 10, nullptr), 0u);
    // Keeps the fixture's destructor from using the old handle again.
    dialog = nullptr;
}

TEST_F(ModelessDialogTest, SwatchesKeepTheirLastFill)
{
    const HWND swatch = Item(kSwatch);
    // Before the first fill there is no colour to report.
    EXPECT_FALSE(platform::ControlFill(swatch));
    const HBRUSH brush = CreateSolidBrush(RGB(255, 128, 0));
    const HDC dc = GetDC(swatch);
    RECT client;
    GetClientRect(swatch, &client);
    EXPECT_EQ(FillRect(dc, &client, brush), 1);
    ReleaseDC(swatch, dc);
    EXPECT_TRUE(DeleteObject(brush));
    // The colour is kept by the control itself and so outlives the brush.
    EXPECT_EQ(platform::ControlFill(swatch), RGB(255, 128, 0));
    // The context has been released and the brush deleted by now, so the fill must report failure.
    EXPECT_EQ(FillRect(dc, &client, brush), 0);
}

// A pop-up of the system class "static" is a window of its own: its caption
// and dialog frame come off the outer size, and a pattern brush of a 32-bit
// bitmap leaves its pixels in the window's picture, tiled from the corner.
TEST(StaticPopupTest, PatternBrushesPaintTheClientArea)
{
    const int frame = GetSystemMetrics(SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // With a frame or caption of zero size the checks of position and size below would prove
    // nothing.
    ASSERT_GT(frame, 0);
    ASSERT_GT(caption, 0);
    // The size passed is the outer one, so both frames and the caption are added to reach a client
    // area of 5 by 3.
    const HWND popup =
        CreateWindowExW(0, u"Static", u"Preview", WS_POPUPWINDOW | WS_CAPTION, 100, 50,
                        5 + 2 * frame, 3 + 2 * frame + caption, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(IsWindowVisible(popup));
    RECT client;
    GetClientRect(popup, &client);
    EXPECT_EQ(client.right, 5);
    EXPECT_EQ(client.bottom, 3);
    RECT onScreen;
    GetWindowRect(popup, &onScreen);
    // The rectangle is expected to start at the client corner, inside the frame and below the
    // caption, not at the 100, 50 passed in.
    EXPECT_EQ(onScreen.left, 100 + frame);
    EXPECT_EQ(onScreen.top, 50 + frame + caption);

    // Pixels are blue, green, red and one byte the bitmap ignores.
    const uint32_t pattern[4] = {0xAA112233, 0x00445566, 0x00778899, 0x00ABCDEF};
    // Refused in turn: 16 bits per pixel, a width of zero, and a width of 5000.
    EXPECT_EQ(CreateBitmap(2, 2, 1, 16, pattern), nullptr);
    EXPECT_EQ(CreateBitmap(0, 2, 1, 32, pattern), nullptr);
    EXPECT_EQ(CreateBitmap(5000, 2, 1, 32, nullptr), nullptr);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, pattern);
    ASSERT_NE(bitmap, nullptr);
    const HBRUSH brush = CreatePatternBrush(bitmap);
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(DeleteObject(bitmap)) << "the brush keeps its own copy";
    const HDC dc = GetDC(popup);
    // Reaches past the client area on every side; the fill is cut to 5 by 3, and the tiling still
    // starts at the client corner, not at -4, -4.
    const RECT beyond = {-4, -4, 40, 40};
    EXPECT_EQ(FillRect(dc, &beyond, brush), 1);
    const platform::WindowPicture picture = platform::ControlPicture(popup);
    ASSERT_EQ(picture.width, 5);
    ASSERT_EQ(picture.height, 3);
    // Even rows alternate the first two pattern pixels and odd rows the last two, starting again
    // at each row's left edge. The top byte comes out as 0xFF whatever it was, as with 0xAA112233.
    const std::vector<uint32_t> expected = {0xFF112233, 0xFF445566, 0xFF112233, 0xFF445566,
                                            0xFF112233, 0xFF778899, 0xFFABCDEF, 0xFF778899,
                                            0xFFABCDEF, 0xFF778899, 0xFF112233, 0xFF445566,
                                            0xFF112233, 0xFF445566, 0xFF112233};
    EXPECT_EQ(picture.pixels, expected);

    // Painting the same pixels again is no change; other pixels are.
    EXPECT_EQ(FillRect(dc, &beyond, brush), 1);
    EXPECT_EQ(platform::ControlPicture(popup).version, picture.version);
    const RECT corner = {0, 0, 1, 1};
    const uint32_t grey = 0x00090909;
    const HBITMAP greyBitmap = CreateBitmap(1, 1, 1, 32, &grey);
    const HBRUSH greyBrush = CreatePatternBrush(greyBitmap);
    EXPECT_EQ(FillRect(dc, &corner, greyBrush), 1);
    // One pixel at the corner turns from 0x112233 to 0x090909, which is enough to raise the
    // version.
    EXPECT_GT(platform::ControlPicture(popup).version, picture.version);
    EXPECT_TRUE(DeleteObject(greyBrush));
    EXPECT_TRUE(DeleteObject(greyBitmap));

    // A solid fill of the whole client area replaces the picture.
    const HBRUSH solid = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(FillRect(dc, &client, solid), 1);
    EXPECT_TRUE(platform::ControlPicture(popup).pixels.empty());
    EXPECT_EQ(platform::ControlFill(popup), RGB(1, 2, 3));
    ReleaseDC(popup, dc);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(solid));
    EXPECT_EQ(CreatePatternBrush(bitmap), nullptr) << "a deleted bitmap";

    // Without a subclass the close box destroys it.
    platform::UserClose(popup);
    EXPECT_FALSE(IsWindow(popup));
}

TEST(CommonChooserTest, AnswersInOrderAndCancelsWhenUnscripted)
{
    // Answers and runs are shared by the whole process, so the test starts from an empty state.
    platform::ResetChoosers();
    char16_t path[64] = u"*.xml";
    OPENFILENAMEW request;
    request.lpstrFile = path;
    request.nMaxFile = 64;
    request.lpstrDefExt = u"xml";
    request.lpstrTitle = u"Save xml file";
    // The inner zero separates name from pattern, and the literal's own terminator supplies the
    // second zero that ends the list. The record shows the separator as a bar.
    request.lpstrFilter = u"xml files\0*.xml\0";
    request.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    // Answers are used up in order: the first by the save chooser, the second by the colour
    // chooser.
    platform::PushChooserAnswer({u"/tmp/colours", 0});
    platform::PushChooserAnswer({u"", RGB(1, 2, 3)});
    ASSERT_TRUE(GetSaveFileNameW(&request));
    // The answer had no extension, so the default one is added, and the "*.xml" the buffer held is
    // overwritten.
    EXPECT_EQ(std::u16string(path), u"/tmp/colours.xml");
    CHOOSECOLORW colour;
    colour.Flags = CC_RGBINIT | CC_FULLOPEN;
    ASSERT_TRUE(ChooseColorW(&colour));
    EXPECT_EQ(colour.rgbResult, RGB(1, 2, 3));
    // With no answers left both choosers act as cancelled, yet the runs are still recorded, making
    // four.
    EXPECT_FALSE(GetOpenFileNameW(&request));
    EXPECT_FALSE(ChooseColorW(&colour));
    ASSERT_EQ(platform::ChooserRuns().size(), 4u);
    EXPECT_EQ(platform::ChooserRuns()[0].title, u"Save xml file");
    EXPECT_EQ(platform::ChooserRuns()[0].filter, u"xml files|*.xml");
    EXPECT_FALSE(platform::ChooserRuns()[2].answered);

    // An answer that does not fit the caller's buffer is refused.
    char16_t tiny[4];
    // The path has 14 characters and needs 15 with its terminator, against a buffer of 4.
    request.lpstrFile = tiny;
    request.nMaxFile = 4;
    platform::PushChooserAnswer({u"/long/path.xml", 0});
    EXPECT_FALSE(GetOpenFileNameW(&request));
    platform::ResetChoosers();
}
TEST(ModelessRadioButtons, AClickChecksItAndUnchecksItsGroupOnly)
{
    constexpr WORD kRadioResource = 9003;
    DialogTemplate dialogTemplate;
    dialogTemplate.caption = u"Radios";
    dialogTemplate.placement = {0, 0, 100, 80};
    // The order of the items forms the groups: the first two buttons are neighbours, and the check
    // box separates them from the last one.
    dialogTemplate.items = {
        {20, kButtonClass, u"A", 4, 4, 40, 10, WS_CHILD | BS_AUTORADIOBUTTON},
        {21, kButtonClass, u"B", 4, 16, 40, 10, WS_CHILD | BS_AUTORADIOBUTTON},
        {22, kButtonClass, u"Box", 4, 28, 40, 10, WS_CHILD | BS_AUTOCHECKBOX},
        {23, kButtonClass, u"C", 4, 40, 40, 10, WS_CHILD | BS_AUTORADIOBUTTON},
    };
    platform::RegisterDialogTemplate(kRadioResource, dialogTemplate);
    ModelessLog log;
    g_modelessLog = &log;
    const HWND dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(kRadioResource), nullptr,
                                           &ModelessProcedure, 0);
    ASSERT_NE(dialog, nullptr);
    CheckDlgButton(dialog, 22, BST_CHECKED);
    // Checked beforehand, so that clearing it by mistake would be seen.
    CheckDlgButton(dialog, 23, BST_CHECKED);
    platform::UserClick(GetDlgItem(dialog, 20));
    platform::UserClick(GetDlgItem(dialog, 21));
    // A second click leaves a radio button checked, where a check box would be switched off.
    platform::UserClick(GetDlgItem(dialog, 21));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 20), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 21), BST_CHECKED);
    // The check box ends the group: neither it nor the radio after it changes.
    EXPECT_EQ(IsDlgButtonChecked(dialog, 22), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 23), BST_CHECKED);
    DestroyWindow(dialog);
    g_modelessLog = nullptr;
}
} // namespace

// Clicks two static texts, one with SS_NOTIFY and one without, and expects STN_CLICKED from the
// first alone, and only while it is enabled.
TEST(ModelessStaticTexts, OnlyANotifyingTextReportsAClick)
{
    constexpr WORD kStaticResource = 9004;
    DialogTemplate dialogTemplate;
    dialogTemplate.caption = u"Statics";
    dialogTemplate.placement = {0, 0, 100, 40};
    dialogTemplate.items = {
        {30, kStaticClass, u"", 4, 4, 20, 10, WS_CHILD | SS_NOTIFY},
        {31, kStaticClass, u"Label", 4, 16, 40, 10, WS_CHILD},
    };
    platform::RegisterDialogTemplate(kStaticResource, dialogTemplate);
    ModelessLog log;
    g_modelessLog = &log;
    const HWND dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(kStaticResource), nullptr,
                                           &ModelessProcedure, 0);
    ASSERT_NE(dialog, nullptr);
    // Reads the log anew at each call, so the result includes clicks made since the last one.
    const auto commands = [&log] {
        std::vector<WPARAM> found;
        for (const DialogMessage& message : log.messages)
        {
            if (message.message == WM_COMMAND)
            {
                found.push_back(message.wParam);
            }
        }
        return found;
    };
    platform::UserClick(GetDlgItem(dialog, 31));
    EXPECT_TRUE(commands().empty());
    platform::UserClick(GetDlgItem(dialog, 30));
    EXPECT_EQ(commands(), std::vector<WPARAM>{MAKEWPARAM(30, STN_CLICKED)});
    EnableWindow(GetDlgItem(dialog, 30), FALSE);
    platform::UserClick(GetDlgItem(dialog, 30));
    // Still the one command from before: the disabled text adds none.
    EXPECT_EQ(commands().size(), 1u);
    DestroyWindow(dialog);
    g_modelessLog = nullptr;
}
