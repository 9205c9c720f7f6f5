#include "quest/objectives/StateLocationTags.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"

bool StateLocationTags::Read(XMLDocument& xml, std::u16string_view sourceFile) const
{
    if (!xml.GetParameter(false, "state", state))
    {
        ERRORLOG().At(sourceFile, __LINE__).Console("Could not load state");
        return false;
    }
    String text;
    if (xml.GetParameter(true, "location", text))
    {
        location = NarrowToWide(text);
    }
    xml.GetParameter(true, "updateticks", updateTicks);
    return true;
}

bool StateLocationTags::Write(XMLDocument& xml, std::u16string_view sourceFile) const
{
    if (!xml.Parameter("state", state))
    {
        ERRORLOG().At(sourceFile, __LINE__).Console("Could not save m_sState");
        return false;
    }
    if (!location.empty() && !xml.Parameter("location", WideToNarrow(location)))
    {
        ERRORLOG().At(sourceFile, __LINE__).Console("Could not save m_sLocation");
        return false;
    }
    if (updateTicks != 1 && !xml.Parameter("updateticks", updateTicks))
    {
        ERRORLOG().At(sourceFile, __LINE__).Console("Could not save m_ulNumUpdateTicks");
        return false;
    }
    return true;
}
