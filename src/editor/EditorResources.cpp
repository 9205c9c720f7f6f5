#include "editor/EditorResources.h"

#include "editor/CDialogOpener.h"
#include "editor/DialogSystem.h"

#include <array>

namespace {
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

DialogTemplate EditorTemplate(const char16_t* caption, short cx, short cy,
                              std::vector<DialogItemTemplate> items)
{
    DialogTemplate dialog;
    dialog.style = kPopupDialog;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = caption;
    dialog.fontName = u"MS Shell Dlg";
    dialog.fontSize = 8;
    dialog.items = std::move(items);
    return dialog;
}

const EditorDialogEntry& EditorDialogOf(uint32_t slot)
{
    static constexpr EditorDialogEntry kNone{nullptr, nullptr};
    return slot < kEditorDialogs.size() ? kEditorDialogs[slot] : kNone;
}

void RegisterEditorResources()
{
    platform::RegisterDialogTemplate(
        CDialogOpener::kResource,
        EditorTemplate(u"DialogSystem", 110, 170,
                       {{-1, kButtonClass, u"Dialog", 5, 4, 100, 160, WS_CHILD | kGroupBox},
                        {CDialogOpener::kList, kListBoxClass, u"", 11, 15, 88, 142,
                         WS_CHILD | WS_VSCROLL | LBS_SORT | LBS_NOTIFY}}));
    RegisterObjectDialogResources();
}
