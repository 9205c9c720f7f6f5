// The ready-made controller packages of Component: the standard looks of
// buttons, list rows and windows, built from colour and rectangle tweens.
// Within a package the order of creation is the priority order.
#include "gui/Component.h"
#include "gui/Container.h"
#include "gui/Manager.h"
#include "gui/RelativeRect.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/animation/WidgetTweens.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/ButtonBase.h"
#include "gui/widgets/Text.h"

namespace gui {
namespace {

using Test = Condition::Test;

// The picture the packages resize, that of state 0. Null for a widget that is no ButtonBase or has
// no states; such a widget gets the colour tweens only.
Component* FirstStatePicture(Component* widget)
{
    auto* button = dynamic_cast<ButtonBase*>(widget);
    return button && button->GetStateCount() > 0 ? button->GetStatePicture(0) : nullptr;
}

// What differs between the fixed and the scaled package. The tick counts are tween durations, and
// the two scales apply to the picture's rectangle at the time of attaching.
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
    // The rectangle is read once, before any tween moves it, and each later size is made from this
    // copy, so repeated presses do not compound. With scales 0.875 and 1.125 a width of 0.4 goes
    // to 0.35 pressed and 0.45 under the mouse. The zero rectangle used without a picture is never
    // applied.
    Component* picture = FirstStatePicture(widget);
    const RelativeRect rect = picture ? GetRelativeRect(*picture) : RelativeRect{};
    AddColorTween(widget, look.colorTicks, look.disabled)
        ->requireTrue.push_back(WhileWidget(widget, &Component::IsDisabled));
    // A disabled button that is neither pressed nor under the mouse meets this condition too; the
    // disabled tween was made first and so takes the colour.
    auto* normal = AddColorTween(widget, look.colorTicks, kTweenWhite);
    normal->requireFalse = {WhileWidget(widget, &Component::IsPressed),
                            WhileWidget(widget, &Component::IsMouseOver)};
    if (picture)
    {
        AddRectTween(picture, rect, look.rectTicks)->requireFalse = normal->requireFalse;
    }
    // While the mouse presses the button, the hover condition below holds as well. Making the
    // pressed tweens first is what lets the pressed look win.
    AddColorTween(widget, look.colorTicks, look.pressed)
        ->requireTrue.push_back(WhileWidget(widget, &Component::IsPressed));
    if (picture)
    {
        AddRectTween(picture, ScaleAboutCentre(rect, look.pressedScale), look.rectTicks)
            ->requireTrue.push_back(WhileWidget(widget, &Component::IsPressed));
    }
    // Hover keeps the multiplied colour white and brightens through the additive colour instead.
    AddColorTween(widget, look.colorTicks, kTweenWhite, look.hoverAdd)
        ->requireTrue.push_back(WhileWidget(widget, &Component::IsMouseOver));
    if (picture)
    {
        AddRectTween(picture, ScaleAboutCentre(rect, look.overScale), look.rectTicks)
            ->requireTrue.push_back(WhileWidget(widget, &Component::IsMouseOver));
    }
    widget->Update();
}

// Without a manager this reads as no modal being open.
bool IsModalOpen()
{
    const Manager* manager = Manager::Find();
    return manager && manager->HasModal();
}

// The dim and undim packages stay out of these phases, in which the show and hide tweens drive the
// same colour.
bool InTransition(const Container* container)
{
    return container->IsShowing() || container->IsHiding();
}

} // namespace

