#include "quest/commands/CreationLimit.h"

#include "core/ErrorImpl.h"

#include <algorithm>

uint32_t CreationLimit::Apply(int64_t requested, std::u16string_view source)
{
    if (requested > int64_t{kMaxObjects})
    {
        // Logged under the command that asked, so the entry names its file.
        ERRORLOG()
            .At(source, __LINE__)
            .Console("Object count # limited to #", requested, kMaxObjects);
        return kMaxObjects;
    }
    return static_cast<uint32_t>(std::max<int64_t>(requested, 0));
}
