/*
 * Keeps an ordered list of engine states, stores it in binary form and applies it to the renderer
 * as Direct3D states. The three setup functions share ApplyTranslated and differ only in the
 * translator and the renderer call they supply. States reach the renderer in list order. SetState
 * keeps one entry per state number, while LoadBinary takes entries as they come.
 */
#include "engine/shaders/nsb/NSBStateGroup.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DPassStage.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBStateConversion.h"
#include "engine/shaders/nsf/NSFStateNames.h"

void NSBStateGroup::SetState(uint32_t state, uint32_t value, bool save)
{
    for (NSBStateGroupEntry& entry : m_kStates)
    {
        if (entry.m_uiState == state)
        {
            NiShaderCreator::ReportError(1, 1,
                                         "* WARNING: NSBStateGroup::SetState\n"
                                         "    Overwriting State 0x%08x\n"
                                         "    Original Value = 0x%08x\n"
                                         "    New Value      = 0x%08x\n",
                                         state, entry.m_uiValue, value);
            entry.m_uiValue = value;
            // Assigning the flags also clears FLAG_USE_MAP_VALUE, so an entry that took its value
            // from a map becomes a plain one and its number is applied again. The entry keeps its
            // place in the order.
            entry.m_uiFlags = save ? NSBStateGroupEntry::FLAG_SAVE : 0;
            return;
        }
    }
    NSBStateGroupEntry entry;
    entry.m_uiFlags = save ? NSBStateGroupEntry::FLAG_SAVE : 0;
    entry.m_uiState = state;
    entry.m_uiValue = value;
    m_kStates.push_back(std::move(entry));
}

const NSBStateGroupEntry* NSBStateGroup::FindStateInGroup(uint32_t state) const
{
    // Returns the first match if loaded data repeats a state. The pointer leads into the vector,
    // so adding an entry later can invalidate it.
    for (const NSBStateGroupEntry& entry : m_kStates)
    {
        if (entry.m_uiState == state)
        {
            return &entry;
        }
    }
    return nullptr;
}

bool NSBStateGroup::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteList(m_kStates, [&](const NSBStateGroupEntry& entry) {
        // The order of flags, state, value and map name must match LoadBinary. The chain stops at
        // the first write that fails.
        return stream.WriteU32(entry.m_uiFlags) && stream.WriteU32(entry.m_uiState) &&
               stream.WriteU32(entry.m_uiValue) && stream.WriteString(entry.m_kMapValue);
    });
}

bool NSBStateGroup::LoadBinary(NiBinaryShaderStream& stream)
{
    // Appends to the entries already held. An entry is added only once its four fields are read,
    // so a failure keeps the earlier entries but never a half-filled one.
    return stream.ReadList([&] {
        NSBStateGroupEntry entry;
        if (!stream.ReadU32(entry.m_uiFlags) || !stream.ReadU32(entry.m_uiState) ||
            !stream.ReadU32(entry.m_uiValue) || !stream.ReadString(entry.m_kMapValue))
            return false;
        m_kStates.push_back(std::move(entry));
        return true;
    });
}

namespace {
// Entries with no Direct3D equivalent carry this state number.
constexpr uint32_t kNoD3DState = 0x7FFFFFFF;

// Each gives the Direct3D state and value of an entry; false when it has
// none.
bool TranslateRenderState(const NSBStateGroupEntry& entry, uint32_t& state, uint32_t& value)
{
    // The state lookup goes first because ConvertRenderStateValue lets unknown states through. The
    // value rule is chosen by the engine's number, not by the translated one.
    return NSFStateNames::GetD3DRenderState(entry.m_uiState, state) &&
           NSBStateConversion::ConvertRenderStateValue(entry.m_uiState, entry.m_uiValue, value);
}

bool TranslateStageState(const NSBStateGroupEntry& entry, uint32_t& state, uint32_t& value)
{
    return NSBStateConversion::GetD3DTextureStageState(entry.m_uiState, state) &&
           NSBStateConversion::ConvertTextureStageValue(entry.m_uiState, entry.m_uiValue, value);
}

// The renderer's samplers use the engine numbering.
bool TranslateSamplerState(const NSBStateGroupEntry& entry, uint32_t& state, uint32_t& value)
{
    state = entry.m_uiState;
    return NSBStateConversion::ConvertSamplerValue(entry.m_uiState, entry.m_uiValue, value);
}
} // namespace

// The template can be defined here because it is private and its callers are the setup functions
// below.
template <class Apply>
bool NSBStateGroup::ApplyTranslated(TranslateFunction translate, Apply apply) const
{
    for (const NSBStateGroupEntry& entry : m_kStates)
    {
        uint32_t state = 0;
        uint32_t value = 0;
        // An entry that uses a map value is passed over before translation. For a stage group,
        // state 0 with value 3 reaches apply as D3DTSS_COLOROP with 4.
        if (!entry.UsesMapValue() && translate(entry, state, value) && state != kNoD3DState)
            apply(state, value, entry.IsSaved());
    }
    // A group whose entries were all passed over still answers true.
    return !m_kStates.empty();
}

bool NSBStateGroup::SetupRenderStateGroup(NiD3DRenderStateSet& group) const
{
    return ApplyTranslated(TranslateRenderState, [&](uint32_t state, uint32_t value, bool save) {
        group.SetRenderState(state, value, save);
    });
}

bool NSBStateGroup::SetupTextureStageGroup(NiD3DPassStage& stage) const
{
    return ApplyTranslated(TranslateStageState, [&](uint32_t state, uint32_t value, bool save) {
        stage.SetStageState(state, value, save);
    });
}

bool NSBStateGroup::SetupTextureSamplerGroup(NiD3DPassStage& stage) const
{
    return ApplyTranslated(TranslateSamplerState, [&](uint32_t state, uint32_t value, bool save) {
        stage.SetSamplerState(state, value, save);
    });
}
