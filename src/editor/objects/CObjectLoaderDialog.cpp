/*
 * Lets a data folder be picked and lists the records in it, then acts on the record that is
 * double-clicked. The dialog's own list boxes hold the state: the selected folder is read back
 * when the records are listed and again when one is loaded, so the record's text is only
 * meaningful together with that folder. FillFolders comes first, a folder's selection leads to
 * FillRecords, and a double click to LoadSelectedRecord.
 */
#include "editor/objects/CObjectLoaderDialog.h"

#include "app/events/EventData.h"
#include "core/records/DataImpl.h"
#include "editor/DialogList.h"
#include "game/input/TestImpl.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"
#include "screens/settings/GuiGlossary.h"

#include <set>

namespace {
bool IsVersionControlFolder(const WString& name)
{
    return name.size() >= 4 && name.ends_with(u"\\cvs");
}

bool RecordHasGraphic(const WString& folder, const WString& record)
{
    const DataRef data(record, folder);
    return data.HasVariable<bool>("graphic") || data.HasVariable<String>("sourcenodename");
}

bool GlossaryShown()
{
    // Tested first, so GUIGLOSSARY() is reached only when an instance exists.
    if (!Singleton<GuiGlossary>::Exists())
    {
        return false;
    }
    const GuiGlossary& glossary = GUIGLOSSARY();
    return glossary.IsLoaded() && glossary.IsVisible();
}
} // namespace

int CObjectLoaderDialog::OnInitDialog(WPARAM, LPARAM)
{
    FillFolders();
    return 1;
}

int CObjectLoaderDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam))
    {
    case kToggleGrid:
        TestImpl().ToggleGridBased(EventData());
        return 1;
    case kUpdate:
        FillFolders();
        return 1;
    case kFolders:
        if (HIWORD(wParam) == LBN_SELCHANGE)
        {
            FillRecords();
        }
        return 1;
    case kRecords:
        if (HIWORD(wParam) == LBN_DBLCLK)
        {
            LoadSelectedRecord();
        }
        return 1;
    default:
        return 0;
    }
}

void CObjectLoaderDialog::FillFolders()
{
    const DialogList folders(GetWindow(), kFolders);
    folders.Clear();
    std::set<WString> names;
    DATA().GetFolderNames(names);
    for (const WString& name : names)
    {
        // The folder names include the two directory entries and version-control folders, which
        // hold no records to place.
        if (name != u"." && name != u".." && !IsVersionControlFolder(name))
        {
            folders.Add(name);
        }
    }
}

void CObjectLoaderDialog::FillRecords()
{
    const DialogList records(GetWindow(), kRecords);
    records.Clear();
    const WString folder = DialogList(GetWindow(), kFolders).SelectedText();
    if (folder.empty())
    {
        return;
    }
    const DataImpl::FolderMap& folderMap = DATA().GetFolderMap();
    const auto known = folderMap.find(folder);
    if (known == folderMap.end())
    {
        return;
    }
    for (const WString& record : known->second)
    {
        // The mark becomes part of the entry's text, as in "bench(nographic)", so whoever reads
        // the entry back has to cut it off again.
        records.Add(RecordHasGraphic(folder, record) ? record : record + kNoGraphic);
    }
}

void CObjectLoaderDialog::LoadSelectedRecord()
{
    const DialogList records(GetWindow(), kRecords);
    if (records.Selection() < 0)
    {
        return;
    }
    const WString folder = DialogList(GetWindow(), kFolders).SelectedText();
    if (folder.empty())
    {
        return;
    }
    WString record = records.SelectedText();
    // Cuts the text where the mark begins, turning "bench(nographic)" back into "bench", the name
    // the record is known by.
    if (const size_t mark = record.find(kNoGraphic); mark != WString::npos)
    {
        record.resize(mark);
    }
    if (GlossaryShown())
    {
        GUIGLOSSARY().ShowEntry(record, folder);
    }
    else if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->SetBuildFolder(folder);
        build->StartPlacing(record, 0);
    }
    // Keyboard focus goes to the parent window, so the keys pressed after a double click no longer
    // go to the list box.
    SetFocus(GetParent(GetWindow()));
}
