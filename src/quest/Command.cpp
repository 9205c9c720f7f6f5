#include "quest/Command.h"

#include "core/xml/XMLDocument.h"
#include "quest/QuestParameter.h"
#include "quest/QuestSourceLog.h"

bool Command::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    xml->GetParameter(true, "onload", m_bExecuteOnLoad);
    return LoadParameters(xml);
}

bool Command::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!xml->Parameter("onload", m_bExecuteOnLoad))
    {
        QuestSourceLog().Console("Could not save command m_bExecuteOnLoad");
        return false;
    }
    return SaveParameters(xml);
}

void Command::OnLoaded(XMLDocument* /*xml*/) {}

bool Command::LoadParameters(XMLDocument* xml)
{
    return xml && QuestParameter::ReadAll(*xml, Parameters());
}

bool Command::SaveParameters(XMLDocument* xml)
{
    return xml && QuestParameter::WriteAll(*xml, Parameters());
}
