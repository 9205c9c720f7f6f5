#pragma once
// An optional record of a binary shader file: a presence word, then the
// record when present. Until loaded or asked for, the record is absent.

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <memory>

template <class TPointer> bool NSBSaveOptional(NiBinaryShaderStream& stream, const TPointer& record)
{
    return stream.WriteBool(record != nullptr) && (!record || record->SaveBinary(stream));
}

// Creates the record with the factory when the presence word is non-zero.
template <class TPointer, class TFactory>
bool NSBLoadOptional(NiBinaryShaderStream& stream, TPointer& record, TFactory create)
{
    bool present = false;
    if (!stream.ReadBool(present))
    {
        return false;
    }
    if (!present)
    {
        return true;
    }
    record = create();
    return record->LoadBinary(stream);
}

// The records of a list that are present.
template <class TList> uint32_t NSBPresentCount(const TList& records)
{
    uint32_t count = 0;
    for (const auto& record : records)
    {
        count += record ? 1 : 0;
    }
    return count;
}

// A list of optional records: the number present, then each of them.
template <class TList> bool NSBSaveList(NiBinaryShaderStream& stream, const TList& records)
{
    if (!stream.WriteU32(NSBPresentCount(records)))
    {
        return false;
    }
    for (const auto& record : records)
    {
        if (record && !record->SaveBinary(stream))
        {
            return false;
        }
    }
    return true;
}

// A list of records: the count, then each record, handed to add as it is
// read. The count allocates nothing: the records are made one by one.
template <class TRecord, class TAdd> bool NSBLoadList(NiBinaryShaderStream& stream, TAdd add)
{
    uint32_t count = 0;
    if (!stream.ReadU32(count))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        auto record = std::make_unique<TRecord>();
        if (!record->LoadBinary(stream))
        {
            return false;
        }
        add(std::move(record));
    }
    return true;
}

// The record, made empty on first request.
template <class T> T* NSBOnDemand(std::unique_ptr<T>& record)
{
    if (!record)
    {
        record = std::make_unique<T>();
    }
    return record.get();
}
