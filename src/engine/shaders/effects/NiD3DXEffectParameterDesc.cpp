/*
 * Turns one effect parameter into an engine description: Create reads its type, semantic and
 * class, picks a kind, reads the current value and then lets the annotations refine it. Textures
 * and numbers take separate paths, and a number whose semantic names a value the engine computes
 * becomes predefined and keeps no value of its own. The annotation readers branch on m_eKind, so
 * it has to be set before ReadAnnotations runs. A value that cannot be read falls back to a
 * default and does not make the parameter fail.
 */
#include "engine/shaders/effects/NiD3DXEffectParameterDesc.h"

#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"
#include "engine/system/NiBufferedFile.h"
#include "platform/d3dx9/effects/EffectData.h"
#include "platform/win32/RelativePath.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace {
bool IsNamed(const char* name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const char* candidate) { return strcasecmp(name, candidate) == 0; });
}

std::string ReadString(ID3DXBaseEffect* effect, D3DXHANDLE annotation)
{
    const char* text = nullptr;
    return SUCCEEDED(effect->GetString(annotation, &text)) && text ? text : "";
}

bool ReadBool(ID3DXBaseEffect* effect, D3DXHANDLE annotation)
{
    BOOL value = FALSE;
    return SUCCEEDED(effect->GetBool(annotation, &value)) && value != 0;
}

int32_t ReadInt(ID3DXBaseEffect* effect, D3DXHANDLE annotation, int32_t fallback)
{
    INT value = 0;
    // The caller picks what a failed read means: NO_INDEX for sizes and map indices, the bound
    // already stored for an integer's min and max.
    return SUCCEEDED(effect->GetInt(annotation, &value)) ? value : fallback;
}

bool IsColorWidget(const std::string& widget)
{
    return IsNamed(widget.c_str(), {"color", "colorswatch"});
}

bool EndsWith(const std::string& text, const char* suffix)
{
    const size_t length = std::strlen(suffix);
    // The length test is strict, so a name that is nothing but the suffix stays whole: "i" or "it"
    // does not shrink to an empty name.
    return text.size() > length && text.compare(text.size() - length, length, suffix) == 0;
}

// A file named inside an effect is opened relative to the data folders only:
// an absolute name or one climbing out through ".." counts as missing.
bool CanOpenTextureFile(const std::string& file)
{
    return StaysBelowRoot(std::string_view(file)) &&
           NiBufferedFile::Access(file.c_str(), NiBufferedFile::READ_ONLY);
}

bool IsBoneMatrixMapping(uint32_t mapping)
{
    // Both ends count: 33, 34, 35 and 36 are the mappings whose element count CreateNumeric keeps
    // as the array length.
    return mapping >= 33 && mapping <= 36;
}
} // namespace

NiD3DXEffectParameterDesc::~NiD3DXEffectParameterDesc()
{
    if (m_pkTexture)
    {
        m_pkTexture->Release();
    }
}

uint32_t NiD3DXEffectParameterDesc::LookUpSemantic(const char* semantic,
                                                   D3DXPARAMETER_CLASS storage)
{
    if (!semantic || !*semantic)
    {
        return 0;
    }
    uint32_t id = 0;
    uint32_t registers = 0;
    // The semantic is tried as written first. A hit ends the search, so the storage class has no
    // influence on names the table knows directly; the transpose rule applies to rebuilt names
    // alone.
    if (NiD3DPredefinedConstants::LookUpVertexName(semantic, id, registers) && id != 0)
    {
        return id;
    }
    // Modifiers in the tools' spelling: "WorldIT", "ViewI", "InvProj",
    // "WorldTranspose" ...
    std::string name(semantic);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Modifiers come off in a fixed order, transposition before inversion: "ViewInverseTranspose"
    // loses "transpose", then "inverse", and leaves "view" with both flags set. The other order
    // would not find "inverse" at the end.
    bool transpose = false;
    bool inverse = false;
    if (EndsWith(name, "it"))
    {
        name.resize(name.size() - 2);
        inverse = transpose = true;
    }
    else if (EndsWith(name, "trans"))
    {
        name.resize(name.size() - 5);
        transpose = true;
    }
    else if (EndsWith(name, "transpose"))
    {
        name.resize(name.size() - 9);
        transpose = true;
    }
    if (name.size() > 3 && name.compare(0, 3, "inv") == 0)
    {
        name.erase(0, 3);
        inverse = true;
    }
    else if (EndsWith(name, "i"))
    {
        name.pop_back();
        inverse = true;
    }
    else if (EndsWith(name, "inverse"))
    {
        name.resize(name.size() - 7);
        inverse = true;
    }
    // Column storage sends the matrix transposed already.
    if (storage == D3DXPC_MATRIX_COLUMNS)
    {
        // This is a toggle, so a transpose asked for by name cancels against column storage.
        // "WorldIT", if not known directly, becomes "InvworldTranspose" for row storage and
        // "Invworld" for column storage.
        transpose = !transpose;
    }
    const std::string rebuilt = (inverse ? "Inv" : "") + name + (transpose ? "Transpose" : "");
    return NiD3DPredefinedConstants::LookUpVertexName(rebuilt.c_str(), id, registers) ? id : 0;
}

