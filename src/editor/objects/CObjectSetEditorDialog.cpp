/*
 * Edits the game's multi-selection through two lists, one of the selected objects and one of those
 * that could join it, and saves or loads object sets and light sets through file dialogs. The
 * selection itself lives outside the dialog; the lists are only views of it and are rebuilt after
 * a change made here. An object's id travels inside the text of its entry, and the two lists write
 * it at opposite ends, so the code that formats an entry and the code that parses it must change
 * together. Light sets share only the window with the rest and must lie inside the light-set
 * folder.
 */
#include "editor/objects/CObjectSetEditorDialog.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/records/DataImpl.h"
#include "editor/DialogList.h"
#include "environment/GraphicSystemData.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "park/ParkServices.h"
#include "park/level/GraphicSettingsLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/ObjectSetManagerLink.h"

#include <set>
#include <vector>

namespace {
constexpr char16_t kSetSource[] = u"Source\\DialogObjectSetEditor";
constexpr uint32_t kSaveLightLine = 335;
constexpr uint32_t kLoadLightLine = 363;

WString ObjectSetFolder()
{
    // Only the first configured path counts, taken relative to the module's folder; without an
    // application or a path, the module's folder itself is used.
    const Application* application = GetApplication();
    if (!application || application->m_objectSetPathList.empty())
    {
        return GetModuleFolder();
    }
    return GetModuleFolder() + u"\\" + application->m_objectSetPathList.front();
}

// Backslashes, lower case, no trailing separator.
WString NormalisedSetFolder(const WString& folder)
{
    WString normalised = ToLowerAscii(folder);
    // Slashes are turned before the end is trimmed, so a trailing "/" goes as well: "C:/Light/"
    // becomes "c:\light".
    std::replace(normalised.begin(), normalised.end(), u'/', u'\\');
    while (!normalised.empty() && normalised.back() == u'\\')
    {
        normalised.pop_back();
    }
    return normalised;
}

// The decimal id that text holds from position on; 0 when there is none.
uint32_t SetEntryId(const WString& text, size_t position)
{
    uint32_t id = 0;
    // Reading stops at the first character that is no digit, so "57-bench" read from 0 gives 57.
    // Nothing checks for overflow; a number beyond 32 bits wraps.
    for (; position < text.size() && text[position] >= u'0' && text[position] <= u'9'; ++position)
    {
        id = id * 10 + static_cast<uint32_t>(text[position] - u'0');
    }
    return id;
}

void AddSetSubordinates(const GameObject& object, std::set<uint32_t>& ids)
{
    // Goes one level down only: the children, limbs and layers of the object are added, but not
    // theirs in turn. A missing list is passed over, and the set absorbs ids that are named twice.
    for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
    {
        if (const auto* listed = object.FindVariableQuiet<STDvector<uint32_t>>(list))
        {
            ids.insert(listed->begin(), listed->end());
        }
    }
}
} // namespace

int CObjectSetEditorDialog::OnInitDialog(WPARAM, LPARAM)
{
    // The filter has to be filled before the objects are listed, because FillObjects reads the
    // chosen folder from it.
    FillFolderFilter();
    RefreshSelectionList();
    FillObjects();
    return 1;
}

int CObjectSetEditorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam))
    {
    case kSaveSelection:
        SaveSelection();
        return 1;
    case kAdd:
        AddChosenObject();
        return 1;
    case kRemove:
        RemoveChosenObject();
        return 1;
    case kFolderFilter:
        if (HIWORD(wParam) == CBN_SELCHANGE)
        {
            FillObjects();
        }
        return 1;
    case kLoadLight:
        SaveOrLoadLightSet(false);
        return 1;
    case kLoadSet:
        LoadSet();
        return 1;
    case kSaveLight:
        SaveOrLoadLightSet(true);
        return 1;
    default:
        return 0;
    }
}

void CObjectSetEditorDialog::FillFolderFilter()
{
    const DialogList filter(GetWindow(), kFolderFilter, true);
    filter.Clear();
    std::set<WString> names;
    DATA().GetFolderNames(names);
    for (const WString& name : names)
    {
        if (name.size() < 3 || name.find(u"cvs") == WString::npos)
        {
            filter.Add(name);
        }
    }
    // The "none" entry is selected through the index that Add returns, so its place among the
    // folder names does not matter.
    filter.Select(filter.Add(kNoFilter));
}

void CObjectSetEditorDialog::RefreshSelectionList()
{
    const DialogList selection(GetWindow(), kSelection);
    selection.Clear();
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (const uint32_t id : GetMultiselection())
    {
        if (const GameObjectPtr object = objects.FindObject(id))
        {
            // Here the id stands first, as in "57-old-bench"; RemoveChosenObject relies on that.
            selection.Add(ToWString(id) + u"-" + object->recordName);
        }
    }
    // An object that enters or leaves the selection changes what the combo may offer, so both
    // lists are renewed together.
    FillObjects();
}

void CObjectSetEditorDialog::FillObjects()
{
    const DialogList combo(GetWindow(), kObjects, true);
    combo.Clear();
    // Without a chosen folder the filter stays at "none", which lets objects of every folder
    // through.
    WString filter = kNoFilter;
    if (const DialogList folders(GetWindow(), kFolderFilter, true); folders.Selection() >= 0)
    {
        filter = folders.SelectedText();
    }
    const BuildSystemLink* build = PARKSERVICES().build;
    const uint32_t inHand = build ? build->GetCurrentObjectId() : 0;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        const bool* active = object->FindVariableQuiet<bool>(ACTIVE);
        // Left out are the object the build system holds, objects already selected, and those
        // whose ACTIVE variable is false or absent.
        if (id == inHand || IsMultiselected(id) || !active || !*active)
        {
            continue;
        }
        if (filter != kNoFilter && object->folderName != filter)
        {
            continue;
        }
        combo.Add(object->recordName + u"-" + ToWString(id));
    }
}

