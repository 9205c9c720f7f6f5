/*
 * Fills a technique description from a D3DX effect by walking the technique's annotations and then
 * its passes. Annotation names are matched against three tables, one per value type, that pair a
 * name with the field to fill, so another plain annotation takes just a field and a table row. The
 * passes contribute the highest vertex and pixel shader versions found. A failed annotation or
 * pass read does not fail the whole description.
 */
#include "engine/shaders/effects/NiD3DXEffectTechniqueDesc.h"

#include <algorithm>
#include <strings.h>

// Fields are not reset first: the versions can only rise and a field without an annotation keeps
// its value, so each technique needs a fresh object. On false nothing has been written.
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
        // Version tokens compare as plain numbers: passes with vs_2_0 (0xFFFE0200) and vs_3_0
        // (0xFFFE0300) give 0xFFFE0300. A pass without a vertex shader counts as 0 and leaves the
        // maximum alone.
        m_uiVertexShaderVersion = std::max<uint32_t>(
            m_uiVertexShaderVersion,
            pass.pVertexShaderFunction ? D3DXGetShaderVersion(pass.pVertexShaderFunction) : 0);
        m_uiPixelShaderVersion = std::max<uint32_t>(
            m_uiPixelShaderVersion,
            pass.pPixelShaderFunction ? D3DXGetShaderVersion(pass.pPixelShaderFunction) : 0);
    }
    return true;
}

namespace {

using TechniqueDesc = NiD3DXEffectTechniqueDesc;

// An annotation read into a field of the description, by name (case ignored).
template <class T> struct TechniqueAnnotation
{
    const char* m_pcName;
    T TechniqueDesc::*m_pField;
};

// Three names share the description field; if a technique carries several, the last one read wins.
constexpr TechniqueAnnotation<std::string> kTechniqueStrings[] = {
    {"desc", &TechniqueDesc::m_kDescription},
    {"description", &TechniqueDesc::m_kDescription},
    {"uihelp", &TechniqueDesc::m_kDescription},
    {"shadername", &TechniqueDesc::m_kShaderName}};
constexpr TechniqueAnnotation<uint32_t> kTechniqueInts[] = {
    {"implementation", &TechniqueDesc::m_uiImplementation},
    {"userversion", &TechniqueDesc::m_uiUserVersion},
    {"bonesperpartition", &TechniqueDesc::m_uiBonesPerPartition}};
constexpr TechniqueAnnotation<bool> kTechniqueBools[] = {
    {"usesnirenderstate", &TechniqueDesc::m_bUsesNiRenderState},
    {"usesnilightstate", &TechniqueDesc::m_bUsesNiLightState},
    {"softwarevprequired", &TechniqueDesc::m_bSoftwareVPRequired},
    {"softwarevpfallback", &TechniqueDesc::m_bSoftwareVPFallback}};

// The field the annotation of this name fills; null for a name not listed.
template <class T, size_t N>
T TechniqueDesc::*FindTechniqueField(const TechniqueAnnotation<T> (&fields)[N], const char* name)
{
    for (const TechniqueAnnotation<T>& field : fields)
    {
        if (!strcasecmp(name, field.m_pcName))
            return field.m_pField;
    }
    return nullptr;
}

} // namespace

void NiD3DXEffectTechniqueDesc::ReadAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation,
                                               const char* name)
{
    const char* text = nullptr;
    INT number = 0;
    BOOL flag = FALSE;
    const auto readString = [&]() -> std::string {
        return SUCCEEDED(effect->GetString(annotation, &text)) && text ? text : "";
    };

    // A listed name whose value cannot be read still writes its field, as an empty string, 0 or
    // false. A name found nowhere is ignored.
    if (const auto field = FindTechniqueField(kTechniqueStrings, name))
        this->*field = readString();
    else if (const auto field = FindTechniqueField(kTechniqueInts, name))
        this->*field =
            SUCCEEDED(effect->GetInt(annotation, &number)) ? static_cast<uint32_t>(number) : 0;
    else if (const auto field = FindTechniqueField(kTechniqueBools, name))
        this->*field = SUCCEEDED(effect->GetBool(annotation, &flag)) && flag;
    else if (!strcasecmp(name, "nbtmethod"))
    {
        const std::string method = readString();
        // Case is ignored, so "max" gives 0x2000; unreadable or unknown text gives NBT_NONE.
        m_uiNBTMethod = !strcasecmp(method.c_str(), "NDL")   ? NBT_NDL
                        : !strcasecmp(method.c_str(), "MAX") ? NBT_MAX
                        : !strcasecmp(method.c_str(), "ATI") ? NBT_ATI
                                                             : NBT_NONE;
    }
}
