/*
 * Ties a controller to its target, passes its events to handlers and decides whether it may claim
 * a property in this update. FireEvent matches handlers by event id and runs the plain ones before
 * those that take the widget, each group in the order of adding.
 */
#include "gui/animation/Controller.h"

#include "gui/Component.h"
#include "gui/GuiKinds.h"

namespace gui {

Controller::Controller(Component* target, int32_t kind) : m_target(target), m_kind(kind)
{
    // Made without a target, a controller is in no widget's list, so its maker must keep and
    // update it.
    if (target)
    {
        target->AddController(this);
    }
}

void Controller::AddHandler(Handler handler)
{
    AddHandler(EventOf(ControllerEvent::Finished), std::move(handler));
}

void Controller::AddHandler(int32_t eventId, Handler handler)
{
    if (handler)
    {
        m_handlers.emplace_back(eventId, std::move(handler));
    }
}

void Controller::AddHandler1Param(int32_t eventId, WidgetHandler handler)
{
    if (handler)
    {
        m_widgetHandlers.emplace_back(eventId, std::move(handler));
    }
}

void Controller::FireEvent(int32_t eventId)
{
    // Copies, so that a handler may add handlers while they run.
    const auto handlers = m_handlers;
    const auto widgetHandlers = m_widgetHandlers;
    for (const auto& [id, handler] : handlers)
    {
        if (id == eventId)
        {
            handler();
        }
    }
    for (const auto& [id, handler] : widgetHandlers)
    {
        if (id == eventId)
        {
            handler(m_target);
        }
    }
}

bool Controller::CheckColor() const
{
    // The claim is tested first: once an earlier controller has animated the colour, the condition
    // is not evaluated at all.
    return m_target && !m_target->IsColorAnimated() && Condition::Check();
}

bool Controller::CheckGeometry() const
{
    return m_target && !m_target->IsGeometryAnimated() && Condition::Check();
}

} // namespace gui
