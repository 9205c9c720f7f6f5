#pragma once
// A value text between an increase and a decrease button that steps a number
// up or down. A press sets a direction with a pending step; the owning
// screen's timed update or the release applies steps, and the step grows once
// a press has taken ten of them.

#include "gui/Container.h"

#include <cstdint>

namespace gui {

class Button;
class Text;

class SpinControl : public Container
{
public:
    enum Direction : uint8_t
    {
        Increasing = 0x1,
        Decreasing = 0x2,
        Pending = 0x4,
    };

    SpinControl(Container* screen, Text* valueText, Component* companion);

    virtual void StartIncrease();
    virtual void StartDecrease();
    virtual void ReleaseIncrease();
    virtual void ReleaseDecrease();
    virtual int32_t GetStep() = 0;
    // One step in the current direction; true when the value changed.
    virtual bool Step();

    void SetVisible(bool visible) override;
    // Shows or hides the two buttons; the control's own enabled flag stays.
    void SetEnabled(bool enabled) override;
    void SetObject(uint32_t objectId);

    void SetButtons(Button* increase, Button* decrease);
    uint8_t GetDirection() const { return m_direction; }
    uint8_t GetStepCount() const { return m_stepCount; }
    uint32_t GetObjectId() const { return m_objectId; }

protected:
    void Release() override;
    // The small step for the first ten steps of a press, the large one after.
    int32_t GrowingStep(int32_t small, int32_t large);
    void ClearDirection(uint8_t bits) { m_direction &= static_cast<uint8_t>(~bits); }
    void SetValueText(std::u16string_view text);

    Button* m_increase = nullptr;
    Button* m_decrease = nullptr;

private:
    uint8_t m_direction = 0;
    uint8_t m_stepCount = 0;
    Text* m_valueText;
    Component* m_companion;
    uint32_t m_objectId = 0;
};

} // namespace gui
