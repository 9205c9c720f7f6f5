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

// The record, made empty on first request.
template <class T> T* NSBOnDemand(std::unique_ptr<T>& record)
{
    if (!record)
    {
        record = std::make_unique<T>();
    }
    return record.get();
}
