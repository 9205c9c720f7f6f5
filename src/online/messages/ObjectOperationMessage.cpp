/*
 * Carries one operation on a game object's variable from the stream to the object. Read fills the
 * fields; Execute then finds the object, turns the data type code into a C++ type, decodes the
 * operand bytes as that type and passes the value to ExecuteOn, which chooses between scalar and
 * list. Dump decodes the operand the same way but changes nothing.
 */
#include "online/messages/ObjectOperationMessage.h"

#include "core/ErrorImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "online/messages/MessageFields.h"
#include "online/transport/NetDataType.h"

#include <sstream>

namespace {

constexpr uint8_t kOperatorAppend = 6;
constexpr uint8_t kOperatorClear = 8;
// Bounds both the operand visitor and the first unsupported type check in Execute, so the two stay
// in step.
constexpr uint8_t kLastScalarType = NDT_DOUBLE;

// Calls visitor.operator()<T>() with the operand type of the numeric data types (char to
// double); false otherwise.
template <typename F> bool VisitOperandType(uint8_t dataType, F&& visitor)
{
    return VisitNetDataTypeIn<NDT_CHAR, kLastScalarType>(dataType, visitor);
}

template <typename T> bool DecodeOperand(const std::vector<uint8_t>& data, T& operand)
{
    BitStream bits(data.data(), int32_t(data.size()));
    NetStream stream(bits);
    return stream.ReadRaw(operand);
}

} // namespace

void ObjectOperationMessage::Write(NetStream& stream)
{
    // Even a clear needs an operand: Execute decodes one before it acts, and its type selects the
    // list's element type.
    if (data.empty())
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Object operation # on object # has no operand and is not sent",
                     uint32_t(operatorCode), objectId);
        return;
    }
    stream.Write(objectId);
    stream.Write(key);
    stream.WriteRaw8(operatorCode);
    stream.WriteRaw8(dataType);
    // No length is sent, so the operand must stay last: Read takes the rest of the stream as its
    // bytes.
    stream.WriteBytes(data.data(), int32_t(data.size()));
}

bool ObjectOperationMessage::Read(NetStream& stream)
{
    return stream.Read(objectId) && stream.Read(key) && stream.ReadRaw8(operatorCode) &&
           stream.ReadRaw8(dataType) && ReadRestOfStream(stream, data);
}

template <typename T> void ObjectOperationMessage::ExecuteOn(GameObject& object, const T& operand)
{
    // Code 5 is handled here as a scalar operation and returns; 6, 7 and 8 go on to the list.
    if (operatorCode < kOperatorAppend || operatorCode > kOperatorClear)
    {
        object.OperateVariable<T>(key, operand, operatorCode);
        return;
    }
    // The list has to be found with this exact element type, otherwise the operation is dropped
    // here.
    bool found = false;
    object.FindVariable<STDvector<T>>(key, found);
    if (found)
    {
        object.OperateVectorVariable<T>(key, operand, operatorCode);
    }
}

void ObjectOperationMessage::Execute()
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object)
    {
        return;
    }
    if (dataType == NDT_BOOL || (dataType > kLastScalarType && dataType < NDT_BOOL_LIST))
    {
        ERRORLOG()
            .At(kLogSource, 329)
            .Console("ObjectOperationMessage::Execute: Unsupported datatype!");
        return;
    }
    if (dataType >= NDT_BOOL_LIST && dataType < NDT_PATH)
    {
        ERRORLOG()
            .At(kLogSource, 349)
            .Console("ObjectOperationMessage::Execute: Unsupported datatype!");
        return;
    }
    // The visitor's result is ignored, so a code that passes both checks without being numeric,
    // such as NDT_PATH, changes nothing.
    VisitOperandType(dataType, [&]<typename T>() {
        T operand{};
        if (DecodeOperand(data, operand))
        {
            ExecuteOn<T>(*object, operand);
        }
    });
}

String ObjectOperationMessage::Dump() const
{
    std::ostringstream text;
    text << "\nObjectID = " << objectId << "\n";
    text << "Hashkey = " << HashKeyCache::GetName(key) << "\n";
    text << "Operator = " << char(operatorCode) << "Data = ";
    // This stays true when the bytes fail to decode, and then no operand text is added.
    const bool known = VisitOperandType(dataType, [&]<typename T>() {
        T operand{};
        if (!DecodeOperand(data, operand))
        {
            return;
        }
        // A one-byte operand prints as a character: 65 appears as A.
        if constexpr (sizeof(T) == 1)
        {
            text << char(operand) << "\n";
        }
        else
        {
            text << operand << "\n";
        }
    });
    if (!known)
    {
        text << "unsupported type: " << uint32_t(dataType) << "\n";
    }
    text << "\n";
    const std::string dump = text.str();
    return String(dump.data(), dump.size());
}
