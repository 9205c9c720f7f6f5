/*
 * Key sizes live in one static table indexed by content and interpolation, which Register fills
 * and the queries read. IsSupported stands before each access, so a refused combination never
 * reaches its slot.
 */
#include "objects/registration/KeyTypeRegistration.h"

#include <array>

namespace {
using Content = KeyTypeRegistration::Content;
using Interpolation = KeyTypeRegistration::Interpolation;
} // namespace

bool KeyTypeRegistration::IsSupported(Content content, Interpolation interpolation)
{
    // Over the five contents the cases accept 5 (NoInterp) + 5 (Step) + 4 (Linear) + 3 (Bezier) +
    // 3 (TCB) + 1 (Euler) = 21 combinations.
    switch (interpolation)
    {
    case Interpolation::NoInterp:
    case Interpolation::Step:
        return true;
    case Interpolation::Linear:
        return content != Content::Bool;
    case Interpolation::Bezier:
    case Interpolation::TCB:
        return content == Content::Float || content == Content::Position ||
               content == Content::Rotation;
    case Interpolation::Euler:
        return content == Content::Rotation;
    }
    return false;
}

KeyTypeRegistration::Entry& KeyTypeRegistration::At(Content content, Interpolation interpolation)
{
    // Zero-initialised storage: usable from any static initialiser.
    static std::array<std::array<Entry, kInterpolationCount>, kContentCount> entries;
    // The enumerator values are the indexes, unchecked here: Rotation with Euler is entries[2][4].
    // Reordering or adding enumerators must keep both counts in step.
    return entries[static_cast<size_t>(content)][static_cast<size_t>(interpolation)];
}

bool KeyTypeRegistration::Register(Content content, Interpolation interpolation, uint32_t keySize)
{
    if (!IsSupported(content, interpolation))
    {
        return false;
    }
    Entry& entry = At(content, interpolation);
    // The flag marks a taken entry, not the size, so a type registered with size 0 still refuses a
    // second call.
    if (entry.registered)
    {
        return false;
    }
    entry.registered = true;
    entry.keySize = keySize;
    return true;
}

bool KeyTypeRegistration::IsRegistered(Content content, Interpolation interpolation)
{
    return IsSupported(content, interpolation) && At(content, interpolation).registered;
}

uint32_t KeyTypeRegistration::GetKeySize(Content content, Interpolation interpolation)
{
    return IsSupported(content, interpolation) ? At(content, interpolation).keySize : 0;
}
