/*
 * Keeps the developer tools' windows in step with the park's selection and lets them select and
 * remove park objects. A pick in the editor goes to the park, whose own deselection comes back
 * through ClearSelection, so a one-time flag keeps that echo from clearing the browsers. Without
 * the developer tools every method does nothing.
 */
#include "screens/GuiAppObjectBrowser.h"

#include "core/StringConvert.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"
#include "parkdata/AppGameObject.h"
#include "screens/DeveloperBrowserLink.h"
#include "screens/ScreenServices.h"

#include <charconv>

namespace {

DeveloperBrowserLink* Browsers()
{
    DeveloperBrowserLink* browsers = SCREENSERVICES().developerBrowser;
    if (!browsers)
    {
        SCREENSERVICES().ReportMissing("DeveloperBrowser");
    }
    return browsers;
}

// True when the park selected the object.
bool SelectInPark(uint32_t id, bool quiet)
{
    ObjectSelectionLink* selection = GAMESERVICES().selection;
    return selection && selection->SelectObject(id, quiet);
}

// The object id a browser row begins with; 0 when it begins with no number.
uint32_t RowObjectId(const WString& row)
{
    const String narrow = WideToNarrow(row);
    uint32_t id = 0;
    // Parsing stops at the first character that is no digit: "125 Tree" gives 125. Text without a
    // leading number, or a number too large for 32 bits, leaves the 0.
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), id);
    return id;
}

void RemoveFromPark(uint32_t id)
{
    AppGameObject::RemoveObject(id, true, 0, true);
}

} // namespace

void GuiAppObjectBrowser::OnEditorPick()
{
    DeveloperBrowserLink* browsers = Browsers();
    const uint32_t picked = browsers ? browsers->GetEditorPickedObject() : 0;
    if (picked != 0)
    {
        // Set before selecting, as the selection's own deselection clears the browser; a
        // refused selection deselects nothing, so the next real deselection is not swallowed.
        m_editorSelected = 1;
        if (!SelectInPark(picked, true))
        {
            m_editorSelected = 0;
        }
    }
}

void GuiAppObjectBrowser::ShowObject(const GameObjectPtr& object)
{
    DeveloperBrowserLink* browsers = Browsers();
    if (browsers && object)
    {
        browsers->SelectFolderOf(object->id);
        browsers->SelectObject(object->id);
        browsers->SetEditedObject(object->id);
    }
}

void GuiAppObjectBrowser::EditCellObject(int32_t cellIndex)
{
    DeveloperBrowserLink* browsers = Browsers();
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    if (browsers && terrain)
    {
        const GameObjectPtr cell = terrain->GetCellObject(cellIndex);
        // A cell without an object passes 0, so the editor does not go on showing the previous
        // one.
        browsers->SetEditedObject(cell ? cell->id : 0);
    }
}

void GuiAppObjectBrowser::OnDeselect()
{
    DeveloperBrowserLink* browsers = Browsers();
    if (!browsers)
    {
        return;
    }
    browsers->ClearFolderSelection();
    const WString folder = browsers->GetCurrentFolder();
    if (folder.empty())
    {
        browsers->ClearObjectList();
    }
    else if (browsers->IsObjectBrowserInitialised())
    {
        // With a current folder its list is set anew. A visible browser only loses its selected
        // row, while a hidden one is marked so that its list is rebuilt later.
        browsers->SetObjectFolder(folder);
        if (browsers->IsObjectBrowserVisible())
        {
            browsers->ResetSelectedRow();
        }
        else
        {
            browsers->MarkObjectListForRebuild();
        }
    }
    browsers->ClearEditor(browsers->IsEditorVisible());
}

void GuiAppObjectBrowser::ClearSelection()
{
    // The flag works once: a pick sets it to 1, the deselection it causes resets it to 0 here and
    // returns, and the next call reaches OnDeselect.
    if (m_editorSelected != 0)
    {
        m_editorSelected = 0;
        return;
    }
    OnDeselect();
}

bool GuiAppObjectBrowser::DeleteSelected()
{
    // Read directly instead of through Browsers, so pressing Delete without the developer tools
    // logs nothing.
    DeveloperBrowserLink* browsers = SCREENSERVICES().developerBrowser;
    if (!browsers || !browsers->IsFolderBrowserShownAtOnce())
    {
        return false;
    }
    const WString row = browsers->GetSelectedRowText();
    if (!row.empty())
    {
        // The row is only text and may outlast its object; if the object is gone, the stale
        // selection is cleared.
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(RowObjectId(row));
        if (!object)
        {
            ClearSelection();
            return false;
        }
        // Both names are copied before the removal, as the search afterwards still needs them.
        const WString recordName = object->recordName;
        const WString folderName = object->folderName;
        RemoveFromPark(object->id);
        STDvector<uint32_t> same;
        GAMEOBJECTMANAGER().CollectObjectIdsByName(same, folderName, recordName);
        if (!same.empty())
        {
            // Selecting the next object of the same name lets repeated deletes work through all of
            // them.
            SelectInPark(same.front(), false);
        }
        return true;
    }
    const WString folder = browsers->GetSelectedFolder();
    if (!folder.empty())
    {
        STDvector<uint32_t> ids;
        // The ids are collected first, so removing objects does not disturb the walk over the
        // folder.
        GAMEOBJECTMANAGER().CollectObjectIdsOfFolder(ids, folder);
        for (const uint32_t id : ids)
        {
            RemoveFromPark(id);
        }
        OnDeselect();
    }
    // True is returned only for a single removed object; emptying a folder also ends here.
    return false;
}
