#pragma once
// Shared pieces of the collision tests: a scene stream that reads and
// writes bare fields, seeded random shapes, and the module started once.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiSceneStream.h"

#include <functional>
#include <random>
#include <vector>

// Runs a reader or writer over the bytes without a file header.
class FieldStream : public NiSceneStream
{
public:
    explicit FieldStream(uint32_t version = GetVersion(20, 0, 0, 5)) { SetFileVersion(version); }

    // True when the reader left the stream undamaged.
    bool Read(const std::vector<char>& bytes, std::function<void(NiSceneStream&)> reader);
    std::vector<char> Write(std::function<void(NiSceneStream&)> writer);

protected:
    bool ReadAll() override;
    bool WriteAll() override;

private:
    std::function<void(NiSceneStream&)> m_kAction;
};

// Little-endian fields for hand-made records.
class FieldBytes
{
public:
    FieldBytes& U8(uint8_t value);
    FieldBytes& U32(uint32_t value);
    FieldBytes& Float(float value);
    FieldBytes& Point(const NiPoint3& p) { return Float(p.x).Float(p.y).Float(p.z); }

    const std::vector<char>& Bytes() const { return m_bytes; }

private:
    std::vector<char> m_bytes;
};

class RandomShapes
{
public:
    explicit RandomShapes(uint32_t seed) : m_kEngine(seed) {}

    float Uniform(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(m_kEngine);
    }
    NiPoint3 Point(float extent = 2.0f)
    {
        return NiPoint3(Uniform(-extent, extent), Uniform(-extent, extent),
                        Uniform(-extent, extent));
    }

private:
    std::mt19937 m_kEngine;
};

void EnsureCollisionStarted();

// Near within a relative and absolute tolerance.
inline bool Near(const NiPoint3& a, const NiPoint3& b, float tolerance = 1e-4f)
{
    return (a - b).SqrLength() <= tolerance * tolerance;
}
