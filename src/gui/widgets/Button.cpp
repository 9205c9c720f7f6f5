#include "gui/widgets/Button.h"

#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"

namespace gui {

Button::Button(Container* parent) : Button(parent, KindOf(WidgetKind::Button)) {}

Button::Button(Container* parent, int32_t kind) : ButtonBase(parent, 4, kind)
{
    AddHandler1Param(EventOf(GuiEvent::ButtonClicked), [](Component* button) {
        if (Manager* manager = Manager::Find())
        {
            manager->OnButtonClicked(button);
        }
    });
}

void Button::SetState(int32_t state)
{
    SetEnabled(state != Disabled);
    m_state = state;
}

void Button::SetEnabled(bool enabled)
{
    Component::SetEnabled(enabled);
    m_state = enabled ? Normal : Disabled;
}

void Button::MouseEnter()
{
    Component::MouseEnter();
    SetState(!IsEnabled() ? Disabled : IsPressed() ? Pressed : MouseOverState);
}

void Button::MouseLeave()
{
    Component::MouseLeave();
    SetState(IsEnabled() ? Normal : Disabled);
}

void Button::Press()
{
    Component::Press();
    if (IsEnabled())
    {
        Manager::SelectCursor(pressedCursor, false);
        SetState(Pressed);
    }
    else
    {
        SetState(Disabled);
    }
}

void Button::Release()
{
    const bool wasPressed = IsPressed();
    if (!IsEnabled())
    {
        SetState(Disabled);
    }
    else if (IsMouseOver())
    {
        Manager::SelectCursor(hoverCursor, false);
        SetState(MouseOverState);
        if (wasPressed)
        {
            QueueEvent(EventOf(GuiEvent::ButtonClicked));
        }
    }
    Component::Release();
}

bool Button::NavigateOnKeyRelease(int32_t key)
{
    if (!IsEnabled())
    {
        return Component::NavigateOnKeyRelease(key);
    }
    if (IsHotkey(key))
    {
        if (!IsFocused())
        {
            return Component::NavigateOnKeyRelease(key);
        }
    }
    else if (HasNavigationKey(key))
    {
        return Component::NavigateOnKeyRelease(key);
    }
    // A focused button's hotkey, or any other accepted key as a shortcut, clicks it.
    QueueEvent(EventOf(GuiEvent::ButtonClicked));
    return true;
}

void Button::SetCaptionColor(int32_t state, const NiColorA& color)
{
    if (Text* caption = GetStateCaption(state))
    {
        caption->SetColor(color.r, color.g, color.b, color.a, true);
    }
}

void Button::SetHoverTextColor(const NiColorA& color)
{
    SetCaptionColor(MouseOverState, color);
}

void Button::SetPressedTextColor(const NiColorA& color)
{
    SetCaptionColor(Pressed, color);
}

Button* Button::Clone() const
{
    auto* copy = new Button();
    if (const auto* picture = dynamic_cast<const Picture*>(GetStatePicture(0)))
    {
        Picture* pictureCopy = Picture::CreateFromRecord(*picture);
        copy->SetPicture(pictureCopy);
        pictureCopy->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    }
    copy->CopyRect(this, true);
    AttachDefaultControllers(copy);
    if (const Text* caption = GetStateCaption(0))
    {
        copy->SetCaptionText(caption->Clone());
    }
    copy->SetTooltip(GetTooltip());
    return copy;
}

} // namespace gui
