/*
 * Builds the templates of nine editor dialogs as lists of controls with fixed ids, positions and
 * styles, and registers each under its dialog's resource number. RegisterEditorResources is the
 * entry point: it builds the opener in place, calls one builder for each of the other eight and
 * then the functions for the object and level dialogs. The builders share a few helpers, which
 * LevelDialogResources.cpp uses too. A separate table gives the caption and opener entry of each
 * registry slot.
 */
#include "editor/EditorResources.h"

#include "editor/CDialogOpener.h"
#include "editor/DialogSystem.h"
#include "editor/level/CAIDialog.h"
#include "editor/level/CAudioDialog.h"
#include "editor/level/CDialogCameraEditor.h"
#include "editor/level/CFogDialog.h"
#include "editor/level/CPostProcessDialog.h"
#include "editor/level/CWaterDialog.h"
#include "editor/level/CurveCalculatorDialog.h"
#include "editor/level/NewMapDialog.h"

#include <array>

namespace {
// A row's position is its slot number: Audio settings is slot 0, Fog Dialog 7, Curve Calculator
// 21. Inserting or removing a row in the middle would move the later dialogs to other slots; the
// empty row 13 holds their numbers in place. Slot 1 has a null entry, which keeps the opener out
// of its own list. More rows than kSlotCount do not compile, while missing ones at the end
// silently become null pairs.
constexpr std::array<EditorDialogEntry, DialogSystem::kSlotCount> kEditorDialogs = {{
    {u"Audio settings", u"Audio"},
    {u"DialogSystem", nullptr},
    {u"Color control", u"Color"},
    {u"Postprocess Optionen", u"PostProcess"},
    {u"Water-Control", u"Water"},
    {u"Animation Control", u"Anim"},
    {u"Object-Loader", u"ObjectLoader"},
    {u"Fog Dialog", u"Fog"},
    {u"Inventory Dialog", u"Inventory"},
    {u"Kontor Dialog (Buy/Sell)", u"Kontor"},
    {u"Customizer", u"Customizer"},
    {u"AI", u"AI"},
    {u"Way Editor", u"Way Editor"},
    {nullptr, nullptr},
    {u"DS Editor", u"DS Manager"},
    {u"Camera Editor", u"Camera Editor"},
    {u"ObjectSet Editor", u"ObjectSet Editor"},
    {u"Terrain", u"Terrain"},
    {u"Itemlist for DS (un-/locked items)", u"ItemList DS"},
    {u"Weather Settings (Tolvenar)", u"WeatherSettings"},
    {u"Level Editor", u"Leveleditor"},
    {u"Curve Calculator", u"Curve Calculator"},
}};

constexpr DWORD kPopupDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
constexpr DWORD kGroupBox = 0x0007;
} // namespace

// Takes the controls by value and moves them on, so a caller that passes std::move(items) must not
// read its vector afterwards. The order of the list matters beyond drawing, because Windows
// dialogs use it as the tab order.
DialogTemplate EditorTemplate(const char16_t* caption, short cx, short cy,
                              std::vector<DialogItemTemplate> items)
{
    DialogTemplate dialog;
    dialog.style = kPopupDialog;
    // The caller chooses just the size. By the Windows convention it is in dialog units, a quarter
    // of the font's average character width and an eighth of its height, so another font rescales
    // the dialog.
    dialog.placement = {0, 0, cx, cy};
    dialog.caption = caption;
    dialog.fontName = u"MS Shell Dlg";
    dialog.fontSize = 8;
    dialog.items = std::move(items);
    return dialog;
}

DialogItemTemplate EditorItem(int id, const char16_t* className, const char16_t* text, short x,
                              short y, short cx, short cy, DWORD style)
{
    return {id, className, text, x, y, cx, cy, style};
}

// The frame is a sibling of the controls it surrounds, not their parent, and gives them no offset.
// In the fog dialog the group at 5, 4 holds a label at 10, 14, counted from the dialog's corner;
// moving the group alone leaves its contents behind.
DialogItemTemplate EditorGroup(const char16_t* text, short x, short y, short cx, short cy)
{
    return EditorItem(-1, kButtonClass, text, x, y, cx, cy, WS_CHILD | kGroupBox);
}

