#include "quest/objects/InteractorTags.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"

#include <utility>

void InteractorTags::Read(XMLDocument& xml) const
{
    const std::pair<const char*, WString*> tags[] = {
        {"interactormarker", &marker}, {"interactorname", &name}, {"interactorfolder", &folder}};
    for (const auto& [tag, field] : tags)
    {
        String text;
        if (xml.GetParameter(true, tag, text))
        {
            *field = NarrowToWide(text);
        }
    }
}

bool InteractorTags::Write(XMLDocument& xml, std::u16string_view sourceFile) const
{
    const struct
    {
        const char* tag;
        const WString& value;
        const char* message;
    } tags[] = {{"interactormarker", marker, "Could not save interactor marker"},
                {"interactorname", name, "Could not save interactor name"},
                {"interactorfolder", folder, "Could not save interactor folder"}};
    for (const auto& entry : tags)
    {
        if (!entry.value.empty() && !xml.Parameter(entry.tag, WideToNarrow(entry.value)))
        {
            ERRORLOG().At(sourceFile, __LINE__).Console(entry.message);
            return false;
        }
    }
    return true;
}
