#pragma once
// The state of one copy operation: which source object became which copy,
// which sources are finished, and how copies are named.

#include "engine/main/object/NiMapTpl.h"

#include <cstdint>

class NiObject;

class NiCloneContext
{
public:
    enum NameCopyMode : uint32_t
    {
        COPY_NONE = 0,
        COPY_EXACT = 1,
        COPY_UNIQUE = 2
    };

    NiCloneContext() : m_kCloneMap(37), m_kFinishedMap(37), m_eNameCopyMode(ms_eDefaultCopyMode) {}

    NiMapTpl<NiObject*, NiObject*> m_kCloneMap;
    NiMapTpl<NiObject*, bool> m_kFinishedMap;
    NameCopyMode m_eNameCopyMode;
    char m_cAppendChar = '$';

    // Copies made with the default context get no names.
    static constexpr NameCopyMode ms_eDefaultCopyMode = COPY_NONE;
};
