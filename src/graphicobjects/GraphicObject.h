#pragma once
// The visible form of one game object: the engine tree built from its
// graphic resource and what the graphics core needs to draw it. Its shader
// kind, with the render pass, picks the shader the object is drawn with.

#include "core/Strings.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>

class NiAVObject;

class GraphicObject : public NiRefObject
{
public:
    GraphicObject(const String& cast, const String& name);
    ~GraphicObject() override;

    const String& GetCast() const { return m_kCast; }
    const String& GetName() const { return m_kName; }
    int32_t GetShaderKind() const { return m_iShaderKind; }

    // The shader kind to draw the node with, for the named object of the cast
    // and the load parameter. Objects that draw all their nodes alike answer
    // their own kind.
    virtual int32_t ChooseShader(const String& name, const String& cast, WString& loadParameter,
                                 NiAVObject* node);

protected:
    // Animated and level-of-detail objects change the kind as they load.
    void SetShaderKind(int32_t kind) { m_iShaderKind = kind; }

private:
    String m_kCast;
    String m_kName;
    int32_t m_iShaderKind = 0;
};

using GraphicObjectPtr = NiRefPtr<GraphicObject>;