bool NiD3DXEffectParameterDesc::Create(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                                       uint32_t& shaderMapCounter)
{
    D3DXPARAMETER_DESC desc;
    if (!effect || !parameter || FAILED(effect->GetParameterDesc(parameter, &desc)) || !desc.Name)
    {
        return false;
    }
    m_kName = desc.Name;
    // One-dimensional textures are not used by the engine.
    if (IsTextureEffectType(desc.Type) && desc.Type != D3DXPT_TEXTURE1D)
    {
        return CreateTexture(effect, parameter, desc, shaderMapCounter);
    }
    return IsNumericEffectType(desc.Type) && CreateNumeric(effect, parameter, desc);
}

bool NiD3DXEffectParameterDesc::CreateTexture(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                                              const D3DXPARAMETER_DESC& desc,
                                              uint32_t& shaderMapCounter)
{
    m_eKind = KIND_TEXTURE;
    ReadAnnotations(effect, parameter, desc.Annotations);
    if (FAILED(effect->GetTexture(parameter, &m_pkTexture)))
    {
        // The destructor releases whatever is stored here, so a failed read must leave null.
        m_pkTexture = nullptr;
    }
    // A file that cannot be opened is dropped before the map is chosen, so a texture without a
    // function then takes a map of the object instead.
    if (!m_kFile.empty() && !CanOpenTextureFile(m_kFile))
    {
        m_kFile.clear();
    }
    if (m_kFile.empty() && m_kFunction.empty())
    {
        if (m_kMapName.empty())
        {
            m_kMapName = "shader";
        }
        // Only shader maps without a number use up the counter. Starting at 0, two plain textures
        // get maps 0 and 1; one between them with NTMIndex 5 keeps 5 and leaves the counter alone.
        if (strcasecmp(m_kMapName.c_str(), "shader") == 0 && m_iMapIndex == NO_INDEX)
        {
            m_iMapIndex = static_cast<int32_t>(shaderMapCounter++);
        }
    }
    return true;
}

