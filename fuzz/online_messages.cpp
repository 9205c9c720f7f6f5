// Feeds arbitrary bytes, as a message stream, to the message factory under every one of the
// 256 ids and under the id the stream starts with. The first byte selects the packed form
// (bit 0); the rest is the stream. The recorded object update and the messages of both roles
// are registered and read into a game object with a variable of every data-type code; what
// reads is applied (updates, operations), dumped and written again. The object operation is
// also read on its own.
#include "FuzzSupport.h"
#include "OnlineFuzzObject.h"
#include "OnlineRoleMessages.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/ObjectOperationMessage.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/recording/RecordUpdateGameObject.h"
#include "online/transport/NetStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool prepared = fuzzing::PrepareRoleMessages();
    static const bool ready =
        prepared &&
        NetMessageFactory::Register(MID_RECORD_UPDATEGAMEOBJECT, &RecordUpdateGameObject::Create);
    if (!ready || size < 1)
    {
        return 0;
    }
    const bool packed = (data[0] & 1) != 0;
    const GameObjectPtr object = fuzzing::MakeOnlineObject();
    for (uint32_t id = 0; id < 257; ++id)
    {
        BitStream bits(data + 1, int32_t(size - 1));
        NetStream stream(bits, packed);
        uint8_t first = 0;
        const uint32_t asked = id < 256 ? id : (stream.PeekRaw8(first) ? first : 0);
        if (auto message = NetMessageFactory::Create(asked, stream))
        {
            if (auto* update = dynamic_cast<LocationServiceUpdateObject*>(message.get()))
            {
                update->update.Apply();
            }
            if (auto* operation = dynamic_cast<ObjectOperationMessage*>(message.get()))
            {
                operation->Execute();
            }
            String text;
            message->Dump(text);
            NetStream out(std::make_unique<BitStream>(), packed);
            message->WriteHeader(out);
        }
    }
    BitStream bits(data + 1, int32_t(size - 1));
    NetStream stream(bits, packed);
    ObjectOperationMessage operation;
    if (operation.Read(stream))
    {
        operation.Execute();
        operation.Dump();
    }
    return 0;
}
