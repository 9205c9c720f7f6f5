// Object operations: the operators on scalars and lists, the refusals and the dump.
#include "PackingFixture.h"
#include "online/messages/client/ClientLocationObjectOperation.h"

namespace {

// Holds one object with id 5, which the operations of these tests address. Operate builds an
// operation from a typed value and passes it through SendAndExecute. Tests that need a malformed
// operation call Execute on the message directly.
class ObjectOperation : public PackingFixture
{
protected:
    ObjectOperation() : object(MakeObject(5)) {}

    // Executes the operation after a trip over the wire, as a client receives it.
    void SendAndExecute(ObjectOperationMessage& operation)
    {
        // The fields are copied into a client message, written out and read into a second message.
        // Execute then works only with what the wire carried, so a field lost on the way shows up
        // as a wrong result.
        ClientLocationObjectOperation message;
        message.objectId = operation.objectId;
        message.operatorCode = operation.operatorCode;
        message.dataType = operation.dataType;
        message.key = operation.key;
        message.data = operation.data;
        NetStream out(std::make_unique<BitStream>());
        message.WriteHeader(out);
        const auto wire = WireBytes(out);
        BitStream bits(wire.data(), int32_t(wire.size()));
        NetStream in(bits);
        ClientLocationObjectOperation read;
        // A failed ASSERT leaves this helper only. Execute is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(read.ReadHeader(in));
        read.Execute();
    }

    // T decides the data type sent, and the variable is looked up by type as well as name. Callers
    // must match the variable exactly: the literal 2.0 is a double and does not reach the float
    // "need".
    template <typename T> void Operate(uint8_t code, const char* name, T value)
    {
        ObjectOperationMessage operation;
        operation.objectId = 5;
        operation.SetOperation(value, code, Key(name));
        SendAndExecute(operation);
    }

    GameObjectPtr object;
};

TEST_F(ObjectOperation, ScalarOperators)
{
    object->AddVariable<float>("need", 1.0f);
    object->AddVariable<int32_t>("count", 10);
    object->AddVariable<uint8_t>("small", 250);
    struct Case
    {
        uint8_t code;
        float floatResult;
        int32_t intResult;
    };
    // The rows build on each other and must stay in this order. "count" goes 10 + 3 = 13, 13 - 3 =
    // 10, 10 * 3 = 30, 30 / 3 = 10, and operator 5 then assigns 3. The floats are multiples of one
    // half, so they compare exactly.
    const Case cases[] = {{1, 1.5f, 13}, {2, 1.0f, 10}, {3, 0.5f, 30}, {4, 1.0f, 10}, {5, 0.5f, 3}};
    for (const Case& c : cases)
    {
        Operate(c.code, "need", 0.5f);
        Operate(c.code, "count", int32_t(3));
        EXPECT_EQ(object->GetVariable<float>(Key("need")), c.floatResult) << int(c.code);
        EXPECT_EQ(object->GetVariable<int32_t>(Key("count")), c.intResult) << int(c.code);
    }
    Operate(1, "small", uint8_t(10));
    // 250 + 10 = 260, which is 4 modulo 256.
    EXPECT_EQ(object->GetVariable<uint8_t>(Key("small")), 4) << "unsigned types wrap";

    // A missing variable of the type changes nothing and logs nothing.
    Operate(1, "need", 2.0);
    EXPECT_TRUE(log.console.empty());

    // An operator code outside the known ones is logged once, with its number.
    Operate(9, "need", 1.0f);
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0], "No operator action defined for: 9");

    // Dividing an integer by zero is refused and keeps the value.
    Operate(4, "count", int32_t(0));
    EXPECT_EQ(object->GetVariable<int32_t>(Key("count")), 3);
    EXPECT_EQ(log.console.size(), 2u);
}

