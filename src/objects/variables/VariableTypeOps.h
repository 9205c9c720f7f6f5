#pragma once
// What the value blocks of game objects need to know of each variable type,
// by table number: the size and alignment of its stored variable and how to
// make, copy, move and end one in raw memory.

#include "objects/variables/HashKey.h"

#include <cstddef>

struct VariableTypeOps
{
    size_t size;
    size_t align;
    // Constructs the zero or empty variable of the key.
    void (*construct)(void* slot, HashKey key);
    // Copies the variable's key and value; the copy's changed flag is clear.
    void (*copy)(void* slot, const void* source);
    // Moves the variable to slot and ends it at source.
    void (*relocate)(void* slot, void* source);
    void (*destroy)(void* slot);
};

const VariableTypeOps& VariableTypeOpsOf(size_t type);
