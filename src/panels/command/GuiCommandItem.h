#pragma once
// One order that the player can give to one game object. The item takes over
// a button of its panel's layer and the place of a group button; each panel
// update asks whether the order applies to the panel's object (the item is
// then available) and whether it may be given now (the button is enabled).
// A click carries the order out and makes the panel refresh.

#include "gui/Container.h"
#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"

class GameOrdersLink;
class GuiCommandItemParent;

class GuiCommandItem : public gui::Container
{
public:
    GuiCommandItem();
    ~GuiCommandItem() override = default;

    using gui::Container::Update;
    // Stores whether the order applies to the object and, when it does, enables the
    // button by CheckEnabled; returns that availability.
    virtual bool Update(GameObjectPtr object);
    virtual bool IsAvailable() const { return m_available; }
    virtual bool CheckAvailable(GameObjectPtr object) = 0;
    virtual bool CheckEnabled(GameObjectPtr /*object*/) { return true; }
    virtual void Execute() = 0;
    virtual bool OnAttached() { return true; }

    // Takes over the button at the group button's place; false without either.
    bool Attach(gui::Button* button, gui::Component* group, GuiCommandItemParent* parent,
                bool animated);
    void OnClick();
    // The parent's object, else the focused object, else none.
    GameObjectPtr GetTargetObject() const;

    gui::Button* GetButton() const { return m_button; }
    GuiCommandItemParent* GetItemParent() const { return m_parent; }

    // Where an available item of a moving panel stands, and where an unavailable one waits.
    static constexpr float kShownY = 0.0f;
    static constexpr float kHiddenY = 1.25f;

protected:
    // The target object when the order still applies to it, else none.
    GameObjectPtr AvailableTarget();
    // The game's orders, or null (then the order does nothing).
    static GameOrdersLink* Orders();

private:
    void AddMoveControllers();

    bool m_available = false;
    gui::Button* m_button = nullptr;
    gui::Component* m_group = nullptr;
    GuiCommandItemParent* m_parent = nullptr;
};
