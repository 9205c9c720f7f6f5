// Feeds arbitrary bytes to the reader of an entry list and the object data block that follows
// it. The first byte selects the packed form (bit 0) and whether the entries' keys are taken as
// they come (bit 1) or replaced by the name of the object's variable of their code; the rest is
// the stream. The block is written, dumped and acknowledged again after reading.
#include "FuzzSupport.h"
#include "OnlineFuzzObject.h"
#include "objects/variables/HashKeyCache.h"
#include "online/messages/NetMessageHelpers.h"
#include "online/transport/NetStream.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, HashKeyCache, GameObjectManager>();
    if (size < 1)
    {
        return 0;
    }
    const bool packed = (data[0] & 1) != 0;
    const bool rawKeys = (data[0] & 2) != 0;
    const GameObjectPtr object = fuzzing::MakeOnlineObject();
    BitStream bits(data + 1, int32_t(size - 1));
    NetStream stream(bits, packed);
    DataEntries entries;
    if (!ReadDataEntries(stream, entries))
    {
        return 0;
    }
    for (DataEntry& entry : entries)
    {
        if (!rawKeys && entry.dataType < NDT_PATH)
        {
            entry.key = HashKeyCache::LookupOrAdd(fuzzing::OnlineVariableName(entry.dataType));
        }
    }
    ReadObjectData(1, entries, stream);
    NetStream out(std::make_unique<BitStream>(), packed);
    WriteObjectData(out, 1, entries);
    std::ostringstream text;
    DumpObjectData(1, entries, text);
    ClearObjectDataChanges(1, entries);
    return 0;
}
