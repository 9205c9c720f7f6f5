#include "quest/commands/CreationLimit.h"

#include "quest/QuestSourceLog.h"

#include <algorithm>

uint32_t CreationLimit::Apply(int64_t requested, std::u16string_view source)
{
    if (requested > int64_t{kMaxObjects})
    {
        QuestSourceLog().Console("Object count # limited to #", requested, kMaxObjects);
        return kMaxObjects;
    }
    return static_cast<uint32_t>(std::max<int64_t>(requested, 0));
}
