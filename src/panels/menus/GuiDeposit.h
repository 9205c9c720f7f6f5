#pragma once
// The head-up bar of the running game: the park's money, the game date, the
// visitors' adrenaline level and the outside temperature, the game-speed
// radio buttons and the toggle of the statistics screen. The economy refreshes
// the money at every booking; the other values refresh once a second while
// the bar is shown.

#include "app/events/ShownTimer.h"
#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "park/ui/GuiDepositLink.h"
#include "screens/GuiAppContainer.h"

#include <array>
#include <cstdint>
#include <vector>

struct EventData;

class GuiDeposit : public GuiAppContainer, public GuiDepositLink
{
public:
    GuiDeposit();
    ~GuiDeposit() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void UpdateMoney();
    void RefreshDeposit() override { UpdateMoney(); }
    // The timed callback: temperature, date and adrenaline; always false.
    bool UpdateData(const EventData& event);
    void ToggleStatistics();
    void ToggleNewsList() override;
    void ShowStatisticsClosed() override;

    // The game speeds: AI ticks per timer event.
    void OnPause() { SetSpeed(0); }
    void OnPlay() { SetSpeed(1); }
    void OnFast() { SetSpeed(2); }
    void OnTurbo() { SetSpeed(4); }

    // Rounded to the nearest degree, halves upward, in the default float format.
    static WString TemperatureValue(float celsius);
    // The year without its first two digits when it has more than two.
    static WString YearDigits(int32_t year);

    gui::Text* GetMoneyText() const { return m_money; }
    gui::Text* GetTemperatureText() const { return m_temperature; }
    gui::Text* GetDateText() const { return m_date; }
    gui::Text* GetAdrenalineText() const { return m_adrenaline; }
    gui::Button* GetStatisticsButton() const { return m_statistics; }
    gui::Button* GetStatisticsSelectedButton() const { return m_statisticsSelected; }
    // Null for a speed whose templates the layer lacks.
    gui::Radiobutton* GetSpeedButton(size_t index) const { return m_speedButtons[index]; }

private:
    void SetSpeed(int32_t ticksPerTimerEvent);
    void WriteMoney();
    void CreateSpeedButtons();
    void UpdateTemperature();
    void UpdateDate();
    void UpdateAdrenaline();

    gui::Text* m_money = nullptr;
    gui::Button* m_statistics = nullptr;
    gui::Button* m_statisticsSelected = nullptr;
    gui::Text* m_temperature = nullptr;
    gui::Text* m_adrenaline = nullptr;
    gui::Text* m_date = nullptr;
    // pause, play, fast, turbo
    std::array<gui::Radiobutton*, 4> m_speedButtons{};
    // Shared by the speed buttons; the last of them to go frees it.
    std::vector<gui::Radiobutton*>* m_speedGroup = nullptr;
    ShownTimer m_update{"GuiDeposit::UpdateData"};
};
