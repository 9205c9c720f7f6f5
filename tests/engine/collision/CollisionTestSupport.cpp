/*
 * Runs a caller's function over bare bytes inside a real scene stream, and builds such bytes by
 * hand. Read and Write store the function and then start the base class's load or save, which
 * comes back to it through the ReadAll and WriteAll overrides.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/TestObjects.h"
#include "engine/system/NiMemoryByteStream.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <bit>

bool FieldStream::Read(const std::vector<char>& bytes, std::function<void(NiSceneStream&)> reader)
{
    // Stored before the load starts, because ReadAll takes no argument and runs whatever action is
    // held.
    m_kAction = std::move(reader);
    NiMemoryByteStream input(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return LoadFromStream(&input);
}

std::vector<char> FieldStream::Write(std::function<void(NiSceneStream&)> writer)
{
    m_kAction = std::move(writer);
    NiMemoryByteStream output;
    SaveToStream(&output);
    return std::vector<char>(output.GetData(), output.GetData() + output.GetSize());
}

bool FieldStream::ReadAll()
{
    m_kAction(*this);
    return !IsDamaged();
}

bool FieldStream::WriteAll()
{
    m_kAction(*this);
    return true;
}

FieldBytes& FieldBytes::U8(uint8_t value)
{
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

FieldBytes& FieldBytes::U32(uint32_t value)
{
    // Low byte first on any host: 0x0105 is appended as 05 01 00 00.
    for (int i = 0; i < 4; ++i)
    {
        m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return *this;
}

FieldBytes& FieldBytes::Float(float value)
{
    return U32(std::bit_cast<uint32_t>(value));
}

void EnsureCollisionStarted()
{
    EnsureEngineStarted();
    // Fixtures call this before every test, so registration is skipped once the library runs.
    if (!NiCollisionLibrary::IsStarted())
    {
        // As at engine start: registered with the static-data registry,
        // which starts it.
        NiCollisionLibrary::Register();
        NiStaticDataRegistry::Init();
    }
}
