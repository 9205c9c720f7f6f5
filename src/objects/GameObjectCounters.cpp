/*
 * Gives out running numbers per key: one process-wide table maps each key to the last number
 * given, and a request raises it by one. Saving writes the table under an "objectcounter" tag, and
 * loading puts the entries back. Loading merges into what the table already holds, so a reset has
 * to come first when old keys must not survive.
 */
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"

#include <memory>
#include <unordered_map>

namespace {
constexpr char kGameObjectCountersLogSource[] =
    "d:\\project\\base\\sourcecode\\gameobject\\source\\GameObject";

using CounterTable = std::unordered_map<WString, uint32_t, GameObjectManager::WStringHash,
                                        GameObjectManager::WStringEqual>;

// Returns the owning pointer, not the table, so that a reset can put a new table in its place. A
// reference to the table itself must not be kept across a reset.
std::unique_ptr<CounterTable>& Counters()
{
    static std::unique_ptr<CounterTable> counters = std::make_unique<CounterTable>();
    return counters;
}

// A save game writes its entries under the tags 0, 1, ... without gaps, so a
// long run of missing tags means a damaged count, not a sparse table: the
// walk stops there instead of trying every number up to the count.
constexpr uint32_t kMaxMissingEntries = 1024;
} // namespace

WString GameObject::NextObjectNumber(GameObjectPtr object)
{
    if (!object)
    {
        return {};
    }
    const auto& kinds = object->Table<String>();
    const auto kind = kinds.find(KIND);
    // Objects without a KIND count by record name in the same table, so a KIND string equal to a
    // record name shares its sequence.
    const WString key = kind != kinds.end() ? NarrowToWide(kind->second.value) : object->recordName;
    // A new key starts at 0 and is raised before it is read: the first number is 1, and after a
    // loaded count of 7 the next is 8.
    return ToWString(++(*Counters())[key]);
}

bool GameObject::SaveObjectCounters(XMLDocument& document)
{
    const CounterTable& counters = *Counters();
    if (!document.OpenTag("objectcounter") ||
        !document.Parameter<uint32_t>("numobjectcounters", static_cast<uint32_t>(counters.size())))
    {
        return false;
    }
    uint32_t index = 0;
    for (const auto& [key, count] : counters)
    {
        // The tag number is just the position in this walk. The key travels in "n", so the order
        // of the unordered map does not matter.
        if (document.OpenTag(ToString(index++)))
        {
            if (!document.Parameter<String>("n", WideToNarrow(key)) ||
                !document.Parameter<uint32_t>("c", count))
            {
                return false;
            }
            document.CloseTag();
        }
    }
    document.CloseTag();
    return true;
}

bool GameObject::LoadObjectCounters(XMLDocument& document)
{
    if (!document.OpenTag("objectcounter"))
    {
        return false;
    }
    uint32_t count = 0;
    if (!document.GetParameter<uint32_t>(false, "numobjectcounters", count))
    {
        document.CloseTag();
        return false;
    }
    CounterTable& counters = *Counters();
    uint32_t missing = 0;
    for (uint32_t index = 0; index < count; ++index)
    {
        if (!document.OpenTag(ToString(index), true))
        {
            if (++missing == kMaxMissingEntries)
            {
                // With tags 5 to 1028 missing, the limit is hit at index 1028, and 1028 + 1 - 1024
                // gives 5, the first tag of the run.
                ERRORLOG()
                    .At(kGameObjectCountersLogSource, __LINE__)
                    .Error("objectcounter: # entries missing from #, the rest of # skipped",
                           missing, index + 1 - missing, count);
                break;
            }
            continue;
        }
        // The limit applies to one unbroken run, so scattered gaps do not add up to it.
        missing = 0;
        String name;
        uint32_t value = 0;
        document.GetParameter<String>(true, "n", name);
        document.GetParameter<uint32_t>(true, "c", value);
        counters[NarrowToWide(name)] = value;
        document.CloseTag();
    }
    document.CloseTag();
    return true;
}

void GameObject::ResetObjectCounters()
{
    Counters() = std::make_unique<CounterTable>();
}
