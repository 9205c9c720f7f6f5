/*
 * Matches button presses by name and layer, stores both in the quest XML, and shows the button's
 * hint in the quest text.
 */
#include "quest/objectives/gui/GuiPressButton.h"

#include "core/StringConvert.h"
#include "quest/ObjectiveText.h"

bool GuiPressButton::Evaluate(const Objective& event)
{
    // The layer is compared too, since buttons in different layers may share a name.
    return FulfilOnEvent<GuiPressButton>(event, [this](const GuiPressButton& press) {
        return press.m_sButtonName == m_sButtonName && press.m_sButtonFolder == m_sButtonFolder;
    });
}

bool GuiPressButton::Load(XMLDocument* xml)
{
    // ButtonTags serves loading and saving alike, so a tag added there takes part in both; a
    // failed base load skips it.
    return LoadBaseLogged(xml) && QuestParameter::ReadAll(*xml, ButtonTags());
}

bool GuiPressButton::Save(XMLDocument* xml)
{
    return SaveBaseLogged(xml) && QuestParameter::WriteAll(*xml, ButtonTags());
}

WString GuiPressButton::GetDisplayString() const
{
    // The button's folder picks the text section and its name the entry within it.
    const WString hint = ObjectiveText::SectionText(
        NarrowToWide(m_sButtonFolder), NarrowToWide(m_sButtonName), ObjectiveText::Form::Hint);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {hint});
}

QuestParameters GuiPressButton::ButtonTags()
{
    return {
        QuestParameter::Required("buttonname", &m_sButtonName, "Could not load button name")
            .Saved("Could not save button name"),
        QuestParameter::Required("buttonfolder", &m_sButtonFolder, "Could not load button layer")
            .Saved("Could not save button layer")};
}
