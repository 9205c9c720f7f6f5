/*
 * Edits the fees and the open state of the goods a facility provides. Init finds the template
 * widgets, and each showing builds rows of clones from three parallel lists of the focused
 * facility. Changes stay in the rows until OnOk writes them to that facility or OnApplyAll to the
 * objects sharing its folder and record name. While the panel is shown, a timer keeps updating the
 * prices; hiding it drops the rows and whatever was not written.
 */
#include "tradescreens/trade/GuiGoods.h"

#include "actors/actor/ObjectEvaluations.h"
#include "app/events/EventCallback.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/ItemTableLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/trade/GuiGoodsEntry.h"

#include <algorithm>

namespace {

// Five attractiveness points fill a bar.
constexpr float kGoodsAttractivenessStep = 0.2f;

// The goods vectors of a facility: present and of one length.
struct GoodsLists
{
    // These point at the object's own variables, so writing through them changes the object
    // itself. A variable the object lacks leaves its pointer null, so Match must hold before they
    // are used.
    STDvector<String>* names;
    STDvector<bool>* open;
    STDvector<int32_t>* fees;

    explicit GoodsLists(GameObject& facility)
        : names(facility.FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST)),
          open(facility.FindVariableQuiet<STDvector<bool>>(PROVIDEITEMOPENLIST)),
          fees(facility.FindVariableQuiet<STDvector<int32_t>>(PROVIDEITEMFEELIST))
    {
    }
    // Equal lengths let one index address the same good in all three lists. The null tests come
    // first, because the size comparisons dereference the pointers.
    bool Match() const
    {
        return names && open && fees && names->size() == open->size() &&
               names->size() == fees->size();
    }
};

} // namespace

GuiGoods& GUIGOODS()
{
    return ScreenSingleton<GuiGoods>();
}

GuiGoods::GuiGoods() : GuiAppContainer(u"goods") {}

GuiGoods::~GuiGoods() = default;

bool GuiGoods::Init()
{
    using gui::WidgetKind;
    for (const char16_t* name : {u"cancel", u"applyall", u"ok"})
    {
        // The builder would stand a blank button in for a missing one.
        if (!screens::FindRequired<gui::Button>(*this, name, WidgetKind::Button))
        {
            return false;
        }
    }
    m_cancel = screens::BindButton(*this, u"cancel", [this] { Hide(); });
    m_applyAll = screens::BindButton(*this, u"applyall", [this] { OnApplyAll(); });
    m_ok = screens::BindButton(*this, u"ok", [this] { OnOk(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captiontext", WidgetKind::Text);
    m_increase = screens::FindRequired<gui::Button>(*this, u"increase", WidgetKind::Button);
    m_decrease = screens::FindRequired<gui::Button>(*this, u"decrease", WidgetKind::Button);
    m_feeTemplate = screens::FindRequired<gui::Text>(*this, u"value2", WidgetKind::Text);
    m_maintenanceTemplate = screens::FindRequired<gui::Text>(*this, u"value1", WidgetKind::Text);
    m_nameTemplate = screens::FindRequired<gui::Text>(*this, u"text1", WidgetKind::Text);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"settings",
                                                             WidgetKind::ScrollableContainer);
    // All lookups are tested together before a template is used, so a layout lacking one of them
    // fails Init instead of leaving a null pointer for AddRow to clone.
    if (!m_caption || !m_increase || !m_decrease || !m_feeTemplate || !m_maintenanceTemplate ||
        !m_nameTemplate || !m_list ||
        !m_templates.Find(*this, u"attractivenessfull", u"attractivenessempty"))
    {
        return false;
    }
    // These widgets serve as patterns that AddRow clones, so the originals are hidden.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_increase), static_cast<gui::Component*>(m_decrease),
          static_cast<gui::Component*>(m_feeTemplate),
          static_cast<gui::Component*>(m_maintenanceTemplate),
          static_cast<gui::Component*>(m_nameTemplate)})
    {
        widget->SetVisible(false);
    }
    if (!AddScrollBarToContainer(u"goodssscroll_top", u"goodsscroll_bottom", u"goodsscroll_back",
                                 u"goodsscroll_thumb", m_list, this))
    {
        return false;
    }
    m_templates.LayOut(*m_list);
    return true;
}

