/*
 * Moves item names between two list boxes and keeps a third list box, the statuses, in step with
 * the listed names by index alone. The base folder field comes first: its change notification
 * reads the room slot names and fills the remaining list from the folder. Loading a list file then
 * sends all listed names back and fetches those the file names, so it finds only items of the
 * current base folder. Saving collects names and statuses from the list boxes and leaves the
 * file's contents to DSItemListFile.
 */
#include "editor/ds/CDSItemListDialog.h"

#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/IniFile.h"
#include "editor/DialogFields.h"
#include "editor/DialogList.h"
#include "platform/win32/MessageBox.h"

#include <algorithm>

namespace {
// Makes display text only: 0 gives "locked", 5 gives "x 5". The number itself is kept as the
// entry's item data, which StepStatus and ListedItems read.
WString DSStatusText(uint8_t status)
{
    return status == 0 ? WString(u"locked") : u"x " + ToWString(static_cast<int>(status));
}
} // namespace

CDSItemListDialog::~CDSItemListDialog()
{
    // A dialog initialised later may have taken over the pointer, so it is cleared only if it
    // still leads here.
    if (s_subclassed == this)
    {
        s_subclassed = nullptr;
    }
}

int CDSItemListDialog::OnInitDialog(WPARAM, LPARAM)
{
    // ListedProcedure is static and gets no object from Windows, so it finds the dialog through
    // this pointer.
    s_subclassed = this;
    // The previous procedure is kept because ListedProcedure passes every message on to it;
    // without that the list box would no longer draw or react.
    m_listedProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(GetDlgItem(GetWindow(), kListed), GWLP_WNDPROC,
                                                    reinterpret_cast<LONG_PTR>(&ListedProcedure)));
    return 1;
}

LRESULT CDSItemListDialog::ListedProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDSItemListDialog* dialog = s_subclassed;
    // With no dialog registered the list's own procedure is not known either, so the system
    // default answers.
    if (!dialog)
    {
        return DefWindowProcW(list, message, wParam, lParam);
    }
    // The list box handles the message first, so that its top index is already the new one when
    // SyncStatusScroll reads it.
    const LRESULT result =
        CallWindowProcW(dialog->m_listedProcedure, list, message, wParam, lParam);
    // The status list has no scroll bar: it follows the listed items.
    if (message == WM_VSCROLL)
    {
        dialog->SyncStatusScroll();
    }
    return result;
}

int CDSItemListDialog::OnClose(WPARAM, LPARAM)
{
    return 1;
}

