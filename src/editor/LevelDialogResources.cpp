/*
 * Builds the templates of the level, colour, weather, item list, DS and way editor dialogs. Each
 * builder returns a finished template made with the helpers of EditorResources.cpp, and
 * RegisterLevelDialogResources registers the results under the resource numbers of the dialog
 * classes; RegisterEditorResources calls it as its last step. Plain layouts are one braced list,
 * while the colour and weather dialogs fill repeated blocks from small tables with a running y.
 * Positions inside a group count from the dialog's corner, not from the group's.
 */
#include "editor/EditorResources.h"
#include "editor/ds/CDSDialog.h"
#include "editor/ds/CDSItemListDialog.h"
#include "editor/level/CColorDialog.h"
#include "editor/level/CLeveleditorDialog.h"
#include "editor/level/CWeatherDialog.h"
#include "editor/ways/CWayEditorDialog.h"

namespace {
// Trackbars use this style too, as it holds nothing special to edit fields: a child window that
// the Tab key can reach.
constexpr DWORD kLevelEdit = WS_CHILD | WS_TABSTOP;
constexpr DWORD kLevelButton = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLevelCheck = WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX;
// For groups that need an id of their own, as in the weather dialog, since EditorGroup fixes the
// id at -1.
constexpr DWORD kLevelGroup = WS_CHILD | BS_GROUPBOX;
// A click also clears the other radio buttons of the same group. With no WS_GROUP in these
// templates, a group is the whole dialog.
constexpr DWORD kLevelRadio = WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON;

// Tab moves the focus in the order of this list, so day, month, year, Set and Reset stand in
// reading order. Put a new control where the focus should reach it, not simply at the end. The two
// middle groups share a row, at 5 to 105 and 108 to 208.
DialogTemplate LevelEditorTemplate()
{
    using D = CLeveleditorDialog;
    return EditorTemplate(
        u"Level Editor", 213, 184,
        {EditorGroup(u"Animal Sell Value Factor", 5, 4, 203, 28),
         EditorItem(D::kFactorSlider, kTrackbarClass, u"", 10, 14, 140, 12, kLevelEdit),
         EditorItem(D::kFactor, kEditClass, u"", 155, 14, 48, 12, kLevelEdit),
         EditorGroup(u"Date (Day/Month/Year)", 5, 34, 203, 28),
         EditorItem(D::kDay, kEditClass, u"", 10, 44, 30, 12, kLevelEdit),
         EditorItem(D::kMonth, kEditClass, u"", 44, 44, 30, 12, kLevelEdit),
         EditorItem(D::kYear, kEditClass, u"", 78, 44, 40, 12, kLevelEdit),
         EditorItem(D::kSetDate, kButtonClass, u"Set", 124, 43, 36, 14, kLevelButton),
         EditorItem(D::kResetClock, kButtonClass, u"Reset", 166, 43, 36, 14, kLevelButton),
         EditorGroup(u"Common Settings", 5, 64, 100, 48),
         EditorItem(D::kAnimalShop, kButtonClass, u"Animal Shop", 10, 74, 90, 10, kLevelCheck),
         EditorItem(D::kStaffShop, kButtonClass, u"Staff Shop", 10, 86, 90, 10, kLevelCheck),
         EditorItem(D::kDisposal, kButtonClass, u"Disposal Enabled", 10, 98, 90, 10, kLevelCheck),
         EditorGroup(u"Reset Object Names", 108, 64, 100, 48),
         EditorItem(D::kResetNames, kButtonClass, u"Reset Names", 118, 80, 80, 14, kLevelButton),
         EditorGroup(u"Randomquests", 5, 114, 203, 44),
         EditorItem(D::kQuestsActive, kButtonClass, u"Activated", 10, 124, 60, 10, kLevelCheck),
         EditorItem(-1, kStaticClass, u"#Quests", 10, 140, 30, 8, WS_CHILD),
         EditorItem(D::kQuestCount, kEditClass, u"", 42, 138, 30, 12, kLevelEdit),
         EditorItem(-1, kStaticClass, u"% chance/day", 78, 140, 46, 8, WS_CHILD),
         EditorItem(D::kQuestChance, kEditClass, u"", 126, 138, 30, 12, kLevelEdit),
         EditorItem(D::kSetQuests, kButtonClass, u"Set", 166, 137, 36, 14, kLevelButton),
         EditorItem(D::kRefresh, kButtonClass, u"Refresh", 5, 164, 60, 14, kLevelButton),
         EditorItem(D::kExit, kButtonClass, u"Exit", 148, 164, 60, 14, kLevelButton)});
}
// The three channels and the twelve radio buttons come from tables, the rest is placed by hand.
// The frames have fixed sizes, so a longer table needs a larger frame as well.
DialogTemplate ColorTemplate()
{
    using D = CColorDialog;
    std::vector<DialogItemTemplate> items = {
        EditorGroup(u"Color-Control", 5, 4, 298, 190),
        EditorGroup(u"Color change:", 10, 14, 180, 60),
    };
    const struct
    {
        const char16_t* label;
        int trackbar;
        int value;
        const char16_t* text;
    } channels[] = {{u"Red:", D::kRed, D::kRedText, u"R"},
                    {u"Green:", D::kGreen, D::kGreenText, u"G"},
                    {u"Blue:", D::kBlue, D::kBlueText, u"B"}};
    short y = 24;
    for (const auto& channel : channels)
    {
        items.push_back(EditorItem(-1, kStaticClass, channel.label, 15, y, 25, 8, WS_CHILD));
        items.push_back(
            EditorItem(channel.trackbar, kTrackbarClass, u"", 40, y, 110, 12, kLevelEdit));
        items.push_back(
            EditorItem(channel.value, kStaticClass, channel.text, 155, y, 25, 8, WS_CHILD));
        // The rows stand at 24, 40 and 56. The last ends at 68, inside the group's edge at 14 + 60
        // = 74; a fourth, at 72, would cross it.
        y = static_cast<short>(y + 16);
    }
    items.push_back(
        EditorItem(D::kSwatch, kStaticClass, u"", 195, 20, 40, 24, WS_CHILD | SS_NOTIFY));
    items.push_back(EditorItem(D::kChooseColor, kButtonClass, u"Open Color-Dialog", 240, 24, 58, 14,
                               kLevelButton));
    items.push_back(EditorGroup(u"Ambient Light", 10, 78, 90, 44));
    items.push_back(EditorGroup(u"Diffuse Light", 105, 78, 90, 44));
    // One run of radio buttons: checking one unchecks the other eleven.
    const std::pair<int, const char16_t*> radios[] = {
        {D::kAmbientMin, u"Min Ambient"},  {D::kAmbientMid, u"Mid Ambient"},
        {D::kAmbientMax, u"Max Ambient"},  {D::kDiffuseMin, u"Min Diffuse"},
        {D::kDiffuseMid, u"Mid Diffuse"},  {D::kDiffuseMax, u"Max Diffuse"},
        {D::kSkyDome, u"Skydome"},         {D::kHorizon, u"Horizon (Skydome)"},
        {D::kZenith, u"Zenith (Skydome)"}, {D::kWater, u"Water"},
        {D::kWaterGround, u"Waterground"}, {D::kFog, u"Fog"}};
    // Three buttons fill a column before the next begins: index / 3 picks the column, 95 apart,
    // and index % 3 the row, 11 apart. Index 4, Mid Diffuse, gets column 15 + 95 * 1 = 110 and row
    // 88 + 11 * 1 = 99, inside the Diffuse Light frame. The order of the table thus decides where
    // a button lands, and swapping two entries can put one under the wrong heading.
    for (size_t index = 0; index < std::size(radios); ++index)
    {
        const auto column = static_cast<short>(15 + 95 * static_cast<short>(index / 3));
        const auto row = static_cast<short>(88 + 11 * static_cast<short>(index % 3));
        items.push_back(EditorItem(radios[index].first, kButtonClass, radios[index].second, column,
                                   row, 85, 10, kLevelRadio));
    }
    items.push_back(EditorGroup(u"Master Light Direction:", 10, 126, 180, 44));
    // Labels sit 2 lower than their trackbars, 138 against 136, because they are 8 high and the
    // trackbars 12; both are then centred on 142.
    items.push_back(EditorItem(-1, kStaticClass, u"Direction", 15, 138, 35, 8, WS_CHILD));
    items.push_back(EditorItem(D::kDirection, kTrackbarClass, u"", 50, 136, 100, 12, kLevelEdit));
    items.push_back(
        EditorItem(D::kDirectionText, kStaticClass, u"Statisch", 155, 138, 30, 8, WS_CHILD));
    items.push_back(EditorItem(-1, kStaticClass, u"Pitch", 15, 154, 35, 8, WS_CHILD));
    items.push_back(EditorItem(D::kPitch, kTrackbarClass, u"", 50, 152, 100, 12, kLevelEdit));
    items.push_back(
        EditorItem(D::kPitchText, kStaticClass, u"Statisch", 155, 154, 30, 8, WS_CHILD));
    items.push_back(EditorGroup(u"Shadow Strength", 195, 126, 103, 28));
    items.push_back(EditorItem(D::kShadow, kEditClass, u"", 200, 136, 60, 12, kLevelEdit));
    items.push_back(EditorItem(D::kLightOnly, kButtonClass, u"Ambient/Diffuse only", 10, 176, 90,
                               10, kLevelCheck));
    items.push_back(
        EditorItem(D::kExport, kButtonClass, u"Export", 130, 174, 50, 14, kLevelButton));
    items.push_back(
        EditorItem(D::kImport, kButtonClass, u"Import", 185, 174, 50, 14, kLevelButton));
    items.push_back(EditorItem(D::kReset, kButtonClass, u"Reset", 248, 174, 50, 14, kLevelButton));
    return EditorTemplate(u"Color control", 308, 200, std::move(items));
}
// The left column is four equal groups, each with a Min and a Max row, built from a table. The
// right column and the Weather Config group are a fixed list that does not follow the loop.
DialogTemplate WeatherTemplate()
{
    using D = CWeatherDialog;
    std::vector<DialogItemTemplate> items;
    // firstRange is an index into the dialog class's kRanges, where each group owns two
    // neighbouring entries, the first labelled Min and the second Max. Fog begins at 2 and so uses
    // entries 2 and 3. kRanges has to keep that order and needs at least eight entries, or the
    // last group would read past its end.
    const struct
    {
        int group;
        const char16_t* caption;
        size_t firstRange;
    } groups[] = {{D::kTemperatureGroup, u"Temperatur", 0},
                  {D::kFogGroup, u"Fog", 2},
                  {D::kWeatherGroup, u"Weather (0 = good / 1 = bad)", 4},
                  {D::kWindGroup, u"Wind", 6}};
    short y = 4;
    for (const auto& group : groups)
    {
        items.push_back(
            EditorItem(group.group, kButtonClass, group.caption, 5, y, 200, 40, kLevelGroup));
        for (size_t offset = 0; offset < 2; ++offset)
        {
            const D::Range& range = D::kRanges[group.firstRange + offset];
            // The rows lie 10 and 24 below the group's top. offset is a size_t, and converting it
            // first keeps the sum in int instead of a wider unsigned type.
            const auto row = static_cast<short>(y + 10 + 14 * static_cast<short>(offset));
            items.push_back(EditorItem(-1, kStaticClass, offset == 0 ? u"Min:" : u"Max:", 10,
                                       static_cast<short>(row + 2), 20, 8, WS_CHILD));
            items.push_back(
                EditorItem(range.trackbar, kTrackbarClass, u"", 30, row, 120, 12, kLevelEdit));
            items.push_back(EditorItem(range.edit, kEditClass, u"", 155, row, 45, 12, kLevelEdit));
        }
        // 40 for the group and 4 for the gap: the groups stand at 4, 48, 92 and 136, and y ends at
        // 180, where Weather Config is placed by hand. A fifth group would cover it.
        y = static_cast<short>(y + 44);
    }
    // The combo box is 80 high because a Windows drop-down counts its opened list in that height;
    // closed, it leaves the fields below it free. CBS_DROPDOWN also accepts typed text, so code
    // that reads the box cannot count on a selected entry. OK is the default button, which Enter
    // presses unless another button has the focus.
    const std::vector<DialogItemTemplate> rest = {
        EditorGroup(u"Rain Frequency", 210, 4, 143, 36),
        EditorItem(D::kRain, kTrackbarClass, u"", 215, 14, 80, 12, kLevelEdit),
        EditorItem(D::kRainLabel, kStaticClass, u"Statisch", 300, 16, 50, 8, WS_CHILD),
        EditorGroup(u"Weather Sets", 210, 44, 143, 70),
        EditorItem(D::kSets, kComboBoxClass, u"", 215, 54, 133, 80,
                   WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT),
        EditorItem(-1, kStaticClass, u"# of Days", 215, 72, 40, 8, WS_CHILD),
        EditorItem(D::kSetDays, kEditClass, u"", 260, 70, 40, 12, kLevelEdit),
        EditorItem(-1, kStaticClass, u"Weather Value", 215, 86, 45, 8, WS_CHILD),
        EditorItem(D::kSetValue, kEditClass, u"", 260, 84, 40, 12, kLevelEdit),
        EditorItem(D::kAddSet, kButtonClass, u"Add", 215, 98, 40, 14, kLevelButton),
        EditorItem(D::kUpdateSet, kButtonClass, u"Update", 259, 98, 40, 14, kLevelButton),
        EditorItem(D::kRemoveSet, kButtonClass, u"Remove", 303, 98, 40, 14, kLevelButton),
        EditorGroup(u"Weather Set Change Parameters", 210, 116, 143, 44),
        EditorItem(-1, kStaticClass, u"max weather change per day", 215, 128, 90, 8, WS_CHILD),
        EditorItem(D::kWeatherChange, kEditClass, u"", 308, 126, 40, 12, kLevelEdit),
        EditorItem(-1, kStaticClass, u"max temp change per day", 215, 144, 90, 8, WS_CHILD),
        EditorItem(D::kTemperatureChange, kEditClass, u"", 308, 142, 40, 12, kLevelEdit),
        EditorGroup(u"Weather Config", 5, 180, 200, 20),
        EditorItem(D::kFileName, kStaticClass, u"Filename", 10, 188, 80, 8, WS_CHILD),
        EditorItem(D::kImport, kButtonClass, u"Import", 95, 186, 50, 12, kLevelButton),
        EditorItem(D::kExport, kButtonClass, u"Export", 150, 186, 50, 12, kLevelButton),
        EditorItem(-1, kStaticClass,
                   u"important: when using these sets, weather min/max values might not work "
                   u"(internal usage)",
                   210, 164, 143, 16, WS_CHILD),
        EditorItem(D::kOk, kButtonClass, u"OK", 250, 186, 50, 14,
                   WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON),
        EditorItem(D::kReset, kButtonClass, u"Reset", 303, 186, 50, 14, kLevelButton)};
    items.insert(items.end(), rest.begin(), rest.end());
    return EditorTemplate(u"Weather Settings (Tolvenar)", 358, 204, std::move(items));
}
// Listed and Status have the same top, 52, and the same height, 148, and neither is sorted, so
// line n of one can stand beside line n of the other. Sorting just one of them, or giving them
// different heights, would break that pairing.
DialogTemplate ItemListTemplate()
{
    using D = CDSItemListDialog;
    // LBS_SORT is left out here and added for the Remaining list alone. The Listed box uses the
    // style as it is and keeps the order in which entries are inserted.
    constexpr DWORD kItemList = WS_CHILD | WS_VSCROLL | LBS_NOTIFY;
    // The status list has no LBS_NOTIFY, so it reports no selection, and no scroll bar of its own;
    // to stay in line it has to be scrolled along with its neighbour. Save Ini is the default
    // button, so Enter presses it unless another button has the focus.
    return EditorTemplate(
        u"Itemlist for DS (un-/locked items)", 440, 234,
        {EditorGroup(u"Base directory:", 5, 4, 430, 26),
         EditorItem(D::kBaseFolder, kEditClass, u"", 10, 13, 390, 12, kLevelEdit),
         EditorItem(D::kBrowse, kButtonClass, u"...", 405, 12, 25, 14, kLevelButton),
         EditorGroup(u"Itemlist:", 5, 32, 430, 172),
         EditorItem(-1, kStaticClass, u"Remaining:", 10, 42, 60, 8, WS_CHILD),
         EditorItem(D::kRemaining, kListBoxClass, u"", 10, 52, 170, 148, kItemList | LBS_SORT),
         EditorItem(D::kMoveIn, kButtonClass, u">>", 185, 70, 30, 14, kLevelButton),
         EditorItem(D::kMoveOut, kButtonClass, u"<<", 185, 88, 30, 14, kLevelButton),
         EditorItem(-1, kStaticClass, u"for all", 187, 112, 30, 8, WS_CHILD),
         EditorItem(D::kAddAll, kButtonClass, u"add", 185, 122, 30, 14, kLevelButton),
         EditorItem(D::kRemoveAll, kButtonClass, u"del", 185, 140, 30, 14, kLevelButton),
         EditorItem(-1, kStaticClass, u"In List:", 220, 42, 60, 8, WS_CHILD),
         EditorItem(D::kListed, kListBoxClass, u"", 220, 52, 150, 148, kItemList),
         EditorItem(-1, kStaticClass, u"Status", 372, 42, 30, 8, WS_CHILD),
         EditorItem(D::kStatus, kListBoxClass, u"", 372, 52, 36, 148, WS_CHILD),
         EditorItem(D::kPlus, kButtonClass, u"+", 412, 70, 18, 14, kLevelButton),
         EditorItem(D::kMinus, kButtonClass, u"-", 412, 88, 18, 14, kLevelButton),
         EditorItem(D::kUnlock, kButtonClass, u"Del", 412, 106, 18, 14, kLevelButton),
         EditorItem(D::kCurrentFile, kStaticClass, u"current filename here...", 5, 214, 230, 8,
                    WS_CHILD),
         EditorItem(D::kLoad, kButtonClass, u"(Re-)Load Ini", 240, 210, 60, 14, kLevelButton),
         EditorItem(D::kSave, kButtonClass, u"Save Ini", 305, 210, 60, 14,
                    WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON),
         EditorItem(D::kClose, kButtonClass, u"Close", 375, 210, 60, 14, kLevelButton)});
}

// Two columns, from 5 to 205 and from 215 to 447. The choices none, Portal to, Spawn from and
// Spawn (ANY) are the only radio buttons, so they exclude one another. A second set would join the
// same group unless WS_GROUP marks where it starts.
DialogTemplate DSTemplate()
{
    using D = CDSDialog;
    // CBS_DROPDOWNLIST permits picking but no typing, so the box holds one of its entries or
    // nothing. The heights of 60 and 80 include the opened list and may reach over the controls
    // below: the target box starts at 105 and runs to 185, past the Scale group's top at 171.
    constexpr DWORD kDropDown = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST;
    // The labels share id and height. The width stays a parameter because a label must end before
    // its field: Fog Density starts at 305 and is 45 wide, which just reaches the field at 350.
    const auto label = [](const char16_t* text, short x, short y, short cx) {
        return EditorItem(-1, kStaticClass, text, x, y, cx, 8, WS_CHILD);
    };
    return EditorTemplate(
        u"DS Editor", 452, 215,
        {EditorItem(D::kLoad, kButtonClass, u"Load Location", 5, 4, 70, 14, kLevelButton),
         EditorItem(D::kSave, kButtonClass, u"Save Location", 80, 4, 70, 14, kLevelButton),
         EditorItem(D::kDSMode, kButtonClass, u"DS-Mode", 155, 4, 50, 14, kLevelButton),
         EditorItem(D::kDescription, kStaticClass, u"", 5, 22, 200, 40, WS_CHILD),
         EditorGroup(u"Targetfolder", 5, 64, 200, 24),
         EditorItem(D::kFolder, kEditClass, u"", 10, 73, 190, 12, kLevelEdit),
         EditorItem(D::kNone, kButtonClass, u"none", 5, 92, 45, 10, kLevelRadio),
         EditorItem(D::kPortal, kButtonClass, u"Portal to", 52, 92, 50, 10, kLevelRadio),
         EditorItem(D::kSpawnFrom, kButtonClass, u"Spawn from", 104, 92, 50, 10, kLevelRadio),
         EditorItem(D::kSpawnAny, kButtonClass, u"Spawn (ANY)", 156, 92, 50, 10, kLevelRadio),
         EditorItem(D::kTarget, kComboBoxClass, u"", 5, 105, 140, 80, kDropDown),
         EditorItem(D::kSwitchTo, kButtonClass, u"Switch to", 150, 104, 55, 14, kLevelButton),
         EditorItem(D::kMountedOnly, kButtonClass, u"Use Mounted Only", 5, 121, 95, 10,
                    kLevelCheck),
         EditorItem(D::kAnimalSpawn, kButtonClass, u"Animal Spawnpoint", 105, 121, 95, 10,
                    kLevelCheck),
         EditorItem(D::kAttachToAvatar, kButtonClass, u"Attach To Avatar", 5, 133, 95, 10,
                    kLevelCheck),
         EditorItem(D::kNoCollision, kButtonClass, u"no collision", 105, 133, 60, 10, kLevelCheck),
         EditorItem(D::kWorld, kButtonClass, u"World", 168, 133, 35, 10, kLevelCheck),
         EditorGroup(u"Paddock-Animal", 5, 145, 200, 24),
         EditorItem(D::kPaddockAnimal, kEditClass, u"", 10, 154, 190, 12, kLevelEdit),
         EditorGroup(u"Scale", 5, 171, 100, 40),
         EditorItem(D::kScale, kTrackbarClass, u"", 8, 180, 94, 12, kLevelEdit),
         EditorItem(D::kScaleDS, kStaticClass, u"", 10, 196, 40, 8, WS_CHILD),
         EditorItem(D::kScaleFactor, kStaticClass, u"", 55, 196, 40, 8, WS_CHILD),
         EditorGroup(u"Rotation", 108, 171, 97, 40),
         EditorItem(D::kRotation, kTrackbarClass, u"", 111, 180, 91, 12, kLevelEdit),
         EditorItem(D::kResetRotation, kButtonClass, u"Reset", 111, 194, 28, 12, kLevelButton),
         EditorItem(D::kTurnLeft, kButtonClass, u"<90\u00b0", 142, 194, 28, 12, kLevelButton),
         EditorItem(D::kTurnRight, kButtonClass, u"90\u00b0>", 173, 194, 28, 12, kLevelButton),
         EditorItem(D::kItemView, kButtonClass, u"Itemview", 155, 22, 50, 12, kLevelCheck),
         label(u"Gamemode:", 215, 6, 50),
         EditorItem(D::kGamemode, kComboBoxClass, u"", 265, 4, 80, 80, kDropDown),
         EditorItem(D::kSaveOnLeave, kButtonClass, u"Save On Leave", 355, 5, 90, 10, kLevelCheck),
         EditorItem(D::kAmbient, kButtonClass, u"Ambient Color ..........", 215, 20, 110, 12,
                    kLevelButton),
         EditorItem(D::kSunColor, kButtonClass, u"Sun Color ...............", 215, 34, 110, 12,
                    kLevelButton),
         label(u"Sun Direction", 330, 22, 60),
         EditorItem(D::kSunX, kEditClass, u"", 330, 34, 36, 12, kLevelEdit),
         EditorItem(D::kSunY, kEditClass, u"", 368, 34, 36, 12, kLevelEdit),
         EditorItem(D::kSunZ, kEditClass, u"", 406, 34, 36, 12, kLevelEdit),
         EditorItem(D::kFogEnable, kButtonClass, u"Enable Fog", 215, 52, 60, 10, kLevelCheck),
         EditorItem(D::kFogColor, kButtonClass, u"Fog Color/Alpha", 215, 64, 110, 12, kLevelButton),
         EditorItem(D::kFogAlpha, kEditClass, u"", 330, 64, 36, 12, kLevelEdit),
         label(u"Fog Start", 215, 80, 40),
         EditorItem(D::kFogStart, kEditClass, u"", 260, 78, 40, 12, kLevelEdit),
         label(u"Fog Density", 305, 80, 45),
         EditorItem(D::kFogDensity, kEditClass, u"", 350, 78, 30, 12, kLevelEdit),
         label(u"Fog Blending", 215, 94, 50),
         EditorItem(D::kFogBlend, kComboBoxClass, u"", 265, 92, 80, 60, kDropDown),
         label(u"Location music file:", 215, 108, 70),
         EditorItem(D::kMusic, kEditClass, u"", 290, 106, 155, 12, kLevelEdit),
         EditorGroup(u"Shop List", 215, 120, 115, 92),
         label(u"Item Folder(s):", 220, 129, 60),
         EditorItem(D::kShopList, kListBoxClass, u"", 220, 138, 105, 40, WS_CHILD | WS_VSCROLL),
         label(u"Add Folder:", 220, 181, 40),
         EditorItem(D::kShopFolder, kEditClass, u"", 262, 179, 63, 12, kLevelEdit),
         EditorItem(D::kShopAdd, kButtonClass, u"Add", 220, 195, 50, 12, kLevelButton),
         EditorItem(D::kShopRemove, kButtonClass, u"Remove", 275, 195, 50, 12, kLevelButton),
         EditorItem(D::kWorldOrigin, kButtonClass, u"Move Object to (0,0,0)", 335, 122, 110, 10,
                    kLevelCheck),
         EditorGroup(u"Camera Settings", 335, 136, 112, 76),
         EditorItem(D::kCameraNames, kEditClass, u"", 340, 146, 102, 12, kLevelEdit),
         EditorItem(D::kDefaultCamera, kButtonClass, u"Default Camera", 340, 162, 100, 10,
                    kLevelCheck),
         EditorItem(D::kFollowMainActor, kButtonClass, u"Follow MainCharacter", 340, 176, 100, 10,
                    kLevelCheck)});
}

// The Waypoints group spans 106 to 448, and the groups from Actions to Position Data lie inside it
// by their coordinates alone. Moving it means moving them and their controls too, and a new row in
// one of them means shifting what comes below.
DialogTemplate WayEditorTemplate()
{
    using D = CWayEditorDialog;
    // Unlike the drop-downs of the DS editor, these accept typed text, so a value need not be one
    // of the listed entries.
    constexpr DWORD kSortedCombo = WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT;
    // Sorting is by text, not by number: an entry 10 comes before an entry 2. A line's position in
    // the Waypoints list therefore need not match the waypoint's place in its way; find an entry
    // by its text or by data stored with it.
    constexpr DWORD kSortedList = WS_CHILD | WS_VSCROLL | LBS_NOTIFY | LBS_SORT;
    // The three lambdas fix what their controls have in common and leave id and position to the
    // list below. A change here does not reach the controls written out with EditorItem.
    const auto label = [](const char16_t* text, short x, short y) {
        return EditorItem(-1, kStaticClass, text, x, y, 70, 8, WS_CHILD);
    };
    const auto edit = [](int id, short x, short y, short cx) {
        return EditorItem(id, kEditClass, u"", x, y, cx, 12, kLevelEdit);
    };
    const auto combo = [](int id, short x, short y) {
        return EditorItem(id, kComboBoxClass, u"", x, y, 130, 100, kSortedCombo);
    };
    // Two buttons are captioned Set Data; their ids, kSetWayData and kSetWaypointData, tell which
    // was pressed. Path section length and turn ratio each have a slider and an edit field with
    // separate ids. The template does not link them, so code has to carry a change in one over to
    // the other.
    return EditorTemplate(
        u"Way Editor", 295, 453,
        {EditorGroup(u"Ways", 5, 4, 285, 98),
         EditorItem(D::kWays, kListBoxClass, u"", 10, 14, 130, 84, kSortedList),
         label(u"Name", 145, 14),
         edit(D::kName, 175, 12, 110),
         EditorItem(D::kLoop, kButtonClass, u"Loop", 145, 28, 60, 10, kLevelCheck),
         label(u"WayType", 145, 42),
         combo(D::kWayType, 180, 40),
         EditorItem(D::kCreateWay, kButtonClass, u"Create Way", 145, 56, 65, 14, kLevelButton),
         EditorItem(D::kDeleteWay, kButtonClass, u"Delete Way", 215, 56, 65, 14, kLevelButton),
         EditorItem(D::kCopyWay, kButtonClass, u"Copy Way", 145, 74, 65, 14, kLevelButton),
         EditorItem(D::kSetWayData, kButtonClass, u"Set Data", 215, 74, 65, 14, kLevelButton),
         EditorGroup(u"Waypoints", 5, 106, 285, 342),
         EditorItem(D::kWaypoints, kListBoxClass, u"", 10, 116, 100, 120, kSortedList),
         label(u"INDEX:", 115, 118),
         edit(D::kIndex, 150, 116, 40),
         EditorItem(D::kCreateWaypoint, kButtonClass, u"Create Waypoint", 115, 134, 80, 14,
                    kLevelButton),
         EditorItem(D::kDeleteWaypoint, kButtonClass, u"Delete Waypoint", 200, 134, 80, 14,
                    kLevelButton),
         EditorGroup(u"Actions", 115, 152, 170, 84),
         label(u"TargetAnim", 120, 164),
         combo(D::kTargetAnim, 190, 162),
         label(u"TargetDuration", 120, 182),
         edit(D::kTargetDuration, 190, 180, 60),
         label(u"TargetObjectID", 120, 200),
         combo(D::kTargetObject, 190, 198),
         label(u"Walk Anim", 120, 218),
         combo(D::kWalkAnim, 190, 216),
         EditorGroup(u"Input", 10, 240, 275, 50),
         label(u"TargetKey", 15, 252),
         combo(D::kTargetKey, 90, 250),
         label(u"Mouse Gesture", 15, 270),
         edit(D::kMouseGesture, 90, 268, 100),
         EditorItem(D::kAutoAction, kButtonClass, u"Player Auto Action", 10, 294, 130, 10,
                    kLevelCheck),
         EditorItem(D::kAutoNavigation, kButtonClass, u"Player Auto Navigation", 145, 294, 130, 10,
                    kLevelCheck),
         EditorGroup(u"Position on Circle", 10, 308, 275, 56),
         label(u"Circle Radius", 15, 320),
         edit(D::kCircleRadius, 90, 318, 60),
         label(u"Angle on Circle", 155, 320),
         edit(D::kCircleAngle, 225, 318, 55),
         label(u"Center of Circle", 15, 342),
         edit(D::kCircleCenter, 90, 340, 120),
         EditorGroup(u"PathEngine", 10, 368, 275, 46),
         label(u"PathSectionLength", 15, 380),
         EditorItem(D::kSectionLengthSlider, kTrackbarClass, u"", 90, 378, 130, 12, kLevelEdit),
         edit(D::kSectionLength, 225, 378, 55),
         label(u"PathTurnRatio", 15, 396),
         EditorItem(D::kTurnRatioSlider, kTrackbarClass, u"", 90, 394, 130, 12, kLevelEdit),
         edit(D::kTurnRatio, 225, 394, 55),
         EditorItem(D::kShowCircles, kButtonClass, u"Show Valid circles", 10, 418, 80, 12,
                    kLevelButton),
         label(u"Path Length", 95, 420),
         edit(D::kPathLength, 140, 418, 50),
         EditorGroup(u"Position Data", 195, 414, 90, 30),
         label(u"Translation", 200, 422),
         edit(D::kTranslation, 200, 430, 80),
         EditorItem(D::kSetWaypointData, kButtonClass, u"Set Data", 10, 432, 80, 12,
                    kLevelButton)});
}
} // namespace

// The resource number is a template's key, so these six must differ from each other and from those
// that RegisterEditorResources has registered before this call. A builder added above has no
// effect until it gets a line here.
void RegisterLevelDialogResources()
{
    platform::RegisterDialogTemplate(CLeveleditorDialog::kResource, LevelEditorTemplate());
    platform::RegisterDialogTemplate(CColorDialog::kResource, ColorTemplate());
    platform::RegisterDialogTemplate(CWeatherDialog::kResource, WeatherTemplate());
    platform::RegisterDialogTemplate(CDSItemListDialog::kResource, ItemListTemplate());
    platform::RegisterDialogTemplate(CDSDialog::kResource, DSTemplate());
    platform::RegisterDialogTemplate(CWayEditorDialog::kResource, WayEditorTemplate());
}
