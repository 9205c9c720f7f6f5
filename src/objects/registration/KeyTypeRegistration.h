#pragma once
// The animation key types: one entry per key content and interpolation type
// that the animation engine supports, 21 in all. Each is registered once when
// the program starts; its entry then holds the key size. A later registration
// of the same type changes nothing and reports false, so the many source files
// that register the basic types may all do so.

#include <cstddef>
#include <cstdint>

class KeyTypeRegistration
{
public:
    enum class Content : uint8_t
    {
        Float,
        Position,
        Rotation,
        Color,
        Bool,
    };
    enum class Interpolation : uint8_t
    {
        NoInterp,
        Linear,
        Bezier,
        TCB,
        Euler,
        Step,
    };
    static constexpr size_t kContentCount = 5;
    static constexpr size_t kInterpolationCount = 6;

    // Registers the key type with its key size: true on the first call for a
    // supported type; false, with nothing changed, for a repeat or for a
    // combination the engine has no keys of (Euler is for rotations only;
    // colours have no Bezier or TCB keys; bools only no-interp and step).
    static bool Register(Content content, Interpolation interpolation, uint32_t keySize);

    static bool IsSupported(Content content, Interpolation interpolation);
    static bool IsRegistered(Content content, Interpolation interpolation);
    // 0 until the type is registered.
    static uint32_t GetKeySize(Content content, Interpolation interpolation);

private:
    struct Entry
    {
        bool registered = false;
        uint32_t keySize = 0;
    };
    static Entry& At(Content content, Interpolation interpolation);
};
