/*
 * Holds the table that every operation on a key array goes through, and fills it during static
 * initialisation. The startup object calls the registration functions, which hand their rows to
 * Register. Afterwards GetRow turns a value type and kind into a row, and LoadArray and
 * DeleteArray call through its function pointers. A key size of 0 marks a slot as unfilled
 * throughout.
 */
#include "engine/animation/keys/KeyTypeOps.h"

#include "engine/animation/keys/KeyTypeRegistrations.h"
#include "engine/main/stream/NiSceneStream.h"

KeyTypeOps::Row KeyTypeOps::ms_akRows[KeyTypeOps::RowCount];

namespace {
// Fills every row before any stream can be read: the tables and this
// initialiser sit in one file, so whatever uses a row links them both.
struct KeyTypeStartup
{
    KeyTypeStartup()
    {
        RegisterFloatKeyTypes();
        RegisterPoint3KeyTypes();
        RegisterRotationKeyTypes();
        RegisterColorKeyTypes();
        RegisterBoolKeyTypes();
    }
};
// Defined below ms_akRows, so the table is initialised before the constructor writes to it.
const KeyTypeStartup g_kKeyTypeStartup;
} // namespace

bool KeyTypeOps::HasRow(uint32_t type, uint32_t kind)
{
    // Both ranges are tested before indexing, because a kind out of range would land in another
    // type's row: type 1 with kind 7 gives 1 × 6 + 7 = 13, the slot of type 2, kind 1.
    return type < KEY_VALUE_TYPE_COUNT && kind < KEY_KIND_COUNT &&
           ms_akRows[Index(type, kind)].m_ucKeySize != 0;
}

bool KeyTypeOps::HasStreamForm(uint32_t type, uint32_t kind)
{
    return kind != KEY_NONE && HasRow(type, kind);
}

const KeyTypeOps::Row& KeyTypeOps::GetRow(KeyValueType type, KeyKind kind)
{
    // Static because a reference to it is returned; its key size is 0 and its functions are null.
    static const Row empty;
    return HasRow(type, kind) ? ms_akRows[Index(type, kind)] : empty;
}

bool KeyTypeOps::Register(KeyValueType type, KeyKind kind, const Row& row)
{
    Row& slot = ms_akRows[Index(type, kind)];
    if (slot.m_ucKeySize != 0)
    {
        return false;
    }
    slot = row;
    return true;
}

void KeyTypeOps::DeleteArray(KeyValueType type, KeyKind kind, NiAnimationKey* keys)
{
    const Row& row = GetRow(type, kind);
    if (keys && row.m_pfnDeleteArray)
    {
        row.m_pfnDeleteArray(keys);
    }
}

NiAnimationKey* KeyTypeOps::LoadArray(NiSceneStream& stream, KeyValueType type, uint32_t kind,
                                      uint32_t count, bool fillDerived, const char* badKind)
{
    if (!HasStreamForm(type, kind))
    {
        stream.SetDamaged(badKind);
        return nullptr;
    }
    const Row& row = GetRow(type, static_cast<KeyKind>(kind));
    // The generic rows also return null for a count of 0, without marking the stream damaged.
    NiAnimationKey* keys = row.m_pfnLoadArray(stream, count);
    if (keys && fillDerived)
    {
        row.m_pfnFillDerived(keys, count, row.m_ucKeySize);
    }
    return keys;
}
