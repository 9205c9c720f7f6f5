/*
 * Draws a window of monthly records as a chart, with one series for each switched-on account or
 * kind of count. Redraw is the path shared by the period buttons and the series switches:
 * BuildSeries collects labels and values, DrawChart draws them, and ShowTexture hands the image to
 * the picture widget. The period decides only how many months a step spans, the masks decide which
 * series appear. Redraw and BuildSeriesList do nothing before the screen is initialised.
 */
#include "panels/statistics/GuiStatistic_Graph.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/textures/TextureManager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "panels/statistics/GuiStatisticGraphListEntry.h"
#include "panels/statistics/StatisticRadioGroup.h"
#include "panels/statistics/StatisticTableColumns.h"
#include "panels/statistics/StatisticWidgets.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>
#include <span>

namespace {

constexpr uint32_t kChartLabelAlignment = 34;
constexpr size_t kChartCountKinds = StatisticTableColumns::kCountKinds;
constexpr const char16_t* kChartCountNames[kChartCountKinds] = {
    u"visitors", u"staffs", u"rides", u"entertainments", u"services", u"plants", u"decorations"};

uint32_t ChartCount(const MonthData& record, size_t kind)
{
    // The order must match kChartCountNames, because the same kind also picks the name, the mask
    // bit and the colour. The index is not checked; callers stay below kChartCountKinds.
    const uint32_t counts[kChartCountKinds] = {
        record.visitors, record.staffs, record.rides,      record.entertainments,
        record.services, record.plants, record.decorations};
    return counts[kind];
}

int32_t ChartAmount(const std::map<String, int32_t>& accounts, const String& name)
{
    const auto found = accounts.find(name);
    // An account without an entry counts as 0, so each month of the window still gives the series
    // a value.
    return found == accounts.end() ? 0 : found->second;
}

} // namespace

GuiStatistics::GuiStatistic_Graph::GuiStatistic_Graph() : GuiAppContainer(u"statistic_chartmode") {}

GuiStatistics::GuiStatistic_Graph::~GuiStatistic_Graph()
{
    ReleaseTexture();
}

bool GuiStatistics::GuiStatistic_Graph::ReadOwnStyle(DataRef& record)
{
    // Without the variable the present colours stay and reading still succeeds; with it the list
    // is replaced as a whole.
    if (!record.HasVariable<STDvector<String>>("graphcolors"))
    {
        return true;
    }
    bool found = false;
    const auto colours = record.Get<STDvector<String>>("graphcolors", found, {});
    m_colours.clear();
    for (const String& colour : colours)
    {
        m_colours.push_back(ParseGraphColour(colour));
    }
    return true;
}

