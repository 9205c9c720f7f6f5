#include "quest/commands/ObjectTargetTags.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "quest/QuestSourceLog.h"

void ObjectTargetTags::Read(XMLDocument& xml) const
{
    String text;
    if (xml.GetParameter(true, "objectmarker", text))
    {
        marker = NarrowToWide(text);
    }
    else if (xml.GetParameter(true, "objectname", text))
    {
        name = NarrowToWide(text);
    }
    if (xml.GetParameter(true, "objectfolder", text))
    {
        folder = NarrowToWide(text);
    }
    xml.GetParameter(true, "objectnumber", number);
}

bool ObjectTargetTags::Write(XMLDocument& xml) const
{
    if (!marker.empty() && !xml.Parameter("objectmarker", WideToNarrow(marker)))
    {
        QuestSourceLog().Console("Could not save object marker");
        return false;
    }
    if (!name.empty() && !xml.Parameter("objectname", WideToNarrow(name)))
    {
        QuestSourceLog().Console("Could not save object name");
        return false;
    }
    if (!xml.Parameter("objectfolder", WideToNarrow(folder)))
    {
        QuestSourceLog().Console("Could not save object layer");
        return false;
    }
    if (number > 0 && !xml.Parameter("objectnumber", number))
    {
        QuestSourceLog().Console("Could not save object number");
        return false;
    }
    return true;
}
