#pragma once
// An arithmetic or list operation on one variable of one game object, sent in place of the
// variable's new value: operators 1 to 5 (add, subtract, multiply, divide, assign) on a scalar
// of the data type, 6 to 8 (append, remove first equal, clear) on the list of that element
// type. The operand travels in its plain encoding as the rest of the message.

#include "core/Strings.h"
#include "objects/variables/HashKey.h"
#include "online/transport/NetDataType.h"
#include "online/transport/NetStream.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class GameObject;

class ObjectOperationMessage
{
public:
    static constexpr char kLogSource[] = "Source\\ObjectOperationMessage";
    static constexpr uint8_t kOperatorAdd = 1;
    static constexpr uint8_t kOperatorSubtract = 2;

    virtual ~ObjectOperationMessage() = default;

    // Stores the value's plain bytes as the operand and its type's code as the data type.
    template <typename T> void SetOperation(T value, uint8_t operatorCode, HashKey key);

    // Nothing is written for an operation without operand, which means nothing; logged.
    void Write(NetStream& stream);
    bool Read(NetStream& stream);
    // Applies the operation to the object; an unknown object or variable changes nothing.
    void Execute();
    String Dump() const;

    uint32_t objectId = 0;
    uint8_t operatorCode = 0;
    uint8_t dataType = 0;
    HashKey key = 0;
    std::vector<uint8_t> data;

private:
    template <typename T> void ExecuteOn(GameObject& object, const T& operand);
};

template <typename T> void ObjectOperationMessage::SetOperation(T value, uint8_t code, HashKey k)
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    BitStream bits;
    NetStream operand(bits);
    operand.WriteRaw(value);
    int32_t used = 0;
    data = bits.CopyOut(used);
    dataType = kNetDataType<T>;
    operatorCode = code;
    key = k;
}