bool GuiStatistics::GuiStatistic_Graph::Init()
{
    using gui::WidgetKind;
    m_picture = screens::FindRequired<gui::Picture>(*this, u"chart", WidgetKind::Picture);
    m_minText = screens::FindRequired<gui::Text>(*this, u"minvalue", WidgetKind::Text);
    m_maxText = screens::FindRequired<gui::Text>(*this, u"maxvalue", WidgetKind::Text);
    m_caption = screens::FindRequired<gui::Text>(*this, u"captiontext", WidgetKind::Text);
    if (!m_picture || !m_minText || !m_maxText || !m_caption ||
        !screens::FindRequired<gui::Button>(*this, u"exitstatistic", WidgetKind::Button))
    {
        return false;
    }
    // The order matters where these widgets share a parent: the texts are raised after the picture
    // and so end up above it.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_picture), static_cast<gui::Component*>(m_minText),
          static_cast<gui::Component*>(m_maxText)})
    {
        widget->GetParent()->BringToFront(widget);
    }
    screens::BindButton(*this, u"exitstatistic", [this] { OnExitStatistics(*this); });
    // The first "tabback" must exist because it is dereferenced whenever the row list is set up,
    // below and in BuildSeriesList.
    if (!screens::FindRequired<gui::Text>(*this, u"tablabelcol1", WidgetKind::Text) ||
        !GetRowComponents(u"tablabelcol", m_labelTexts, *this, false) ||
        !GetColumnComponents(u"tabback", m_backs, *this) || !m_backs.front())
    {
        return false;
    }
    for (gui::Text* label : m_labelTexts)
    {
        // The row of labels may have gaps, which are held as null.
        if (label)
        {
            label->SetAlignment(kChartLabelAlignment);
        }
    }
    // These hidden widgets are patterns: AddSeriesEntry clones the label and both buttons for each
    // row and passes the row background to AddRowStripe.
    m_rawLabel = screens::FindHiddenTemplate<gui::Text>(*this, u"rawlabel", WidgetKind::Text);
    m_enable = screens::FindHiddenTemplate<gui::Button>(*this, u"enable", WidgetKind::Button);
    m_disable = screens::FindHiddenTemplate<gui::Button>(*this, u"disable", WidgetKind::Button);
    m_rowBack =
        screens::FindHiddenTemplate<gui::Picture>(*this, u"containerback", WidgetKind::Picture);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"tab",
                                                             WidgetKind::ScrollableContainer);
    if (!m_rawLabel || !m_enable || !m_disable || !m_rowBack ||
        !screens::FindHiddenTemplate<gui::Picture>(*this, u"rawlabelbackcolor",
                                                   WidgetKind::Picture) ||
        !m_list ||
        !AddScrollBarToContainer(u"charttabscroll_top", u"charttabscroll_bottom",
                                 u"chartscroll_back", u"charttabscroll_thumb", m_list, this))
    {
        return false;
    }
    SetUpStatisticRowList(*m_list, *m_backs.front());
    if (!screens::FindRequired<gui::Text>(*this, u"periodlabel", WidgetKind::Text))
    {
        return false;
    }
    // The window buttons are part of the layout but move nothing on the chart.
    for (const char16_t* name : {u"start", u"back", u"next", u"end"})
    {
        if (!screens::FindRequired<gui::Button>(*this, name, WidgetKind::Button))
        {
            return false;
        }
        screens::BindButton(*this, name, [] {});
    }
    if (!CreateStatisticPeriodGroup(
            *this, [this] { OnMonthly(); }, [this] { OnAnnual(); }, [this] { OnComplete(); },
            m_periodButtons))
    {
        return false;
    }
    return CreateChartImage();
}

void GuiStatistics::GuiStatistic_Graph::ReleaseTexture()
{
    TextureManager* textures = GUIGRAPHICS().textures;
    if (m_texture && textures)
    {
        textures->ReleaseTexture(m_texture);
    }
    // Cleared even without a TextureManager, so a second call finds nothing to release.
    m_texture = nullptr;
}

bool GuiStatistics::GuiStatistic_Graph::CreateChartImage()
{
    m_chart.GetCanvas().Release();
    if (!m_chart.Create())
    {
        return false;
    }
    // The old texture is released only once the new canvas exists; if Create fails, m_texture
    // stays as it was.
    ReleaseTexture();
    TextureManager* textures = GUIGRAPHICS().textures;
    m_texture = textures ? textures->CreateTexture() : nullptr;
    if (!m_texture || !m_picture)
    {
        return false;
    }
    m_picture->SetTexture(m_texture, 1.0f, 1.0f);
    m_picture->SetQuadPosition(0.0f, 0.0f);
    m_picture->SetQuadSize(1.0f, 1.0f, true);
    ShowTexture();
    return true;
}

void GuiStatistics::GuiStatistic_Graph::ShowTexture()
{
    NiSourceTexture* image = m_chart.GetCanvas().GetTexture();
    auto* renderer = dynamic_cast<NiDX9Renderer*>(NiRenderer::GetCurrentRenderer());
    if (!image || !renderer || !m_texture)
    {
        return;
    }
    // Precaching comes first because it makes the renderer build its data for the image; without
    // that data a null texture is wrapped.
    renderer->PrecacheTexture(image);
    const auto* data = dynamic_cast<const NiDX9TextureData*>(image->GetRendererData());
    m_texture->Wrap(data ? static_cast<IDirect3DTexture9*>(data->GetD3DTexture()) : nullptr);
}

uint32_t& GuiStatistics::GuiStatistic_Graph::Mask()
{
    // A click picks its mask by m_dataKind, whereas the lists and series are built by m_finance,
    // so the two must agree for a click to change what is drawn.
    return m_dataKind == kFinanceData ? m_financeMask : m_statisticsMask;
}

bool GuiStatistics::GuiStatistic_Graph::IsSeriesShown(int32_t index) const
{
    // Indexes wrap at 32: series 33 shares bit 1 with series 1, and the two are switched together.
    return (Mask() >> (static_cast<uint32_t>(index) % 32u) & 1u) != 0;
}

