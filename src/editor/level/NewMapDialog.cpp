/*
 * Fills texture lists from the installed graphic data, builds a new terrain from the chosen
 * entries and applies height, water and mirror edits directly to the running map. Edits arrive
 * through OnCommand and pass through HeightChanged to the terrain or the scenery. The dialog's own
 * writes to the number fields are made with m_updating set, so that they are not taken for typing
 * and sent back.
 */
#include "editor/level/NewMapDialog.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/files/FolderRelations.h"
#include "editor/DialogFields.h"
#include "environment/EnvironmentScenery.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "game/level/LoadSaveImpl.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/water/MirrorWater.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "park/world/AppTerrainLink.h"

using namespace DialogFields;

int NewMapDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    FillTextureLists();
    m_updating = true;
    SetText(window, kSize, NarrowToWide(std::to_string(TERRAIN().GetTiles())));
    UpdateHeightLimits(false);
    m_waterHeight = MIRRORWATER().GetWaterHeight();
    SetNumber(window, kWaterHeight, m_waterHeight, kDefaultForm);
    SetChecked(window, kMirror, MIRRORWATER().IsEnabled());
    m_updating = false;
    return 1;
}

// Walks the installed casts and their entries by index; an empty name marks the end of either
// walk. Casts whose lower-cased name contains the ground or the panorama path are used and all
// others skipped. Without installed graphic data the lists stay empty.
void NewMapDialog::FillTextureLists()
{
    const HWND window = GetWindow();
    const WString currentGround = GROUNDSURFACEMANAGER().GetCurrentGroundName();
    const WString groundPath = ToLowerAscii(GetGuiRelation(u"ground") + u"\\high");
    const WString panoramaPath = ToLowerAscii(GetGuiRelation(u"environment") + u"\\high");
    const GraphicDataLink* graphics = InstalledGraphicData(u"Source\\NewMapDialog", __LINE__);
    for (uint32_t cast = 0; graphics; ++cast)
    {
        const WString castName = graphics->GetCastName(cast);
        if (castName.empty())
        {
            break;
        }
        const WString folded = ToLowerAscii(castName);
        const bool ground = folded.find(groundPath) != WString::npos;
        if (!ground && folded.find(panoramaPath) == WString::npos)
        {
            continue;
        }
        for (uint32_t entry = 0;; ++entry)
        {
            const WString name = graphics->GetEntryName(castName, entry);
            if (name.empty())
            {
                break;
            }
            const auto text = reinterpret_cast<LPARAM>(name.c_str());
            if (!ground)
            {
                SendDlgItemMessageW(window, kPanoramaTextures, LB_ADDSTRING, 0, text);
                continue;
            }
            SendDlgItemMessageW(window, kGroundTextures, LB_ADDSTRING, 0, text);
            // Ground names go to two controls: the list box gives the texture, while this combo
            // box gives the default surface for a new map. The returned position serves to
            // preselect the ground now in use.
            const LRESULT item = SendDlgItemMessageW(window, kGround, CB_ADDSTRING, 0, text);
            if (name == currentGround)
            {
                SendDlgItemMessageW(window, kGround, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
            }
        }
    }
}

// With reset, the limits come from the "terrain" record and go to the terrain first; a value the
// record lacks keeps the member's present one. In both cases the members and fields are then read
// back from the terrain, so they show the limits it really holds.
void NewMapDialog::UpdateHeightLimits(bool reset)
{
    TerrainImpl& terrain = TERRAIN();
    DataRef record(u"terrain", u".");
    if (reset && record.GetObject())
    {
        bool found = false;
        m_minHeight = record.Get<float>("minterrainheight", found, m_minHeight);
        m_maxHeight = record.Get<float>("maxterrainheight", found, m_maxHeight);
        terrain.SetHeightLimits(m_minHeight, m_maxHeight);
    }
    m_minHeight = terrain.GetMinHeight();
    m_maxHeight = terrain.GetMaxHeight();
    // The earlier state is put back rather than false, because OnInitDialog calls this with the
    // flag already set and still has the water height to write afterwards.
    const bool updating = m_updating;
    m_updating = true;
    SetNumber(GetWindow(), kMinHeight, m_minHeight, kDefaultForm);
    SetNumber(GetWindow(), kMaxHeight, m_maxHeight, kDefaultForm);
    m_updating = updating;
}

// Asks for confirmation, and any answer but 0 leaves the map alone. The chosen ground becomes the
// default surface before NewTerrain runs; the level name and the chosen textures are set once the
// terrain has been requested.
void NewMapDialog::CreateNewMap()
{
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes ||
        boxes->ShowMessageBox(
            u"New Terrain", u"Do you really want to create a new map? Non saved data will be lost",
            0, 11, 2, u"", u"", u"", u"") != 0)
    {
        return;
    }
    const WString ground = DialogFields::GetSelectedText(GetWindow(), kGround, true);
    if (!ground.empty())
    {
        GroundSurfaceManager& surfaces = GROUNDSURFACEMANAGER();
        surfaces.defaultSurface = static_cast<int32_t>(surfaces.FindGroundIndex(ground));
    }
    DataRef record(u"terrain", u".");
    // These two values stand in when the record or one of its entries is missing.
    int32_t cellSize = 200;
    int32_t cellsPerTileSide = 32;
    if (record.GetObject())
    {
        bool found = false;
        cellSize = record.Get<int32_t>("cellsize", found, cellSize);
        cellsPerTileSide = record.Get<int32_t>("numcellspertileside", found, cellsPerTileSide);
    }
    float typed = 0.0F;
    // Text that is no number becomes size 0, which the range check below rejects together with
    // anything above 10.
    const int32_t size =
        GetNumber(GetWindow(), kSize, typed) ? static_cast<int32_t>(ToPosition(typed)) : 0;
    if (size < 1 || size > 10)
    {
        ERRORLOG().At(u"Source\\DialogNewMap", __LINE__).Debug(u"invalid map size: #", size);
        return;
    }
    PARKSERVICES().appTerrain->NewTerrain(size, cellsPerTileSide, static_cast<float>(cellSize));
    LOADSAVE().SetLevelName(WString());
    const WString groundTexture = GetSelectedText(kGroundTextures);
    // An empty name means nothing is selected, and the texture is then not touched.
    if (!groundTexture.empty())
    {
        EXTERIORAREA().SetGroundTexture(WString(), groundTexture);
    }
    const WString panorama = GetSelectedText(kPanoramaTextures);
    if (!panorama.empty())
    {
        EXTERIORAREA().SetPanoramaTexture(panorama, WString());
    }
}

