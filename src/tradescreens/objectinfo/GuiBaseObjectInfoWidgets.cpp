// The widgets of the object information layer: found by name once the layer
// is loaded, the tabs and bars built over their template pictures, and the
// two row tables checked against the grid of their templates.

#include "tradescreens/objectinfo/GuiBaseObjectInfo.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/SpinControlUpdateFee.h"

namespace {

constexpr char16_t kObjectInfoWidgetsSource[] = u"Source\\GuiObjectInfo";

// The widget of the layer, or null (logged) when the layer lacks it.
template <typename Widget>
Widget* RequireInfoWidget(gui::Container* screen, std::u16string_view name, gui::WidgetKind kind)
{
    // The cast also gives null for a widget whose class differs from the one asked for, so a
    // caller's single null test covers both a missing and a mistyped widget.
    return dynamic_cast<Widget*>(FindWidgetOfKind(screen, name, gui::KindOf(kind), false, true));
}

// The row count of a one-column template grid; 0, logged, for any other grid.
int32_t InfoTableRows(const gui::Component* templateCell)
{
    // Both sizes start at 1 and are reset to 1 when GetGridIndex reports no grid, so a template
    // without a grid counts as a table of one row instead of an error.
    int32_t columns = 1;
    int32_t rows = 1;
    if (!templateCell->GetGridIndex(columns, rows))
    {
        columns = rows = 1;
    }
    if (columns < 1 || rows < 1)
    {
        ERRORLOG()
            .At(kObjectInfoWidgetsSource, __LINE__)
            .Console("dim in both directions smaller than 1");
        return 0;
    }
    // Only the second size is returned, so a grid of 2 columns by 5 rows gives 0 here, while 1 by
    // 5 gives 5.
    if (columns > 1)
    {
        ERRORLOG()
            .At(kObjectInfoWidgetsSource, __LINE__)
            .Console("only vectors with 1 colum are allowed here!");
        return 0;
    }
    return rows;
}

// The rows of every template that heads a column of the table; 0 when one is missing or
// malformed, or when they disagree.
int32_t CheckedInfoTableRows(gui::Container* screen,
                             std::initializer_list<std::u16string_view> templates)
{
    // The -1 means that no template has been read yet, so the first one sets the count and the
    // later ones must match it: 6, 6, 6 gives 6, but 6, 6, 5 gives 0. The list must hold at least
    // one name, because callers test only for 0 and an empty list would return -1.
    int32_t count = -1;
    for (const std::u16string_view name : templates)
    {
        // A column may be headed by a text or by a picture, as "barback_0_0" is. The text lookup
        // comes first with its last flag off, and only the picture lookup that follows it passes
        // true, as RequireInfoWidget does.
        const gui::Component* cell =
            FindWidgetOfKind(screen, name, gui::KindOf(gui::WidgetKind::Text), false, false);
        if (!cell)
        {
            cell =
                FindWidgetOfKind(screen, name, gui::KindOf(gui::WidgetKind::Picture), false, true);
        }
        const int32_t rows = cell ? InfoTableRows(cell) : 0;
        if (rows == 0 || (count >= 0 && rows != count))
        {
            return 0;
        }
        count = rows;
    }
    return count;
}

struct InfoTab
{
    // Doubles as the index into m_tabByPage, so it must stay within 0 to 14.
    int32_t page;
    const char16_t* off;
    const char16_t* on;
};

// The tabs in the order they are built; each shows one page.
constexpr InfoTab kInfoTabs[] = {
    {1, u"mosturgendneed_off", u"mosturgendneed_on"},
    {4, u"statistic_off", u"statistic_on"},
    {8, u"service_off", u"service_on"},
    {14, u"park_off", u"park_on"},
    {9, u"global_off", u"global_on"},
    {5, u"buildinfo_off", u"buildinfo_on"},
    {7, u"guestbook_off", u"guestbook_on"},
    {10, u"performance_off", u"performance_on"},
    {12, u"fun_off", u"fun_on"},
    {11, u"visitors_off", u"visitors_on"},
    {13, u"rides_off", u"rides_on"},
};

} // namespace

