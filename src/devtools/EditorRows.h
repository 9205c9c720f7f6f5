#pragma once
// The object editor's work per variable type: filling rows from an object's
// tables and writing an edited row back into the object. Every table but the
// 3x3 matrices has rows; a row is offered to every type and only the one
// whose type name and kind match acts.

#include "core/DataImpl.h"
#include "core/StringConvert.h"
#include "devtools/RowMap.h"
#include "objects/GameObject.h"
#include "objects/HashKeyCache.h"
#include "objects/ValueText.h"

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
            [&visit] {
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

// Writes the row into the object's variable of T when the row is of T's type
// and kind and the object has the variable; the variable's changed flag stays.
template <typename T> bool ApplyRow(GameObject& object, const EditRow& row)
{
    using Element = typename IsRowVector<T>::Element;
    if (row.IsVector != IsRowVector<T>::value || row.TypeName != RowTypeName<Element>())
    {
        return false;
    }
    bool found = false;
    T& value = object.FindVariable<T>(row.Key, found);
    if (!found)
    {
        return false;
    }
    if constexpr (IsRowVector<T>::value)
    {
        value = ReadVectorText<Element>(row.Text);
    }
    else
    {
        value = FromWString<T>(row.Text);
    }
    return true;
}
