#pragma once
// One run of the game's variable schema over a new game object: the variables,
// with their defaults, that the object's kind flags and parameters call for,
// in a fixed order. Every add is independent; a refused add (the object
// already has the variable) keeps the existing value and makes the result
// false. The schema is the table tools/variable_schema/schema.tsv: Apply is
// generated from it (VariableSchemaApply.cpp); the steps below are the parts
// that compute what they add.

#include "objects/GameObject.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"
#include "parkdata/AppGameObject.h"

#include <string_view>

class VariableSchema
{
public:
    VariableSchema(GameObject& object, const AppGameObject::Services& services);

    // Applies every row of the table; false when at least one add was refused.
    bool Apply();

private:
    // Scalars, strings and the lists that are added with a default.
    template <typename T> void Add(std::string_view name, const T& value)
    {
        m_ok = m_object.AddVariable<T>(name, value) && m_ok;
    }
    // A list for filling in; null when the add was refused, so that nothing is
    // written into the shared fallback value.
    template <typename T> STDvector<T>* AddList(std::string_view name, size_t reserve = 0)
    {
        bool added = false;
        STDvector<T>& list = m_object.AddVariableRef<STDvector<T>>(name, added);
        m_ok = added && m_ok;
        if (!added)
        {
            return nullptr;
        }
        list.reserve(reserve);
        return &list;
    }
    // A list of count copies of value.
    template <typename T> void AddSizedList(std::string_view name, size_t count, const T& value)
    {
        if (STDvector<T>* list = AddList<T>(name))
        {
            list->assign(count, value);
        }
    }
    // The list, its value list and its chosen entry of one kind of candidates.
    template <typename T> void AddCandidateLists(std::string_view base, size_t reserve = 0)
    {
        AddList<T>(base, reserve);
        AddList<float>(String(base) + "value", reserve);
        Add<uint32_t>(String(base) + "pos", 0);
    }

    bool Flag(HashKey key) const { return m_object.GetFlag(key); }
    template <typename T> bool Has(HashKey key) const { return m_object.HasVariable<T>(key); }
    template <typename T> const T& Value(HashKey key) { return m_object.GetVariable<T>(key); }
    bool HasNeed(int32_t code) const;

    // The first entry of a string list; empty for an empty list.
    String FirstEntry(HashKey list);

    void AddFenceParts();
    void AddTextures();
    void AddNeedVariables();
    void AddNeedExtras(int32_t code);
    void AddInfluenceRadius();
    void AddObjectName();
    void AddFoodProduction();
    void AddMouseKey();

    GameObject& m_object;
    const AppGameObject::Services& m_services;
    bool m_ok = true;
};
