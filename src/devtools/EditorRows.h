#pragma once
// The object editor's work per variable type: filling rows from an object's
// tables and writing an edited row back into the object. Every table but the
// 3x3 matrices has rows; a row is offered to every type and only the one
// whose type name and kind match acts.

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "devtools/RowMap.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/variables/ValueText.h"
#include "objects/variables/VariableDataForms.h"

#include <typeinfo>
#include <utility>

template <typename T> struct IsRowVector : std::false_type
{
    using Element = T;
};
template <typename E> struct IsRowVector<STDvector<E>> : std::true_type
{
    using Element = E;
};

// The run-time name of a value type: one text per type, so int, AnimCode and
// NeedCode rows stay apart although they read alike.
template <typename T> const char* RowTypeName()
{
    return typeid(T).name();
}

// Calls visit.template operator()<T>() for every table type that has rows,
// scalars first, in table order.
template <typename Visit> void ForEachRowType(Visit&& visit)
{
    [&visit]<typename... Ts>(TypeList<Ts...>) {
        (
            [&] {
                if constexpr (!std::is_same_v<Ts, NiRotMatrix>)
                {
                    visit.template operator()<Ts>();
                }
            }(),
            ...);
    }(VariableTypes());
}

// Writes the row of every variable in the object's table of T. A scalar table
// replaces a row's text; a vector table appends its elements joined by ",".
template <typename T> void AddRows(RowMap& rows, const GameObject& object)
{
    using Element = typename IsRowVector<T>::Element;
    const DataImpl& data = DATA();
    for (const auto& [key, entry] : object.Table<T>())
    {
        const String& name = HashKeyCache::GetName(key);
        EditRow& row = rows.GetOrAdd(NarrowToWide(name));
        row.Key = key;
        row.HasDataType = data.HasDataType(name);
        row.IsVector = IsRowVector<T>::value;
        row.TypeName = RowTypeName<Element>();
        row.Changed = false;
        if constexpr (IsRowVector<T>::value)
        {
            for (size_t i = 0; i < entry.value.size(); ++i)
            {
                if (i != 0)
                {
                    row.Text += u',';
                }
                row.Text += ConvertToWString(static_cast<Element>(entry.value[i]));
            }
        }
        else
        {
            row.Text = ConvertToWString(entry.value);
        }
    }
}

// The elements of a vector row's text. Positions take three numbers each,
// since their own text holds commas.
template <typename E> STDvector<E> ReadVectorText(const WString& text)
{
    WString work = text;
    WString piece;
    STDvector<E> elements;
    if constexpr (std::is_same_v<E, cPosition>)
    {
        WString group;
        int numbers = 0;
        while (NextToken(work, piece, u','))
        {
            group += (numbers == 0 ? u"" : u",") + piece;
            if (++numbers == 3)
            {
                elements.push_back(FromWString<cPosition>(group));
                group.clear();
                numbers = 0;
            }
        }
        if (numbers != 0)
        {
            elements.push_back(FromWString<cPosition>(group));
        }
    }
    else
    {
        while (NextToken(work, piece, u','))
        {
            elements.push_back(FromWString<E>(piece));
        }
    }
    return elements;
}

template <typename T> bool RowIsOf(const EditRow& row)
{
    return row.IsVector == IsRowVector<T>::value &&
           row.TypeName == RowTypeName<typename IsRowVector<T>::Element>();
}

// The value a row's text stands for.
template <typename T> T ReadRowText(const EditRow& row)
{
    if constexpr (IsRowVector<T>::value)
    {
        return ReadVectorText<typename IsRowVector<T>::Element>(row.Text);
    }
    else
    {
        return FromWString<T>(row.Text);
    }
}

// Writes the row into the object's variable of T when the row is of T's type
// and kind and the object has the variable; the variable's changed flag stays.
template <typename T> bool ApplyRow(GameObject& object, const EditRow& row)
{
    if (!RowIsOf<T>(row))
    {
        return false;
    }
    bool found = false;
    T& value = object.FindVariable<T>(row.Key, found);
    if (!found)
    {
        return false;
    }
    value = ReadRowText<T>(row);
    return true;
}

// Logs a row the save could not store, with the reason.
void LogUnsavedRow(const EditRow& row, const char* reason);

// Stores the value the row's text shows as the parameter of the object's
// record when the row is of T's type and kind; the object's variable is not
// read. The data store has no type for 64-bit integers, and refuses a type
// other than the declared one: such rows are logged and not saved.
template <typename T> bool SaveRow(const GameObject& object, const EditRow& row)
{
    if (!RowIsOf<T>(row))
    {
        return false;
    }
    if constexpr (std::is_same_v<typename IsRowVector<T>::Element, int64_t>)
    {
        LogUnsavedRow(row, "the data store has no type for 64-bit integers");
        return false;
    }
    else
    {
        const bool stored = DATA().SetParameter(ReadRowText<T>(row), HashKeyCache::GetName(row.Key),
                                                object.recordName, object.folderName);
        if (!stored)
        {
            LogUnsavedRow(row, "\"datatypes.ini\" declares another type for it");
        }
        return stored;
    }
}

// The editor's save: every row whose name the data-type table knows is stored
// into the object's record, which is then written under the first data root
// (the init folder). False when the record could not be written.
bool SaveRowsToRecord(const GameObject& object, const RowMap& rows);
