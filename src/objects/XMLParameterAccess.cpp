/*
 * Holds the part of the parameter access that needs no value type: the tag lookup the typed
 * templates share, and the console entries for their failures.
 */
#include "objects/XMLParameterAccess.h"

#include "core/ErrorImpl.h"

namespace {
constexpr char kXMLParameterLogSource[] = "d:\\project\\base\\sourcecode\\utils\\source\\XML";
}

XMLEntry* XMLParameterAccess::Search(XMLLevel* level, std::string_view name)
{
    auto& entries = LevelOrRoot(level).entries;
    const auto found = entries.find(name);
    // A miss also clears the current tag, so the result of an earlier search does not linger. A
    // hit points into the level's own entries, which lets SetValue change the stored tag in place.
    m_currentTag = found == entries.end() ? nullptr : &found->second;
    return m_currentTag;
}

void XMLParameterAccess::LogNotFound(std::string_view name)
{
    ERRORLOG().At(kXMLParameterLogSource, __LINE__).Console("xml-tag # not found", String(name));
}

void XMLParameterAccess::LogMismatch(std::string_view name)
{
    ERRORLOG()
        .At(kXMLParameterLogSource, __LINE__)
        .Console("given datatype doesn't match tag-type in xml file for #", String(name));
}

// Receives finished text: GetValue and SetValue pass the caller's value, AddValueList the tag
// name.
void XMLParameterAccess::LogUnknownType(const WString& valueText)
{
    ERRORLOG()
        .At(kXMLParameterLogSource, __LINE__)
        .Console("Unknown tag type for parameter: #", valueText);
}

void XMLParameterAccess::LogExists(std::string_view name)
{
    ERRORLOG()
        .At(kXMLParameterLogSource, __LINE__)
        .Console("xml-tag # already exists", String(name));
}
