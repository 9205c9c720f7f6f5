/*
 * Turns presses, clicks and releases on a row's step buttons into fee changes, and flips the row's
 * on/off switch. A press records only the direction; UpdatePrice makes the step, whether the
 * button is held or just clicked. Release, mouse leave and the click itself all clear the press,
 * so the next one starts slow again.
 */
#include "tradescreens/trade/GuiGoodsEntry.h"

#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"

#include <algorithm>

namespace {

// Steps of one before the held button speeds up to steps of five.
constexpr uint8_t kGoodsSlowSteps = 10;
constexpr int32_t kGoodsFastStep = 5;

} // namespace

// Lifts a negative fee to 0 but does not apply the maximum yet; that happens when Attach passes
// the fee through SetFee.
GuiGoods::GuiGoodsEntry::GuiGoodsEntry(const Good& good)
    : m_item(good.item), m_maintenance(good.maintenance), m_maxFee(good.maxFee),
      m_attractiveness(good.attractiveness), m_open(good.open)
{
    m_fee = std::max(good.fee, 0);
}

void GuiGoods::GuiGoodsEntry::Attach(gui::Text* fee, gui::Button* increase, gui::Button* decrease,
                                     gui::Button* enable, gui::Button* disable, bool available)
{
    m_feeText = fee;
    m_increase = increase;
    m_decrease = decrease;
    m_enable = enable;
    m_disable = disable;
    const int32_t press = gui::EventOf(gui::GuiEvent::Press);
    const int32_t click = gui::EventOf(gui::GuiEvent::ButtonClicked);
    m_increase->AddHandler(press, [this] { OnIncreasePressed(); });
    m_decrease->AddHandler(press, [this] { OnDecreasePressed(); });
    for (gui::Button* step : {m_increase, m_decrease})
    {
        step->AddHandler(click, [this] { OnStepButtonClicked(); });
        // The click comes before the release, so a release inside has already stepped.
        step->AddHandler(gui::EventOf(gui::GuiEvent::Release), [this] { EndPress(); });
        step->AddHandler(gui::EventOf(gui::GuiEvent::MouseLeave), [this] { EndPress(); });
    }
    for (gui::Button* face : {m_enable, m_disable})
    {
        face->AddHandler(click, [this] { OnToggleOpen(); });
        face->SetEnabled(available);
    }
    ShowSwitch(*m_enable, *m_disable, m_open);
    SetFee(m_fee);
}

void GuiGoods::GuiGoodsEntry::SetFee(int32_t value)
{
    // A negative maximum means no limit. With a maximum of 50, a value of 53 is stored and shown
    // as 50.
    m_fee = m_maxFee >= 0 ? std::min(value, m_maxFee) : value;
    if (m_feeText)
    {
        m_feeText->SetText(ToWString(m_fee), true);
    }
}

void GuiGoods::GuiGoodsEntry::StartPress(uint8_t button)
{
    // Direction and kNoStepYet share one byte, so a fresh increase press reads 1 | 4 = 5.
    m_pressState = button | kNoStepYet;
    m_repeatCount = 0;
}

void GuiGoods::GuiGoodsEntry::OnIncreasePressed()
{
    StartPress(kIncrease);
}

void GuiGoods::GuiGoodsEntry::OnDecreasePressed()
{
    StartPress(kDecrease);
}

void GuiGoods::GuiGoodsEntry::OnStepButtonClicked()
{
    // If the held button has already stepped, the bit is gone and the click adds nothing, which
    // keeps a long hold from ending with an extra step.
    if ((m_pressState & kNoStepYet) != 0)
    {
        UpdatePrice();
    }
    EndPress();
}

void GuiGoods::GuiGoodsEntry::EndPress()
{
    m_pressState = 0;
    m_repeatCount = 0;
}

void GuiGoods::GuiGoodsEntry::UpdatePrice()
{
    if (m_pressState == 0 || !IsVisible())
    {
        return;
    }
    int32_t step = kGoodsFastStep;
    // The count stops at ten, so it cannot overflow its byte during a long hold. Held from a fee
    // of 100, the row reaches 110 in ten steps and 115 on the next.
    if (m_repeatCount < kGoodsSlowSteps)
    {
        step = 1;
        ++m_repeatCount;
    }
    m_pressState &= static_cast<uint8_t>(~kNoStepYet);
    if ((m_pressState & kDecrease) != 0)
    {
        // Stops at zero: a fee of 3 with a step of 5 becomes 0.
        SetFee(std::max(m_fee - step, 0));
    }
    else if ((m_pressState & kIncrease) != 0)
    {
        // Near the top of the range the fee stays where it is.
        SetFee(m_fee <= INT32_MAX - step ? m_fee + step : m_fee);
    }
}

void GuiGoods::GuiGoodsEntry::OnToggleOpen()
{
    m_open = !m_open;
    ShowSwitch(*m_enable, *m_disable, m_open);
}