// Works from top to bottom and stops at the first failure, leaving the members of later steps
// null; nothing already built is undone. Meant to run once per panel, since the row helpers append
// to their tables without clearing them first.
bool GuiBaseObjectInfo::CreateWidgets()
{
    const int32_t clicked = gui::EventOf(gui::GuiEvent::ButtonClicked);
    // Both buttons are looked up before either is bound, so a missing one ends the build before a
    // callback exists. The callbacks capture this, so the panel must outlive them.
    if (!RequireInfoWidget<gui::Button>(this, u"exitobjectinfo", gui::WidgetKind::Button) ||
        !RequireInfoWidget<gui::Button>(this, u"editname", gui::WidgetKind::Button))
    {
        return false;
    }
    GetButtonWithCallback(
        this, true, u"exitobjectinfo", clicked, [this] { Hide(); }, &m_close);
    GetButtonWithCallback(
        this, true, u"editname", clicked, [this] { OnRename(); }, &m_rename);
    m_anchor =
        RequireInfoWidget<gui::Component>(this, u"anchor_objectinfo", gui::WidgetKind::Picture);
    m_setPosition = RequireInfoWidget<gui::Component>(this, u"setposition_objectinfo",
                                                      gui::WidgetKind::Picture);
    m_mostUrgentNeedEntry =
        RequireInfoWidget<gui::Component>(this, u"mosturgentneedentry", gui::WidgetKind::Container);
    m_backgrounds[0] =
        RequireInfoWidget<gui::Picture>(this, u"objectinfoback", gui::WidgetKind::Picture);
    m_columnHeaders[0] =
        RequireInfoWidget<gui::Picture>(this, u"tab_3colums", gui::WidgetKind::Picture);
    // The five lookups above are tested together, so one run tries them all before giving up, and
    // none is dereferenced until all are known to exist.
    if (!m_anchor || !m_setPosition || !m_mostUrgentNeedEntry || !m_backgrounds[0] ||
        !m_columnHeaders[0])
    {
        return false;
    }
    // The anchor and home position only place the panel.
    m_anchor->SetVisible(false);
    m_setPosition->SetVisible(false);
    // These two start hidden as well, in step with m_layout, which begins as free text and so
    // needs no three-column header.
    m_mostUrgentNeedEntry->SetVisible(false);
    m_columnHeaders[0]->SetVisible(false);
    if (!CreateTabs())
    {
        return false;
    }
    auto* satisfactionFill =
        RequireInfoWidget<gui::Picture>(this, u"satisfactionbargreen", gui::WidgetKind::Picture);
    auto* attractivenessFill =
        RequireInfoWidget<gui::Picture>(this, u"attractivenessfull", gui::WidgetKind::Picture);
    // Each bar is built over its fill picture, so both fills must exist before the first bar is
    // made. The picture for the empty part is passed by name only.
    if (!satisfactionFill || !attractivenessFill)
    {
        return false;
    }
    m_satisfactionBar = CreateLifeBarAt(this, true, false, satisfactionFill, u"satisfactionbarred");
    m_attractivenessBar =
        CreateLifeBarAt(this, true, false, attractivenessFill, u"attractivenessempty");
    m_list = RequireInfoWidget<gui::ScrollableContainer>(this, u"text",
                                                         gui::WidgetKind::ScrollableContainer);
    if (!m_list)
    {
        return false;
    }
    m_list->SetNrColls(1);
    m_list->SetRowSpacing(0.2f);
    AddScrollBarToContainer(u"scrollitem_top", u"scrollitem_bottom", u"scrollitem_back",
                            u"scrollitem_thumb", m_list, this);
    if (!CreateTwoColumnRows() || !CreateColumnRows())
    {
        return false;
    }
    // Checked first because the button is hidden right after binding, through the pointer that the
    // binding fills in.
    if (!RequireInfoWidget<gui::Button>(this, u"equalizeprices", gui::WidgetKind::Button))
    {
        return false;
    }
    GetButtonWithCallback(
        this, true, u"equalizeprices", clicked, [this] { OnEqualizePrices(); }, &m_equalizePrices);
    m_equalizePrices->SetVisible(false);
    // Pairs each layer name with the member it fills. The flag marks the texts that change with
    // the object, the name and the three values, which are raised to the front; the fixed captions
    // keep their place.
    const struct
    {
        const char16_t* name;
        gui::Text** slot;
        bool toFront;
    } texts[] = {
        {u"salesvalue", &m_salesValue, true},
        {u"sales", &m_sales, false},
        {u"maintainancevalue", &m_maintenanceValue, true},
        {u"maintainance", &m_maintenance, false},
        {u"objectname", &m_objectName, true},
        {u"satisfaction", &m_satisfaction, false},
        {u"attractiveness", &m_attractiveness, false},
        {u"admissionchargevalue", &m_feeValue, true},
        {u"admissionchargetext", &m_feeText, false},
    };
    for (const auto& text : texts)
    {
        *text.slot = RequireInfoWidget<gui::Text>(this, text.name, gui::WidgetKind::Text);
        if (!*text.slot)
        {
            return false;
        }
        if (text.toFront)
        {
            BringToFront(*text.slot);
        }
    }
    m_feeValue->SetText(u"", true);
    // Has to follow the loop above, since the control is handed the fee value and label texts
    // found there.
    m_fee = new gui::SpinControlUpdateFee(this, m_feeValue, m_feeText);
    BindSpinButtons(m_fee, this, u"decrease", u"increase");
    for (const char16_t* name :
         {u"exitobjectinfo", u"editname", u"equalizeprices", u"decrease", u"increase"})
    {
        AdoptLayoutCaption(this, name,
                           FindWidget<gui::Button>(this, name, gui::WidgetKind::Button, false));
    }
    return true;
}

