// The ready-made controller packages of Component: the standard looks of
// buttons, list rows and windows, built from colour and rectangle tweens.
// Within a package the order of creation is the priority order.
#include "gui/Component.h"
#include "gui/Container.h"
#include "gui/Manager.h"
#include "gui/RelativeRect.h"
#include "gui/StdValues.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/widgets/ButtonBase.h"
#include "gui/widgets/Text.h"

namespace gui {
namespace {

using Test = Condition::Test;

const NiColorA kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const NiColorA kClear(0.0f, 0.0f, 0.0f, 0.0f);

Test Is(const Component* widget, bool (Component::*predicate)() const)
{
    return [widget, predicate] { return (widget->*predicate)(); };
}

ControllerSetColor* AddColor(Component* widget, const NiColorA& color, int32_t ticks,
                             const NiColorA& add = kClear, const NiColorA& back = kWhite)
{
    auto* controller = new ControllerSetColor(widget);
    controller->targetColor = color;
    controller->targetAddColor = add;
    controller->targetBackColor = back;
    controller->duration = ticks;
    return controller;
}

ControllerSetUVPosSize* AddRect(Component* picture, const RelativeRect& rect, int32_t ticks)
{
    auto* controller = new ControllerSetUVPosSize(picture);
    controller->target = rect;
    controller->duration = ticks;
    return controller;
}

Component* FirstStatePicture(Component* widget)
{
    auto* button = dynamic_cast<ButtonBase*>(widget);
    return button && button->GetStateCount() > 0 ? button->GetStatePicture(0) : nullptr;
}

struct ButtonLook
{
    int32_t colorTicks;
    int32_t rectTicks;
    NiColorA disabled;
    NiColorA pressed;
    NiColorA hoverAdd;
    float pressedScale;
    float overScale;
};

// The fixed and scaled button packages: normal, pressed and hover rows under plain conditions.
void AttachButtonLook(Component* widget, const ButtonLook& look)
{
    Component* picture = FirstStatePicture(widget);
    const RelativeRect rect = picture ? GetRelativeRect(*picture) : RelativeRect{};
    AddColor(widget, look.disabled, look.colorTicks)
        ->requireTrue.push_back(Is(widget, &Component::IsDisabled));
    auto* normal = AddColor(widget, kWhite, look.colorTicks);
    normal->requireFalse = {Is(widget, &Component::IsPressed), Is(widget, &Component::IsMouseOver)};
    if (picture)
    {
        AddRect(picture, rect, look.rectTicks)->requireFalse = normal->requireFalse;
    }
    AddColor(widget, look.pressed, look.colorTicks)
        ->requireTrue.push_back(Is(widget, &Component::IsPressed));
    if (picture)
    {
        AddRect(picture, ScaleAboutCentre(rect, look.pressedScale), look.rectTicks)
            ->requireTrue.push_back(Is(widget, &Component::IsPressed));
    }
    AddColor(widget, kWhite, look.colorTicks, look.hoverAdd)
        ->requireTrue.push_back(Is(widget, &Component::IsMouseOver));
    if (picture)
    {
        AddRect(picture, ScaleAboutCentre(rect, look.overScale), look.rectTicks)
            ->requireTrue.push_back(Is(widget, &Component::IsMouseOver));
    }
    widget->Update();
}

bool IsModalOpen()
{
    const Manager* manager = Manager::Find();
    return manager && manager->HasModal();
}

bool InTransition(const Container* container)
{
    return container->IsShowing() || container->IsHiding();
}

} // namespace

void Component::AttachDefaultControllers(Component* widget)
{
    if (!widget)
    {
        return;
    }
    const StdValues& values = GUISTDVALUES();
    const int32_t colorTicks = values.componentColorizeTime;
    const int32_t rectTicks = values.componentResizeTime;
    Component* picture = FirstStatePicture(widget);
    const RelativeRect rect = picture ? GetRelativeRect(*picture) : RelativeRect{};
    const Test overAndPressed = Is(widget, &Component::IsMouseOverAndPressed);
    const Test over = Is(widget, &Component::IsMouseOver);
    const Test focused = Is(widget, &Component::IsFocused);
    const Test enterHeld = Is(widget, &Component::IsFocusedAndEnterHeld);

    AddColor(widget, values.disabledColor, colorTicks)
        ->requireTrue.push_back(Is(widget, &Component::IsDisabled));
    const std::vector<Test> idle{overAndPressed, over, focused};
    AddColor(widget, kWhite, colorTicks)->requireFalse = idle;
    if (picture)
    {
        AddRect(picture, rect, rectTicks)->requireFalse = idle;
    }
    AddColor(widget, values.pressedColor, colorTicks)->anyTrue = {overAndPressed, enterHeld};
    if (picture)
    {
        AddRect(picture, ScaleAboutCentre(rect, values.componentResizePressed), rectTicks)
            ->anyTrue = {overAndPressed, enterHeld};
    }
    AddColor(widget, kWhite, colorTicks, values.highlightColor)->anyTrue = {over, focused};
    if (picture)
    {
        AddRect(picture, ScaleAboutCentre(rect, values.componentResizeOver), rectTicks)->anyTrue = {
            over, focused};
    }
    widget->Update();
}

void Component::AttachFixedButtonControllers(Component* widget)
{
    if (widget)
    {
        AttachButtonLook(widget,
                         {8, 4, GUISTDVALUES().disabledColor, NiColorA(0.5f, 0.5f, 0.5f, 1.0f),
                          NiColorA(0.01f, 0.01f, 0.01f, 0.0f), 0.875f, 1.125f});
    }
}

void Component::AttachScaledButtonControllers(Component* widget, float overScale,
                                              float pressedScale)
{
    if (widget)
    {
        AttachButtonLook(widget,
                         {8, 1, GUISTDVALUES().disabledColor, NiColorA(0.5f, 0.5f, 0.5f, 1.0f),
                          NiColorA(0.01f, 0.01f, 0.01f, 0.0f), pressedScale, overScale});
    }
}

void Component::AttachListRowControllers(Component* row)
{
    if (!row)
    {
        return;
    }
    auto* button = dynamic_cast<ButtonBase*>(row);
    const Text* caption = button ? button->GetStateCaption(0) : nullptr;
    const Test selected = [caption] { return caption && caption->MatchesLinked(); };
    const int32_t ticks = 8;
    auto* disabled = AddColor(row, GUISTDVALUES().disabledColor, ticks);
    disabled->requireTrue.push_back(Is(row, &Component::IsDisabled));
    disabled->requireFalse.push_back(selected);
    AddColor(row, kWhite, ticks, kClear, NiColorA(0.0f, 0.0f, 1.0f, 1.0f))
        ->requireTrue.push_back(selected);
    AddColor(row, kWhite, ticks, kClear, NiColorA(0.0f, 0.0f, 0.6f, 0.0f))->requireFalse = {
        Is(row, &Component::IsMouseOverAndPressed), Is(row, &Component::IsMouseOver), selected};
    auto* pressed = AddColor(row, kWhite, ticks, kClear, NiColorA(0.0f, 0.0f, 0.3f, 1.0f));
    pressed->requireTrue.push_back(Is(row, &Component::IsPressed));
    pressed->requireFalse.push_back(selected);
    auto* hover = AddColor(row, kWhite, ticks, kClear, NiColorA(0.0f, 0.0f, 0.6f, 1.0f));
    hover->requireTrue.push_back(Is(row, &Component::IsMouseOver));
    hover->requireFalse.push_back(selected);
    row->Update();
}

void Component::AttachShowHideControllers(Container* container, float alpha, int32_t showTicks,
                                          int32_t hideTicks)
{
    if (!container)
    {
        return;
    }
    auto* fadeIn = AddColor(container, NiColorA(1.0f, 1.0f, 1.0f, alpha), showTicks);
    fadeIn->keepStart = true;
    fadeIn->startColor = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    fadeIn->startBackColor = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    fadeIn->requireTrue.push_back([container] { return container->IsShowing(); });
    fadeIn->AddHandler([container] { container->ShowImmediately(); });
    auto* fadeOut = AddColor(container, NiColorA(1.0f, 1.0f, 1.0f, 0.0f), hideTicks, kClear,
                             NiColorA(1.0f, 1.0f, 1.0f, 0.0f));
    fadeOut->requireTrue.push_back([container] { return container->IsHiding(); });
    fadeOut->AddHandler([container] { container->HideImmediately(); });
    container->Update();
}

void Component::AttachModalDimControllers(Container* container)
{
    if (!container)
    {
        return;
    }
    AddColor(container, NiColorA(1.0f, 1.0f, 1.0f, 0.5f), 20)->requireTrue.push_back([container] {
        return IsModalOpen() && !container->IsModalFront() && !InTransition(container);
    });
    container->Update();
}

void Component::AttachModalUndimControllers(Container* container, float alpha)
{
    if (!container)
    {
        return;
    }
    AddColor(container, NiColorA(1.0f, 1.0f, 1.0f, alpha), 20)->requireTrue.push_back([container] {
        return !InTransition(container) && (container->IsModalFront() || !IsModalOpen());
    });
    container->Update();
}

void Component::AttachHoverAlphaControllers(Container* container, float alpha)
{
    if (!container)
    {
        return;
    }
    auto* over = AddColor(container, kWhite, 20);
    over->requireTrue.push_back(Is(container, &Component::IsMouseOver));
    over->AddHandler([container] { container->MouseEnterDone(); });
    auto* away = AddColor(container, NiColorA(1.0f, 1.0f, 1.0f, alpha), 20);
    away->requireFalse.push_back(Is(container, &Component::IsMouseOver));
    away->AddHandler([container] { container->MouseLeaveDone(); });
    container->Update();
}

} // namespace gui