void GuiGoods::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    // The rows are built before the timer starts, so its first event already finds them.
    Refresh();
    m_priceTimer.Start(
        std::make_unique<MethodEventCallback<GuiGoods>>(this, &GuiGoods::OnUpdatePriceEvent),
        ShownTimer::TicksIn(0.25f), 0);
    GuiAppContainer::OnShow();
    BringPieMenuToFront();
}

void GuiGoods::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    // The timer holds a callback to this panel and its event walks m_rows, so it is stopped before
    // the rows are dropped. With the facility id back at 0, OnOk and OnApplyAll do nothing.
    m_priceTimer.Stop();
    ClearRows();
    m_facilityId = 0;
    GuiAppContainer::OnHide();
}

void GuiGoods::ClearRows()
{
    // m_rows holds plain pointers to rows that were put into the list, so it is emptied before the
    // list removes them. The list pointer is null until Init has found it.
    m_rows.clear();
    if (m_list)
    {
        m_list->RemoveAllItems();
    }
}

void GuiGoods::Refresh()
{
    if (!IsInitialised())
    {
        return;
    }
    ClearRows();
    // Reset before the lookup, so an early return leaves no earlier facility behind for OnOk to
    // write to.
    m_facilityId = 0;
    const uint32_t focusedId = SettingsPanelFocusedId();
    const GameObjectPtr facility =
        focusedId ? GAMEOBJECTMANAGER().FindObject(focusedId) : GameObjectPtr();
    // Without a focused object, or with one that has no goods list, the panel stays empty and no
    // facility is remembered.
    if (!facility || !facility->FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST))
    {
        return;
    }
    m_facilityId = facility->id;
    m_list->SetScrollPosition(0.0f);
    const GoodsLists lists(*facility);
    const ItemTableLink* items = PARKSERVICES().itemTable;
    // Lists of unequal length or a missing item table give no rows. The facility id is already set
    // by then, which is why OnOk and OnApplyAll also test for empty rows.
    if (!lists.Match() || !items)
    {
        m_list->ContentChanged();
        return;
    }
    const float* ownAttractiveness = facility->FindVariableQuiet<float>(ATTRACTIVENESS);
    const float facilityAttractiveness = ownAttractiveness ? *ownAttractiveness : 0.0f;
    const float parkLevel = SettingsPanelParkLevel();
    LanguageImpl& language = LANGUAGE();
    // Chosen before the loop, because the GetText calls in it name only the text and not its
    // folder.
    language.SelectFolder(u"item");
    for (size_t i = 0; i < lists.names->size(); ++i)
    {
        const String& name = (*lists.names)[i];
        const WString text = items->GetTextOrEmpty(name);
        Good good;
        // A good lacking its text, maintenance or attractiveness gets no row. Row numbers can
        // therefore differ from positions in the facility's lists.
        if (text.empty() || !items->GetItemMaintenance(name, good.maintenance) ||
            !items->GetItemAttractiveness(name, good.attractiveness))
        {
            continue;
        }
        // A missing maximum fee does not drop the good; -1 marks it as absent.
        if (!items->GetItemMaxFee(name, good.maxFee))
        {
            good.maxFee = -1;
        }
        // A good is unavailable only when its attractiveness exceeds both the facility's and the
        // park level. With a good at 4 and a facility at 3, a park level of 4 makes it available,
        // while 3.5 does not.
        good.available =
            !(good.attractiveness > facilityAttractiveness && good.attractiveness > parkLevel);
        good.item = name;
        good.name = language.GetText(text.c_str());
        good.fee = (*lists.fees)[i];
        good.open = (*lists.open)[i];
        // The alternation follows the position in the facility's list, so skipped goods count too.
        AddRow(i % 2 == 1, good);
    }
    m_list->ContentChanged();
    m_list->RefreshLayout();
}

