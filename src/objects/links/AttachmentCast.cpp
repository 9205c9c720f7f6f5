/*
 * Matches an attachment to an object by name alone, taking the prefixes from the first source the
 * object has.
 */
#include "objects/links/AttachmentCast.h"

#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {
String CastBaseName(std::u16string_view path)
{
    WString base;
    GetFileBaseName(base, path, true);
    return WideToNarrow(base);
}
} // namespace

bool AcceptsAttachment(const GameObject& object, std::string_view name)
{
    const auto startsWith = [name](const String& prefix) {
        // The strict size test keeps the index of the "_" in range: prefix "fire" accepts "fire_a"
        // but neither "fire" nor "firefly_a".
        return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
               name[prefix.size()] == '_';
    };
    if (name.empty())
    {
        return false;
    }
    // A list that is present but empty accepts nothing, as the cast is not tried then.
    if (const auto* references =
            object.FindVariableQuiet<STDvector<String>>(ATTACHMENTCASTREFERENCE))
    {
        return std::any_of(references->begin(), references->end(), startsWith);
    }
    const String* cast = object.FindVariableQuiet<String>(CAST);
    return startsWith(cast && !cast->empty() ? CastBaseName(NarrowToWide(*cast))
                                             : CastBaseName(object.recordName));
}
