/*
 * Implements the window procedures of the edit, button, list box, combo box, trackbar and static
 * controls. ControlProcedure finds the procedure for a class name; the procedure then works on the
 * window's text and style and on the ControlState behind its control pointer. Combo boxes
 * translate their messages into list box messages, so both share one implementation. Changes are
 * reported to the parent through NotifyDialog or MoveTrackbar after the state is stored, because
 * the parent's handler may query the control at once. Messages without a case here go to
 * DefWindowProcW.
 */
#include "platform/window/ControlState.h"
#include "platform/window/WinControls.h"
#include "platform/window/WindowRecord.h"

#include <algorithm>
#include <iterator>
#include <vector>

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

namespace {
// Lists order and search without regard to case, in ASCII and Latin-1.
char16_t FoldControlCase(char16_t unit)
{
    // Capitals lie 0x20 below their small letters in both ranges, as 0xC0 and 0xE0 do. 0xD7 is the
    // multiplication sign in the middle of the Latin-1 capitals and has no small form.
    const bool upper =
        (unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7);
    return upper ? static_cast<char16_t>(unit + 0x20) : unit;
}

int CompareFolded(const std::u16string& left, const std::u16string& right)
{
    const size_t count = std::min(left.size(), right.size());
    for (size_t index = 0; index < count; ++index)
    {
        const char16_t a = FoldControlCase(left[index]);
        const char16_t b = FoldControlCase(right[index]);
        if (a != b)
        {
            return a < b ? -1 : 1;
        }
    }
    // With an equal common part the shorter text comes first, so "Ab" sorts before "abc".
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

bool StartsWithFolded(const std::u16string& text, const std::u16string& prefix)
{
    // An empty prefix matches every text.
    return text.size() >= prefix.size() &&
           CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

std::u16string TextParameter(LPARAM lParam)
{
    // A null pointer reads as an empty text.
    return lParam ? std::u16string(reinterpret_cast<LPCWSTR>(lParam)) : std::u16string();
}

// Combo boxes answer the list box messages of the same meaning.
UINT ListMessageOfCombo(UINT message)
{
    switch (message)
    {
    case CB_ADDSTRING:
        return LB_ADDSTRING;
    case CB_DELETESTRING:
        return LB_DELETESTRING;
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETCURSEL:
        return LB_GETCURSEL;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_INSERTSTRING:
        return LB_INSERTSTRING;
    case CB_RESETCONTENT:
        return LB_RESETCONTENT;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_SELECTSTRING:
        return LB_SELECTSTRING;
    case CB_SETCURSEL:
        return LB_SETCURSEL;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_GETTOPINDEX:
        return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
        return LB_SETTOPINDEX;
    default:
        // 0 tells ComboBoxProcedure that the message has no list box counterpart.
        return 0;
    }
}

bool IsComboBox(HWND control)
{
    return control->className == kComboBoxClass;
}

bool IsSortedList(HWND control)
{
    return (control->style & (IsComboBox(control) ? CBS_SORT : LBS_SORT)) != 0;
}

// Searches from the entry after start, wrapping round, as the list boxes do.
LRESULT FindEntry(const ControlState& state, WPARAM start, const std::u16string& text, bool exact)
{
    const size_t count = state.entries.size();
    // A start of -1 arrives as a huge unsigned value and so begins at entry 0. With 3 entries and
    // start 2, first is 3 and the remainder visits 0, 1 and 2, so the start entry itself is tried
    // last. An empty list never reaches the division.
    const size_t first = start < count ? start + 1 : 0;
    for (size_t step = 0; step < count; ++step)
    {
        const std::u16string& entry = state.entries[(first + step) % count].text;
        if (exact ? CompareFolded(entry, text) == 0 : StartsWithFolded(entry, text))
        {
            return static_cast<LRESULT>((first + step) % count);
        }
    }
    return LB_ERR;
}

// The index must be -1 or that of an existing entry, since it is used unchecked. A combo box also
// shows the selected entry as its window text, or nothing for -1. No notification is sent.
void SetListSelection(HWND control, int index)
{
    ControlState& state = *control->control;
    state.selection = index;
    if (IsComboBox(control))
    {
        control->text = index >= 0 ? state.entries[static_cast<size_t>(index)].text : u"";
    }
}

// The text an entry keeps: a CBS_LOWERCASE combo box lower-cases it.
std::u16string EntryText(HWND control, LPARAM text)
{
    std::u16string value = TextParameter(text);
    if (IsComboBox(control) && (control->style & CBS_LOWERCASE) != 0)
    {
        for (char16_t& character : value)
        {
            // Only the ASCII capitals change; other letters stay as given.
            if (character >= u'A' && character <= u'Z')
            {
                character = static_cast<char16_t>(character - u'A' + u'a');
            }
        }
    }
    return value;
}

LRESULT InsertEntry(HWND control, size_t position, LPARAM text)
{
    auto& entries = control->control->entries;
    // A position past the end appends, and the return value tells the caller where the entry went.
    position = std::min(position, entries.size());
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position),
                   {EntryText(control, text), 0});
    int& selection = control->control->selection;
    // Keeps the same entry selected: with entry 2 selected, an insertion at 1 moves the selection
    // to 3. Without a selection, -1 stays below every position.
    if (selection >= static_cast<int>(position))
    {
        ++selection;
    }
    return static_cast<LRESULT>(position);
}

LRESULT AddEntry(HWND control, LPARAM text)
{
    const auto& entries = control->control->entries;
    if (!IsSortedList(control))
    {
        return InsertEntry(control, entries.size(), text);
    }
    // Sorts by the text as it will be kept, after any lower-casing. InsertEntry derives the same
    // text again from the parameter.
    const std::u16string value = EntryText(control, text);
    // The search needs the entries to be in folded order already. Taking the upper bound puts a
    // new entry behind its equals, so they stay in the order they were added.
    const auto after = std::upper_bound(entries.begin(), entries.end(), value,
                                        [](const std::u16string& added, const ListEntry& entry) {
                                            return CompareFolded(added, entry.text) < 0;
                                        });
    return InsertEntry(control, static_cast<size_t>(after - entries.begin()), text);
}

LRESULT DeleteEntry(HWND control, WPARAM index)
{
    ControlState& state = *control->control;
    if (index >= state.entries.size())
    {
        return LB_ERR;
    }
    state.entries.erase(state.entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Deleting the selected entry clears the selection, and with it a combo box's text; deleting
    // an earlier one shifts the index down so that it still names the same entry.
    if (state.selection == static_cast<int>(index))
    {
        SetListSelection(control, -1);
    }
    else if (state.selection > static_cast<int>(index))
    {
        --state.selection;
    }
    // The top index must stay on an entry: if 4 was on top of 5 entries, deleting one brings it to
    // 3. An emptied list gives 0.
    state.topIndex =
        std::min(state.topIndex, std::max<int>(0, static_cast<int>(state.entries.size()) - 1));
    return static_cast<LRESULT>(state.entries.size());
}

LRESULT ListMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState& state = *control->control;
    auto& entries = state.entries;
    // The parameter is unsigned, so an index of -1 counts as too large and is not valid.
    const bool valid = wParam < entries.size();
    switch (message)
    {
    case LB_ADDSTRING:
        return AddEntry(control, lParam);
    case LB_INSERTSTRING:
        // Index -1 appends. The position is taken as given, even in a sorted list.
        return InsertEntry(control, wParam == static_cast<WPARAM>(-1) ? entries.size() : wParam,
                           lParam);
    case LB_DELETESTRING:
        return DeleteEntry(control, wParam);
    case LB_RESETCONTENT:
        entries.clear();
        state.topIndex = 0;
        // Runs after the entries are gone, which is fine for -1 as no entry is looked up; it also
        // empties a combo box's text.
        SetListSelection(control, -1);
        return 0;
    case LB_GETCOUNT:
        return static_cast<LRESULT>(entries.size());
    case LB_SETCURSEL:
        // An index out of range clears the selection and answers LB_ERR, so passing -1 to deselect
        // returns LB_ERR too.
        SetListSelection(control, valid ? static_cast<int>(wParam) : -1);
        return valid ? static_cast<LRESULT>(wParam) : LB_ERR;
    case LB_GETCURSEL:
        return state.selection;
    case LB_GETTEXTLEN:
        return valid ? static_cast<LRESULT>(entries[wParam].text.size()) : LB_ERR;
    case LB_GETTEXT:
        // The buffer's size is not known here; the caller must provide the length from
        // LB_GETTEXTLEN plus one unit for the terminator.
        return valid && lParam ? entries[wParam].CopyTextTo(lParam) : LB_ERR;
    case LB_GETITEMDATA:
        return valid ? entries[wParam].data : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
        {
            return LB_ERR;
        }
        entries[wParam].data = lParam;
        return 0;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return FindEntry(state, wParam, TextParameter(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        const LRESULT found = FindEntry(state, wParam, TextParameter(lParam), false);
        // Without a match the old selection stays.
        if (found != LB_ERR)
        {
            SetListSelection(control, static_cast<int>(found));
        }
        return found;
    }
    case LB_GETTOPINDEX:
        return state.topIndex;
    case LB_SETTOPINDEX:
        // Index 0 is accepted for an empty list, although it names no entry.
        if (!valid && !(wParam == 0 && entries.empty()))
        {
            return LB_ERR;
        }
        state.topIndex = static_cast<int>(wParam);
        return 0;
    default:
        return DefWindowProcW(control, message, wParam, lParam);
    }
}

LRESULT ListBoxProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool notify = (control->style & LBS_NOTIFY) != 0;
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
    {
        // Without LBS_NOTIFY the focus change is still consumed, only silently.
        if (notify)
        {
            platform::NotifyDialog(control, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        }
        return 0;
    }
    return ListMessage(control, message, wParam, lParam);
}

LRESULT ComboBoxProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
    {
        // Unlike the list box, a combo box reports focus changes whatever its style.
        platform::NotifyDialog(control, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        return 0;
    }
    const UINT listMessage = ListMessageOfCombo(message);
    if (listMessage == 0)
    {
        return DefWindowProcW(control, message, wParam, lParam);
    }
    // The handlers get the combo box itself, so IsComboBox still selects its sort style,
    // lower-casing and window text.
    const LRESULT result = ListMessage(control, listMessage, wParam, lParam);
    return result == LB_ERR ? CB_ERR : result;
}

// Replaces the selected part of the text and leaves an empty selection behind the insertion. In
// "hello" with 1 to 3 selected, inserting "X" gives "hXlo" with the caret at 2. An empty selection
// makes it a plain insertion, an empty text a deletion.
void ReplaceEditSelection(HWND edit, const std::u16string& inserted)
{
    ControlState& state = *edit->control;
    std::u16string& text = edit->text;
    // Both ends are limited to the text's present length, as replace would throw for a start
    // beyond it.
    const DWORD start = std::min<DWORD>(state.selectionStart, static_cast<DWORD>(text.size()));
    const DWORD end = std::min<DWORD>(state.selectionEnd, static_cast<DWORD>(text.size()));
    text.replace(start, end - start, inserted);
    state.selectionStart = state.selectionEnd = start + static_cast<DWORD>(inserted.size());
}

// A typed character: printable ones replace the selection, backspace deletes
// it or the character before the caret; other control characters do nothing.
bool TypeIntoEdit(HWND edit, char16_t unit)
{
    ControlState& state = *edit->control;
    if (unit == u'\b')
    {
        // With nothing selected, the selection is widened by the character to its left, so the
        // replacement below deletes it: a caret at 3 becomes 2 to 3. At the start of the text
        // there is nothing to delete and no change to report.
        if (state.selectionStart == state.selectionEnd)
        {
            if (state.selectionStart == 0)
            {
                return false;
            }
            --state.selectionStart;
        }
        ReplaceEditSelection(edit, u"");
        return true;
    }
    if (unit < 0x20)
    {
        return false;
    }
    ReplaceEditSelection(edit, std::u16string(1, unit));
    return true;
}

LRESULT EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState& state = *edit->control;
    const auto length = static_cast<DWORD>(edit->text.size());
    switch (message)
    {
    case WM_SETTEXT:
        DefWindowProcW(edit, message, wParam, lParam);
        // The caret goes back to the start before EN_CHANGE is sent, so a handler asking for the
        // selection gets the new one.
        state.selectionStart = state.selectionEnd = 0;
        platform::NotifyDialog(edit, EN_CHANGE);
        return TRUE;
    case EM_GETSEL:
        if (wParam)
        {
            *reinterpret_cast<DWORD*>(wParam) = state.selectionStart;
        }
        if (lParam)
        {
            *reinterpret_cast<DWORD*>(lParam) = state.selectionEnd;
        }
        // The packed result has only 16 bits for each end; the two optional pointers receive the
        // full values.
        return static_cast<LRESULT>(MAKELPARAM(static_cast<int>(state.selectionStart),
                                               static_cast<int>(state.selectionEnd)));
    case EM_SETSEL: {
        const auto start = static_cast<intptr_t>(wParam);
        const auto end = static_cast<intptr_t>(lParam);
        // A negative start removes the selection and leaves the caret at its end.
        if (start < 0)
        {
            state.selectionStart = state.selectionEnd;
            return 0;
        }
        const DWORD from = std::min<DWORD>(static_cast<DWORD>(start), length);
        // A negative end means the end of the text, so 0 and -1 select everything. The ends may
        // come in either order: 4 and 2 are stored as 2 and 4, which keeps start not after end.
        const DWORD to = end < 0 ? length : std::min<DWORD>(static_cast<DWORD>(end), length);
        state.selectionStart = std::min(from, to);
        state.selectionEnd = std::max(from, to);
        return 0;
    }
    case WM_CHAR:
        // Only a keystroke that edits the text is reported; a control character or a backspace at
        // the very start is not.
        if (TypeIntoEdit(edit, static_cast<char16_t>(wParam)))
        {
            platform::NotifyDialog(edit, EN_CHANGE);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        platform::NotifyDialog(edit, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcW(edit, message, wParam, lParam);
    }
}

bool IsAutoRadio(HWND window)
{
    // The state pointer is tested first because siblings can be windows without a control state,
    // and the caller goes on to use that pointer.
    return window->control && window->className == kButtonClass &&
           (window->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Checks the button and unchecks the run of automatic radio buttons around it.
void CheckRadioInGroup(HWND button)
{
    // A group is a stretch of neighbours in the parent's child list, ended by the first window
    // that is not an automatic radio button. With the children radio, radio, text, radio, a click
    // on the second clears the first but leaves the last alone.
    const std::vector<HWND>& siblings = button->parent->children;
    const auto own = std::find(siblings.begin(), siblings.end(), button);
    if (own == siblings.end())
    {
        return;
    }
    auto first = own;
    while (first != siblings.begin() && IsAutoRadio(*std::prev(first)))
    {
        --first;
    }
    for (auto other = first; other != siblings.end() && IsAutoRadio(*other); ++other)
    {
        (*other)->control->check = *other == button ? BST_CHECKED : BST_UNCHECKED;
    }
}

LRESULT ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState& state = *button->control;
    switch (message)
    {
    case BM_GETCHECK:
        return state.check;
    case BM_SETCHECK:
        // Stores the state as given and informs nobody; radio neighbours are not touched either.
        state.check = static_cast<UINT>(wParam);
        return 0;
    case BM_CLICK:
        // A disabled button neither changes nor notifies.
        if (!button->enabled)
        {
            return 0;
        }
        if ((button->style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        {
            // A state other than BST_CHECKED turns into checked.
            state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        }
        else if (IsAutoRadio(button) && button->parent)
        {
            CheckRadioInGroup(button);
        }
        // Sent after the state has changed, so the dialog's handler reads the new check with
        // BM_GETCHECK. Plain push buttons get here without any change of state.
        platform::NotifyDialog(button, BN_CLICKED);
        return 0;
    default:
        return DefWindowProcW(button, message, wParam, lParam);
    }
}

// A static text reports presses of the left button only with SS_NOTIFY.
LRESULT StaticProcedure(HWND text, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN && (text->style & SS_NOTIFY) && text->enabled)
    {
        platform::NotifyDialog(text, STN_CLICKED);
        return 0;
    }
    return DefWindowProcW(text, message, wParam, lParam);
}

LRESULT TrackbarProcedure(HWND trackbar, UINT message, WPARAM wParam, LPARAM lParam)
{
    TrackbarState& state = trackbar->control->trackbar;
    switch (message)
    {
    case TBM_GETPOS:
        return state.position;
    case TBM_GETRANGEMIN:
        return state.rangeMin;
    case TBM_GETRANGEMAX:
        return state.rangeMax;
    case TBM_SETPOS:
        platform::MoveTrackbar(trackbar, static_cast<LONG>(lParam));
        return 0;
    case TBM_SETRANGE:
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX:
        if (message == TBM_SETRANGE)
        {
            // Each half is read as a signed 16-bit number, so 0xFFF6 becomes -10. TBM_SETRANGEMIN
            // and TBM_SETRANGEMAX take the full 32 bits instead.
            state.rangeMin = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)));
            state.rangeMax = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam)));
        }
        else
        {
            (message == TBM_SETRANGEMIN ? state.rangeMin : state.rangeMax) =
                static_cast<LONG>(lParam);
        }
        // Pulls the position into the new range: at 80 with the range cut to 0 to 50 it moves to
        // 50, and the dialog is told. A position that still fits causes no message.
        platform::MoveTrackbar(trackbar, state.position);
        return 0;
    default:
        return DefWindowProcW(trackbar, message, wParam, lParam);
    }
}