bool NiD3DXEffectParameterDesc::CreateNumeric(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                                              const D3DXPARAMETER_DESC& desc)
{
    const char* semantic = desc.Semantic ? desc.Semantic : "";
    if (strcasecmp(semantic, "StandardsGlobal") == 0)
    {
        return false;
    }
    // These two semantics must match in exact case and skip the mapping lookup. Another semantic
    // that has no mapping falls through and is read as a plain value too.
    const bool plain =
        std::strcmp(semantic, "ATTRIBUTE") == 0 || std::strcmp(semantic, "GLOBAL") == 0;
    if (!plain)
    {
        const uint32_t mapping = LookUpSemantic(semantic, desc.Class);
        if (mapping != 0)
        {
            m_eKind = KIND_PREDEFINED;
            m_kSemantic = semantic;
            m_uiMapping = mapping;
            // Elements is the declared array length, 0 for a parameter that is not an array.
            // Outside the bone mappings the count is fixed at 1.
            m_uiArrayCount = IsBoneMatrixMapping(mapping) ? desc.Elements : 1;
            ReadAnnotations(effect, parameter, desc.Annotations);
            return true;
        }
    }
    m_bGlobal = std::strcmp(semantic, "GLOBAL") == 0;

    const bool matrix = desc.Class == D3DXPC_MATRIX_ROWS || desc.Class == D3DXPC_MATRIX_COLUMNS;
    const bool scalar = desc.Class == D3DXPC_SCALAR ||
                        (desc.Class == D3DXPC_VECTOR && desc.Columns == 1) ||
                        (matrix && desc.Elements == 1);
    if (scalar)
    {
        switch (desc.Type)
        {
        case D3DXPT_FLOAT:
            m_eKind = KIND_FLOAT;
            if (FAILED(effect->GetFloat(parameter, &m_afValue[0])))
                m_afValue[0] = 0.0f;
            break;
        case D3DXPT_BOOL: {
            m_eKind = KIND_BOOL;
            BOOL value = FALSE;
            m_bBoolValue = SUCCEEDED(effect->GetBool(parameter, &value)) && value != 0;
            break;
        }
        default:
            m_eKind = KIND_INTEGER;
            m_iValue = 0;
            if (FAILED(effect->GetInt(parameter, &m_iValue)))
                m_iValue = 0;
            break;
        }
    }
    else if (desc.Class == D3DXPC_VECTOR && desc.Type == D3DXPT_FLOAT)
    {
        m_eKind = KIND_VECTOR;
        // The value is read as four floats whatever its width; this count tells how many belong to
        // the parameter, 3 for a float3.
        m_uiComponents = desc.Columns;
        D3DXVECTOR4 value;
        if (FAILED(effect->GetVector(parameter, &value)))
            value = {};
        std::memcpy(m_afValue, &value, sizeof(value));
    }
    else if (matrix && desc.Type == D3DXPT_FLOAT)
    {
        m_eKind = KIND_MATRIX;
        m_uiRows = desc.Rows;
        m_uiColumns = desc.Columns;
        D3DXMATRIX value;
        const HRESULT read = desc.Class == D3DXPC_MATRIX_COLUMNS
                                 ? effect->GetMatrix(parameter, &value)
                                 : effect->GetMatrixTranspose(parameter, &value);
        if (FAILED(read))
            D3DXMatrixIdentity(&value);
        // All 16 floats are copied even for a smaller matrix, such as a 4 x 3 one; m_uiRows and
        // m_uiColumns tell how much of it the parameter uses.
        std::memcpy(m_afValue, value.m, sizeof(m_afValue));
    }
    else
    {
        // An int3 ends here, for example: it is neither a scalar nor a float vector, so the engine
        // does not use it.
        return false;
    }
    ReadAnnotations(effect, parameter, desc.Annotations);
    return true;
}

void NiD3DXEffectParameterDesc::ReadAnnotations(ID3DXBaseEffect* effect, D3DXHANDLE parameter,
                                                UINT count)
{
    for (UINT i = 0; i < count; ++i)
    {
        const D3DXHANDLE annotation = effect->GetAnnotation(parameter, i);
        D3DXPARAMETER_DESC desc;
        if (!annotation || FAILED(effect->GetParameterDesc(annotation, &desc)) || !desc.Name)
        {
            continue;
        }
        const char* name = desc.Name;
        if (m_eKind == KIND_PREDEFINED)
        {
            // A predefined parameter takes its map index and nothing else; the continue below
            // keeps annotations such as "hidden" from having an effect.
            if (strcasecmp(name, "NTMIndex") == 0)
                m_iMapIndex = ReadInt(effect, annotation, NO_INDEX);
            continue;
        }
        // The common names are tried first. One they claim does not reach the readers below, even
        // when its value could not be read.
        if (ReadCommonAnnotation(effect, annotation, name))
        {
            continue;
        }
        if (m_eKind == KIND_TEXTURE)
        {
            ReadTextureAnnotation(effect, annotation, name);
        }
        else
        {
            ReadVectorAnnotation(effect, annotation, name);
        }
    }
}

