/*
 * Loads and saves what all commands share: the onload flag and the parameter table a class returns
 * from Parameters(). Load and Save end in the virtual parameter methods, so a derived class can
 * extend them without repeating the base tags.
 */
#include "quest/Command.h"

#include "core/xml/XMLDocument.h"
#include "quest/QuestParameter.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"
#include "quest/commands/ObjectTargetTags.h"

bool Command::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    // The result is ignored because the tag is optional; without it the flag keeps its value.
    xml->GetParameter(true, "onload", m_bExecuteOnLoad);
    return LoadParameters(xml);
}

bool Command::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    return SaveQuestTag(*xml, "onload", m_bExecuteOnLoad,
                        "Could not save command m_bExecuteOnLoad") &&
           SaveParameters(xml);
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

bool Command::LoadWithTargets(XMLDocument* xml, const ObjectTargetTags& targets)
{
    if (!xml)
    {
        return false;
    }
    // The qualified call avoids virtual dispatch, so a derived Load can use this helper without
    // calling itself. The class's parameters are read inside it, before the target tags.
    if (!Command::Load(xml))
    {
        QuestSourceLog().Console("Could not load basic Command data");
        return false;
    }
    targets.Read(*xml);
    return true;
}

bool Command::SaveWithTargets(XMLDocument* xml, const ObjectTargetTags& targets)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Save(xml))
    {
        QuestSourceLog().Console("Could not Save basic Command data");
        return false;
    }
    // Command::Save has already written the parameters once; they follow the target tags a second
    // time.
    return targets.Write(*xml) && SaveParameters(xml);
}