void CObjectSetEditorDialog::AddChosenObject()
{
    const WString entry = DialogList(GetWindow(), kObjects, true).SelectedText();
    // The last dash is taken because record names may contain dashes: "old-bench-57" gives 57,
    // while the first dash would lead to "bench-57" and so to id 0.
    const size_t dash = entry.rfind(u'-');
    if (dash == WString::npos)
    {
        return;
    }
    if (MultiselectionAdd(SetEntryId(entry, dash + 1)))
    {
        RefreshSelectionList();
    }
}

void CObjectSetEditorDialog::RemoveChosenObject()
{
    const WString entry = DialogList(GetWindow(), kSelection).SelectedText();
    const size_t dash = entry.find(u'-');
    if (dash == WString::npos)
    {
        return;
    }
    // The id is read from the start of the entry; the dash was only looked for to tell a real
    // entry from empty text.
    MultiselectionRemove(SetEntryId(entry, 0));
    RefreshSelectionList();
}

void CObjectSetEditorDialog::ChooseSetFile(bool load, WString& path, WString& setName)
{
    const WString folder = ObjectSetFolder();
    ShowFileDialog(folder.c_str(), u"set", path, load, u"ObjectSet");
    GetFileBaseName(setName, path, true);
}

void CObjectSetEditorDialog::SaveSelection()
{
    WString path;
    WString setName;
    ChooseSetFile(false, path, setName);
    // A copy is needed: the selection is cleared below and then rebuilt from these ids.
    const std::set<uint32_t> selected = GetMultiselection();
    if (selected.empty())
    {
        return;
    }
    std::set<uint32_t> saved;
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (const uint32_t id : selected)
    {
        // An id whose object is gone contributes nothing to the file.
        if (const GameObjectPtr object = objects.FindObject(id))
        {
            saved.insert(id);
            AddSetSubordinates(*object, saved);
        }
    }
    // No saved object may carry the selection tag.
    MultiselectionClear();
    if (ObjectSetManagerLink* sets = PARKSERVICES().objectSets)
    {
        sets->SaveSet(path, setName, saved);
    }
    // Every id comes back, so one object removed meanwhile does not drop the rest.
    for (const uint32_t id : selected)
    {
        MultiselectionAdd(id);
    }
}

void CObjectSetEditorDialog::LoadSet()
{
    WString path;
    WString setName;
    ChooseSetFile(true, path, setName);
    std::vector<uint32_t> created;
    if (ObjectSetManagerLink* sets = PARKSERVICES().objectSets)
    {
        sets->LoadSet(created, setName, path);
    }
    // Passing the ids through a set drops repeated ones. The selection is not cleared first, so
    // the loaded objects join what was already selected.
    for (const uint32_t id : std::set<uint32_t>(created.begin(), created.end()))
    {
        if (!MultiselectionAdd(id))
        {
            break;
        }
    }
    RefreshSelectionList();
}

std::optional<WString> CObjectSetEditorDialog::LightSetSubfolder(const WString& lightSetFolder,
                                                                 const WString& fileFolder)
{
    const WString base = NormalisedSetFolder(lightSetFolder);
    const WString folder = NormalisedSetFolder(fileFolder);
    // An empty base would be a prefix of any folder and let everything pass, so it is refused.
    if (base.empty() || !folder.starts_with(base))
    {
        return std::nullopt;
    }
    if (folder.size() == base.size())
    {
        return WString();
    }
    // A common prefix is not enough: with the base "c:\light", the folder "c:\lights" also starts
    // with it, but the next character is "s" and not a separator. "c:\light\night" passes and
    // gives "night".
    if (folder[base.size()] != u'\\')
    {
        return std::nullopt;
    }
    return folder.substr(base.size() + 1);
}

void CObjectSetEditorDialog::SaveOrLoadLightSet(bool save)
{
    const WString lightSetFolder = GraphicSystemData::GetLightSetFolder();
    WString path;
    ShowFileDialog(lightSetFolder.c_str(), GraphicSystemData::GetLightSetExtension(), path, !save,
                   u"LightSet");
    const PathParts parts = SplitPathParts(path);
    const WString name = ToLowerAscii(parts.baseName);
    // Light sets are addressed by subfolder and name, not by full path, so the chosen path is
    // split and reduced to the part below the light-set folder. Both parts end up in lower case.
    const std::optional<WString> subfolder =
        LightSetSubfolder(lightSetFolder, parts.drive + parts.directory);
    if (!subfolder)
    {
        ERRORLOG()
            .At(kSetSource, save ? kSaveLightLine : kLoadLightLine)
            .Debug("invalid directory? file seems not to be save within the lightsettings "
                   "folder");
        return;
    }
    GraphicSettingsLink& look = *PARKSERVICES().graphicSettingsSection;
    if (save)
    {
        look.SaveLightSet(*subfolder, name);
    }
    else
    {
        look.LoadLightSet(*subfolder, name);
    }
    // The label shows the name after saving as well as after loading; a file outside the folder
    // returns earlier and leaves the label as it was.
    SetDlgItemTextW(GetWindow(), kLightName, name.c_str());
}
