/*
 * Implements the test classes' copying, streaming and comparison, the one-time engine start, and a
 * builder for hand-written NIF bytes. A save first registers the objects reachable from a root,
 * then writes each one's fields and link ids. A load reads the fields and ids, and a separate
 * linking step turns the ids into pointers. Reading, writing and linking must therefore keep the
 * same field order, with the base class's part first.
 */
#include "TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/stream/NiSceneStream.h"

#include <bit>
#include <cstring>

NI_IMPLEMENT_CLASS(TestNode, NiObjectNET);
NI_IMPLEMENT_STREAM_CREATE(TestNode)
NI_IMPLEMENT_CLASS(TestController, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(TestController)
NI_IMPLEMENT_CLASS(TestVertexController, TestController);
NI_IMPLEMENT_CLASS(TestIntegerExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(TestIntegerExtraData)
NI_IMPLEMENT_CLASS(TestNote, NiExtraData);

NiObject* TestNode::CreateCopy(NiCloneContext& context)
{
    auto* copy = new TestNode;
    NiObjectNET::CopyFieldsTo(copy, context);
    copy->m_usFlags = m_usFlags;
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        NiObjectNET* child = m_kChildren.GetAt(i);
        // Children are copied in depth through the same context. A null child is added as null
        // rather than skipped.
        copy->m_kChildren.Add(child ? static_cast<NiObjectNET*>(child->CreateCopy(context))
                                    : nullptr);
    }
    // Shared properties stay shared in the copy.
    for (uint32_t i = 0; i < m_kProperties.GetSize(); ++i)
    {
        copy->m_kProperties.Add(
            static_cast<NiProperty*>(m_kProperties.GetAt(i)->CreateSharedCopy(context)));
    }
    return copy;
}

void TestNode::LoadBinary(NiSceneStream& stream)
{
    NiObjectNET::LoadBinary(stream);
    m_usFlags = stream.ReadU16();
    // The children's link ids come first and the properties' second. They are only gathered here,
    // as the objects they name may not have been read yet.
    stream.ReadLinkArray();
    stream.ReadLinkArray();
}

void TestNode::LinkObjects(NiSceneStream& stream)
{
    NiObjectNET::LinkObjects(stream);
    // Counts and links are taken in the order LoadBinary read them, so swapping the two loops
    // would hand property links to the children.
    const uint32_t children = stream.NextLinkCount();
    for (uint32_t i = 0; i < children; ++i)
    {
        m_kChildren.Add(stream.LookupLinkedObjectAs<NiObjectNET>());
    }
    const uint32_t properties = stream.NextLinkCount();
    for (uint32_t i = 0; i < properties; ++i)
    {
        m_kProperties.Add(stream.LookupLinkedObjectAs<NiProperty>());
    }
}

bool TestNode::RegisterForStream(NiSceneStream& stream)
{
    // When the base class turns the object down, its children and properties are not visited
    // either.
    if (!NiObjectNET::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        if (NiObjectNET* child = m_kChildren.GetAt(i))
        {
            child->RegisterForStream(stream);
        }
    }
    for (uint32_t i = 0; i < m_kProperties.GetSize(); ++i)
    {
        m_kProperties.GetAt(i)->RegisterForStream(stream);
    }
    return true;
}

void TestNode::SaveBinary(NiSceneStream& stream)
{
    NiObjectNET::SaveBinary(stream);
    stream.WriteU16(m_usFlags);
    // The count includes null children, and each of them still writes a link id, so the count
    // matches the ids that follow.
    stream.WriteU32(m_kChildren.GetSize());
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        stream.WriteLinkId(m_kChildren.GetAt(i));
    }
    stream.WriteU32(m_kProperties.GetSize());
    for (uint32_t i = 0; i < m_kProperties.GetSize(); ++i)
    {
        stream.WriteLinkId(m_kProperties.GetAt(i));
    }
}

bool TestNode::IsEqual(const NiObject* other) const
{
    if (!NiObjectNET::IsEqual(other))
    {
        return false;
    }
    // The cast holds only for another TestNode, so the base comparison has to come first.
    const auto* node = static_cast<const TestNode*>(other);
    if (m_kChildren.GetSize() != node->m_kChildren.GetSize() ||
        m_kProperties.GetSize() != node->m_kProperties.GetSize())
    {
        return false;
    }
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i)
    {
        const NiObjectNET* mine = m_kChildren.GetAt(i);
        const NiObjectNET* theirs = node->m_kChildren.GetAt(i);
        // Two null children match and a null against an object does not. Two objects are compared
        // by content, not by address.
        if ((mine == nullptr) != (theirs == nullptr) || (mine && !mine->IsEqual(theirs)))
        {
            return false;
        }
    }
    for (uint32_t i = 0; i < m_kProperties.GetSize(); ++i)
    {
        if (!m_kProperties.GetAt(i)->IsEqual(node->m_kProperties.GetAt(i)))
        {
            return false;
        }
    }
    return m_usFlags == node->m_usFlags;
}

