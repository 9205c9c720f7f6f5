/*
 * Common part of commands that act on game objects chosen by marker, name and folder. Load and
 * Save handle those tags around the Command base data, while SelectObjectIds and LimitToNumber
 * give a derived Execute the ids to work on.
 */
#include "quest/AppObjectCommand.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "quest/ObjectSelection.h"

namespace {
ErrorImpl& AppCommandLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\AppBasicCommands", line);
}
} // namespace

bool AppObjectCommand::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    // Command::Load already calls the virtual LoadParameters, and the end of this method calls it
    // again, so an override must bear running twice, the first time before the object tags are
    // read.
    if (!Command::Load(xml))
    {
        AppCommandLog(__LINE__).Console("Could not load basic Command data");
        return false;
    }
    String text;
    // The marker takes precedence: objectname is read only when no objectmarker is present.
    if (xml->GetParameter(true, "objectmarker", text))
    {
        m_sObjectMarker = NarrowToWide(text);
    }
    else if (xml->GetParameter(true, "objectname", text))
    {
        m_sObjectName = NarrowToWide(text);
    }
    if (xml->GetParameter(true, "objectfolder", text))
    {
        m_sObjectFolder = NarrowToWide(text);
    }
    xml->GetParameter(true, "objectnumber", m_ulObjectNumber);
    return LoadParameters(xml);
}

bool AppObjectCommand::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Save(xml))
    {
        AppCommandLog(__LINE__).Console("Could not Save basic Command data");
        return false;
    }
    if (!m_sObjectMarker.empty() && !xml->Parameter("objectmarker", WideToNarrow(m_sObjectMarker)))
    {
        AppCommandLog(__LINE__).Console("Could not save object marker");
        return false;
    }
    if (!m_sObjectName.empty() && !xml->Parameter("objectname", WideToNarrow(m_sObjectName)))
    {
        AppCommandLog(__LINE__).Console("Could not save object name");
        return false;
    }
    // Unlike the marker and name, the folder is written even when empty.
    if (!xml->Parameter("objectfolder", WideToNarrow(m_sObjectFolder)))
    {
        AppCommandLog(__LINE__).Console("Could not save object layer");
        return false;
    }
    if (m_ulObjectNumber > 0 && !xml->Parameter("objectnumber", m_ulObjectNumber))
    {
        AppCommandLog(__LINE__).Console("Could not save object number");
        return false;
    }
    return SaveParameters(xml);
}

STDvector<uint32_t> AppObjectCommand::SelectObjectIds() const
{
    return ObjectSelection::SelectIds(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
}

STDvector<uint32_t> AppObjectCommand::LimitToNumber(STDvector<uint32_t> ids) const
{
    // Zero means no limit. With five ids, a number of 2 keeps the first two, while 0 or 8 keeps
    // all five.
    if (m_ulObjectNumber != 0 && m_ulObjectNumber < ids.size())
    {
        ids.resize(m_ulObjectNumber);
    }
    return ids;
}
