#pragma once
// A body written as a list of fields in wire order, each field in the form of its kind:
// integers and enumerations by the stream's own value form, bools, narrow and wide texts and
// points by the stream's kinds, floats and lists as the shared message fields, a record
// that names its own fields by those fields, and an update block by its own write and its
// read for checking. A body names its fields once, as `std::tie(...)`, and the same list
// serves the write and the read.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

#include <concepts>
#include <tuple>
#include <type_traits>
#include <vector>

template <class T>
concept StreamValueField = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T>
concept FieldRecord = requires(T record)
{
    record.Fields();
};

// An update block that writes itself and reads itself unapplied, so that the receiver can
// check the sender before it applies the block.
template <class T>
concept CheckedBlockField = requires(T block, NetStream& stream)
{
    block.Write(stream);
    {
        block.ReadOnly(stream)
        } -> std::same_as<bool>;
};

template <class... T> void WriteFields(NetStream& stream, const std::tuple<T&...>& fields);
template <class... T> bool ReadFields(NetStream& stream, const std::tuple<T&...>& fields);

template <StreamValueField T> void WriteField(NetStream& stream, T value)
{
    stream.Write(value);
}
template <StreamValueField T> bool ReadField(NetStream& stream, T& value)
{
    return stream.Read(value);
}

template <FieldRecord T> void WriteField(NetStream& stream, T& record)
{
    WriteFields(stream, record.Fields());
}
template <FieldRecord T> bool ReadField(NetStream& stream, T& record)
{
    return ReadFields(stream, record.Fields());
}

template <CheckedBlockField T> void WriteField(NetStream& stream, T& block)
{
    block.Write(stream);
}
template <CheckedBlockField T> bool ReadField(NetStream& stream, T& block)
{
    return block.ReadOnly(stream);
}

inline void WriteField(NetStream& stream, bool value)
{
    stream.WriteBool(value);
}
inline bool ReadField(NetStream& stream, bool& value)
{
    return stream.ReadBool(value);
}

inline void WriteField(NetStream& stream, float value)
{
    WriteFloat(stream, value);
}
inline bool ReadField(NetStream& stream, float& value)
{
    return ReadFloat(stream, value);
}

inline void WriteField(NetStream& stream, const String& text)
{
    stream.WriteString(text);
}
inline bool ReadField(NetStream& stream, String& text)
{
    return stream.ReadString(text);
}

inline void WriteField(NetStream& stream, const WString& text)
{
    stream.WriteWString(text);
}
inline bool ReadField(NetStream& stream, WString& text)
{
    return stream.ReadWString(text);
}

inline void WriteField(NetStream& stream, const NiPoint3& point)
{
    stream.WritePoint3(point);
}
inline bool ReadField(NetStream& stream, NiPoint3& point)
{
    return stream.ReadPoint3(point);
}

inline void WriteField(NetStream& stream, const std::vector<uint32_t>& ids)
{
    WriteIdList(stream, ids);
}
inline bool ReadField(NetStream& stream, std::vector<uint32_t>& ids)
{
    return ReadIdList(stream, ids);
}

inline void WriteField(NetStream& stream, const std::vector<String>& texts)
{
    WriteStringList(stream, texts);
}
inline bool ReadField(NetStream& stream, std::vector<String>& texts)
{
    return ReadStringList(stream, texts);
}

// Every field in order.
template <class... T> void WriteFields(NetStream& stream, const std::tuple<T&...>& fields)
{
    std::apply([&stream](T&... field) { (WriteField(stream, field), ...); }, fields);
}

// Each field in order, stopping at the first that fails.
template <class... T> bool ReadFields(NetStream& stream, const std::tuple<T&...>& fields)
{
    return std::apply([&stream](T&... field) { return (ReadField(stream, field) && ...); }, fields);
}
