/*
 * Builds the window layouts of six object editor dialogs in code and registers each under its
 * dialog class's kResource. A builder per dialog lists its controls with ids taken mainly from
 * that class, so the class can find the same controls once the window exists. The style constants
 * and the small helpers near the end keep controls of one kind alike. Nothing is kept here between
 * calls: registration runs each builder and hands the result on, and ResourceDialog later creates
 * its window from the same kResource.
 */
#include "editor/EditorResources.h"
#include "editor/objects/CAnimationDialog.h"
#include "editor/objects/CCustomizerDialog.h"
#include "editor/objects/CInventoryDialog.h"
#include "editor/objects/CKontorDialog.h"
#include "editor/objects/CObjectLoaderDialog.h"
#include "editor/objects/CObjectSetEditorDialog.h"

namespace {
// LBS_NOTIFY makes the list report selection changes and double clicks to its dialog. LBS_SORT
// places added strings alphabetically, so a row's index is not the order of adding; code that ties
// data to a row must use the index the add returns or the item's data.
constexpr DWORD kObjectList = WS_CHILD | WS_VSCROLL | LBS_NOTIFY | LBS_SORT;
// CBS_DROPDOWN leaves the text field editable, so the text may match no entry and the current
// selection may then be none. The height given to such a combo covers the opened list as well as
// the field.
constexpr DWORD kObjectCombo = WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT;
constexpr DWORD kObjectButton = WS_CHILD | BS_PUSHBUTTON;
// A group box is a window of the button class, which is why the frames below are created with
// kButtonClass.
constexpr DWORD kObjectGroup = WS_CHILD | BS_GROUPBOX;
// The auto style flips the check mark on a click by itself; the dialog only has to read the state.
constexpr DWORD kObjectCheck = WS_CHILD | BS_AUTOCHECKBOX;
// Checking one clears the other auto radio buttons of its group, and a group runs until a control
// with WS_GROUP.
constexpr DWORD kObjectRadio = WS_CHILD | BS_AUTORADIOBUTTON;

// Controls with id -1 are captions and frames that the dialog never looks up; as they share the
// id, none can be fetched by it. A control whose text or state has to change at run time needs an
// id of its own, as kName and kCurrent have.
DialogTemplate AnimationTemplate()
{
    using D = CAnimationDialog;
    // The frame spans x 5 to 195 in a width of 200, and the list inside it 10 to 190, so a margin
    // of 5 is kept at each step. Close is the default button, so the dialog manager sends Enter to
    // it and not to Apply.
    return EditorTemplate(
        u"Animation Control", 200, 220,
        {EditorLabel(-1, u"Name:", 5, 5, 50), EditorLabel(D::kName, u"Statisch", 60, 5, 135),
         EditorLabel(-1, u"Current Animation:", 5, 17, 60),
         EditorLabel(D::kCurrent, u"Statisch", 70, 17, 125),
         EditorItem(-1, kButtonClass, u"Animation", 5, 30, 190, 140, kObjectGroup),
         EditorItem(D::kList, kListBoxClass, u"", 10, 40, 180, 125, kObjectList),
         EditorLabel(-1, u"Animation Code:", 5, 177, 55),
         EditorItem(D::kCode, kEditClass, u"", 65, 175, 60, 12, WS_CHILD),
         EditorItem(D::kApply, kButtonClass, u"Apply Animation", 130, 175, 65, 14, kObjectButton),
         EditorItem(D::kUpdate, kButtonClass, u"Update Selection", 5, 198, 70, 14, kObjectButton),
         EditorItem(D::kClose, kButtonClass, u"Close", 145, 198, 50, 14,
                    WS_CHILD | BS_DEFPUSHBUTTON)});
}

// Loading by double click, as the frame's caption tells the user, depends on LBS_NOTIFY in
// kObjectList. Without it the record list would send no double click message.
DialogTemplate LoaderTemplate()
{
    using D = CObjectLoaderDialog;
    // The default button is the ini update, and there is no close button among the controls.
    return EditorTemplate(
        u"Object-Loader", 260, 200,
        {EditorItem(D::kUpdate, kButtonClass, u"Update ini-File", 5, 180, 70, 14,
                    WS_CHILD | BS_DEFPUSHBUTTON),
         EditorItem(-1, kButtonClass, u"Folder", 5, 5, 100, 170, kObjectGroup),
         EditorItem(D::kFolders, kListBoxClass, u"", 10, 15, 90, 155, kObjectList),
         EditorItem(-1, kButtonClass, u"Object (double click on entry to load)", 110, 5, 145, 170,
                    kObjectGroup),
         EditorItem(D::kRecords, kListBoxClass, u"", 115, 15, 135, 155, kObjectList),
         EditorItem(D::kToggleGrid, kButtonClass, u"Toggle Grid", 185, 180, 70, 14,
                    kObjectButton)});
}

// Two lists of equal size stand side by side, each with the button that moves its selection to the
// other state beneath it: Unequip under the equipped objects, Equip under the rest.
DialogTemplate InventoryTemplate()
{
    using D = CInventoryDialog;
    return EditorTemplate(
        u"Inventory Dialog", 250, 190,
        {EditorItem(-1, kButtonClass, u"Equipped Objects:", 5, 5, 115, 140, kObjectGroup),
         EditorItem(D::kEquipped, kListBoxClass, u"", 10, 15, 105, 125, kObjectList),
         EditorItem(-1, kButtonClass, u"Inventory", 130, 5, 115, 140, kObjectGroup),
         EditorItem(D::kUnequipped, kListBoxClass, u"", 135, 15, 105, 125, kObjectList),
         EditorItem(D::kUnequip, kButtonClass, u"Unequip Selected", 5, 150, 115, 14, kObjectButton),
         EditorItem(D::kEquip, kButtonClass, u"Equip Selected", 130, 150, 115, 14, kObjectButton),
         EditorItem(D::kLock, kButtonClass, u"Lock last selection", 5, 172, 100, 10, kObjectCheck),
         EditorItem(D::kClose, kButtonClass, u"Close", 195, 170, 50, 14,
                    WS_CHILD | BS_DEFPUSHBUTTON)});
}

// The selection and buyer frames have ids, unlike the other frames, so their captions can be set
// while the dialog runs; the buyer's starts out empty.
DialogTemplate KontorTemplate()
{
    using D = CKontorDialog;
    // The three columns start at x 5, 120 and 240 and end at 115, 235 and 355, leaving 5 at the
    // right edge of 360. The filter is a CBS_DROPDOWNLIST, so only listed entries can be chosen,
    // and CBS_LOWERCASE turns its strings to lower case: text read back from it must be compared
    // without regard to case.
    return EditorTemplate(
        u"Kontor Dialog (Buy/Sell)", 360, 230,
        {EditorItem(D::kSelectionGroup, kButtonClass, u"Selection:", 5, 5, 350, 30, kObjectGroup),
         EditorItem(D::kPickBuyer, kButtonClass, u"Pick Buyer", 10, 15, 60, 14, kObjectButton),
         EditorItem(D::kPickKontor, kButtonClass, u"Pick Kontor", 75, 15, 60, 14, kObjectButton),
         EditorLabel(-1, u"Filter:", 145, 18, 25),
         EditorItem(D::kFilter, kComboBoxClass, u"", 170, 15, 100, 80,
                    WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_LOWERCASE),
         EditorItem(D::kReload, kButtonClass, u"Reload", 290, 15, 60, 14, kObjectButton),
         EditorItem(-1, kButtonClass, u"Category:", 5, 40, 110, 160, kObjectGroup),
         EditorItem(D::kCategories, kListBoxClass, u"", 10, 50, 100, 145, kObjectList),
         EditorItem(-1, kButtonClass, u"Items:", 120, 40, 115, 160, kObjectGroup),
         EditorItem(D::kItems, kListBoxClass, u"", 125, 50, 105, 145, kObjectList),
         EditorItem(D::kBuyerGroup, kButtonClass, u"", 240, 40, 115, 160, kObjectGroup),
         EditorItem(D::kBuyerList, kListBoxClass, u"", 245, 50, 105, 145, kObjectList),
         EditorItem(D::kBuy, kButtonClass, u"Buy", 125, 205, 50, 14, kObjectButton),
         EditorItem(D::kSell, kButtonClass, u"Sell", 245, 205, 50, 14, kObjectButton),
         EditorItem(D::kEquip, kButtonClass, u"(Un)Equip", 300, 205, 55, 14, kObjectButton),
         EditorLabel(-1, u"#Items in Kontor:", 5, 208, 60),
         EditorLabel(D::kItemCount, u"0", 70, 208, 40),
         EditorItem(D::kClose, kButtonClass, u"Close", 180, 205, 50, 14,
                    WS_CHILD | BS_DEFPUSHBUTTON)});
}

DialogTemplate ObjectSetTemplate()
{
    using D = CObjectSetEditorDialog;
    // Both combos are 80 high including their opened lists. The folder filter at y 110 can thus
    // reach 190 when open, over the controls below it, while closed it takes just its own row.
    return EditorTemplate(
        u"ObjectSet Editor", 260, 230,
        {EditorItem(D::kSelection, kListBoxClass, u"", 5, 5, 250, 100, kObjectList),
         EditorLabel(-1, u"Folder Filter:", 5, 112, 50),
         EditorItem(D::kFolderFilter, kComboBoxClass, u"", 60, 110, 195, 80, kObjectCombo),
         EditorLabel(-1, u"Object:", 5, 128, 50),
         EditorItem(D::kObjects, kComboBoxClass, u"", 60, 126, 195, 80, kObjectCombo),
         EditorItem(D::kAdd, kButtonClass, u"Add To Selection", 5, 145, 80, 14, kObjectButton),
         EditorItem(D::kRemove, kButtonClass, u"Remove Selected Obj", 90, 145, 80, 14,
                    kObjectButton),
         EditorItem(D::kSaveSelection, kButtonClass, u"Save Selection", 5, 165, 80, 14,
                    kObjectButton),
         EditorItem(D::kLoadSet, kButtonClass, u"Load Set", 90, 165, 80, 14, kObjectButton),
         EditorItem(-1, kButtonClass, u"Light Settings", 5, 185, 250, 40, kObjectGroup),
         EditorItem(D::kLoadLight, kButtonClass, u"Load", 10, 197, 50, 14, kObjectButton),
         EditorItem(D::kSaveLight, kButtonClass, u"Save", 65, 197, 50, 14, kObjectButton),
         EditorItem(D::kLightName, kEditClass, u"", 120, 197, 130, 12, WS_CHILD)});
}
// Fixes the height at 12, so callers give only place and width. With no orientation style a
// trackbar is horizontal and reports movement by WM_HSCROLL, not WM_COMMAND; the sender's window
// handle tells sliders apart. The common controls must have registered the trackbar class before a
// dialog with sliders is created.
DialogItemTemplate SliderItem(int id, short x, short y, short cx)
{
    return EditorItem(id, kTrackbarClass, u"", x, y, cx, 12, WS_CHILD);
}

DialogItemTemplate List(int id, short x, short y, short cx, short cy)
{
    return EditorItem(id, kListBoxClass, u"", x, y, cx, cy, kObjectList);
}

// The height is 14, the same as that of the push buttons written out in the other templates.
DialogItemTemplate Button(int id, const char16_t* text, short x, short y, short cx)
{
    return EditorItem(id, kButtonClass, text, x, y, cx, 14, kObjectButton);
}

// Some ids are plain numbers here and must agree with those the dialog class handles. The colour
// sliders are 1004 to 1006 and their value labels follow three higher: red's slider 1004 has label
// 1007.
DialogTemplate CustomizerTemplate()
{
    using D = CCustomizerDialog;
    // SS_NOTIFY lets the colour swatch report clicks, which a static control otherwise does not.
    // The five radio buttons form one choice, but Fur is 1283 while the others run from 1126 to
    // 1129, so a loop over that range misses it. The doubled ampersand in the morph caption shows
    // as one, since a single one would mark a shortcut letter.
    return EditorTemplate(
        u"Customizer", 420, 330,
        {EditorItem(-1, kButtonClass, u"Color-Control", 5, 5, 200, 75, kObjectGroup),
         EditorLabel(-1, u"Red:", 10, 17, 25),
         SliderItem(1004, 35, 15, 120),
         EditorLabel(1007, u"R", 160, 17, 20),
         EditorLabel(-1, u"Green:", 10, 31, 25),
         SliderItem(1005, 35, 29, 120),
         EditorLabel(1008, u"G", 160, 31, 20),
         EditorLabel(-1, u"Blue:", 10, 45, 25),
         SliderItem(1006, 35, 43, 120),
         EditorLabel(1009, u"B", 160, 45, 20),
         EditorItem(D::kSwatch, kStaticClass, u"", 180, 15, 20, 40,
                    WS_CHILD | SS_NOTIFY | SS_BLACKFRAME),
         Button(D::kColourReset, u"Reset", 10, 60, 40),
         EditorItem(-1, kButtonClass, u"Select", 210, 5, 90, 75, kObjectGroup),
         EditorItem(1126, kButtonClass, u"Base", 215, 15, 40, 10, kObjectRadio),
         EditorItem(1127, kButtonClass, u"Layer 1", 215, 27, 40, 10, kObjectRadio),
         EditorItem(1128, kButtonClass, u"Layer 2", 215, 39, 40, 10, kObjectRadio),
         EditorItem(1129, kButtonClass, u"Layer 3", 215, 51, 40, 10, kObjectRadio),
         EditorItem(1283, kButtonClass, u"Fur", 215, 63, 40, 10, kObjectRadio),
         EditorLabel(-1, u"Base textures", 5, 85, 80),
         List(D::kTextures, 5, 95, 95, 50),
         Button(D::kTextureReset, u"Reset", 5, 147, 40),
         EditorLabel(-1, u"Fur textures", 105, 85, 80),
         List(D::kFurTextures, 105, 95, 95, 50),
         Button(D::kFurTextureReset, u"Reset", 105, 147, 40),
         EditorLabel(-1, u"Lifecount", 5, 167, 40),
         SliderItem(D::kLife, 45, 165, 110),
         EditorLabel(D::kLifeText, u"0", 160, 167, 40),
         EditorLabel(-1, u"Glossiness", 5, 181, 40),
         SliderItem(D::kGloss, 45, 179, 110),
         EditorLabel(D::kGlossText, u"0", 160, 181, 20),
         Button(D::kGlossReset, u"Reset", 180, 179, 25),
         EditorLabel(-1, u"Fur length", 5, 195, 40),
         SliderItem(D::kFurLength, 45, 193, 110),
         EditorLabel(D::kFurLengthText, u"0", 160, 195, 20),
         Button(D::kFurLengthReset, u"Reset", 180, 193, 25),
         EditorLabel(-1, u"Morph States && Scale", 5, 211, 100),
         List(D::kMorphStates, 5, 221, 95, 40),
         SliderItem(D::kMorphScale, 105, 221, 80),
         EditorLabel(D::kMorphScaleText, u"100", 188, 223, 20),
         Button(1124, u"Show Preview Window", 105, 245, 95),
         EditorLabel(-1, u"Independent Objects", 305, 5, 110),
         List(D::kCandidates, 305, 15, 110, 60),
         EditorLabel(-1, u"Model specific attachments", 305, 80, 110),
         List(D::kModelAttachments, 305, 90, 110, 50),
         EditorLabel(-1, u"Attachments", 305, 145, 110),
         List(D::kAttachments, 305, 155, 110, 50),
         Button(D::kSelectAttachment, u"Select Attachment", 305, 208, 110),
         EditorItem(-1, kButtonClass, u"Bones", 210, 230, 205, 95, kObjectGroup),
         List(D::kBones, 215, 240, 95, 80),
         EditorLabel(-1, u"Scale to add", 315, 240, 60),
         SliderItem(D::kBoneScale, 315, 250, 70),
         EditorLabel(D::kBoneScaleText, u"scale", 388, 252, 25),
         Button(D::kBoneReset, u"Reset Cur Scaling", 315, 266, 95),
         Button(D::kBoneResetAll, u"Reset All Scalings", 315, 282, 95),
         EditorItem(D::kBoneFilter, kButtonClass, u"Show only designated bones", 315, 300, 95, 10,
                    kObjectCheck)});
}
} // namespace

// Has to run before any of these dialogs is opened by its kResource. The builders use only
// constants, so none depends on another having run. A new dialog here needs both a builder and its
// own line below.
void RegisterObjectDialogResources()
{
    platform::RegisterDialogTemplate(CAnimationDialog::kResource, AnimationTemplate());
    platform::RegisterDialogTemplate(CObjectLoaderDialog::kResource, LoaderTemplate());
    platform::RegisterDialogTemplate(CInventoryDialog::kResource, InventoryTemplate());
    platform::RegisterDialogTemplate(CKontorDialog::kResource, KontorTemplate());
    platform::RegisterDialogTemplate(CObjectSetEditorDialog::kResource, ObjectSetTemplate());
    platform::RegisterDialogTemplate(CCustomizerDialog::kResource, CustomizerTemplate());
}
