/*
 * Numbers each new material and, when one dies, lets the renderer free what it keeps for it.
 */
#include "engine/main/properties/NiMaterialProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

#include <atomic>

NiMaterialProperty::RendererDataRelease NiMaterialProperty::ms_pfnRelease = nullptr;

namespace {
std::atomic<int32_t> g_iMaterialCounter{1};
} // namespace

// Atomic, so materials built on different threads get different numbers; the increment comes
// first, which makes the first index 2.
NiMaterialProperty::NiMaterialProperty() : m_iIndex(++g_iMaterialCounter) {}

NiMaterialProperty::~NiMaterialProperty()
{
    // Needs both the data and a callback. The call is made in the destructor body, while the
    // members can still be read.
    if (m_pvRendererData && ms_pfnRelease)
    {
        ms_pfnRelease(this);
    }
}

constexpr auto NiMaterialProperty::Fields()
{
    return std::tuple{
        NiField(&Self::m_kAmb, "m_amb"),      NiField(&Self::m_kDiff, "m_diff"),
        NiField(&Self::m_kSpec, "m_spec"),    NiField(&Self::m_kEmit, "m_emit"),
        NiField(&Self::m_fShine, "m_fShine"), NiField(&Self::m_fAlpha, "m_fAlpha"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiMaterialProperty, NiProperty);
