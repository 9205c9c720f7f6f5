#include "quest/objectives/gui/GuiPressButton.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "quest/ObjectiveText.h"

namespace {
ErrorImpl& PressButtonLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\GuiObjectives", line);
}
} // namespace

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
        PressButtonLog(__LINE__).Console("Could not load basic objective data");
        return false;
    }
    if (!xml->GetParameter(false, "buttonname", m_sButtonName))
    {
        PressButtonLog(__LINE__).Console("Could not load button name");
        return false;
    }
    if (!xml->GetParameter(false, "buttonfolder", m_sButtonFolder))
    {
        PressButtonLog(__LINE__).Console("Could not load button layer");
        return false;
    }
    return true;
}

bool GuiPressButton::Save(XMLDocument* xml)
{
    if (!Objective::Save(xml))
    {
        PressButtonLog(__LINE__).Console("Could not save basic objective data");
        return false;
    }
    if (!xml->Parameter("buttonname", m_sButtonName))
    {
        PressButtonLog(__LINE__).Console("Could not save button name");
        return false;
    }
    if (!xml->Parameter("buttonfolder", m_sButtonFolder))
    {
        PressButtonLog(__LINE__).Console("Could not save button layer");
        return false;
    }
    return true;
}

WString GuiPressButton::GetDisplayString() const
{
    const WString hint = ObjectiveText::SectionText(
        NarrowToWide(m_sButtonFolder), NarrowToWide(m_sButtonName), ObjectiveText::Form::Hint);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {hint});
}