void GuiStatistics::GuiStatistic_Graph::SetSeriesShown(int32_t index, bool shown)
{
    // Index 3 gives bit 8, so hiding it turns a mask of 15 into 7 and leaves the other series
    // alone.
    const uint32_t bit = 1u << (static_cast<uint32_t>(index) % 32u);
    Mask() = shown ? Mask() | bit : Mask() & ~bit;
    Redraw();
}

GraphColour GuiStatistics::GuiStatistic_Graph::ColourOf(size_t index) const
{
    return index < m_colours.size() ? m_colours[index] : GraphColour{255, 255, 255};
}

void GuiStatistics::GuiStatistic_Graph::ClearSeriesList()
{
    if (m_list)
    {
        m_list->RemoveAllItems();
    }
    // The entries are plain pointers to the list's items, so both are emptied together; otherwise
    // they would refer to items the list has dropped.
    m_entries.clear();
}

void GuiStatistics::GuiStatistic_Graph::AddSeriesEntry(const WString& name, int32_t index,
                                                       bool enabled, bool background)
{
    // The list takes the entry in; m_entries only refers to it, and nothing here deletes it.
    auto* entry = new ListEntry_t(*this, index);
    m_list->AddComponentInTable(entry, false, false);
    gui::Text* text = m_rawLabel->Clone();
    entry->AddComponent(text, true, false);
    PlaceInStatisticRow(*text, *m_rawLabel, *m_list);
    text->SetText(name, true);
    // A series beyond the colour list keeps the template's text colour, while ColourOf draws its
    // line in white.
    if (index >= 0 && static_cast<size_t>(index) < m_colours.size())
    {
        const GraphColour& colour = m_colours[static_cast<size_t>(index)];
        // Channels of 0 to 255 are scaled to 0 to 1, so 51 becomes 0.2; the label's own alpha is
        // kept.
        text->SetColor(colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f,
                       text->GetColor().a, true);
    }
    gui::Button* enable = m_enable->Clone();
    gui::Button* disable = m_disable->Clone();
    for (const auto& [copy, source] : {std::pair{enable, m_enable}, std::pair{disable, m_disable}})
    {
        entry->AddComponent(copy, true, false);
        PlaceInStatisticRow(*copy, *source, *m_list);
        entry->BringToFront(copy);
    }
    if (background)
    {
        AddRowStripe(*entry, *m_rowBack);
    }
    // Exactly one of the two buttons is visible from the start; Switch swaps them only when the
    // state really changes.
    enable->SetVisible(enabled);
    disable->SetVisible(!enabled);
    entry->Attach(text, enable, disable);
    m_entries.push_back(entry);
}

void GuiStatistics::GuiStatistic_Graph::BuildSeriesList()
{
    if (!IsInitialised())
    {
        return;
    }
    // Read before the list is emptied, since the position is needed again for RefitRowList at the
    // end.
    const float position = m_list->GetScrollPosition();
    ClearSeriesList();
    m_list->ScrollToTop();
    SetUpStatisticRowList(*m_list, *m_backs.front());
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"statistic");
    if (m_finance)
    {
        const StringList accounts = GuiStatistics::AccountTypes();
        for (size_t i = 0; i < accounts.size(); ++i)
        {
            const auto index = static_cast<int32_t>(i);
            const uint32_t bit = 1u << (i % 32u);
            // The account name is also its text key in the selected folder, and its place in
            // AccountTypes fixes its mask bit and colour. Odd indexes get the stripe.
            AddSeriesEntry(language.GetText(NarrowToWide(accounts[i]).c_str()), index,
                           (m_financeMask & bit) != 0, i % 2 == 1);
        }
    }
    else
    {
        for (size_t k = 0; k < kChartCountKinds; ++k)
        {
            AddSeriesEntry(language.GetText(kChartCountNames[k]), static_cast<int32_t>(k),
                           (m_statisticsMask >> k & 1u) != 0, k % 2 == 1);
        }
    }
    RefitRowList(*m_list, position);
}

