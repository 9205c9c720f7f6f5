#pragma once
// Fulfilled when the given button of the given layer is pressed. As an event
// it carries the pressed widget's name and layer.

#include "quest/Objective.h"

class GuiPressButton : public Objective
{
public:
    GuiPressButton() : Objective(201) {}
    GuiPressButton(const String& name, const String& folder)
        : Objective(201), m_sButtonName(name), m_sButtonFolder(folder)
    {
    }

    bool Evaluate(const Objective& event) override;
    bool Load(XMLDocument* xml) override;
    bool Save(XMLDocument* xml) override;
    // The objective's text with the button's hint from its layer's texts.
    WString GetDisplayString() const override;

private:
    // Read after and written after the base tags.
    QuestParameters ButtonTags();

    String m_sButtonName;
    String m_sButtonFolder;
};
