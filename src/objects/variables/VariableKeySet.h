#pragma once
// The keys an object's variables were added under since its keys were last
// forgotten, whether the variables are still there or not: a key once used
// keeps a later AddVariableRef of the name from succeeding. Nearly all of them
// are the keys of the object's shape, which thousands of objects share, so an
// object keeps only the others: the keys of variables it removed, and after it
// forgot its keys with variables left (to copy a record in anew), the keys
// added since, as the shape's then no longer count.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableShape.h"

#include <algorithm>
#include <vector>

class VariableKeySet
{
public:
    bool Contains(const VariableShape& shape, HashKey key) const
    {
        return (m_shapeCounts && shape.HasKey(key)) ||
               (!m_extra.empty() && std::ranges::binary_search(m_extra, key));
    }

    // The shape now holds a variable of the key.
    void NoteAdded(HashKey key)
    {
        if (!m_shapeCounts)
        {
            Insert(key);
        }
    }
    // The shape now holds the variables of every key of source.
    void NoteAddedAll(const VariableShape& source);
    // A variable of the key left the shape; its key stays in the set (where
    // the shape counts it was there; otherwise the set keeps what it has).
    void NoteRemoved(HashKey key)
    {
        if (m_shapeCounts)
        {
            Insert(key);
        }
    }

    // Forgets every key, while the shape may still hold variables.
    void Forget(const VariableShape& shape);

    // Every key, sorted, each once.
    std::vector<HashKey> Keys(const VariableShape& shape) const;

private:
    void Insert(HashKey key);

    // Sorted, each once.
    std::vector<HashKey> m_extra;
    // False once the keys were forgotten with variables left in the shape.
    bool m_shapeCounts = true;
};
