#include "quest/objectives/gui/GuiPressButton.h"

#include "core/StringConvert.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"

bool GuiPressButton::Evaluate(const Objective& event)
{
    const auto* press = dynamic_cast<const GuiPressButton*>(&event);
    if (!press || press->m_sButtonName != m_sButtonName ||
        press->m_sButtonFolder != m_sButtonFolder)
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}

bool GuiPressButton::Load(XMLDocument* xml)
{
    if (!Objective::Load(xml))
    {
        QuestSourceLog().Console("Could not load basic objective data");
        return false;
    }
    return QuestParameter::ReadAll(*xml, ButtonTags());
}

bool GuiPressButton::Save(XMLDocument* xml)
{
    if (!Objective::Save(xml))
    {
        QuestSourceLog().Console("Could not save basic objective data");
        return false;
    }
    return QuestParameter::WriteAll(*xml, ButtonTags());
}

WString GuiPressButton::GetDisplayString() const
{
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