NiObject* TestController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new TestController;
    CopyFieldsTo(copy, context);
    return copy;
}

NiObject* TestIntegerExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new TestIntegerExtraData;
    CopyFieldsTo(copy, context);
    copy->m_iValue = m_iValue;
    return copy;
}

void TestIntegerExtraData::LoadBinary(NiSceneStream& stream)
{
    NiExtraData::LoadBinary(stream);
    m_iValue = stream.ReadS32();
}

void TestIntegerExtraData::SaveBinary(NiSceneStream& stream)
{
    NiExtraData::SaveBinary(stream);
    stream.WriteS32(m_iValue);
}

bool TestIntegerExtraData::IsEqual(const NiObject* other) const
{
    // The base comparison must stay on the left, since the cast on the right is evaluated only
    // after it succeeds.
    return NiExtraData::IsEqual(other) &&
           m_iValue == static_cast<const TestIntegerExtraData*>(other)->m_iValue;
}

NI_IMPLEMENT_CLASS(TestMathsRecord, NiObject);
NI_IMPLEMENT_STREAM_CREATE(TestMathsRecord)

void TestMathsRecord::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    // The values carry no tags here, so this order must match SaveBinary line for line. Swapping
    // two of them in one method alone would shift what each later value reads.
    m_kPoint.LoadBinary(stream);
    m_kColor.LoadBinary(stream);
    m_kColorA.LoadBinary(stream);
    m_kXform.LoadBinary(stream);
    m_kQuat.LoadBinary(stream);
    m_kBound.LoadBinary(stream);
    m_kPlane.LoadBinary(stream);
}

void TestMathsRecord::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    m_kPoint.SaveBinary(stream);
    m_kColor.SaveBinary(stream);
    m_kColorA.SaveBinary(stream);
    m_kXform.SaveBinary(stream);
    m_kQuat.SaveBinary(stream);
    m_kBound.SaveBinary(stream);
    m_kPlane.SaveBinary(stream);
}

void EnsureEngineStarted()
{
    // The test classes are registered only by the call that finds the library stopped and starts
    // it.
    if (NiMainLibrary::IsStarted())
    {
        return;
    }
    NiMainLibrary::Startup();
    NiSceneStream::RegisterClassLoader("TestNode", &TestNode::CreateObject);
    NiSceneStream::RegisterClassLoader("TestController", &TestController::CreateObject);
    NiSceneStream::RegisterClassLoader("TestIntegerExtraData", &TestIntegerExtraData::CreateObject);
    NiSceneStream::RegisterClassLoader("TestMathsRecord", &TestMathsRecord::CreateObject);
}

// Appends the characters alone, with no length and no terminator. A line break has to be part of
// the text.
NifBytes& NifBytes::Line(const std::string& text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

NifBytes& NifBytes::U8(uint8_t value)
{
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

NifBytes& NifBytes::U16(uint16_t value)
{
    // The low byte goes first: 0x1234 becomes 34 12.
    return U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8));
}

NifBytes& NifBytes::U32(uint32_t value)
{
    // The low half goes first, so 0x00010002 becomes 02 00 01 00.
    return U16(static_cast<uint16_t>(value)).U16(static_cast<uint16_t>(value >> 16));
}

NifBytes& NifBytes::Float(float value)
{
    // Writes the bit pattern, not a converted number: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
    return U32(std::bit_cast<uint32_t>(value));
}

NifBytes& NifBytes::String(const std::string& text)
{
    // A 32-bit length precedes the characters, so "tag" takes seven bytes: 03 00 00 00 and the
    // three letters.
    U32(static_cast<uint32_t>(text.size()));
    return Line(text);
}

NifBytes& NifBytes::Header(uint32_t version, uint32_t objectCount, uint32_t userVersion)
{
    Line("Radavado File Format, Version x\n");
    U32(version);
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 8))
    {
        U32(userVersion);
    }
    return U32(objectCount);
}
