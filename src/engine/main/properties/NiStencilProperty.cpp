#include "engine/main/properties/NiStencilProperty.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiStencilProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiStencilProperty)

namespace {
const char* const TestNames[] = {"TEST_NEVER",        "TEST_LESS",    "TEST_EQUAL",
                                 "TEST_LESSEQUAL",    "TEST_GREATER", "TEST_NOTEQUAL",
                                 "TEST_GREATEREQUAL", "TEST_ALWAYS"};
const char* const ActionNames[] = {"ACTION_KEEP",      "ACTION_ZERO",      "ACTION_REPLACE",
                                   "ACTION_INCREMENT", "ACTION_DECREMENT", "ACTION_INVERT"};
const char* const DrawNames[] = {"DRAW_CCW_OR_BOTH", "DRAW_CCW", "DRAW_CW", "DRAW_BOTH"};
} // namespace

NiStencilProperty* NiStencilProperty::GetDefault()
{
    return static_cast<NiStencilProperty*>(GetDefaultProperty(STENCIL));
}

NiObject* NiStencilProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiStencilProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiStencilProperty::CopyFieldsTo(NiStencilProperty* destination, NiCloneContext& context) const
{
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_bEnable = m_bEnable;
    destination->m_eTest = m_eTest;
    destination->m_uiRef = m_uiRef;
    destination->m_uiMask = m_uiMask;
    destination->m_eFailAction = m_eFailAction;
    destination->m_eZFailAction = m_eZFailAction;
    destination->m_ePassAction = m_ePassAction;
    destination->m_eDrawMode = m_eDrawMode;
}

void NiStencilProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    m_bEnable = stream.ReadBool();
    m_eTest = static_cast<TestFunc>(ReadEnum(stream, m_eTest, TEST_MAX));
    m_uiRef = stream.ReadU32();
    m_uiMask = stream.ReadU32();
    m_eFailAction = static_cast<Action>(ReadEnum(stream, m_eFailAction, ACTION_MAX));
    m_eZFailAction = static_cast<Action>(ReadEnum(stream, m_eZFailAction, ACTION_MAX));
    m_ePassAction = static_cast<Action>(ReadEnum(stream, m_ePassAction, ACTION_MAX));
    m_eDrawMode = static_cast<DrawMode>(ReadEnum(stream, m_eDrawMode, DRAW_MAX));
}

void NiStencilProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteBool(m_bEnable);
    stream.WriteU32(m_eTest);
    stream.WriteU32(m_uiRef);
    stream.WriteU32(m_uiMask);
    stream.WriteU32(m_eFailAction);
    stream.WriteU32(m_eZFailAction);
    stream.WriteU32(m_ePassAction);
    stream.WriteU32(m_eDrawMode);
}

bool NiStencilProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* s = static_cast<const NiStencilProperty*>(other);
    return m_bEnable == s->m_bEnable && m_eTest == s->m_eTest && m_uiRef == s->m_uiRef &&
           m_uiMask == s->m_uiMask && m_eFailAction == s->m_eFailAction &&
           m_eZFailAction == s->m_eZFailAction && m_ePassAction == s->m_ePassAction &&
           m_eDrawMode == s->m_eDrawMode;
}

void NiStencilProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiStencilProperty"));
    strings.push_back(NiDebugString("m_bEnable", m_bEnable));
    strings.push_back(NiDebugString("m_uiRef", m_uiRef));
    strings.push_back(NiDebugString("m_uiMask", m_uiMask));
    strings.push_back(NiEnumDebugString("m_eTest", m_eTest, TestNames, TEST_MAX));
    strings.push_back(NiEnumDebugString("m_eFailAct", m_eFailAction, ActionNames, ACTION_MAX));
    strings.push_back(NiEnumDebugString("m_eZFailAct", m_eZFailAction, ActionNames, ACTION_MAX));
    strings.push_back(NiEnumDebugString("m_ePassAct", m_ePassAction, ActionNames, ACTION_MAX));
    strings.push_back(NiEnumDebugString("m_eDrawMode", m_eDrawMode, DrawNames, DRAW_MAX));
}