// The height of 8 is one line in dialog units. Labels here pass -1 as id; a text that code has to
// change needs an id of its own.
DialogItemTemplate EditorLabel(int id, const char16_t* text, short x, short y, short cx)
{
    return EditorItem(id, kStaticClass, text, x, y, cx, 8, WS_CHILD);
}

namespace {
// Control styles of the editor's templates.
constexpr DWORD kEditStyle = WS_CHILD | WS_TABSTOP;
constexpr DWORD kLabelStyle = WS_CHILD;
constexpr DWORD kPushStyle = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheckStyle = WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX;
// The AUTO type clears the other radio buttons of its group on a click. No control here sets
// WS_GROUP, so the radio buttons of one dialog form a single group.
constexpr DWORD kRadioStyle = WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kTrackStyle = WS_CHILD | WS_TABSTOP;
// Without LBS_NOTIFY the dialog would not hear of clicks and double-clicks. LBS_SORT places a new
// entry by its text, so an entry's index does not tell when it was added.
constexpr DWORD kSortedListStyle = WS_CHILD | WS_VSCROLL | LBS_SORT | LBS_NOTIFY;
constexpr DWORD kListStyle = WS_CHILD | WS_VSCROLL | LBS_NOTIFY;
constexpr DWORD kSortedComboStyle = WS_CHILD | WS_VSCROLL | CBS_SORT;

// The left column below the fixed controls is placed by a running y. The statistics and the
// buttons on the right have fixed positions and do not follow when y changes.
DialogTemplate FogTemplate()
{
    using D = CFogDialog;
    // The swatch has SS_NOTIFY because a static control sends no click messages without it.
    std::vector<DialogItemTemplate> items = {
        EditorGroup(u"Color", 5, 4, 250, 56),
        EditorLabel(-1, u"Red:", 10, 14, 25),
        {D::kRed, kTrackbarClass, u"", 36, 12, 150, 12, kTrackStyle},
        {D::kRedText, kStaticClass, u"R", 190, 14, 20, 8, kLabelStyle},
        EditorLabel(-1, u"Green:", 10, 28, 25),
        {D::kGreen, kTrackbarClass, u"", 36, 26, 150, 12, kTrackStyle},
        {D::kGreenText, kStaticClass, u"G", 190, 28, 20, 8, kLabelStyle},
        EditorLabel(-1, u"Blue:", 10, 42, 25),
        {D::kBlue, kTrackbarClass, u"", 36, 40, 150, 12, kTrackStyle},
        {D::kBlueText, kStaticClass, u"B", 190, 42, 20, 8, kLabelStyle},
        {D::kSwatch, kStaticClass, u"", 214, 12, 36, 20, kLabelStyle | SS_NOTIFY},
        {D::kChooseColor, kButtonClass, u"Open Color-Dialog", 190, 36, 60, 14, kPushStyle},
        EditorGroup(u"Fog Mode", 5, 62, 250, 20),
        {D::kLinear, kButtonClass, u"Linear", 12, 70, 60, 10, kRadioStyle},
        {D::kExponential, kButtonClass, u"Exponential", 80, 70, 60, 10, kRadioStyle},
    };
    // Both trackbars come before both edit fields, while the loop puts minTrack beside minEdit and
    // maxTrack beside maxEdit. Swapped ids would still compile, as they are plain ints, but would
    // set a slider next to the wrong field.
    const struct
    {
        const char16_t* group;
        int minTrack, maxTrack, minEdit, maxEdit;
    } ranges[] = {
        {u"Fogstart:", D::kStartMin, D::kStartMax, D::kStartMinEdit, D::kStartMaxEdit},
        {u"Fogend:", D::kEndMin, D::kEndMax, D::kEndMinEdit, D::kEndMaxEdit},
        {u"Fogdensity:", D::kDensityMin, D::kDensityMax, D::kDensityMinEdit, D::kDensityMaxEdit},
    };
    short y = 84;
    for (const auto& range : ranges)
    {
        items.push_back(EditorGroup(range.group, 5, y, 165, 32));
        items.push_back(EditorLabel(-1, u"Min", 10, static_cast<short>(y + 10), 15));
        // y + 8 is an int, and a braced list refuses to narrow it to a short without the cast.
        items.push_back({range.minTrack, kTrackbarClass, u"", 26, static_cast<short>(y + 8), 100,
                         12, kTrackStyle});
        items.push_back(
            {range.minEdit, kEditClass, u"", 128, static_cast<short>(y + 8), 38, 12, kEditStyle});
        items.push_back(EditorLabel(-1, u"Max", 10, static_cast<short>(y + 22), 15));
        items.push_back({range.maxTrack, kTrackbarClass, u"", 26, static_cast<short>(y + 20), 100,
                         12, kTrackStyle});
        items.push_back(
            {range.maxEdit, kEditClass, u"", 128, static_cast<short>(y + 20), 38, 12, kEditStyle});
        // 34 is the group's height of 32 and a gap of 2: the blocks stand at 84, 118 and 152, and
        // y is 186 for the Fog Value group.
        y = static_cast<short>(y + 34);
    }
    items.push_back(EditorGroup(u"Fog Value", 5, y, 165, 20));
    items.push_back(
        {D::kValue, kTrackbarClass, u"", 10, static_cast<short>(y + 7), 100, 12, kTrackStyle});
    items.push_back(EditorLabel(-1, u"Fog:", 112, static_cast<short>(y + 9), 15));
    items.push_back(
        {D::kValueEdit, kEditClass, u"", 128, static_cast<short>(y + 7), 38, 12, kEditStyle});
    items.push_back(EditorGroup(u"Statistic", 175, 84, 80, 68));
    const std::pair<const char16_t*, int> statistic[] = {{u"Fogvalue:", D::kStatValue},
                                                         {u"Fogstart:", D::kStatStart},
                                                         {u"Fogend:", D::kStatEnd},
                                                         {u"Fogdensity:", D::kStatDensity}};
    short row = 94;
    for (const auto& [label, id] : statistic)
    {
        items.push_back(EditorLabel(-1, label, 180, row, 38));
        items.push_back({id, kStaticClass, u"1000", 220, row, 32, 8, kLabelStyle});
        row = static_cast<short>(row + 14);
    }
    items.push_back({D::kOk, kButtonClass, u"OK", 180, 160, 70, 14, kPushStyle});
    items.push_back({D::kCancel, kButtonClass, u"Abbrechen", 180, 178, 70, 14, kPushStyle});
    items.push_back({D::kRestore, kButtonClass, u"Restore Defaults", 180, 196, 70, 14, kPushStyle});
    // The height is a constant and does not grow with the table. A fourth range would push the Fog
    // Value group to 220, below the dialog's edge at 219.
    return EditorTemplate(u"Fog Dialog", 260, 219, std::move(items));
}

// The left column is one fixed list; the right one is filled by loops inside the wide group that
// ends that list. An id, whether a name or a plain number, must be unique within its template.
// Other templates may reuse it: 1022 and 1023 are trackbars in the post-process dialog too.
DialogTemplate WaterTemplate()
{
    using D = CWaterDialog;
    // A button or static text takes a single & as the mark of a shortcut letter, so the doubled &&
    // shows one &.
    std::vector<DialogItemTemplate> items = {
        EditorGroup(u"Bump-Map Control (old Shader)", 5, 4, 205, 48),
        EditorLabel(-1, u"Speed:", 10, 16, 30),
        {1022, kTrackbarClass, u"", 42, 14, 120, 12, kTrackStyle},
        {1030, kStaticClass, u"Speed", 166, 16, 40, 8, kLabelStyle},
        EditorLabel(-1, u"Radius:", 10, 32, 30),
        {1023, kTrackbarClass, u"", 42, 30, 120, 12, kTrackStyle},
        {1031, kStaticClass, u"Radius", 166, 32, 40, 8, kLabelStyle},
        EditorGroup(u"Transparency", 5, 54, 205, 22),
        {D::kTransparency, kTrackbarClass, u"", 10, 62, 150, 12, kTrackStyle},
        {1032, kStaticClass, u"Transp", 166, 64, 40, 8, kLabelStyle},
        EditorGroup(u"Properties", 5, 78, 205, 36),
        EditorLabel(-1, u"Glossiness", 10, 88, 40),
        {1183, kTrackbarClass, u"", 52, 86, 110, 12, kTrackStyle},
        {1271, kStaticClass, u"Gloss", 166, 88, 40, 8, kLabelStyle},
        EditorLabel(-1, u"Power", 10, 101, 40),
        {D::kPower, kTrackbarClass, u"", 52, 99, 110, 12, kTrackStyle},
        {1273, kStaticClass, u"Power", 166, 101, 40, 8, kLabelStyle},
        EditorGroup(u"Properties (view independent)", 5, 116, 205, 36),
        EditorLabel(-1, u"Glossiness", 10, 126, 40),
        {1184, kTrackbarClass, u"", 52, 124, 110, 12, kTrackStyle},
        {1275, kStaticClass, u"Gloss", 166, 126, 40, 8, kLabelStyle},
        EditorLabel(-1, u"Power", 10, 139, 40),
        {D::kIndependentPower, kTrackbarClass, u"", 52, 137, 110, 12, kTrackStyle},
        {1276, kStaticClass, u"Power", 166, 139, 40, 8, kLabelStyle},
        EditorGroup(u"Caustics && Waterground", 5, 154, 205, 20),
        {D::kCaustics, kButtonClass, u"enabled", 10, 162, 60, 10, kCheckStyle},
        EditorGroup(u"new Watershader (WIP):", 215, 4, 207, 188),
    };
    // The ids are spelled out for each layer because they follow no common step: the mix readout
    // is 1293 for layer 1 but 1292 for layer 2.
    const struct
    {
        const char16_t* group;
        int scale, mix, scaleShown, mixShown, moveX, moveY;
    } layers[] = {{u"Normal Layer 1:", 1284, 1285, 1290, 1293, D::kMotion1X, D::kMotion1Y},
                  {u"Normal Layer 2:", 1286, 1287, 1291, 1292, D::kMotion2X, D::kMotion2Y}};
    short y = 14;
    for (const auto& layer : layers)
    {
        items.push_back(EditorGroup(layer.group, 220, y, 197, 50));
        const short row = static_cast<short>(y + 10);
        items.push_back(EditorLabel(-1, u"Scale:", 225, row, 30));
        items.push_back({layer.scale, kTrackbarClass, u"", 257, row, 110, 12, kTrackStyle});
        items.push_back({layer.scaleShown, kStaticClass, u"Scale", 370, row, 44, 8, kLabelStyle});
        items.push_back(EditorLabel(-1, u"MixFactor:", 225, static_cast<short>(row + 13), 30));
        items.push_back({layer.mix, kTrackbarClass, u"", 257, static_cast<short>(row + 13), 110, 12,
                         kTrackStyle});
        items.push_back({layer.mixShown, kStaticClass, u"Factor", 370, static_cast<short>(row + 13),
                         44, 8, kLabelStyle});
        items.push_back(EditorLabel(-1, u"Movement:", 225, static_cast<short>(row + 27), 30));
        items.push_back(
            {layer.moveX, kEditClass, u"", 257, static_cast<short>(row + 26), 50, 12, kEditStyle});
        items.push_back(
            {layer.moveY, kEditClass, u"", 310, static_cast<short>(row + 26), 50, 12, kEditStyle});
        y = static_cast<short>(y + 52);
    }
    items.push_back(EditorGroup(u"Reflection and Refraction:", 220, y, 197, 122));
    const struct
    {
        const char16_t* label;
        int trackbar, shown;
    } scales[] = {{u"Reflection Scale", 1288, 1295},
                  {u"Refraction Scale", 1289, 1294},
                  {u"Bump Strength:", 1298, 1299}};
    // row carries on after the loop. The scales take 128, 142 and 156, and the two reflect factors
    // follow at 170 and 184, so a scale added to the table also moves the fields below it.
    short row = static_cast<short>(y + 10);
    for (const auto& scale : scales)
    {
        items.push_back(EditorLabel(-1, scale.label, 225, row, 50));
        items.push_back({scale.trackbar, kTrackbarClass, u"", 277, row, 90, 12, kTrackStyle});
        items.push_back({scale.shown, kStaticClass, u"Scale", 370, row, 44, 8, kLabelStyle});
        row = static_cast<short>(row + 14);
    }
    items.push_back(EditorLabel(-1, u"Min Reflect Factor:", 225, row, 70));
    items.push_back({D::kReflectZero, kEditClass, u"", 300, row, 50, 12, kEditStyle});
    items.push_back({D::kLockToMin, kButtonClass, u"Lock to Min", 355, row, 55, 10, kCheckStyle});
    row = static_cast<short>(row + 14);
    items.push_back(EditorLabel(-1, u"InvMin Reflect Factor:", 225, row, 70));
    items.push_back({D::kReflectOne, kEditClass, u"", 300, row, 50, 12, kEditStyle});
    row = static_cast<short>(row + 14);
    items.push_back(EditorLabel(-1, u"Deep Sea FX:", 225, row, 45));
    items.push_back({D::kDeepSea, kTrackbarClass, u"", 272, row, 90, 12, kTrackStyle});
    items.push_back({D::kDeepSeaEdit, kEditClass, u"", 365, row, 48, 12, kEditStyle});
    // 1 and 2 are the Windows ids IDOK and IDCANCEL, which a dialog also receives for Enter and
    // Escape.
    items.push_back({1, kButtonClass, u"OK", 300, 196, 55, 14, kPushStyle});
    items.push_back({2, kButtonClass, u"Cancel", 362, 196, 55, 14, kPushStyle});
    return EditorTemplate(u"Water-Control", 427, 214, std::move(items));
}

// Three tables work together: groups gives the frames and their heights, rows the sliders in
// display order, and rowsPerGroup how many of them each frame takes. Changing one usually means
// changing the others.
DialogTemplate PostProcessTemplate()
{
    using D = CPostProcessDialog;
    const struct
    {
        const char16_t* group;
        short height;
    } groups[] = {{u"Brightpass filter", 50},
                  {u"Bloom filter", 36},
                  {u"Depth of Field filter", 92},
                  {u"God Ray Params:", 64}};
    // A label may occur twice, as Helligkeit does, so the id tells the rows apart. Slider and
    // field ids have no fixed distance: 1020 goes with 1025, but 1034 with 1268.
    const struct
    {
        const char16_t* label;
        int trackbar, edit;
    } rows[] = {{u"Helligkeit:", 1020, 1025}, {u"Threshold:", 1023, 1028},
                {u"Offset:", 1024, 1029},     {u"Kontrast:", 1021, 1026},
                {u"Helligkeit:", 1022, 1027}, {u"focus distance", 1034, 1268},
                {u"focus area", 1030, 1212},  {u"near fading", 1031, 1213},
                {u"far fading", 1032, 1214},  {u"max dof-effect", 1033, 1215},
                {u"density", 1314, 1318},     {u"weight", 1315, 1319},
                {u"decay", 1316, 1320},       {u"exposure", 1317, 1321}};
    // The counts must add up to the number of rows, 3 + 2 + 5 + 4 = 14. A larger sum would read
    // past the end of rows, a smaller one would drop the last sliders. Heights depend on them too:
    // three rows need 10 + 3 * 13 = 49 of the 50 units.
    const size_t rowsPerGroup[] = {3, 2, 5, 4};
    std::vector<DialogItemTemplate> items;
    short y = 4;
    // Not reset between groups, which take rows 0 to 2, 3 and 4, 5 to 9, and 10 to 13.
    size_t row = 0;
    for (size_t group = 0; group < std::size(groups); ++group)
    {
        items.push_back(EditorGroup(groups[group].group, 5, y, 250, groups[group].height));
        short line = static_cast<short>(y + 10);
        for (size_t end = row + rowsPerGroup[group]; row < end; ++row)
        {
            items.push_back(EditorLabel(-1, rows[row].label, 10, static_cast<short>(line + 2), 50));
            items.push_back(
                {rows[row].trackbar, kTrackbarClass, u"", 62, line, 140, 12, kTrackStyle});
            items.push_back({rows[row].edit, kEditClass, u"", 206, line, 44, 12, kEditStyle});
            line = static_cast<short>(line + 13);
        }
        // The depth of field group is picked by its index, so reordering the groups means changing
        // this number. Its check boxes go below the five sliders, at 104 + 5 * 13 = 169.
        if (group == 2)
        {
            items.push_back(
                {D::kAutoFocus, kButtonClass, u"Autofokus", 10, line, 60, 10, kCheckStyle});
            items.push_back(
                {D::kDoubleBlur, kButtonClass, u"double blurring", 80, line, 70, 10, kCheckStyle});
        }
        y = static_cast<short>(y + groups[group].height + 2);
    }
    items.push_back(EditorGroup(u"enabled effects", 260, 4, 100, 62));
    const std::pair<const char16_t*, int> switches[] = {
        {u"PostProcessing (general)", D::kPostProcessing},
        {u"Blooming", D::kBlooming},
        {u"Depth of Field", D::kDepthOfField},
        {u"Volume Lights", D::kVolumeLights}};
    short line = 14;
    for (const auto& [text, id] : switches)
    {
        items.push_back({id, kButtonClass, text, 265, line, 90, 10, kCheckStyle});
        line = static_cast<short>(line + 12);
    }
    items.push_back(
        {D::kLoadStandard, kButtonClass, u"Load standard values", 265, 180, 90, 14, kPushStyle});
    items.push_back({D::kOk, kButtonClass, u"OK", 265, 198, 42, 14, kPushStyle});
    items.push_back({D::kCancel, kButtonClass, u"Cancel", 313, 198, 42, 14, kPushStyle});
    // y has passed the last group and is 188 + 64 + 2 = 254. It becomes the height, so the dialog
    // grows with the tables while the right column stays put.
    return EditorTemplate(u"Postprocess Optionen", 365, y, std::move(items));
}

// The five buttons are 30 wide and 34 apart, from 10 to 146, so the last ends at 176, inside the
// group's edge at 181.
DialogTemplate AITemplate()
{
    using D = CAIDialog;
    return EditorTemplate(
        u"AI", 186, 130,
        {EditorGroup(u"AI-Interval", 5, 4, 176, 52),
         {D::kSlider, kTrackbarClass, u"", 10, 14, 130, 12, kTrackStyle},
         {D::kChosen, kStaticClass, u"0", 144, 16, 34, 8, kLabelStyle},
         {D::kReset, kButtonClass, u"Reset", 10, 34, 30, 14, kPushStyle},
         {D::kDouble, kButtonClass, u"2x", 44, 34, 30, 14, kPushStyle},
         {D::kQuadruple, kButtonClass, u"4x", 78, 34, 30, 14, kPushStyle},
         {D::kHalf, kButtonClass, u"0.5x", 112, 34, 30, 14, kPushStyle},
         {D::kQuarter, kButtonClass, u"0.25x", 146, 34, 30, 14, kPushStyle},
         EditorLabel(-1, u"Default-Interval:", 10, 64, 60),
         {D::kInterval, kStaticClass, u"Statisch", 74, 64, 100, 8, kLabelStyle},
         EditorLabel(-1, u"AI-Count:", 10, 78, 60),
         {D::kCount, kStaticClass, u"Statisch", 74, 78, 100, 8, kLabelStyle},
         EditorLabel(-1, u"Gametime:", 10, 92, 60),
         {D::kGameTime, kStaticClass, u"Statisch", 74, 92, 100, 8, kLabelStyle},
         EditorLabel(-1, u"Timescale:", 10, 106, 60),
         {D::kTimeScale, kStaticClass, u"Statisch", 74, 106, 100, 8, kLabelStyle}});
}

// Length and angle are edit fields, while the radius is a static text, which the user can read but
// not change.
DialogTemplate CurveTemplate()
{
    using D = CurveCalculatorDialog;
    return EditorTemplate(u"Curve Calculator", 184, 68,
                          {EditorGroup(u"Curve Data:", 5, 4, 174, 58),
                           EditorLabel(-1, u"Segment length:", 10, 16, 70),
                           {D::kLength, kEditClass, u"", 100, 14, 70, 12, kEditStyle},
                           EditorLabel(-1, u"Turn angle (in \u00b0):", 10, 30, 70),
                           {D::kAngle, kEditClass, u"", 100, 28, 70, 12, kEditStyle},
                           EditorLabel(-1, u"Resulting Curve Radius:", 10, 46, 85),
                           {D::kRadius, kStaticClass, u"Static", 100, 46, 70, 8, kLabelStyle}});
}

// The lists on the left are sorted; those on the right keep the order in which entries are added,
// so the control does not rearrange a location's music and sounds.
DialogTemplate AudioTemplate()
{
    using D = CAudioDialog;
    return EditorTemplate(
        u"Audio settings", 323, 314,
        {EditorGroup(u"Musiclist (click on entry to load)", 5, 4, 153, 140),
         {D::kOfferedMusic, kListBoxClass, u"", 10, 14, 143, 125, kSortedListStyle},
         EditorGroup(u"Location-music (double click on entry to erase)", 165, 4, 153, 140),
         {D::kLocationMusic, kListBoxClass, u"", 170, 14, 143, 125, kListStyle},
         EditorGroup(u"Environmentsoundslist", 5, 148, 153, 140),
         {D::kOfferedSounds, kListBoxClass, u"", 10, 158, 143, 125, kSortedListStyle},
         EditorGroup(u"Location-Environmentsoundslist", 165, 148, 153, 140),
         {D::kLocationSounds, kListBoxClass, u"", 170, 158, 143, 125, kListStyle},
         {D::kSave, kButtonClass, u"Save Loc-File", 248, 294, 70, 14, kPushStyle}});
}

DialogTemplate CameraTemplate()
{
    using D = CDialogCameraEditor;
    std::vector<DialogItemTemplate> items = {
        {D::kCameras, kComboBoxClass, u"", 5, 4, 159, 120, kSortedComboStyle},
        EditorGroup(u"Look - at target", 5, 22, 159, 70),
        {1227, kButtonClass, u"Look- at Mode", 10, 32, 80, 10, kCheckStyle},
        EditorLabel(-1, u"LookAt target", 10, 46, 60),
        {D::kLookAtTargets, kComboBoxClass, u"", 70, 44, 90, 120, kSortedComboStyle},
        EditorLabel(-1, u"node", 10, 60, 60),
        {D::kLookAtNode, kEditClass, u"", 70, 58, 90, 12, kEditStyle},
        {D::kLookAtSelected, kButtonClass, u"Selected object as target", 10, 74, 150, 14,
         kPushStyle},
        EditorGroup(u"chase target", 5, 96, 159, 56),
        {1216, kButtonClass, u"Chase Mode", 10, 106, 80, 10, kCheckStyle},
        EditorLabel(-1, u"Chase target", 10, 120, 60),
        {D::kChaseTargets, kComboBoxClass, u"", 70, 118, 90, 120, kSortedComboStyle},
        {D::kChaseSelected, kButtonClass, u"Selected object as target", 10, 134, 150, 14,
         kPushStyle},
    };
    // The edit flag picks the kind of control: true makes a label with an edit field, false a
    // check box that carries the text itself. The table follows the order on screen, not that of
    // the ids.
    const struct
    {
        int id;
        const char16_t* text;
        bool edit;
    } fields[] = {{1217, u"lift Height", true},    {1223, u"Lock direction", false},
                  {1218, u"Twist Angle", true},    {1219, u"Lock Zoom", false},
                  {1220, u"Lock Take Off", false}, {1221, u"Lock Touchdown", false},
                  {1222, u"Lock Move", false},     {1224, u"Direct Mode", false},
                  {1225, u"ZoomEgo", true},        {1228, u"ZoomGod", true}};
    short y = 158;
    for (const auto& field : fields)
    {
        if (field.edit)
        {
            items.push_back(EditorLabel(-1, field.text, 10, y, 60));
            // The field is 12 high and the label 8, so raising it by 2 centres both: with y at 158
            // the field spans 156 to 168, the label 158 to 166.
            items.push_back(
                {field.id, kEditClass, u"", 80, static_cast<short>(y - 2), 80, 12, kEditStyle});
        }
        else
        {
            items.push_back({field.id, kButtonClass, field.text, 10, y, 100, 10, kCheckStyle});
        }
        // Ten fields from 158 to 293 fit above the buttons at 322. An eleventh would end at 318,
        // but a twelfth would overlap them.
        y = static_cast<short>(y + 15);
    }
    items.push_back({D::kReload, kButtonClass, u"Reload Camera", 10, 322, 70, 14, kPushStyle});
    items.push_back({D::kSetData, kButtonClass, u"Set Data", 90, 322, 70, 14, kPushStyle});
    return EditorTemplate(u"Camera Editor", 169, 346, std::move(items));
}

// The warning about -2000 is a label and enforces nothing by itself. Its two literals are joined
// into one string, so the space that ends the first one is needed.
DialogTemplate TerrainTemplate()
{
    using D = NewMapDialog;
    return EditorTemplate(
        u"Terrain", 271, 256,
        {EditorGroup(u"New map", 5, 4, 261, 32),
         EditorLabel(-1, u"Size:", 10, 16, 20),
         {D::kSize, kEditClass, u"", 32, 14, 30, 12, kEditStyle},
         EditorLabel(-1, u"Ground:", 70, 16, 30),
         {D::kGround, kComboBoxClass, u"", 102, 14, 100, 120, kSortedComboStyle},
         {D::kCreate, kButtonClass, u"Create", 210, 14, 50, 14, kPushStyle},
         EditorGroup(u"Groundtexture", 5, 40, 128, 100),
         {D::kGroundTextures, kListBoxClass, u"", 10, 50, 118, 85, kSortedListStyle},
         EditorGroup(u"Panoramatexture", 138, 40, 128, 100),
         {D::kPanoramaTextures, kListBoxClass, u"", 143, 50, 118, 85, kSortedListStyle},
         EditorLabel(-1, u"double-click on entry to change in current map!", 10, 144, 250),
         EditorGroup(u"Terrain User Modification Limit:", 5, 156, 261, 56),
         EditorLabel(-1, u"Min Height:", 10, 168, 40),
         {D::kMinHeight, kEditClass, u"", 52, 166, 50, 12, kEditStyle},
         EditorLabel(-1, u"Max Height:", 110, 168, 40),
         {D::kMaxHeight, kEditClass, u"", 152, 166, 50, 12, kEditStyle},
         {D::kReset, kButtonClass, u"Reset", 210, 166, 50, 14, kPushStyle},
         EditorLabel(-1,
                     u"Beware: Changing the min height to lower than -2000 is not allowed! "
                     u"(terrain-skirt)",
                     10, 184, 250),
         EditorGroup(u"Water Settings:", 5, 216, 261, 34),
         EditorLabel(-1, u"Water Height:", 10, 230, 50),
         {D::kWaterHeight, kEditClass, u"", 62, 228, 50, 12, kEditStyle},
         {D::kMirror, kButtonClass, u"enable mirror for location", 120, 230, 120, 10,
          kCheckStyle}});
}
} // namespace