void NewMapDialog::SetWaterHeight(float height)
{
    EnvironmentScenery().ChangeWaterHeight(height);
}

WString NewMapDialog::GetSelectedText(int listId) const
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // function of the namespace.
    return DialogFields::GetSelectedText(GetWindow(), listId);
}

// Sends one typed height on. It returns false, changing nothing, while the dialog itself writes
// the fields or when the text is no number.
bool NewMapDialog::HeightChanged(int id)
{
    float value = 0.0F;
    if (m_updating || !GetNumber(GetWindow(), id, value, 128))
    {
        return false;
    }
    TerrainImpl& terrain = TERRAIN();
    switch (id)
    {
    case kMinHeight:
        m_minHeight = value;
        // SetHeightLimits takes both limits, so the one not being edited is passed as the terrain
        // holds it.
        terrain.SetHeightLimits(m_minHeight, terrain.GetMaxHeight());
        return true;
    case kMaxHeight:
        m_maxHeight = value;
        terrain.SetHeightLimits(terrain.GetMinHeight(), m_maxHeight);
        return true;
    // OnCommand passes only the three height ids, so what remains here is the water height.
    default:
        m_waterHeight = value;
        SetWaterHeight(m_waterHeight);
        return true;
    }
}

int NewMapDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id)
    {
    case kCreate:
        CreateNewMap();
        // The limits are read back whether or not a map was created, as CreateNewMap can return
        // early.
        UpdateHeightLimits(false);
        return 1;
    case kReset:
        UpdateHeightLimits(true);
        return 1;
    case kMinHeight:
    case kMaxHeight:
    case kWaterHeight:
        if (code != EN_CHANGE)
        {
            return 0;
        }
        HeightChanged(id);
        return 1;
    case kGroundTextures:
    case kPanoramaTextures: {
        // A double click changes the current map at once; a single click only marks the entry that
        // CreateNewMap will use later.
        if (code != LBN_DBLCLK)
        {
            return 0;
        }
        const WString name = GetSelectedText(id);
        if (!name.empty() && id == kGroundTextures)
        {
            EXTERIORAREA().SetGroundTexture(WString(), name);
        }
        else if (!name.empty())
        {
            EXTERIORAREA().SetPanoramaTexture(name, WString());
        }
        return 1;
    }
    case kMirror:
        MIRRORWATER().SetEnabled(IsChecked(GetWindow(), kMirror));
        return 1;
    default:
        return 0;
    }
}