// Creates the row, puts it into the list, then adds a clone of each template. m_rows keeps a
// second pointer for price updates and writing back; ClearRows drops both together.
void GuiGoods::AddRow(bool odd, const Good& good)
{
    auto* row = new GuiGoodsEntry(good);
    m_templates.AddRow(*m_list, *row, odd);
    gui::Text* name = m_nameTemplate->Clone();
    gui::Text* maintenance = m_maintenanceTemplate->Clone();
    gui::Text* fee = m_feeTemplate->Clone();
    gui::LifeBar* bar = m_templates.GetBar()->Clone();
    gui::Button* increase = m_increase->Clone();
    gui::Button* decrease = m_decrease->Clone();
    gui::Button* enable = m_templates.GetEnable()->Clone();
    gui::Button* disable = m_templates.GetDisable()->Clone();
    const std::pair<gui::Component*, const gui::Component*> placed[] = {
        {name, m_nameTemplate},
        {maintenance, m_maintenanceTemplate},
        {fee, m_feeTemplate},
        {bar, m_templates.GetBar()},
        {increase, m_increase},
        {decrease, m_decrease},
        {enable, m_templates.GetEnable()},
        {disable, m_templates.GetDisable()},
    };
    // Each clone is paired with its template, so Place can position it from the original.
    for (const auto& [widget, source] : placed)
    {
        m_templates.Place(*row, *widget, *source, *m_list);
    }
    name->SetText(good.name, true);
    maintenance->SetText(u"+" + ToWString(good.maintenance), true);
    // Attractiveness 3 fills 0.6 of the bar; 6 would give 1.2 and is clamped to 1.
    bar->SetValue(std::clamp(good.attractiveness * kGoodsAttractivenessStep, 0.0f, 1.0f), false);
    bar->UpdateBars();
    // The row receives just the widgets that take part in editing. Name, maintenance and bar are
    // set once here and not handed over.
    row->Attach(fee, increase, decrease, enable, disable, good.available);
    m_rows.push_back(row);
}

void GuiGoods::WriteInto(GameObject& object) const
{
    GoodsLists lists(object);
    // Checked again for each object: OnApplyAll passes objects other than the one the rows were
    // built from, and their lists may be missing or differ in length.
    if (!lists.Match())
    {
        return;
    }
    // Goods without a text or prices have no row: each row finds its own item.
    const STDvector<String>& names = *lists.names;
    for (const GuiGoodsEntry* row : m_rows)
    {
        // If the second of three goods has no row, the second row belongs to index 2, so the row
        // number cannot serve as index. Items this object does not provide are skipped, and for a
        // name listed twice the first position is written.
        const auto found = std::find(names.begin(), names.end(), row->GetItem());
        if (found != names.end())
        {
            const size_t index = static_cast<size_t>(found - names.begin());
            (*lists.fees)[index] = row->GetFee();
            (*lists.open)[index] = row->IsOpen();
        }
    }
    ClearBlog(GameObjectPtr(&object));
}

void GuiGoods::OnOk()
{
    // The facility is looked up again by id, since it may have gone while the panel was open. In
    // that case nothing is written and the panel stays open.
    const GameObjectPtr facility =
        m_facilityId ? GAMEOBJECTMANAGER().FindObject(m_facilityId) : GameObjectPtr();
    if (!IsInitialised() || !facility || m_rows.empty())
    {
        return;
    }
    WriteInto(*facility);
    Hide();
}

void GuiGoods::OnApplyAll()
{
    const GameObjectPtr facility =
        m_facilityId ? GAMEOBJECTMANAGER().FindObject(m_facilityId) : GameObjectPtr();
    if (!IsInitialised() || !facility || m_rows.empty())
    {
        return;
    }
    STDvector<uint32_t> ids;
    // The objects are matched by the facility's folder and record name. Each id is resolved again
    // before writing and passed over if no object is found. Unlike OnOk, this leaves the panel
    // open, so editing can go on.
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, facility->folderName, facility->recordName);
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id))
        {
            WriteInto(*other);
        }
    }
}

void GuiGoods::UpdatePrices()
{
    // Depends on m_rows holding only rows still in the list, which ClearRows ensures by emptying
    // both.
    for (GuiGoodsEntry* row : m_rows)
    {
        row->UpdatePrice();
    }
}

bool GuiGoods::OnUpdatePriceEvent(const EventData& /*event*/)
{
    UpdatePrices();
    return false;
}
