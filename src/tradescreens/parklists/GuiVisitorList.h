#pragma once
// The visitors in the park, one row each with satisfaction, level and
// credits, sorted by name or satisfaction. The selected visitor, or every
// visitor, can be sent home.

#include "tradescreens/parklists/GuiParkObjectList.h"

class GuiVisitorList final : public GuiParkObjectList
{
public:
    GuiVisitorList();

    void SendHome();
    void SendAllHome();

    gui::Button* GetSendHomeButton() const { return m_sendHome; }
    gui::Button* GetSendAllHomeButton() const { return m_sendAllHome; }

protected:
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;

private:
    gui::Button* m_sendHome = nullptr;
    gui::Button* m_sendAllHome = nullptr;
};

GuiVisitorList& GUIVISITORLIST();
