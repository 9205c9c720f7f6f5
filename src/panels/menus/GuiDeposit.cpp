/*
 * Drives the bar that shows money, temperature, date and adrenaline and sets the game speed. Init
 * looks up the widgets and fails when a required one is missing, whereas a missing speed button is
 * tolerated. The timer runs from OnShow to OnHide and calls UpdateData; money bypasses it and is
 * written through WriteMoney. The texts come from the shared LANGUAGE object, so each writer
 * selects its folder again before looking anything up.
 */
#include "panels/menus/GuiDeposit.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"
#include "panels/PanelServices.h"
#include "panels/ToggleScreen.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/statistics/StatisticsLink.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/StatisticLink.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

#include <cmath>

namespace {

constexpr char16_t kDepositSource[] = u"Source\\GuiDeposit";

constexpr screens::ScreenButton<GuiDeposit> kSpeedButtons[] = {
    {u"pause", &GuiDeposit::OnPause},
    {u"play", &GuiDeposit::OnPlay},
    {u"fast", &GuiDeposit::OnFast},
    {u"turbo", &GuiDeposit::OnTurbo},
};
// These indices must follow the order of kSpeedButtons, which is also the order of m_speedButtons.
constexpr size_t kPlayIndex = 1;
constexpr size_t kTurboIndex = 3;

gui::Text* FindDepositText(GuiDeposit& deposit, std::u16string_view name)
{
    return screens::FindRequired<gui::Text>(deposit, name, gui::WidgetKind::Text);
}

// A bar value text starts at "0" above the bar's pictures.
gui::Text* SetUpValueText(GuiDeposit& deposit, std::u16string_view name)
{
    gui::Text* text = FindDepositText(deposit, name);
    if (text)
    {
        text->SetText(u"0", true);
        deposit.BringToFront(text);
    }
    return text;
}

} // namespace

GuiDeposit::GuiDeposit() : GuiAppContainer(u"deposit", 0.0f, -0.5f) {}

GuiDeposit::~GuiDeposit()
{
    // The link is cleared only while it still points at this bar, so another bar registered in the
    // meantime is kept. Exists comes first so that PARKSERVICES is not called without an instance.
    if (Singleton<ParkServices>::Exists() && PARKSERVICES().deposit == this)
    {
        PARKSERVICES().deposit = nullptr;
    }
}

bool GuiDeposit::Init()
{
    m_money = FindDepositText(*this, u"deposit");
    if (!m_money)
    {
        return false;
    }
    if (!BindStatisticsButton(
            *this, u"statistic", [this] { ToggleStatistics(); }, m_statistics,
            m_statisticsSelected))
    {
        return false;
    }
    WriteMoney();
    CreateSpeedButtons();
    m_temperature = SetUpValueText(*this, u"temperature");
    if (!m_temperature)
    {
        return false;
    }
    // UpdateTemperature keeps writing to the hidden text, so the widget must exist all the same.
    m_temperature->SetVisible(false);
    m_adrenaline = SetUpValueText(*this, u"adrenalin");
    // A missing adrenaline text leaves m_date null too, so the return value covers both.
    m_date = m_adrenaline ? SetUpValueText(*this, u"date") : nullptr;
    return m_date != nullptr;
}

// Builds the radio buttons in one shared group. The group belongs to this method until the first
// button takes it over through SetGroupFreedByLastMember; if no button got that far, it is deleted
// here. A skipped speed leaves a null slot in m_speedButtons, so the later indices do not shift.
void GuiDeposit::CreateSpeedButtons()
{
    m_speedGroup = new gui::RadioGroup();
    bool groupOwned = false;
    for (size_t i = 0; i < std::size(kSpeedButtons); ++i)
    {
        const WString off = WString(kSpeedButtons[i].name) + u"_off";
        const WString on = WString(kSpeedButtons[i].name) + u"_on";
        // The builder would stand blank buttons in for missing templates: a speed
        // nobody can see is left out instead.
        if (!screens::FindRequired<gui::Button>(*this, off, gui::WidgetKind::Button) ||
            !screens::FindRequired<gui::Button>(*this, on, gui::WidgetKind::Button))
        {
            ERRORLOG()
                .At(kDepositSource, __LINE__)
                .Console(u"GuiDeposit: speed button # has no templates",
                         WString(kSpeedButtons[i].name));
            continue;
        }
        gui::Radiobutton* button = CreateRadiobuttonAt(this, off, on, m_speedGroup, false);
        if (!button)
        {
            continue;
        }
        // The caption lies over the button, which takes its template's place: it
        // shows only and passes the clicks on to it.
        gui::Component* caption = screens::PassClicksThrough(*this, kSpeedButtons[i].name);
        if (i == kTurboIndex)
        {
            // Turbo is not offered: neither its button nor its caption shows.
            button->SetVisible(false);
            if (caption)
            {
                caption->SetVisible(false);
            }
        }
        button->SetGroupFreedByLastMember();
        groupOwned = true;
        const auto handler = kSpeedButtons[i].handler;
        button->AddHandler(gui::EventOf(gui::GuiEvent::RadioSelectionChanged),
                           [this, handler] { (this->*handler)(); });
        m_speedButtons[i] = button;
    }
    if (!groupOwned)
    {
        delete m_speedGroup;
        m_speedGroup = nullptr;
        return;
    }
    // Play can be among the skipped speeds, and then no button is preselected here.
    if (gui::Radiobutton* play = m_speedButtons[kPlayIndex])
    {
        play->SetSelected(true);
        gui::Radiobutton::UnselectOtherButtons(m_speedGroup, play);
    }
}

