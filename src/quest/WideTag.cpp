/*
 * Converts wide quest values to and from the narrow text of the XML document, assigning the
 * caller's value only after a successful read.
 */
#include "quest/WideTag.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"

bool WideTag::Read(XMLDocument& xml, bool quiet, std::string_view tag, WString& value)
{
    String text;
    if (!xml.GetParameter(quiet, tag, text))
    {
        return false;
    }
    value = NarrowToWide(text);
    return true;
}

bool WideTag::Write(XMLDocument& xml, std::string_view tag, const WString& value)
{
    return xml.Parameter(tag, WideToNarrow(value));
}