// A slot of kSlotCount or above gets a pair of nulls, the same as the empty slot 13. slot is
// unsigned, so a -1 converted to it is a huge number and lands there too. Test caption and
// openerEntry for null before use.
const EditorDialogEntry& EditorDialogOf(uint32_t slot)
{
    // Static, because the function returns a reference and a local object would be gone on return.
    static constexpr EditorDialogEntry kNone{nullptr, nullptr};
    return slot < kEditorDialogs.size() ? kEditorDialogs[slot] : kNone;
}

// Has to run before a dialog is created from one of these numbers. The number is the key, so two
// dialogs must not share one.
void RegisterEditorResources()
{
    // LBS_SORT orders the opener's entries by text, not by slot, so a chosen line has to be traced
    // back by its text or by data stored with it.
    platform::RegisterDialogTemplate(
        CDialogOpener::kResource,
        EditorTemplate(u"DialogSystem", 110, 170,
                       {{-1, kButtonClass, u"Dialog", 5, 4, 100, 160, WS_CHILD | kGroupBox},
                        {CDialogOpener::kList, kListBoxClass, u"", 11, 15, 88, 142,
                         WS_CHILD | WS_VSCROLL | LBS_SORT | LBS_NOTIFY}}));
    platform::RegisterDialogTemplate(CFogDialog::kResource, FogTemplate());
    platform::RegisterDialogTemplate(CWaterDialog::kResource, WaterTemplate());
    platform::RegisterDialogTemplate(CPostProcessDialog::kResource, PostProcessTemplate());
    platform::RegisterDialogTemplate(CAIDialog::kResource, AITemplate());
    platform::RegisterDialogTemplate(CurveCalculatorDialog::kResource, CurveTemplate());
    platform::RegisterDialogTemplate(CAudioDialog::kResource, AudioTemplate());
    platform::RegisterDialogTemplate(CDialogCameraEditor::kResource, CameraTemplate());
    platform::RegisterDialogTemplate(NewMapDialog::kResource, TerrainTemplate());
    RegisterObjectDialogResources();
    RegisterLevelDialogResources();
}
