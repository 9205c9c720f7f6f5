#pragma once
// Tells the player which way to move the mouse for a waypoint: one of eight
// arrows, or an animated icon when any direction will do, with a line of text.
// It reads no mouse and reports nothing: the way code decides.

#include "gui/WidgetsFwd.h"
#include "park/ui/GuiMouseGesturesLink.h"
#include "screens/GuiAppContainer.h"

#include <array>

class GuiMouseGestures : public GuiAppContainer, public GuiMouseGesturesLink
{
public:
    enum Icon
    {
        DownLeft,
        DownRight,
        Down,
        Left,
        Right,
        UpLeft,
        UpRight,
        Up,
        AnyDirection,
        IconCount
    };

    GuiMouseGestures();

    bool Init() override;
    void Show() override;
    void Hide() override;

    void ShowGesture(float x, float y);
    void HideGestureIcons();
    void StartAnimations();
    void StopAnimations();

    // The way code's link; the layer loads at the first gesture.
    void ShowGesture(const NiPoint3& gesture) override;
    void ClearArrows() override { StopAnimations(); }
    bool IsShownOrShowing() const override { return IsShownAtOnce() || IsShowing(); }

    gui::Component* GetIcon(Icon icon) const { return m_icons[icon]; }
    gui::Text* GetInstruction() const { return m_instruction; }

private:
    std::array<gui::Component*, IconCount> m_icons{};
    gui::Animation* m_anyDirection = nullptr;
    gui::Picture* m_leftClick = nullptr;
    gui::Picture* m_back = nullptr;
    gui::Picture* m_item = nullptr;
    gui::Text* m_instruction = nullptr;
};
