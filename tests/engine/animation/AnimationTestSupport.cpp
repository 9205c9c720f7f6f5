/*
 * Builds what the animation tests feed the engine: a small geometry, the saved bytes of an object,
 * and hand-written NIF streams for chosen versions. AnimationRoundTrip relies on
 * AnimationSaveBytes returning an empty vector on failure. The byte builder writes the whole
 * header in its constructor; a test then appends fields in stored order and calls NextObject
 * between objects, and Load or Complete adds the root list last.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"

#include <bit>
#include <memory>

NiRefPtr<NiTriShape> AnimTriShape(uint16_t vertices, uint16_t textureSets)
{
    auto points = std::make_unique<NiPoint3[]>(vertices);
    for (uint16_t i = 0; i < vertices; ++i)
    {
        points[i] = NiPoint3(float(i), 0.0f, 0.0f);
    }
    std::unique_ptr<NiTexCoordPair[]> coordinates;
    if (textureSets)
    {
        // Widened before multiplying: two uint16_t operands promote to int, which 65535 * 65535
        // would overflow.
        coordinates = std::make_unique<NiTexCoordPair[]>(size_t(vertices) * textureSets);
        for (size_t i = 0; i < size_t(vertices) * textureSets; ++i)
        {
            // Sets lie one after another, so the remainder is the vertex within its set: with 3
            // vertices, i = 4 is vertex 1 of the second set.
            coordinates[i] = NiTexCoordPair(float(i % vertices), float(i % vertices));
        }
    }
    auto triangles = std::make_unique<uint16_t[]>(3);
    triangles[0] = 0;
    // Falls back to vertex 0 so the indices stay in range for small shapes: two vertices give 0,
    // 1, 0.
    triangles[1] = vertices > 1 ? 1 : 0;
    triangles[2] = vertices > 2 ? 2 : 0;
    return new NiTriShape(new NiTriShapeData(vertices, std::move(points), nullptr, nullptr,
                                             std::move(coordinates), textureSets, 0, 1,
                                             std::move(triangles)));
}

void EnsureAnimationStarted()
{
    NiMainLibrary::Startup();
    NiAnimationLibrary::Startup();
}

std::vector<char> AnimationSaveBytes(NiObject* object)
{
    NiSceneStream stream;
    stream.AddRoot(object);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    if (!stream.SaveToBuffer(buffer, size))
    {
        return {};
    }
    return std::vector<char>(buffer.get(), buffer.get() + size);
}

NiObjectPtr AnimationRoundTrip(NiObject* object)
{
    const std::vector<char> bytes = AnimationSaveBytes(object);
    NiSceneStream stream;
    if (bytes.empty() || !stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size())) ||
        stream.GetRootCount() == 0)
    {
        return nullptr;
    }
    return stream.GetRootAt(0);
}

AnimNifBytes::AnimNifBytes(uint32_t version, const char* className)
    : AnimNifBytes(version, std::vector<const char*>{className})
{
}

AnimNifBytes::AnimNifBytes(uint32_t version, std::vector<const char*> classNames)
    : m_uiVersion(version)
{
    const std::string header = "Radavado File Format, Version x\n";
    m_bytes.assign(header.begin(), header.end());
    U32(version);
    if (version >= AnimVersion(10, 0, 1, 8))
    {
        U32(0); // user version
    }
    const auto count = static_cast<uint32_t>(classNames.size());
    U32(count);
    // The count goes out as a low byte and a zero high byte, so it holds for up to 255 classes.
    U8(static_cast<uint8_t>(count)).U8(0);
    for (const char* name : classNames)
    {
        String(name);
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        U8(static_cast<uint8_t>(i)).U8(0); // each object's class
    }
    U32(0); // groups
    // Up to this version each object starts with a group word; NextObject writes it for the later
    // ones.
    if (version <= AnimVersion(10, 1, 0, 113))
    {
        U32(0); // the first object's group
    }
}

AnimNifBytes& AnimNifBytes::NextObject()
{
    return m_uiVersion <= AnimVersion(10, 1, 0, 113) ? U32(0) : *this;
}

AnimNifBytes& AnimNifBytes::U8(uint8_t value)
{
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

AnimNifBytes& AnimNifBytes::U32(uint32_t value)
{
    // Low byte first: 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
    {
        U8(static_cast<uint8_t>(value >> shift));
    }
    return *this;
}

AnimNifBytes& AnimNifBytes::Float(float value)
{
    return U32(std::bit_cast<uint32_t>(value));
}

AnimNifBytes& AnimNifBytes::String(const std::string& text)
{
    U32(static_cast<uint32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

std::vector<char> AnimNifBytes::Complete() const
{
    // Completes a copy, so the builder can take more fields and be completed again.
    AnimNifBytes complete = *this;
    complete.U32(1).U32(0); // the root list
    return complete.m_bytes;
}

bool AnimNifBytes::Load(NiSceneStream& stream) const
{
    const std::vector<char> bytes = Complete();
    return stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size()));
}
