#pragma once
// How the data store names and writes the variable types that the object
// layer defines: points and colours as the record types the store reads back;
// int, the animation and need codes and positions under lower-case names of
// their own (the type table holds its names lower-cased), which no record copy
// reads, so a value stored under them stays in its file.

#include "core/records/DataImpl.h"
#include "objects/variables/VariableTypes.h"

template <typename T> struct DataValueFormOfCode
{
    static void AppendTexts(const T& value, StringList& texts)
    {
        texts.push_back(ToString(static_cast<int32_t>(value)));
    }
};

template <> struct DataValueForm<GameInt> : DataValueFormOfCode<GameInt>
{
    static String Name() { return "int"; }
};

template <> struct DataValueForm<AnimCode> : DataValueFormOfCode<AnimCode>
{
    static String Name() { return "animcode"; }
};

template <> struct DataValueForm<NeedCode> : DataValueFormOfCode<NeedCode>
{
    static String Name() { return "needcode"; }
};

// One text per position, its three integers joined by ",".
template <> struct DataValueForm<cPosition>
{
    static String Name() { return "cposition"; }
    static void AppendTexts(const cPosition& value, StringList& texts)
    {
        texts.push_back(ToString(value.x) + ',' + ToString(value.y) + ',' + ToString(value.cell));
    }
};

template <> struct DataValueForm<NiPoint3>
{
    static String Name() { return DataTypeName<RecordPoint3>(); }
    static void AppendTexts(const NiPoint3& value, StringList& texts)
    {
        texts.insert(texts.end(), {ToString(value.x), ToString(value.y), ToString(value.z)});
    }
};

template <> struct DataValueForm<NiColor>
{
    static String Name() { return DataTypeName<RecordColor>(); }
    static void AppendTexts(const NiColor& value, StringList& texts)
    {
        texts.insert(texts.end(), {ToString(value.r), ToString(value.g), ToString(value.b)});
    }
};

template <> struct DataValueForm<NiColorA>
{
    static String Name() { return DataTypeName<RecordColorA>(); }
    static void AppendTexts(const NiColorA& value, StringList& texts)
    {
        texts.insert(texts.end(),
                     {ToString(value.r), ToString(value.g), ToString(value.b), ToString(value.a)});
    }
};
