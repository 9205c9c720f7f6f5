#pragma once
// Shared pieces of the animation tests: engine start-up, NIF round trips
// through memory and a builder of hand-made NIF bytes for older versions.

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiSceneStream.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class NiTriShape;

// A triangle list geometry of the given vertex count, vertices at (i, 0, 0),
// with that many texture-coordinate sets whose pairs are (i, i).
NiRefPtr<NiTriShape> AnimTriShape(uint16_t vertices, uint16_t textureSets = 0);

// Starts the main and animation libraries once.
void EnsureAnimationStarted();

// The NIF bytes of the object as the current version writes them.
std::vector<char> AnimationSaveBytes(NiObject* object);
// Saves and loads back; null when either fails.
NiObjectPtr AnimationRoundTrip(NiObject* object);

constexpr uint32_t AnimVersion(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return NiSceneStream::GetVersion(a, b, c, d);
}

// NIF bytes of one object of a class at a version (class table, no groups,
// the object as root), its fields added field by field.
class AnimNifBytes
{
public:
    AnimNifBytes(uint32_t version, const char* className);
    // One object of each class, in this order; the first is the root.
    AnimNifBytes(uint32_t version, std::vector<const char*> classNames);

    // Ends the fields of one object and starts those of the next.
    AnimNifBytes& NextObject();

    AnimNifBytes& U8(uint8_t value);
    AnimNifBytes& U32(uint32_t value);
    AnimNifBytes& Float(float value);
    AnimNifBytes& String(const std::string& text);

    // The bytes with the root list appended.
    std::vector<char> Complete() const;
    bool Load(NiSceneStream& stream) const;

private:
    std::vector<char> m_bytes;
    uint32_t m_uiVersion;
};

// A new key array of the key type with its derived values filled.
template <class Key>
NiAnimationKey* KeysOf(std::initializer_list<std::pair<float, typename Key::ValueType>> values)
{
    auto* keys = new Key[values.size()];
    size_t i = 0;
    for (const auto& [time, value] : values)
    {
        keys[i].m_fTime = time;
        keys[i].m_kValue = value;
        ++i;
    }
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(Key::ValueTypeId, Key::KindId);
    row.m_pfnFillDerived(keys, uint32_t(values.size()), row.m_ucKeySize);
    return keys;
}
