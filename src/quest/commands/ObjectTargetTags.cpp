#include "quest/commands/ObjectTargetTags.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"

namespace {
ErrorImpl& TargetTagsLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\AppBasicCommands", line);
}
} // namespace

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
        TargetTagsLog(__LINE__).Console("Could not save object marker");
        return false;
    }
    if (!name.empty() && !xml.Parameter("objectname", WideToNarrow(name)))
    {
        TargetTagsLog(__LINE__).Console("Could not save object name");
        return false;
    }
    if (!xml.Parameter("objectfolder", WideToNarrow(folder)))
    {
        TargetTagsLog(__LINE__).Console("Could not save object layer");
        return false;
    }
    if (number > 0 && !xml.Parameter("objectnumber", number))
    {
        TargetTagsLog(__LINE__).Console("Could not save object number");
        return false;
    }
    return true;
}
