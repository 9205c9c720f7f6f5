#pragma once
// The program's engine class records: one NiClassRecord per engine class, 231
// in all, whose base chains end at six roots (NiObject, NiInputDevice,
// NiShader, NiInputSystem, NiInputSystem::CreateParams, NiCursor). Kind-of and
// exact-kind tests compare records by address (NiClassRecord); this table lets
// code find a record by its class name and walk the whole class tree.

#include "engine/main/object/NiClassRecord.h"

#include <cstddef>
#include <span>
#include <string_view>

class EngineClassRecords
{
public:
    static constexpr size_t kCount = 231;

    // Every record in start-up order: module by module (engine core,
    // animation, renderer, collision, particles, input, shader libraries),
    // then the game's Cursor.
    static std::span<const NiClassRecord* const> GetAll();
    // The record of the class of exactly that name; null when there is none.
    static const NiClassRecord* Find(std::string_view name);
};
