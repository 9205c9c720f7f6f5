#include "engine/shaders/effects/NiD3DXEffectTechniqueDesc.h"

#include <algorithm>
#include <strings.h>

bool NiD3DXEffectTechniqueDesc::Create(ID3DXBaseEffect* effect, D3DXHANDLE technique)
{
    D3DXTECHNIQUE_DESC desc;
    if (!effect || !technique || FAILED(effect->GetTechniqueDesc(technique, &desc)) || !desc.Name)
    {
        return false;
    }
    m_kTechniqueName = desc.Name;
    for (UINT i = 0; i < desc.Annotations; ++i)
    {
        const D3DXHANDLE annotation = effect->GetAnnotation(technique, i);
        D3DXPARAMETER_DESC annotationDesc;
        if (annotation && SUCCEEDED(effect->GetParameterDesc(annotation, &annotationDesc)) &&
            annotationDesc.Name)
        {
            ReadAnnotation(effect, annotation, annotationDesc.Name);
        }
    }
    for (UINT i = 0; i < desc.Passes; ++i)
    {
        D3DXPASS_DESC pass;
        if (FAILED(effect->GetPassDesc(effect->GetPass(technique, i), &pass)))
        {
            continue;
        }
        m_uiVertexShaderVersion = std::max<uint32_t>(
            m_uiVertexShaderVersion,
            pass.pVertexShaderFunction ? D3DXGetShaderVersion(pass.pVertexShaderFunction) : 0);
        m_uiPixelShaderVersion = std::max<uint32_t>(
            m_uiPixelShaderVersion,
            pass.pPixelShaderFunction ? D3DXGetShaderVersion(pass.pPixelShaderFunction) : 0);
    }
    return true;
}

void NiD3DXEffectTechniqueDesc::ReadAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation,
                                               const char* name)
{
    const char* text = nullptr;
    INT number = 0;
    BOOL flag = FALSE;
    const auto readString = [&]() -> std::string {
        return SUCCEEDED(effect->GetString(annotation, &text)) && text ? text : "";
    };
    const auto readInt = [&]() -> uint32_t {
        return SUCCEEDED(effect->GetInt(annotation, &number)) ? static_cast<uint32_t>(number) : 0;
    };
    const auto readBool = [&]() { return SUCCEEDED(effect->GetBool(annotation, &flag)) && flag; };

    if (!strcasecmp(name, "desc") || !strcasecmp(name, "description") ||
        !strcasecmp(name, "uihelp"))
        m_kDescription = readString();
    else if (!strcasecmp(name, "shadername"))
        m_kShaderName = readString();
    else if (!strcasecmp(name, "implementation"))
        m_uiImplementation = readInt();
    else if (!strcasecmp(name, "userversion"))
        m_uiUserVersion = readInt();
    else if (!strcasecmp(name, "bonesperpartition"))
        m_uiBonesPerPartition = readInt();
    else if (!strcasecmp(name, "nbtmethod"))
    {
        const std::string method = readString();
        m_uiNBTMethod = !strcasecmp(method.c_str(), "NDL")   ? NBT_NDL
                        : !strcasecmp(method.c_str(), "MAX") ? NBT_MAX
                        : !strcasecmp(method.c_str(), "ATI") ? NBT_ATI
                                                             : NBT_NONE;
    }
    else if (!strcasecmp(name, "usesnirenderstate"))
        m_bUsesNiRenderState = readBool();
    else if (!strcasecmp(name, "usesnilightstate"))
        m_bUsesNiLightState = readBool();
    else if (!strcasecmp(name, "softwarevprequired"))
        m_bSoftwareVPRequired = readBool();
    else if (!strcasecmp(name, "softwarevpfallback"))
        m_bSoftwareVPFallback = readBool();
}