void GuiStatistics::GuiStatistic_Graph::BuildSeries()
{
    m_series.clear();
    m_labels.clear();
    const std::vector<MonthData> records = GuiStatistics::MonthRecords();
    // The running month is left out of the finances.
    const size_t last = m_finance && !records.empty() ? records.size() - 1 : records.size();
    // One record more than the steps cover, as both ends of the axis are points. For 7 steps of
    // one month that is 8 records: with 20 available the window starts at index 12, with 8 or
    // fewer at 0.
    const size_t span = static_cast<size_t>(kSteps) * static_cast<size_t>(m_monthsPerStep) + 1;
    const size_t first = span >= last ? 0 : last - span;
    // This only views the local records and must not outlive them; the series and labels keep
    // their own data.
    const std::span<const MonthData> window(records.data() + first, last - first);
    for (const MonthData& record : window)
    {
        // One label per record, oldest first; DrawChart counts back from the last one.
        m_labels.push_back(StatisticTableColumns::MonthHeading(record));
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"statistic");
    if (m_finance)
    {
        m_caption->SetText(language.GetText(u"profitandloss"), true);
        const StringList accounts = GuiStatistics::AccountTypes();
        for (size_t i = 0; i < accounts.size(); ++i)
        {
            // Hidden accounts get no series, so a position in m_series is not an account index;
            // the colour is therefore chosen by i.
            if ((m_financeMask >> (i % 32u) & 1u) == 0)
            {
                continue;
            }
            StatisticChart::Series& series = m_series.emplace_back();
            series.colour = ColourOf(i);
            for (const MonthData& record : window)
            {
                // Both amounts become double before the subtraction, so it cannot overflow
                // int32_t. An income of 300 and an outgo of 450 give -150.
                series.values.push_back(
                    static_cast<double>(ChartAmount(record.incomeByAccount, accounts[i])) -
                    static_cast<double>(ChartAmount(record.outgoByAccount, accounts[i])));
            }
        }
        return;
    }
    m_caption->SetText(language.GetText(u"infrastructure"), true);
    for (size_t k = 0; k < kChartCountKinds; ++k)
    {
        if ((m_statisticsMask >> k & 1u) == 0)
        {
            continue;
        }
        StatisticChart::Series& series = m_series.emplace_back();
        series.colour = ColourOf(k);
        for (const MonthData& record : window)
        {
            series.values.push_back(static_cast<double>(ChartCount(record, k)));
        }
    }
}

void GuiStatistics::GuiStatistic_Graph::DrawChart()
{
    if (!m_picture)
    {
        return;
    }
    // Drawing comes first, since the lowest and highest values below belong to the series passed
    // in here.
    m_chart.Draw(m_series, kSteps * m_monthsPerStep);
    m_minText->SetText(StatisticChart::ValueText(u"Min: ", m_chart.GetLowest()), true);
    m_maxText->SetText(StatisticChart::ValueText(u"Max: ", m_chart.GetHighest()), true);
    ShowTexture();
    // The rightmost label shows the latest month, each one left of it a step earlier.
    auto label = static_cast<int64_t>(m_labels.size()) - 1;
    // With 20 labels and 12 months a step, the texts from the right get indexes 19 and 7; the next
    // would be -5 and is hidden. The index is signed for that reason, and a missing text still
    // uses up its step.
    for (auto text = m_labelTexts.rbegin(); text != m_labelTexts.rend(); ++text)
    {
        if (*text)
        {
            if (label >= 0)
            {
                (*text)->SetText(m_labels[static_cast<size_t>(label)], true);
            }
            (*text)->SetVisible(label >= 0);
        }
        label -= m_monthsPerStep;
    }
}

void GuiStatistics::GuiStatistic_Graph::Redraw()
{
    // Before initialisation a changed mask or period is merely stored and takes effect with the
    // next redraw.
    if (IsInitialised())
    {
        BuildSeries();
        DrawChart();
    }
}

void GuiStatistics::GuiStatistic_Graph::OnMonthly()
{
    m_monthsPerStep = 1;
    Redraw();
}

void GuiStatistics::GuiStatistic_Graph::OnAnnual()
{
    // The records stay monthly: a step spans twelve of them and no yearly sums are formed.
    m_monthsPerStep = 12;
    Redraw();
}

void GuiStatistics::GuiStatistic_Graph::OnComplete()
{
    // At least one month a step, so the chart never divides by an empty axis.
    const StatisticLink* statistics = PARKSERVICES().statistics;
    const uint64_t months = statistics ? statistics->GetMonthCount() : 0;
    // The division rounds up so that seven steps reach over the whole history: 50 months give 56 /
    // 7 = 8 a step, covering 56. No months give 0, which is raised to 1, and the upper bound keeps
    // the cast within int32_t.
    m_monthsPerStep = static_cast<int32_t>(std::clamp<uint64_t>((months + 6) / 7, 1, 1u << 20));
    Redraw();
}
