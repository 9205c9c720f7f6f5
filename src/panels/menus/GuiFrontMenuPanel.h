#pragma once
// A screen in the front menu's set of panels, of which one is shown at a time:
// it joins the set once it is set up and leaves it when it goes away.

#include "screens/GuiAppContainer.h"

class GuiFrontMenuPanel : public GuiAppContainer
{
public:
    using GuiAppContainer::GuiAppContainer;
    ~GuiFrontMenuPanel() override;

protected:
    void JoinFrontMenu();
};