// Unlike the fixed and scaled looks, this one follows the keyboard too: focus counts as hover and
// a held Enter as a press. A mouse press counts only while the mouse is over the widget, so
// dragging off an unfocused widget returns it to idle.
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
    const Test overAndPressed = WhileWidget(widget, &Component::IsMouseOverAndPressed);
    const Test over = WhileWidget(widget, &Component::IsMouseOver);
    const Test focused = WhileWidget(widget, &Component::IsFocused);
    const Test enterHeld = WhileWidget(widget, &Component::IsFocusedAndEnterHeld);

    AddColorTween(widget, colorTicks, values.disabledColor)
        ->requireTrue.push_back(WhileWidget(widget, &Component::IsDisabled));
    // Held Enter needs no entry of its own, because it implies focus, which is listed.
    const std::vector<Test> idle{overAndPressed, over, focused};
    AddColorTween(widget, colorTicks, kTweenWhite)->requireFalse = idle;
    if (picture)
    {
        AddRectTween(picture, rect, rectTicks)->requireFalse = idle;
    }
    // Pressed comes before highlight because the conditions overlap: a pressed widget is also
    // under the mouse or focused, and the first tween whose condition holds takes the property.
    AddColorTween(widget, colorTicks, values.pressedColor)->anyTrue = {overAndPressed, enterHeld};
    if (picture)
    {
        AddRectTween(picture, ScaleAboutCentre(rect, values.componentResizePressed), rectTicks)
            ->anyTrue = {overAndPressed, enterHeld};
    }
    AddColorTween(widget, colorTicks, kTweenWhite, values.highlightColor)->anyTrue = {over,
                                                                                      focused};
    if (picture)
    {
        AddRectTween(picture, ScaleAboutCentre(rect, values.componentResizeOver), rectTicks)
            ->anyTrue = {over, focused};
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

// The resize lasts a single tick: one update starts it and the next applies the end size. The
// arguments come as over, pressed while ButtonLook lists pressed first, so they change places in
// the initializer.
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
    // The test keeps a plain pointer to the caption of state 0, which must therefore live as long
    // as the row's tweens. For a row without such a caption it is always false, and the row is
    // never drawn as selected.
    const Test selected = [caption] { return caption && caption->MatchesLinked(); };
    const int32_t ticks = 8;
    auto* disabled = AddColorTween(row, ticks, GUISTDVALUES().disabledColor);
    disabled->requireTrue.push_back(WhileWidget(row, &Component::IsDisabled));
    // A selected row keeps its selected colours even while disabled, as this tween then stands
    // aside.
    disabled->requireFalse.push_back(selected);
    AddColorTween(row, ticks, kTweenWhite, kTweenNoAdd, NiColorA(0.0f, 0.0f, 1.0f, 1.0f))
        ->requireTrue.push_back(selected);
    // Idle and hover share the same blue of 0.6 and differ in alpha, 0 against 1, so the
    // background fades in and out without a shift of hue. If the row is pressed while the mouse is
    // elsewhere, this condition and the pressed one both hold, and this tween wins by being made
    // first.
    AddColorTween(row, ticks, kTweenWhite, kTweenNoAdd, NiColorA(0.0f, 0.0f, 0.6f, 0.0f))
        ->requireFalse = {WhileWidget(row, &Component::IsMouseOverAndPressed),
                          WhileWidget(row, &Component::IsMouseOver), selected};
    auto* pressed =
        AddColorTween(row, ticks, kTweenWhite, kTweenNoAdd, NiColorA(0.0f, 0.0f, 0.3f, 1.0f));
    pressed->requireTrue.push_back(WhileWidget(row, &Component::IsPressed));
    pressed->requireFalse.push_back(selected);
    auto* hover =
        AddColorTween(row, ticks, kTweenWhite, kTweenNoAdd, NiColorA(0.0f, 0.0f, 0.6f, 1.0f));
    hover->requireTrue.push_back(WhileWidget(row, &Component::IsMouseOver));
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
    auto* fadeIn = AddColorTween(container, showTicks, NiColorA(1.0f, 1.0f, 1.0f, alpha));
    // Fixes the start at alpha 0. Otherwise Begin would take the colours the container has at that
    // moment, and one already opaque would not fade in.
    fadeIn->keepStart = true;
    fadeIn->start.color = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    fadeIn->start.back = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    fadeIn->requireTrue.push_back([container] { return container->IsShowing(); });
    fadeIn->AddHandler([container] { container->ShowImmediately(); });
    // Starts from the current colours, so hiding a container halfway through its fade-in goes on
    // from the alpha reached instead of jumping to full.
    auto* fadeOut = AddColorTween(container, hideTicks, NiColorA(1.0f, 1.0f, 1.0f, 0.0f),
                                  kTweenNoAdd, NiColorA(1.0f, 1.0f, 1.0f, 0.0f));
    fadeOut->requireTrue.push_back([container] { return container->IsHiding(); });
    // The hide is completed by the tween's arrival, so the container stays in its hiding phase for
    // as long as the fade runs.
    fadeOut->AddHandler([container] { container->HideImmediately(); });
    container->Update();
}

void Component::AttachModalDimControllers(Container* container)
{
    if (!container)
    {
        return;
    }
    // Dims a container to half alpha while a modal is open and this container is not the one in
    // front.
    AddColorTween(container, 20, NiColorA(1.0f, 1.0f, 1.0f, 0.5f))
        ->requireTrue.push_back([container] {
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
    // Outside show and hide phases this is the exact opposite of the dim condition, so with both
    // packages attached one of the two tweens applies at any time and they never compete.
    AddColorTween(container, 20, NiColorA(1.0f, 1.0f, 1.0f, alpha))
        ->requireTrue.push_back([container] {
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
    auto* over = AddColorTween(container, 20, kTweenWhite);
    over->requireTrue.push_back(WhileWidget(container, &Component::IsMouseOver));
    // Runs once per arrival at full colour, not at the moment the mouse enters; leaving before the
    // 20 ticks are over means no call.
    over->AddHandler([container] { container->MouseEnterDone(); });
    auto* away = AddColorTween(container, 20, NiColorA(1.0f, 1.0f, 1.0f, alpha));
    away->requireFalse.push_back(WhileWidget(container, &Component::IsMouseOver));
    // If the mouse is outside from the start, this tween runs first, so MouseLeaveDone can come
    // without an earlier MouseEnterDone.
    away->AddHandler([container] { container->MouseLeaveDone(); });
    container->Update();
}

} // namespace gui