// Fills m_tabByPage from kInfoTabs. Pages 0, 2, 3 and 6 have no entry, so their slots stay null
// and must be tested before use.
bool GuiBaseObjectInfo::CreateTabs()
{
    for (const InfoTab& tab : kInfoTabs)
    {
        if (!RequireInfoWidget<gui::Button>(this, tab.off, gui::WidgetKind::Button) ||
            !RequireInfoWidget<gui::Button>(this, tab.on, gui::WidgetKind::Button))
        {
            return false;
        }
        // All tabs join the one m_tabGroup, which makes them alternatives of a single choice, and
        // all report to the same handler, which gets the clicked tab as its argument.
        gui::Radiobutton* button = CreateRadiobuttonAt(this, tab.off, tab.on, &m_tabGroup, false);
        button->AddHandler1Param(gui::EventOf(gui::GuiEvent::RadioSelectionChanged),
                                 [this](gui::Component* clicked) { OnTabClicked(clicked); });
        // Page 1 alone starts selected and visible; the other ten tabs stay hidden until an
        // object's pages call for them.
        button->SetSelected(tab.page == 1);
        button->SetVisible(tab.page == 1);
        m_tabByPage[size_t(tab.page)] = button;
    }
    return true;
}

// The first row's templates give the row count, and each row's widgets are then found by number: a
// count of 3 reads "value_0_0" to "value_0_2". A row is stored only once its value, label and bar
// exist, so a row's position in m_textRows equals the number in its names.
bool GuiBaseObjectInfo::CreateTwoColumnRows()
{
    const int32_t rows = CheckedInfoTableRows(this, {u"value_0_0", u"text_0_0", u"barback_0_0"});
    if (rows == 0)
    {
        return false;
    }
    for (int32_t i = 0; i < rows; ++i)
    {
        const WString index = ToWString(i);
        TextRow row;
        row.value = RequireInfoWidget<gui::Text>(this, u"value_0_" + index, gui::WidgetKind::Text);
        row.label = RequireInfoWidget<gui::Text>(this, u"text_0_" + index, gui::WidgetKind::Text);
        auto* fill =
            RequireInfoWidget<gui::Picture>(this, u"bargreen_0_" + index, gui::WidgetKind::Picture);
        row.barBack =
            RequireInfoWidget<gui::Picture>(this, u"barback_0_" + index, gui::WidgetKind::Picture);
        // Without a fill picture the bar stays null, which the test below turns into a failure of
        // the whole table.
        if (fill)
        {
            row.bar = CreateLifeBarAt(this, true, false, fill, u"barred_0_" + index);
        }
        if (!row.value || !row.label || !row.bar)
        {
            ERRORLOG()
                .At(kObjectInfoWidgetsSource, __LINE__)
                .Console("inconsistency in vector sizes (2 Column GUI-Table)!");
            return false;
        }
        // Raised after the bar is built, so that the label is not left beneath it.
        BringToFront(row.label);
        m_textRows.push_back(row);
    }
    return true;
}

// Same scheme as the two-column table, but with texts only: the array index is the column, so
// m_columnRows[4][1] holds "text_col2_0_4".
bool GuiBaseObjectInfo::CreateColumnRows()
{
    // The three first-row templates must agree on the row count, since the loop below reads all
    // three columns up to that number.
    const int32_t rows =
        CheckedInfoTableRows(this, {u"text_col1_0_0", u"text_col2_0_0", u"text_col3_0_0"});
    if (rows == 0)
    {
        return false;
    }
    for (int32_t i = 0; i < rows; ++i)
    {
        const WString index = ToWString(i);
        std::array<gui::Text*, 3> row{};
        const char16_t* prefixes[] = {u"text_col1_0_", u"text_col2_0_", u"text_col3_0_"};
        for (size_t column = 0; column < row.size(); ++column)
        {
            row[column] =
                RequireInfoWidget<gui::Text>(this, prefixes[column] + index, gui::WidgetKind::Text);
            // One missing cell rejects the table, so every stored row has three non-null texts and
            // code filling a row needs no test per cell.
            if (!row[column])
            {
                ERRORLOG()
                    .At(kObjectInfoWidgetsSource, __LINE__)
                    .Console("inconsistency in vector sizes (3 Column GUI-Table)!");
                return false;
            }
        }
        m_columnRows.push_back(row);
    }
    return true;
}
