/*
 * Edits one object's tint through three scroll bars and writes a bar's change straight into the
 * object's colour variable. LoadFromObject goes from object to bars and decides which controls are
 * enabled; OnBarChanged goes the other way, from one bar to one component of the object that
 * ResolveTarget finds. Both choose the variable through GetColorKey, so fur and texture colours
 * share one path. The panel keeps an id, not a pointer, and looks the object up again when it
 * needs it. OnApplyAll works on the focus system's selection instead and spreads its colour along
 * a fence.
 */
#include "screens/settings/GuiColorSetting.h"

#include "app/options/Options.h"
#include "app/window/DisplaySettings.h"
#include "gui/style/RecordValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/settings/FenceColors.h"

#include <set>

namespace {

// The templates of each bar: minimum end, track, thumb, maximum end; red, green, blue.
struct ColorBarTemplates
{
    const char16_t* left;
    const char16_t* back;
    const char16_t* thumb;
    const char16_t* right;
};
// The row index is the component number that m_bars and ColorComponentOf also use, so the rows
// cannot be reordered alone.
constexpr ColorBarTemplates kColorBars[] = {
    {u"scrollred_left", u"scrollredback", u"scrollred_thumb", u"scrollred_right"},
    {u"scrollgreen_left", u"scrollgreen_back", u"scrollgreen_thumb", u"scrollgreen_right"},
    {u"scrollblue_left", u"scrollblue_back", u"scrollblue_thumb", u"scrollblue_right"},
};
// The bars are built red, blue, green.
constexpr int kColorBarOrder[] = {0, 2, 1};

bool HasText(const GameObject& object, HashKey key)
{
    return object.HasVariable<String>(key);
}

// Goes up one PARENTID link. A missing variable and an id of 0 both give a null pointer, so
// callers test the result.
GameObjectPtr ParentOf(const GameObject& object)
{
    const uint32_t* parent = object.FindVariableQuiet<uint32_t>(PARENTID);
    return parent && *parent != 0 ? GAMEOBJECTMANAGER().FindObject(*parent) : GameObjectPtr();
}

// Returns a reference into the colour, so assigning to the result changes the caller's colour. Any
// number other than 0 and 1 gives blue.
float& ColorComponentOf(NiColorA& color, int component)
{
    return component == 0 ? color.r : component == 1 ? color.g : color.b;
}

} // namespace

GuiColorSetting& GUICOLORSETTING()
{
    return ScreenSingleton<GuiColorSetting>();
}

GuiColorSetting::GuiColorSetting() : GuiAppContainer(u"colorsetting", 1.5f, 0.0f) {}

bool GuiColorSetting::ReadOwnStyle(DataRef& record)
{
    gui::ReadRecordValue(record, "guimaxcolor", m_maxColor);
    gui::ReadRecordValue(record, "guimincolor", m_minColor);
    return true;
}

bool GuiColorSetting::Init()
{
    GetButtonWithCallback(
        this, true, u"applyall", gui::EventOf(gui::GuiEvent::ButtonClicked),
        [this] { OnApplyAll(); }, &m_applyAll);
    for (const int component : kColorBarOrder)
    {
        const ColorBarTemplates& names = kColorBars[component];
        gui::ScrollBar* bar =
            CreateScrollBar(this, names.left, names.back, names.thumb, names.right, 0, 0);
        // A bar that could not be created leaves its m_bars entry null, which is why later code
        // tests a bar before using it.
        if (!bar)
        {
            continue;
        }
        AddComponent(bar, true, false);
        bar->SetMinimum(m_minColor);
        bar->SetMaximum(m_maxColor);
        bar->ScrollTo(m_maxColor);
        // The handler holds its own copy of component, since the loop variable is gone by the time
        // it runs.
        bar->AddHandler(gui::EventOf(gui::GuiEvent::ShowBegins),
                        [this, component] { OnBarChanged(component); });
        m_bars[component] = bar;
    }
    const char16_t* textNames[] = {u"slidertext1", u"slidertext2", u"slidertext3"};
    for (size_t i = 0; i < m_sliderTexts.size(); ++i)
    {
        m_sliderTexts[i] = FindWidget<gui::Text>(this, textNames[i], gui::WidgetKind::Text);
    }
    m_caption = FindWidget<gui::Text>(this, u"caption", gui::WidgetKind::Text);
    return true;
}

void GuiColorSetting::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    LoadFromObject();
    GuiAppContainer::OnShow();
}

void GuiColorSetting::OnHide()
{
    // A call while the panel is hiding or already hidden returns here, so the inventory screen is
    // not told to hide again.
    if (!IsLoaded() || IsHiding() || IsHiddenAtOnce())
    {
        return;
    }
    gui::Container::Hide();
    ScreenServices& services = SCREENSERVICES();
    if (services.getInventoryMode && services.getInventoryMode() == 7)
    {
        if (GuiAppContainer* inventory = services.Screen("GUIINVENTORY"))
        {
            inventory->Hide();
        }
    }
}

HashKey GuiColorSetting::GetColorKey(const GameObject& object)
{
    // A missing ANIMAL variable counts as false and leads to the texture colour.
    const bool* animal = object.FindVariableQuiet<bool>(ANIMAL);
    return animal && *animal ? COLORFUR : COLORFORTEXSET0;
}

bool GuiColorSetting::HasColorVariable(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    return object && object->HasVariable<NiColorA>(GetColorKey(*object));
}

