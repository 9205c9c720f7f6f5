#pragma once
// Small engine classes for the tests: a node that holds children and
// properties, a controller, a vertex controller that never streams, and two
// extra-data records.

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/properties/NiProperty.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cstdint>
#include <string>
#include <vector>

class TestNode : public NiObjectNET
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    TestNode() : m_kChildren(0, 1), m_kProperties(0, 1) {}

    void AttachChild(NiObjectNET* child) { m_kChildren.Add(child); }
    void AttachProperty(NiProperty* property) { m_kProperties.Add(property); }
    NiObjectNET* GetChild(uint32_t i) const { return m_kChildren.GetAt(i); }
    uint32_t GetChildCount() const { return m_kChildren.GetSize(); }
    NiProperty* GetProperty(uint32_t i) const { return m_kProperties.GetAt(i); }
    uint32_t GetPropertyCount() const { return m_kProperties.GetSize(); }

    uint16_t m_usFlags = 0;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

private:
    NiObjArrayTpl<NiObjectNET> m_kChildren;
    NiObjArrayTpl<NiProperty> m_kProperties;
};

class TestController : public NiTimeController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    void Update(float time) override { m_fLastScaled = ComputeScaledTime(time); }
    bool TargetIsRequiredType() const override { return true; }
    NiObject* CreateCopy(NiCloneContext& context) override;

    float m_fLastScaled = 0.0f;
};

class TestVertexController : public TestController
{
    NI_DECLARE_CLASS;

public:
    bool IsVertexController() const override { return true; }
    bool IsStreamable() const override { return false; }
};

class TestIntegerExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    int32_t m_iValue = 0;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
};

class TestNote : public NiExtraData
{
    NI_DECLARE_CLASS;
};

// Holds one of each maths type that has a stream form.
class TestMathsRecord : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPoint3 m_kPoint;
    NiColor m_kColor;
    NiColorA m_kColorA;
    NiXform m_kXform;
    NiRotQuat m_kQuat;
    NiSphereBound m_kBound;
    NiPlaneEq m_kPlane;

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
};

// Starts the engine library once for the whole test program and registers
// the test classes.
void EnsureEngineStarted();

// A NIF file version from its four parts.
constexpr uint32_t V(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return NiSceneStream::GetVersion(a, b, c, d);
}

// Builds NIF bytes field by field, little-endian, for the fixtures of older
// file versions.
class NifBytes
{
public:
    NifBytes& Line(const std::string& text);
    NifBytes& U8(uint8_t value);
    NifBytes& U16(uint16_t value);
    NifBytes& U32(uint32_t value);
    NifBytes& Float(float value);
    NifBytes& String(const std::string& text);
    // Header line, version, user version where the version has one, count.
    NifBytes& Header(uint32_t version, uint32_t objectCount, uint32_t userVersion = 0);

    const std::vector<char>& Bytes() const { return m_bytes; }
    const char* Data() const { return m_bytes.data(); }
    uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }

private:
    std::vector<char> m_bytes;
};