bool NiD3DXEffectParameterDesc::ReadCommonAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation,
                                                     const char* name)
{
    if (IsNamed(name, {"desc", "description", "uihelp"}))
    {
        m_kDescription = ReadString(effect, annotation);
    }
    else if (strcasecmp(name, "hidden") == 0)
    {
        m_bHidden = ReadBool(effect, annotation);
    }
    else if (strcasecmp(name, "uiwidget") == 0)
    {
        const std::string widget = ReadString(effect, annotation);
        // Annotations apply in the order the effect lists them: "none" hides the parameter, but a
        // "hidden" of false after it shows it again.
        if (strcasecmp(widget.c_str(), "none") == 0)
            m_bHidden = true;
        else if (m_eKind == KIND_VECTOR && IsColorWidget(widget))
            m_bColor = true;
    }
    else
    {
        return false;
    }
    return true;
}

void NiD3DXEffectParameterDesc::ReadVectorAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation,
                                                     const char* name)
{
    // Matrices and booleans come through here too but match no branch, so bounds given for them
    // are ignored.
    const bool low = IsNamed(name, {"min", "uimin"});
    const bool high = IsNamed(name, {"max", "uimax"});
    if (m_eKind == KIND_VECTOR && strcasecmp(name, "color") == 0)
    {
        // This assigns the flag, while "uitype" and "uiwidget" can only switch it on. A "uitype"
        // of "color" followed by a false "color" leaves it off; the reverse order leaves it on.
        m_bColor = ReadBool(effect, annotation);
    }
    else if (m_eKind == KIND_VECTOR && strcasecmp(name, "uitype") == 0)
    {
        m_bColor = m_bColor || IsColorWidget(ReadString(effect, annotation));
    }
    else if ((low || high) && m_eKind == KIND_VECTOR)
    {
        D3DXVECTOR4 value;
        if (SUCCEEDED(effect->GetVector(annotation, &value)))
            std::memcpy(low ? m_afMin : m_afMax, &value, sizeof(value));
    }
    else if ((low || high) && m_eKind == KIND_FLOAT)
    {
        float value = 0.0f;
        if (SUCCEEDED(effect->GetFloat(annotation, &value)))
            (low ? m_afMin : m_afMax)[0] = value;
    }
    else if ((low || high) && m_eKind == KIND_INTEGER)
    {
        int32_t& bound = low ? m_iMin : m_iMax;
        bound = ReadInt(effect, annotation, bound);
    }
}

void NiD3DXEffectParameterDesc::ReadTextureAnnotation(ID3DXBaseEffect* effect,
                                                      D3DXHANDLE annotation, const char* name)
{
    if (strcasecmp(name, "name") == 0)
        m_kFile = ReadString(effect, annotation);
    else if (strcasecmp(name, "function") == 0)
        m_kFunction = ReadString(effect, annotation);
    else if (strcasecmp(name, "target") == 0)
        m_kTarget = ReadString(effect, annotation);
    else if (strcasecmp(name, "width") == 0)
        m_iWidth = ReadInt(effect, annotation, NO_INDEX);
    else if (strcasecmp(name, "height") == 0)
        m_iHeight = ReadInt(effect, annotation, NO_INDEX);
    else if (strcasecmp(name, "depth") == 0)
        m_iDepth = ReadInt(effect, annotation, NO_INDEX);
    else if (strcasecmp(name, "NTM") == 0)
        m_kMapName = ReadString(effect, annotation);
    else if (strcasecmp(name, "NTMIndex") == 0)
        m_iMapIndex = ReadInt(effect, annotation, NO_INDEX);
    else if (strcasecmp(name, "type") == 0)
    {
        const std::string type = ReadString(effect, annotation);
        // Only "volume" and "cube" are told apart, and other text gives TEXTURE_OTHER. TEXTURE_2D
        // is the member's default and remains when the texture has no "type" annotation.
        m_eTextureKind = strcasecmp(type.c_str(), "volume") == 0 ? TEXTURE_VOLUME
                         : strcasecmp(type.c_str(), "cube") == 0 ? TEXTURE_CUBE
                                                                 : TEXTURE_OTHER;
    }
}