void GuiColorSetting::LoadFromObject()
{
    if (!IsLoaded())
    {
        return;
    }
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_objectId);
    if (!object)
    {
        Hide();
        return;
    }
    // A texture layer is replaced by its parent, one step up only, and the code below then reads
    // the parent's values. For layer 12 with PARENTID 7 the bars show the colour of object 7. A
    // layer without a parent is kept as it is.
    if (HasText(*object, TEXTURELAYER))
    {
        if (GameObjectPtr parent = ParentOf(*object))
        {
            object = parent;
        }
    }
    if (m_updating)
    {
        return;
    }
    bool fencePart = IsFenceSegment(*object, true);
    if (!fencePart && HasText(*object, TEXTURELAYER))
    {
        const GameObjectPtr parent = ParentOf(*object);
        fencePart = parent && IsFenceSegment(*parent, true);
    }
    if (m_applyAll)
    {
        m_applyAll->SetEnabled(fencePart);
    }
    const HashKey key = GetColorKey(*object);
    // An animal's colour is editable only while the Fur option is on, other objects unless they
    // are still a texture layer. The bars show the colour either way, with white for an object
    // that has no such variable.
    const bool editable =
        key == COLORFUR ? ParseFlag(OPTIONS().GetValue("Fur")) : !HasText(*object, TEXTURELAYER);
    EnableControls(editable);
    if (const NiColorA* color = object->FindVariableQuiet<NiColorA>(key))
    {
        MoveBars({color->r, color->g, color->b});
    }
    else
    {
        MoveBars({1.0f, 1.0f, 1.0f});
    }
}

void GuiColorSetting::ResetControls()
{
    if (!IsLoaded())
    {
        return;
    }
    // While the flag is set OnBarChanged returns early, so moving the bars here cannot write white
    // into the object last shown.
    m_updating = true;
    MoveBars({1.0f, 1.0f, 1.0f});
    EnableControls(false);
    m_updating = false;
}

void GuiColorSetting::EnableControls(bool enabled)
{
    // m_applyAll is not in this list: LoadFromObject sets it by whether the object belongs to a
    // fence, independently of the colour controls.
    for (gui::Component* control :
         {static_cast<gui::Component*>(m_caption), static_cast<gui::Component*>(m_sliderTexts[0]),
          static_cast<gui::Component*>(m_sliderTexts[1]),
          static_cast<gui::Component*>(m_sliderTexts[2]), static_cast<gui::Component*>(m_bars[0]),
          static_cast<gui::Component*>(m_bars[1]), static_cast<gui::Component*>(m_bars[2])})
    {
        if (control)
        {
            control->SetEnabled(enabled);
        }
    }
}

void GuiColorSetting::MoveBars(const std::array<float, 3>& values)
{
    for (size_t i = 0; i < m_bars.size(); ++i)
    {
        if (m_bars[i])
        {
            m_bars[i]->ScrollTo(values[i]);
        }
    }
}

GameObjectPtr GuiColorSetting::ResolveTarget() const
{
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_objectId);
    // A parent chain that loops (a damaged save) ends where it comes back.
    std::set<uint32_t> visited{m_objectId};
    // With layer 12 on limb 7 on object 3 the walk ends at 3. As visited starts with the first id,
    // a chain 12, 7, 12 stops at 7. A missing parent also ends the walk, and the last object found
    // is the target.
    while (object && (HasText(*object, SOURCENODENAME) || HasText(*object, TEXTURELAYER)))
    {
        const uint32_t* parentId = object->FindVariableQuiet<uint32_t>(PARENTID);
        GameObjectPtr parent = parentId ? GAMEOBJECTMANAGER().FindObject(*parentId) : nullptr;
        if (!parent || !visited.insert(*parentId).second)
        {
            break;
        }
        object = parent;
    }
    return object;
}

void GuiColorSetting::OnBarChanged(int component)
{
    if (!IsShownAtOnce() || m_updating || !m_bars[component] || !m_bars[component]->GetSlider())
    {
        return;
    }
    const GameObjectPtr target = ResolveTarget();
    if (!target)
    {
        return;
    }
    // The pointer leads into the object's own variable, so no write back is needed. Only the moved
    // component changes; alpha and the other two stay. An object without the variable is not given
    // one.
    if (NiColorA* color = target->FindVariableQuiet<NiColorA>(GetColorKey(*target)))
    {
        ColorComponentOf(*color, component) = m_bars[component]->GetSlider()->GetValue();
    }
}

void GuiColorSetting::OnApplyAll()
{
    if (!IsShownAtOnce())
    {
        return;
    }
    // An id of 0 means that nothing is selected; m_objectId plays no part here.
    const FocusSystem* focus = PARKSERVICES().focus;
    const uint32_t id = focus ? focus->GetFirstSelectedId() : 0;
    const GameObjectPtr object = id ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    if (!object)
    {
        return;
    }
    const HashKey key = GetColorKey(*object);
    NiColorA* color = object->FindVariableQuiet<NiColorA>(key);
    if (!color)
    {
        return;
    }
    if (m_bars[1] && m_bars[1]->GetSlider())
    {
        color->g = m_bars[1]->GetSlider()->GetValue();
    }
    // The pointer still leads into the object, so its stored colour goes along the chain under the
    // key it was found with. The rebuild then takes this object as the model for the other
    // segments.
    ApplyColorToChain(object, *color, key);
    RebuildFenceAttachments(object);
}
