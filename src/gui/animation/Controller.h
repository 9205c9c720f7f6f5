#pragma once
// The base of the tween controllers that animate a widget while their
// condition holds, with handlers for the controller's events.

#include "gui/Condition.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gui {

class Component;

class Controller : public Condition
{
public:
    using Handler = std::function<void()>;
    using WidgetHandler = std::function<void(Component*)>;

    // With a target, the target takes the controller into its list and owns it.
    Controller(Component* target, int32_t kind);
    virtual void Update() {}

    Component* GetTarget() const { return m_target; }
    // Points the controller at a widget without handing it over.
    void SetTarget(Component* target) { m_target = target; }
    int32_t GetKind() const { return m_kind; }

    // A handler of the finished event; null is ignored.
    void AddHandler(Handler handler);
    void AddHandler(int32_t eventId, Handler handler);
    void AddHandler1Param(int32_t eventId, WidgetHandler handler);
    void FireEvent(int32_t eventId);

    bool enabled = true;

protected:
    // The colour and geometry forms of Check: the first controller that applies
    // a property in an update owns it for that update.
    bool CheckColor() const;
    bool CheckGeometry() const;

private:
    Component* m_target;
    int32_t m_kind;
    std::vector<std::pair<int32_t, Handler>> m_handlers;
    std::vector<std::pair<int32_t, WidgetHandler>> m_widgetHandlers;
};

} // namespace gui
