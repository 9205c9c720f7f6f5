// The recorded object update: built from changed variables, read back through the factory.
#include "online/recording/RecordUpdateGameObject.h"
#include "PackingFixture.h"
#include "online/messages/NetMessageFactory.h"

namespace {

// Each test gets a factory with a single registered slot; destroying the old one first drops
// whatever was registered before.
class RecordUpdate : public PackingFixture
{
protected:
    RecordUpdate()
    {
        Singleton<NetMessageFactory>::Destroy();
        NetMessageFactory::Initialize();
        NetMessageFactory::Register(MID_RECORD_UPDATEGAMEOBJECT, &RecordUpdateGameObject::Create);
    }
    ~RecordUpdate() override { Singleton<NetMessageFactory>::Destroy(); }
};

TEST_F(RecordUpdate, AChangedVariableTravelsThroughTheFactorySlot)
{
    for (const bool packed : {false, true})
    {
        GameObjectPtr object = MakeObject(40);
        object->AddVariable("money", int32_t(100));
        object->AddVariable("where", NiPoint3());
        object->GetVariable<int32_t>(Key("money")) = 250;
        object->SetChanged<int32_t>(Key("money"));

        RecordUpdateGameObject update(40);
        EXPECT_TRUE(update.IsEmpty());
        // A variable becomes an entry only when its change flag is set, so "where" stays out of
        // the update.
        if (object->TakeChanged<int32_t>(Key("money")))
        {
            update.AddEntry(NDT_LONG, Key("money"));
        }
        ASSERT_FALSE(update.IsEmpty());
        NetStream stream(std::make_unique<BitStream>(), packed);
        update.WriteHeader(stream);

        // Zeroed after the write, so the 250 expected below can come only from the stream.
        object->GetVariable<int32_t>(Key("money")) = 0;
        uint8_t id = 0;
        // Peeking leaves the id in the stream, because the message reads its header from the id
        // on.
        ASSERT_TRUE(stream.PeekRaw8(id));
        EXPECT_EQ(id, 52);
        auto created = NetMessageFactory::Create(id, stream);
        ASSERT_NE(created, nullptr) << packed;
        const auto& read = dynamic_cast<RecordUpdateGameObject&>(*created);
        EXPECT_EQ(read.objectId, 40u);
        EXPECT_EQ(read.entries, update.entries);
        EXPECT_EQ(object->GetVariable<int32_t>(Key("money")), 250);
        EXPECT_TRUE(object->IsChanged<int32_t>(Key("money")));
        EXPECT_FALSE(object->IsChanged<NiPoint3>(Key("where")));
        // The reader ends exactly where the writer did, packed as well as plain.
        EXPECT_EQ(stream.GetStream()->GetBitsLeft(), 0);
        object.Release();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(RecordUpdate, AnEmptyUpdateIsItsIdAndACountOfZero)
{
    MakeObject(3);
    RecordUpdateGameObject update(3);
    NetStream stream(std::make_unique<BitStream>());
    update.WriteHeader(stream);
    // Id 52, the object id 3 in four bytes with the low one first, then a two-byte count of 0.
    EXPECT_EQ(WireBytes(stream), (std::vector<uint8_t>{52, 3, 0, 0, 0, 0, 0}));
    EXPECT_NE(NetMessageFactory::Create(52, stream), nullptr);

    // An update of an object that no longer exists is dropped.
    RecordUpdateGameObject gone(4);
    // The first message has been read completely, so this one starts at the read position. Id 4
    // was never registered, so the factory returns null.
    gone.WriteHeader(stream);
    EXPECT_EQ(NetMessageFactory::Create(52, stream), nullptr);
}

} // namespace