void GuiDeposit::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    UpdateMoney();
    // A second OnShow without a hide keeps the running timer. The period is the whole number of
    // ticks in a second: a tick of 0.25 gives 4, 0.3 gives 3 because the fraction is cut, and an
    // interval of zero or less gives 0 instead of being divided by.
    if (!m_update.IsRunning())
    {
        const float tick = EVENTSYSTEM().GetTimerInterval();
        m_update.Start(
            std::make_unique<MethodEventCallback<GuiDeposit>>(this, &GuiDeposit::UpdateData),
            tick > 0.0f ? static_cast<uint16_t>(1.0f / tick) : 0, 0);
    }
    GuiAppContainer::OnShow();
}

void GuiDeposit::OnHide()
{
    if (!IsLoaded())
    {
        return;
    }
    m_update.Stop();
    GuiAppContainer::OnHide();
}

void GuiDeposit::UpdateMoney()
{
    if (IsLoaded())
    {
        WriteMoney();
    }
}

// Does not test IsLoaded itself, and Init calls it directly; m_money must be set by then. Later
// calls go through UpdateMoney, which makes that test.
void GuiDeposit::WriteMoney()
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"deposit");
    m_money->SetText(
        SubstituteTextParameters(language, u"money", PARKSERVICES().ecoSim->GetDeposit()), true);
}

bool GuiDeposit::UpdateData(const EventData& /*event*/)
{
    if (IsLoaded())
    {
        UpdateTemperature();
        UpdateDate();
        UpdateAdrenaline();
    }
    return false;
}

WString GuiDeposit::TemperatureValue(float celsius)
{
    // Adding a half and flooring sends 20.5 to 21 and -2.5 to -2.
    return ToWString(std::floor(celsius + 0.5f));
}

WString GuiDeposit::YearDigits(int32_t year)
{
    // 1998 gives 98 and 987 gives 7, while 95 stays 95.
    const WString digits = ToWString(year);
    return digits.size() > 2 ? digits.substr(2) : digits;
}

void GuiDeposit::UpdateTemperature()
{
    const float celsius = AIWEATHERSYSTEM().temperature;
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"global");
    m_temperature->SetText(TemperatureValue(celsius) + language.GetText(u"celsius"), true);
}

void GuiDeposit::UpdateDate()
{
    const CDateImpl& date = GLOBALDATE();
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"global");
    // Month 3 looks up the key month3.
    const WString monthKey = u"month" + ToWString(date.month);
    WString text = language.GetText(monthKey.c_str());
    text += u" ";
    text += language.GetText(u"year");
    text += u" ";
    text += YearDigits(date.year);
    m_date->SetText(text, true);
}

// Without statistics the previous text stays in place; a level of 0.756 is written as 75.
void GuiDeposit::UpdateAdrenaline()
{
    // The same percentage as the front menu's satisfaction: truncated, within 32 bits.
    if (const StatisticLink* statistics = PARKSERVICES().statistics)
    {
        m_adrenaline->SetText(GuiFrontMenu::SatisfactionText(statistics->GetVisitorAdrenaline()),
                              true);
    }
}

void GuiDeposit::SetSpeed(int32_t ticksPerTimerEvent)
{
    AITIME().ticksPerTimerEvent = ticksPerTimerEvent;
}

void GuiDeposit::ToggleStatistics()
{
    if (!IsLoaded())
    {
        return;
    }
    // An empty result carries no open or closed state, so both buttons stay as they are.
    const std::optional<bool> open = ToggleStatisticsScreen();
    if (!open)
    {
        return;
    }
    if (*open)
    {
        // The finances tab is selected only on opening, not when the screen closes.
        if (StatisticsLink* link = PANELSERVICES().Statistics())
        {
            link->SelectFinancesTab();
        }
    }
    m_statistics->SetVisible(!*open);
    m_statisticsSelected->SetVisible(*open);
}

void GuiDeposit::ShowStatisticsClosed()
{
    // Both pointers are null until Init binds them, so an early call does nothing.
    if (m_statistics && m_statisticsSelected)
    {
        m_statistics->SetVisible(true);
        m_statisticsSelected->SetVisible(false);
    }
}

void GuiDeposit::ToggleNewsList()
{
    if (IsLoaded())
    {
        ToggleScreen(SCREENSERVICES().Screen("GUINEWSLIST"));
    }
}
