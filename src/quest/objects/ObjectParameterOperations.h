#pragma once
// The datatype and operator vocabulary with which quest commands set and
// change a game object's variables from value texts. A datatype keyword is the
// core's `DataTypeName<T>` of the variable's type; a variable is found only in
// the table of its own type.

#include "core/StringConvert.h"
#include "core/Strings.h"
#include "core/records/DataTypeName.h"
#include "objects/CompareOperator.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The operator codes of the keywords "add" 1, "subtract" 2, "multiply" 3,
// "divide" 4, "set" 5 (scalars), "append" 6, "erase" 7, "clear" 8 (lists),
// compared whole and case-sensitive; 0 for any other text.
int32_t ParseOperator(std::string_view text);

// The compare operator a quest file names in its "operator" tag; false, with
// a console entry, for a name outside the table.
bool ParseQuestCompareOperator(const String& name, CompareOperator& code);

// Sets the object's variable of type T under the key from the value text
// (`StringTo<T>`) when it has one; otherwise changes and logs nothing.
template <typename T>
void SetObjectParameter(HashKey key, std::string_view text, GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    if (T* variable = object->FindVariableQuiet<T>(key))
    {
        *variable = StringTo<T>(text);
    }
}

// Applies the operator code with the value text to the object's variable of
// type T (a scalar, or a list whose elements take the text): true when the
// operation was carried out; false for a null object, a missing scalar
// variable, a code the kind of variable does not define (logged), an "erase"
// that finds nothing, and an integer division the type cannot do (logged).
template <typename T>
bool OperateObjectParameter(HashKey key, std::string_view text, int32_t code, GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    if constexpr (detail::IsVector<T>::value)
    {
        using Element = typename T::value_type;
        return object->OperateVectorVariable<Element>(key, StringTo<Element>(text), code);
    }
    else
    {
        return object->OperateVariable<T>(key, StringTo<T>(text), code);
    }
}

// The instance of `SetObjectParameter` whose keyword is the datatype text, among
// "float", "ulong", "bool", "long", "ushort", "short", "double", "char", "uchar",
// "__int64", "string", "wstring"; false, with nothing changed, for any other text.
bool SetObjectParameterOfType(std::string_view datatype, HashKey key, std::string_view text,
                              GameObjectPtr object);

// Whether the datatype text is a keyword `OperateObjectParameterOfType` takes.
bool IsOperableDatatype(std::string_view datatype);

// The instance of `OperateObjectParameter` whose keyword is the datatype text,
// among the scalar numbers and their lists (with "class STDvector<__int64>"),
// "string_vector" and "wstring_vector"; its result, or nothing for any other text.
std::optional<bool> OperateObjectParameterOfType(std::string_view datatype, HashKey key,
                                                 std::string_view text, int32_t code,
                                                 GameObjectPtr object);

// Whether the object's variable of type T under the key, on the left, stands
// in the relation of the operator to the value text read as a T; false for a
// missing object or variable and for an invalid operator.
template <typename T>
bool CompareVariable(HashKey key, std::string_view text, CompareOperator op, GameObjectPtr object)
{
    const T* variable = object ? object->FindVariableQuiet<T>(key) : nullptr;
    return variable && HoldsComparison(op, *variable, StringTo<T>(text));
}

// The instance of `CompareVariable` whose keyword is the datatype text, among
// "float", "ulong", "bool", "long", "ushort", "short", "double", "char",
// "uchar", "__int64" and "string"; nothing for any other text.
std::optional<bool> CompareObjectParameterOfType(std::string_view datatype, HashKey key,
                                                 std::string_view text, CompareOperator op,
                                                 GameObjectPtr object);
