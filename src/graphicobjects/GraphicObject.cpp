#include "graphicobjects/GraphicObject.h"

GraphicObject::GraphicObject(const String& cast, const String& name) : m_kCast(cast), m_kName(name)
{
}

GraphicObject::~GraphicObject() = default;

int32_t GraphicObject::ChooseShader(const String&, const String&, WString&, NiAVObject*)
{
    return m_iShaderKind;
}
