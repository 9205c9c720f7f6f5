#pragma once
// One good of the goods panel: its fee with the step buttons, and whether the
// facility sells it. A click steps the fee by one; holding a step button
// steps it every timer run, by one for the first ten steps and by five
// after. Releasing the button or leaving it ends the hold.

#include "gui/Container.h"
#include "gui/WidgetsFwd.h"
#include "tradescreens/trade/GuiGoods.h"

#include <cstdint>

class GuiGoods::GuiGoodsEntry final : public gui::Container
{
public:
    // Press state bits: increase held, decrease held, no step made since the press.
    static constexpr uint8_t kIncrease = 1;
    static constexpr uint8_t kDecrease = 2;
    static constexpr uint8_t kNoStepYet = 4;

    explicit GuiGoodsEntry(const Good& good);

    // The row's own widgets, already in the row: wired and showing the good.
    void Attach(gui::Text* fee, gui::Button* increase, gui::Button* decrease, gui::Button* enable,
                gui::Button* disable, bool available);
    // The fee, held to the maximum fee when there is one.
    void SetFee(int32_t value);
    void OnIncreasePressed();
    void OnDecreasePressed();
    void OnStepButtonClicked();
    void EndPress();
    void UpdatePrice();
    void OnToggleOpen();

    const String& GetItem() const { return m_item; }
    int32_t GetFee() const { return m_fee; }
    int32_t GetMaxFee() const { return m_maxFee; }
    int32_t GetMaintenance() const { return m_maintenance; }
    float GetAttractiveness() const { return m_attractiveness; }
    bool IsOpen() const { return m_open; }
    uint8_t GetPressState() const { return m_pressState; }
    gui::Text* GetFeeText() const { return m_feeText; }
    gui::Button* GetIncreaseButton() const { return m_increase; }
    gui::Button* GetDecreaseButton() const { return m_decrease; }
    gui::Button* GetEnableButton() const { return m_enable; }
    gui::Button* GetDisableButton() const { return m_disable; }

private:
    void StartPress(uint8_t button);

    String m_item;
    int32_t m_maintenance;
    int32_t m_fee = 0;
    int32_t m_maxFee;
    float m_attractiveness;
    bool m_open;
    uint8_t m_pressState = 0;
    uint8_t m_repeatCount = 0;
    gui::Text* m_feeText = nullptr;
    gui::Button* m_increase = nullptr;
    gui::Button* m_decrease = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
};