// The control classes served, by name.
struct ControlClass
{
    const char16_t* name;
    WNDPROC procedure;
};

// A class is served only if it is listed here; ControlProcedure answers null for the rest.
constexpr ControlClass kControlClasses[] = {
    {kEditClass, &EditProcedure},         {kButtonClass, &ButtonProcedure},
    {kListBoxClass, &ListBoxProcedure},   {kComboBoxClass, &ComboBoxProcedure},
    {kTrackbarClass, &TrackbarProcedure}, {kStaticClass, &StaticProcedure},
};
} // namespace

WNDPROC platform::ControlProcedure(const std::u16string& className)
{
    for (const ControlClass& control : kControlClasses)
    {
        // Class names match without regard to case, so "EDIT" and "Edit" find the same procedure.
        if (CompareFolded(className, control.name) == 0)
        {
            return control.procedure;
        }
    }
    return nullptr;
}

bool platform::IsStaticClassName(const std::u16string& className)
{
    return CompareFolded(className, kStaticClass) == 0;
}

void platform::NotifyDialog(HWND control, WORD code)
{
    // SendMessageW returns only after the dialog has handled the message, so its code runs in the
    // middle of the control's procedure. The first parameter packs the control's id in the low
    // word and the code in the high word.
    SendMessageW(control->parent, WM_COMMAND, MAKEWPARAM(control->id, code),
                 reinterpret_cast<LPARAM>(control));
}

void platform::MoveTrackbar(HWND trackbar, LONG value)
{
    TrackbarState& state = trackbar->control->trackbar;
    const LONG clamped = state.Clamp(value);
    // An unchanged position sends nothing. This also stops the recursion when the dialog answers
    // the notification by setting the position it was just given.
    if (clamped == state.position)
    {
        return;
    }
    // Stored before the message goes out, so TBM_GETPOS inside the dialog's handler already
    // returns the new value.
    state.position = clamped;
    NMTRBTHUMBPOSCHANGING change;
    change.hdr = {trackbar, static_cast<UINT_PTR>(trackbar->id), TRBN_THUMBPOSCHANGING};
    change.dwPos = static_cast<DWORD>(clamped);
    // The structure lives on this stack frame, so the dialog may use the pointer only while it
    // handles the message.
    SendMessageW(trackbar->parent, WM_NOTIFY, static_cast<WPARAM>(trackbar->id),
                 reinterpret_cast<LPARAM>(&change));
}