TEST_F(ObjectOperation, ListOperators)
{
    object->AddVariable<STDvector<uint32_t>>("ids", {4, 7, 4});
    // Operator 7 removes the first match only, so the second 4 stays. Operator 6 appends at the
    // end.
    Operate(7, "ids", uint32_t(4));
    EXPECT_EQ(object->GetVariable<STDvector<uint32_t>>(Key("ids")), (STDvector<uint32_t>{7, 4}));
    Operate(6, "ids", uint32_t(9));
    EXPECT_EQ(object->GetVariable<STDvector<uint32_t>>(Key("ids")), (STDvector<uint32_t>{7, 4, 9}));
    // Operator 8 empties the list whatever the operand is. The 0 is sent because an operation
    // without an operand is not written.
    Operate(8, "ids", uint32_t(0));
    EXPECT_TRUE(object->GetVariable<STDvector<uint32_t>>(Key("ids")).empty());

    // A missing list is reported by the lookup and nothing else changes.
    log.debugs.clear();
    Operate(6, "nolist", uint32_t(1));
    EXPECT_EQ(log.debugs.size(), 1u);
    EXPECT_TRUE(log.console.empty());
    bool found = true;
    // The failed append must not have created the list.
    EXPECT_TRUE(object->FindVariable<STDvector<uint32_t>>(Key("nolist"), found).empty());
}

TEST_F(ObjectOperation, UnsupportedTypesAreLoggedWithTheirLine)
{
    struct Case
    {
        uint8_t dataType;
        // The source line recorded with the log message; 0 stands for a type that is expected to
        // log nothing.
        unsigned line;
    };
    for (const Case c : {Case{12, 329}, Case{0, 329}, Case{24, 349}, Case{40, 0}})
    {
        log.console.clear();
        // Cleared together with the texts, so that index 0 of both belongs to the current case.
        log.consoleLines.clear();
        ObjectOperationMessage operation;
        operation.objectId = 5;
        operation.operatorCode = 1;
        operation.dataType = c.dataType;
        operation.data = {1, 2, 3, 4};
        operation.Execute();
        if (c.line == 0)
        {
            EXPECT_TRUE(log.console.empty());
            continue;
        }
        ASSERT_EQ(log.console.size(), 1u) << int(c.dataType);
        EXPECT_EQ(log.console[0], "ObjectOperationMessage::Execute: Unsupported datatype!");
        EXPECT_EQ(log.consoleLines[0], c.line);
    }
}

TEST_F(ObjectOperation, DumpAndShortOperands)
{
    ObjectOperationMessage operation;
    operation.objectId = 5;
    operation.SetOperation(0.5f, 1, Key("need"));
    // The operator is printed as a raw byte, not as a digit. The literal is split after \x01
    // because the D and a of "Data" are hex digits and would otherwise be taken into the escape.
    EXPECT_EQ(operation.Dump(), "\nObjectID = 5\nHashkey = need\nOperator = \x01"
                                "Data = 0.5\n\n");

    object->AddVariable<float>("need", 1.0f);
    // Leaves two of the float's four bytes. Execute then changes nothing, where the full operand
    // would have given 1.5, and the dump shows an empty value.
    operation.data.resize(2);
    operation.Execute();
    EXPECT_EQ(object->GetVariable<float>(Key("need")), 1.0f);
    EXPECT_EQ(operation.Dump(), "\nObjectID = 5\nHashkey = need\nOperator = \x01"
                                "Data = \n");

    // The operand is still too short here, yet the dump reports the type.
    operation.dataType = 14;
    EXPECT_EQ(operation.Dump(), "\nObjectID = 5\nHashkey = need\nOperator = \x01"
                                "Data = unsupported type: 14\n\n");
}

TEST_F(ObjectOperation, AnOperationWithoutOperandIsNotWritten)
{
    ClientLocationObjectOperation message;
    message.objectId = 5;
    // Only the id and the operator are set; the operand stays empty, which makes WriteHeader log a
    // line and leave out the body.
    message.operatorCode = 5;
    NetStream out(std::make_unique<BitStream>());
    message.WriteHeader(out);
    // The header stays; no body follows, so a reader refuses the message.
    EXPECT_EQ(WireBytes(out).size(), 5u);
    EXPECT_EQ(log.console.size(), 1u);
    const auto wire = WireBytes(out);
    BitStream again(wire.data(), int32_t(wire.size()));
    NetStream in(again);
    ClientLocationObjectOperation read;
    EXPECT_FALSE(read.ReadHeader(in));
}

} // namespace
