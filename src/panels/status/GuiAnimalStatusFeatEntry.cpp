/*
 * Forms one row of the feats list: icon, level bar and click area for one trick of one animal. It
 * stores the animal's id instead of a pointer and looks the animal up on each refresh, so an
 * animal that is gone is noticed and never accessed. Init finds the widgets and lays the button
 * over the icon's place; Refresh makes the icon and sets the bar, which the tab's timer then
 * renews through UpdateBar.
 */
#include "panels/status/GuiAnimalStatusFeatEntry.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/PanelBars.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/NeedTexts.h"
#include "screens/GameIcons.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr char16_t kFeatEntrySource[] = u"Source\\GuiAnimalStatusFeatEntry";

WString TrickKeyword(int32_t trickCode)
{
    // The need's internal name serves as the key for both the icon and the description.
    return NarrowToWide(GetNeedName(static_cast<NeedCode>(trickCode)));
}

} // namespace

GuiAnimalStatusFeatEntry::GuiAnimalStatusFeatEntry(uint32_t animalId, int32_t trickCode)
    : GuiAppContainer(u"animalstatus_feat_entry"), m_animalId(animalId), m_trickCode(trickCode)
{
}

bool GuiAnimalStatusFeatEntry::Init()
{
    using gui::WidgetKind;
    LANGUAGE().SelectFolder(u"animalstatus_feat_entry");
    m_selection = screens::FindRequired<gui::Picture>(*this, u"selectedfeat", WidgetKind::Picture);
    m_place = screens::FindRequired<gui::Picture>(*this, u"feat", WidgetKind::Picture);
    auto* fill = screens::FindRequired<gui::Picture>(*this, u"bargreen", WidgetKind::Picture);
    // The red picture is only checked for here, because the bar below takes it by name and not by
    // pointer.
    if (!m_selection || !m_place || !fill ||
        !screens::FindRequired<gui::Picture>(*this, u"barred", WidgetKind::Picture))
    {
        return false;
    }
    m_bar = CreateLifeBarAt(this, true, false, fill, u"barred");
    if (!m_bar)
    {
        return false;
    }
    m_click = new gui::Button();
    m_click->CopyRect(m_place, true);
    AddComponent(m_click, true, false);
    BringToFront(m_click);
    // A press and a double click lead to the same selection, so selecting a row twice changes
    // nothing.
    m_click->AddHandler(gui::EventOf(gui::GuiEvent::Press), [this] { OnClicked(); });
    m_click->AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick), [this] { OnClicked(); });
    m_selection->SetVisible(false);
    return true;
}

WString GuiAnimalStatusFeatEntry::IconName(int32_t trickCode)
{
    const WString keyword = TrickKeyword(trickCode);
    // A keyword that contains "train" anywhere is used as it stands, others get it in front:
    // "jump" would give "trainjump".
    return keyword.find(u"train") == WString::npos ? u"train" + keyword : keyword;
}

bool GuiAnimalStatusFeatEntry::Refresh()
{
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(m_animalId);
    if (!animal)
    {
        ERRORLOG().At(kFeatEntrySource, __LINE__).Debug("Can't update empty animal entry!");
        // The list deletes this row when it is built anew: only once this call is done.
        GUIANIMALSTATUSFEAT().RequestRebuild();
        return false;
    }
    // The result tells only whether the animal was found: a row not yet initialised and a row
    // without an icon also return true.
    if (!IsInitialised())
    {
        return true;
    }
    m_icon = CreatePictureAt(m_icon, IconName(m_trickCode), u"item\\train", m_place, this, u"icon");
    if (!m_icon)
    {
        ERRORLOG()
            .At(kFeatEntrySource, __LINE__)
            .Console(u"Icon for Animallist (#) not found", animal->recordName);
    }
    else
    {
        // The icon may have just been added over the button, so the button is raised again to keep
        // receiving the clicks.
        BringToFront(m_click);
        m_icon->SetTooltip(GetName());
    }
    // The button lies over the icon's place, so it carries the tooltip too, even when no icon was
    // found.
    m_click->SetTooltip(GetName());
    UpdateBar();
    return true;
}

bool GuiAnimalStatusFeatEntry::UpdateBar()
{
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(m_animalId);
    if (!animal)
    {
        ERRORLOG().At(kFeatEntrySource, __LINE__).Debug("Can't update empty animal entry!");
        return false;
    }
    if (m_bar)
    {
        const float* level = animal->FindVariableQuiet<float>(NeedVariableKey(m_trickCode));
        // A variable the animal no longer has shows as an empty bar.
        SetBarValue(m_bar, level ? *level : 0.0f);
    }
    return true;
}

void GuiAnimalStatusFeatEntry::OnClicked()
{
    GUIANIMALSTATUSFEAT().SelectEntry(this);
}

void GuiAnimalStatusFeatEntry::ShowSelection(bool shown)
{
    // The list calls this on each row it makes, even one whose Init failed before finding the
    // picture.
    if (m_selection)
    {
        m_selection->SetVisible(shown);
    }
}

WString GuiAnimalStatusFeatEntry::GetName() const
{
    return NeedLabel(m_trickCode);
}

WString GuiAnimalStatusFeatEntry::GetDescription() const
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"need");
    // The temporary keyword lives until the end of this full expression, so the pointer passed on
    // stays valid during the lookup.
    return language.GetTextEntry(TrickKeyword(m_trickCode).c_str()).description;
}