void CDSItemListDialog::SyncStatusScroll() const
{
    const LRESULT top = SendDlgItemMessageW(GetWindow(), kListed, LB_GETTOPINDEX, 0, 0);
    SendDlgItemMessageW(GetWindow(), kStatus, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

void CDSItemListDialog::LoadRoomSetupNames()
{
    if (m_baseFolder.empty())
    {
        return;
    }
    // Cleared before the read: a folder whose names file cannot be opened ends with no slot names,
    // while the remaining list keeps its entries.
    m_roomSlotNames.clear();
    IniFile names;
    if (!names.Read(m_baseFolder + u"\\roomsetupnames.ini", false))
    {
        MessageBoxW(nullptr, u"roomsetupnames.ini could not be opened!", u"Error", MB_OK);
        return;
    }
    const size_t count = names.CountValues("roomsetupnames");
    for (size_t index = 0; index < count; ++index)
    {
        // Empty values are kept too, since a name's position in this list is its slot number.
        m_roomSlotNames.push_back(names.GetValue(index));
    }
    const DialogList remaining(GetWindow(), kRemaining);
    remaining.Clear();
    WStringList files;
    CollectFiles(m_baseFolder, u".ini", true, files, false);
    for (const WString& file : files)
    {
        remaining.Add(DSItemListFile::ItemNameOf(file, m_baseFolder));
    }
}

// A name entering "In List" also gets a locked status entry, so both lists grow together.
void CDSItemListDialog::AddEntry(int to, const WString& text) const
{
    DialogList(GetWindow(), to).Add(text);
    if (to == kListed)
    {
        DialogList(GetWindow(), kStatus).Add(DSStatusText(0), 0);
    }
}

// Moves one entry, or the whole list for kAll. A name the target already holds is not added twice
// but still leaves the source.
void CDSItemListDialog::MoveItems(int from, int to, LRESULT index) const
{
    const DialogList source(GetWindow(), from);
    const DialogList target(GetWindow(), to);
    const DialogList status(GetWindow(), kStatus);
    if (index == kAll)
    {
        for (LRESULT entry = 0; entry < source.Count(); ++entry)
        {
            const WString text = source.Text(entry);
            if (target.FindExact(text) < 0)
            {
                AddEntry(to, text);
            }
        }
        source.Clear();
        if (to == kRemaining)
        {
            status.Clear();
        }
        return;
    }
    const WString text = source.Text(index);
    if (text.empty())
    {
        return;
    }
    if (target.FindExact(text) < 0)
    {
        AddEntry(to, text);
    }
    source.Delete(index);
    // The status at the same index must go as well, or every later status would belong to the
    // wrong name.
    if (to == kRemaining)
    {
        status.Delete(index);
    }
}

// A list box cannot change an entry's text in place, so the entry is deleted and inserted again at
// its index. Its item data is lost with it and has to be set anew.
void CDSItemListDialog::SetStatus(LRESULT index, uint8_t status) const
{
    const DialogList statuses(GetWindow(), kStatus);
    statuses.Delete(index);
    SendDlgItemMessageW(GetWindow(), kStatus, LB_INSERTSTRING, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(DSStatusText(status).c_str()));
    SendDlgItemMessageW(GetWindow(), kStatus, LB_SETITEMDATA, static_cast<WPARAM>(index), status);
}

bool CDSItemListDialog::StepStatus(int step) const
{
    const LRESULT index = DialogList(GetWindow(), kListed).Selection();
    if (index >= 0)
    {
        const DialogList statuses(GetWindow(), kStatus);
        if (index >= statuses.Count())
        {
            return false;
        }
        // The sum is held to the range as an int, before it is narrowed: 99 plus 1 gives 99, and 0
        // minus 1 gives 0, where a direct cast of -1 to a byte would give 255.
        const int next = step == 0 ? 0 : static_cast<int>(statuses.Data(index)) + step;
        SetStatus(index,
                  static_cast<uint8_t>(std::clamp<int>(next, 0, DSItemListFile::kMaxStatus)));
    }
    // Replacing an entry can move the status list's view, so it is lined up again. Without a
    // selection this is all the method does.
    SyncStatusScroll();
    return true;
}

void CDSItemListDialog::ShowCurrentFile()
{
    SetDlgItemTextW(GetWindow(), kCurrentFile, m_currentFile.c_str());
}

void CDSItemListDialog::LoadOrSaveFile(bool load)
{
    // The path stays empty when the chooser is cancelled; loading and saving then both do nothing,
    // and the current file field is emptied.
    m_currentFile.clear();
    ShowFileDialog(m_baseFolder.c_str(), u"ini", m_currentFile, load, u"ini");
    if (load)
    {
        LoadItemList(m_currentFile);
    }
    else
    {
        SaveItemList(m_currentFile);
    }
    ShowCurrentFile();
}

void CDSItemListDialog::Browse()
{
    WString path;
    ShowFileDialog(m_baseFolder.c_str(), u"*", path, true, u"select any file");
    // A cancelled chooser keeps the base folder and the lists.
    if (path.empty())
    {
        return;
    }
    const size_t dot = path.rfind(u'.');
    const size_t slash = path.find_last_of(u"\\/");
    // A dot counts only after the last slash. "C:\Items\list.ini" gives the folder "c:\items",
    // while in "C:\ds.v2\items" the dot belongs to a folder and the whole path is taken.
    const bool hasFile = dot != WString::npos && (slash == WString::npos || dot > slash);
    const WString folder =
        ToLowerAscii(hasFile && slash != WString::npos ? std::u16string_view(path).substr(0, slash)
                                                       : std::u16string_view(path));
    if (folder != m_baseFolder)
    {
        // Its change notification makes it the base folder.
        SetDlgItemTextW(GetWindow(), kBaseFolder, folder.c_str());
    }
    m_currentFile = path;
    // Must follow the folder change: the remaining list has to hold the new folder's items before
    // the names in the file are looked up in it.
    LoadItemList(m_currentFile);
    ShowCurrentFile();
}

void CDSItemListDialog::LoadItemList(const WString& path)
{
    if (path.empty())
    {
        return;
    }
    // Everything goes back first, so the file replaces the current list instead of adding to it.
    // This happens before the read, so an unreadable file leaves "In List" empty.
    MoveItems(kListed, kRemaining, kAll);
    IniFile list;
    if (!list.Read(path, false))
    {
        return;
    }
    const DialogList remaining(GetWindow(), kRemaining);
    const DialogList listed(GetWindow(), kListed);
    for (const DSListedItem& item : DSItemListFile::ReadList(list))
    {
        const LRESULT entry = remaining.FindExact(item.name);
        // The name is not below the base folder or was already moved by an earlier entry; for a
        // repeated name the first status therefore stands.
        if (entry < 0)
        {
            continue;
        }
        MoveItems(kRemaining, kListed, entry);
        // The entry's index differs between the two lists, so it is looked up again. Status 0
        // needs no call, as AddEntry has already made the entry locked.
        const LRESULT placed = listed.FindExact(item.name);
        if (item.status > 0 && placed >= 0)
        {
            SetStatus(placed, item.status);
        }
    }
}

std::vector<DSListedItem> CDSItemListDialog::ListedItems() const
{
    const DialogList listed(GetWindow(), kListed);
    const DialogList statuses(GetWindow(), kStatus);
    // Statuses are matched to names by index only. If the counts differ the pairing means nothing,
    // and all items are returned as locked.
    const bool withStatus = listed.Count() == statuses.Count();
    std::vector<DSListedItem> items;
    for (LRESULT entry = 0; entry < listed.Count(); ++entry)
    {
        items.push_back({listed.Text(entry),
                         withStatus ? static_cast<uint8_t>(std::clamp<LPARAM>(
                                          statuses.Data(entry), 0, DSItemListFile::kMaxStatus))
                                    : uint8_t{0}});
    }
    return items;
}

void CDSItemListDialog::SaveItemList(const WString& path) const
{
    if (path.empty())
    {
        return;
    }
    IniFile list;
    // The names are relative to the base folder, and BuildList opens each item's definition file
    // there to fill in the other keys.
    DSItemListFile::BuildList(list, ListedItems(), m_baseFolder, m_roomSlotNames);
    list.Write(path, false);
}

int CDSItemListDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const HWND window = GetWindow();
    switch (LOWORD(wParam))
    {
    case kBaseFolder: {
        if (HIWORD(wParam) != EN_CHANGE)
        {
            return 0;
        }
        const WString text = DialogFields::GetText(window, kBaseFolder, 255);
        // Notifications that leave the text equal to the current folder do not reload the lists.
        if (text != m_baseFolder)
        {
            m_baseFolder = text;
            LoadRoomSetupNames();
        }
        return 1;
    }
    case kBrowse:
        Browse();
        return 1;
    case kMoveIn:
    case kMoveOut: {
        const bool in = LOWORD(wParam) == kMoveIn;
        const int from = in ? kRemaining : kListed;
        const LRESULT index = DialogList(window, from).Selection();
        if (index >= 0)
        {
            MoveItems(from, in ? kListed : kRemaining, index);
            // The next entry has moved up to this index, so pressing the button repeatedly moves
            // one entry after another.
            DialogList(window, from).Select(index);
        }
        return 1;
    }
    case kAddAll:
        MoveItems(kRemaining, kListed, kAll);
        return 1;
    case kRemoveAll:
        MoveItems(kListed, kRemaining, kAll);
        return 1;
    case kPlus:
        return StepStatus(1) ? 1 : 0;
    case kMinus:
        return StepStatus(-1) ? 1 : 0;
    case kUnlock:
        return StepStatus(0) ? 1 : 0;
    case kLoad:
        LoadOrSaveFile(true);
        return 0;
    case kSave:
        LoadOrSaveFile(false);
        return 0;
    case kClose:
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    default:
        return 0;
    }
}
