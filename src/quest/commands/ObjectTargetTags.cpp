/*
 * Moves the target tags between the XML document and the command fields that the struct refers to,
 * so a const Read still changes the command.
 */
#include "quest/commands/ObjectTargetTags.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "quest/QuestSaveTag.h"

void ObjectTargetTags::Read(XMLDocument& xml) const
{
    String text;
    // When both tags are present the marker wins and the name field stays untouched.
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
    // The chain stops at the first failed write, so the tags after it are not written.
    return (marker.empty() || SaveQuestTag(xml, "objectmarker", WideToNarrow(marker),
                                           "Could not save object marker")) &&
           (name.empty() ||
            SaveQuestTag(xml, "objectname", WideToNarrow(name), "Could not save object name")) &&
           SaveQuestTag(xml, "objectfolder", WideToNarrow(folder), "Could not save object layer") &&
           (number == 0 ||
            SaveQuestTag(xml, "objectnumber", number, "Could not save object number"));
}
