#include "quest/Command.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"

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
        ERRORLOG()
            .At(u"Source\\Command", __LINE__)
            .Console("Could not save command m_bExecuteOnLoad");
        return false;
    }
    return SaveParameters(xml);
}

void Command::OnLoaded(XMLDocument* /*xml*/) {}

bool Command::LoadParameters(XMLDocument* /*xml*/)
{
    return true;
}

bool Command::SaveParameters(XMLDocument* /*xml*/)
{
    return true;
}
