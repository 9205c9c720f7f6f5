#pragma once
// The generic row of KeyTypeOps for one record type. What differs between
// records (stream fields, comparison, interpolation, derived values, the
// Bezier split on insertion) comes from KeyRecordTraits<Record>, which the
// source file registering the record specialises where the defaults do not
// fit.

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/KeyValueIO.h"
#include "engine/animation/keys/NiKeyEvaluation.h"

#include <algorithm>
#include <type_traits>
#include <vector>

inline float LerpFloat(float u, float a, float b)
{
    return (1.0f - u) * a + u * b;
}

// The defaults fit the records of time and value (None, Linear, Step).
template <class Record> struct DefaultKeyRecordTraits
{
    using Value = typename Record::ValueType;

    static void Load(NiSceneStream& stream, Record& key)
    {
        key.m_fTime = stream.ReadFloat();
        KeyValueIO::Read(stream, key.m_kValue);
    }
    static void Save(NiSceneStream& stream, const Record& key)
    {
        stream.WriteFloat(key.m_fTime);
        KeyValueIO::Write(stream, key.m_kValue);
    }
    static bool Equal(const Record& a, const Record& b)
    {
        return a.m_fTime == b.m_fTime && KeyValueIO::Same(a.m_kValue, b.m_kValue);
    }
    static void Interpolate(float u, const Record& a, const Record& b, Value& result)
    {
        if constexpr (Record::KindId == KEY_STEP)
        {
            result = u < 1.0f ? a.m_kValue : b.m_kValue;
        }
        else if constexpr (Record::KindId == KEY_NONE)
        {
            // Float None leaves the output as it was.
            if constexpr (!std::is_same_v<Value, float>)
            {
                result = KeyValueIO::Default<Value>();
            }
        }
        else if constexpr (std::is_same_v<Value, NiRotQuat>)
        {
            result = NiRotQuat::Slerp(u, a.m_kValue, b.m_kValue);
        }
        else if constexpr (std::is_same_v<Value, float>)
        {
            result = LerpFloat(u, a.m_kValue, b.m_kValue);
        }
        else if constexpr (std::is_same_v<Value, NiColorA>)
        {
            result = NiColorA(
                LerpFloat(u, a.m_kValue.r, b.m_kValue.r), LerpFloat(u, a.m_kValue.g, b.m_kValue.g),
                LerpFloat(u, a.m_kValue.b, b.m_kValue.b), LerpFloat(u, a.m_kValue.a, b.m_kValue.a));
        }
        else
        {
            result = a.m_kValue * (1.0f - u) + b.m_kValue * u;
        }
    }
    static void FillDerived(Record*, uint32_t) {}
    // Called after a key was inserted at index (count includes it).
    static void AfterInsert(Record*, uint32_t, uint32_t) {}
};

template <class Record> struct KeyRecordTraits : DefaultKeyRecordTraits<Record>
{
};

template <class Record> class KeyTypeRow
{
public:
    using Traits = KeyRecordTraits<Record>;
    using Value = typename Record::ValueType;

    static bool RegisterKeyType()
    {
        return KeyTypeOps::Register(Record::ValueTypeId, Record::KindId, MakeRow());
    }

    static KeyTypeOps::Row MakeRow()
    {
        KeyTypeOps::Row row;
        row.m_ucKeySize = sizeof(Record);
        row.m_pfnDeleteArray = &DeleteArray;
        row.m_pfnCopyKey = &CopyKey;
        row.m_pfnIsEqual = &IsEqual;
        row.m_pfnInterpolate = &Interpolate;
        row.m_pfnFillDerived = &FillDerived;
        row.m_pfnCreateArray = &CreateArray;
        if constexpr (Record::KindId != KEY_NONE)
        {
            row.m_pfnSaveArray = &SaveArray;
            row.m_pfnLoadArray = &LoadArray;
            row.m_pfnInsertKey = &InsertKey;
        }
        return row;
    }

    static Record* Cast(NiAnimationKey* keys) { return static_cast<Record*>(keys); }
    static const Record& Ref(const NiAnimationKey* key) { return *static_cast<const Record*>(key); }

    static NiAnimationKey* CreateArray(uint32_t count)
    {
        if constexpr (Record::KindId == KEY_NONE)
        {
            return nullptr;
        }
        return count ? new Record[count] : nullptr;
    }
    // Arrays are made with new[] only, so releasing one needs no count; the
    // records free what they own themselves.
    static void DeleteArray(NiAnimationKey* keys) { delete[] Cast(keys); }
    static void CopyKey(NiAnimationKey* destination, const NiAnimationKey* source)
    {
        *Cast(destination) = Ref(source);
    }
    static bool IsEqual(const NiAnimationKey* a, const NiAnimationKey* b)
    {
        return Traits::Equal(Ref(a), Ref(b));
    }
    static void Interpolate(float u, const NiAnimationKey* a, const NiAnimationKey* b, void* result)
    {
        Traits::Interpolate(u, Ref(a), Ref(b), *static_cast<Value*>(result));
    }
    static void FillDerived(NiAnimationKey* keys, uint32_t count, uint8_t)
    {
        if (keys && count)
        {
            Traits::FillDerived(Cast(keys), count);
        }
    }
    static void SaveArray(NiSceneStream& stream, NiAnimationKey* keys, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            Traits::Save(stream, Cast(keys)[i]);
        }
    }
    // The records grow as they arrive, so a count from a damaged file
    // allocates no more than the bytes present can fill.
    static NiAnimationKey* LoadArray(NiSceneStream& stream, uint32_t count)
    {
        std::vector<Record> loaded;
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            Record key;
            Traits::Load(stream, key);
            loaded.push_back(std::move(key));
        }
        if (stream.IsDamaged() || loaded.empty())
        {
            return nullptr;
        }
        Record* keys = new Record[loaded.size()];
        std::move(loaded.begin(), loaded.end(), keys);
        return keys;
    }
    static bool InsertKey(float time, NiAnimationKey*& keys, uint32_t& count)
    {
        uint32_t index = 0;
        if (!FindKeyInsertIndex(time, keys, count, sizeof(Record), index))
        {
            return false;
        }
        Value value = KeyValueIO::Default<Value>();
        EvaluateKeys(Record::ValueTypeId, time, keys, Record::KindId, count, sizeof(Record),
                     &value);
        Record* fresh = new Record[count + 1];
        for (uint32_t i = 0; i < count; ++i)
        {
            fresh[i < index ? i : i + 1] = Cast(keys)[i];
        }
        fresh[index].m_fTime = time;
        fresh[index].m_kValue = value;
        Traits::AfterInsert(fresh, index, count + 1);
        DeleteArray(keys);
        keys = fresh;
        ++count;
        Traits::FillDerived(fresh, count);
        return true;
    }
};

// Registers the rows of the records' key types, in order.
template <class... Records> void RegisterKeyTypeRows()
{
    (KeyTypeRow<Records>::RegisterKeyType(), ...);
}
