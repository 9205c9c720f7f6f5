#pragma once
// The common part of the shader descriptions: a name and a description text.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <string>

class NiBinaryShaderStream;

class NiShaderDescBase : public NiRefObject
{
public:
    NiShaderDescBase() = default;
    ~NiShaderDescBase() override = default;

    // Null when absent; an empty text counts as absent.
    virtual const char* GetName() const { return TextOrNull(m_kName); }
    virtual const char* GetDescription() const { return TextOrNull(m_kDescription); }
    virtual void SetName(const char* name) { m_kName = name ? name : ""; }
    virtual void SetDescription(const char* description)
    {
        m_kDescription = description ? description : "";
    }

    virtual bool SaveBinary(NiBinaryShaderStream& stream) const;
    virtual bool LoadBinary(NiBinaryShaderStream& stream);

protected:
    static const char* TextOrNull(const std::string& text)
    {
        return text.empty() ? nullptr : text.c_str();
    }

    std::string m_kName;
    std::string m_kDescription;
};
