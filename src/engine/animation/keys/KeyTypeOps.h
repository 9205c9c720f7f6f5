#pragma once
// The operation tables of animation key arrays: one row per (value type,
// kind), row = value type × 6 + kind. A row is filled by the registration of
// its key type; pairs that have no key type keep an empty row, which callers
// test with HasRow before they use one.

#include "engine/animation/keys/NiAnimationKey.h"

#include <cstddef>
#include <cstdint>

class NiSceneStream;

class KeyTypeOps
{
public:
    static constexpr uint32_t RowCount = uint32_t(KEY_VALUE_TYPE_COUNT) * uint32_t(KEY_KIND_COUNT);

    using FillDerivedFunction = void (*)(NiAnimationKey* keys, uint32_t count, uint8_t keySize);
    using InsertKeyFunction = bool (*)(float time, NiAnimationKey*& keys, uint32_t& count);
    using DeleteArrayFunction = void (*)(NiAnimationKey* keys);
    using CreateArrayFunction = NiAnimationKey* (*)(uint32_t count);
    using CopyKeyFunction = void (*)(NiAnimationKey* destination, const NiAnimationKey* source);
    using SaveArrayFunction = void (*)(NiSceneStream& stream, NiAnimationKey* keys, uint32_t count);
    using IsEqualFunction = bool (*)(const NiAnimationKey* a, const NiAnimationKey* b);
    // The result is written to the value type's object (float, NiPoint3,
    // NiRotQuat, NiColorA or bool).
    using InterpolateFunction = void (*)(float u, const NiAnimationKey* key0,
                                         const NiAnimationKey* key1, void* result);
    using MaxCurvatureFunction = float (*)(NiAnimationKey* keys, uint32_t count);
    // Null for a stream that ends or is refused; reads no more than the
    // stream holds before it allocates.
    using LoadArrayFunction = NiAnimationKey* (*)(NiSceneStream& stream, uint32_t count);

    struct Row
    {
        FillDerivedFunction m_pfnFillDerived = nullptr;
        InsertKeyFunction m_pfnInsertKey = nullptr;
        DeleteArrayFunction m_pfnDeleteArray = nullptr;
        CreateArrayFunction m_pfnCreateArray = nullptr;
        CopyKeyFunction m_pfnCopyKey = nullptr;
        SaveArrayFunction m_pfnSaveArray = nullptr;
        IsEqualFunction m_pfnIsEqual = nullptr;
        InterpolateFunction m_pfnSecondDerivative = nullptr;
        InterpolateFunction m_pfnFirstDerivative = nullptr;
        InterpolateFunction m_pfnInterpolate = nullptr;
        MaxCurvatureFunction m_pfnMaxCurvature = nullptr;
        LoadArrayFunction m_pfnLoadArray = nullptr;
        uint8_t m_ucKeySize = 0;
    };

    static constexpr uint32_t Index(uint32_t type, uint32_t kind)
    {
        return type * KEY_KIND_COUNT + kind;
    }
    // True when the pair names a registered key type.
    static bool HasRow(uint32_t type, uint32_t kind);
    // True when the pair's keys can be read from a stream: a registered row
    // other than a None kind.
    static bool HasStreamForm(uint32_t type, uint32_t kind);
    static const Row& GetRow(KeyValueType type, KeyKind kind);
    static uint8_t KeySize(KeyValueType type, KeyKind kind)
    {
        return GetRow(type, kind).m_ucKeySize;
    }

    // Fills the row; false, with nothing changed, when it is already filled.
    static bool Register(KeyValueType type, KeyKind kind, const Row& row);

    // The record at an index of an array of the given stride.
    static NiAnimationKey* KeyAt(NiAnimationKey* keys, uint32_t index, uint8_t keySize)
    {
        return reinterpret_cast<NiAnimationKey*>(reinterpret_cast<char*>(keys) +
                                                 size_t(index) * keySize);
    }
    static const NiAnimationKey* KeyAt(const NiAnimationKey* keys, uint32_t index, uint8_t keySize)
    {
        return reinterpret_cast<const NiAnimationKey*>(reinterpret_cast<const char*>(keys) +
                                                       size_t(index) * keySize);
    }

    // Reads count keys of the pair as the stream stores them, their derived
    // values filled when fillDerived; null when the read fails, or when the
    // pair has no stream form: then the stream is marked damaged with
    // badKind.
    static NiAnimationKey* LoadArray(NiSceneStream& stream, KeyValueType type, uint32_t kind,
                                     uint32_t count, bool fillDerived, const char* badKind);

    // Releases the array with its row's DeleteArray; nothing for an empty row.
    static void DeleteArray(KeyValueType type, KeyKind kind, NiAnimationKey* keys);

private:
    static Row ms_akRows[RowCount];
};
