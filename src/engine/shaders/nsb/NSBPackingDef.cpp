/*
 * Collects the entries of a vertex declaration and turns them into a renderer declaration. Entries
 * arrive through AddPackingEntry or LoadBinary, and both refuse a stream number without a slot,
 * since GetD3DShaderDeclaration indexes fixed arrays by stream. That method also translates each
 * entry's type through GetD3DDeclarationType. Position in the list matters: it decides the order
 * of the entries within their stream.
 */
#include "engine/shaders/nsb/NSBPackingDef.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <algorithm>
#include <array>

// The result is false in every case, so that callers can report and refuse in one statement.
bool NSBPackingDef::ReportStreamWithoutSlot(const std::string& name, uint32_t stream)
{
    NiShaderCreator::ReportError(1, 1,
                                 "* ERROR: NSBPackingDef::AddPackingEntry\n"
                                 "    %.256s - stream %u has no slot (streams 0 to 63)\n",
                                 name.c_str(), stream);
    return false;
}

bool NSBPackingDef::AddPackingEntry(uint32_t stream, uint32_t reg, uint32_t input, uint32_t type,
                                    uint32_t tesselator, uint32_t usage, uint32_t usageIndex)
{
    if (stream >= MaxStreams)
    {
        return ReportStreamWithoutSlot(m_kName, stream);
    }
    const NSBPackingDefEntry values{stream, reg, input, type, tesselator, usage, usageIndex};
    // Stream and register together identify an entry. A second one for the same pair replaces the
    // values in place, so the entry keeps its position, and the call succeeds with a warning.
    for (NSBPackingDefEntry& entry : m_kEntries)
    {
        if (entry.m_uiStream == stream && entry.m_uiRegister == reg)
        {
            NiShaderCreator::ReportError(1, 1,
                                         "* WARNING: NSBPackingDef::AddPackingEntry\n"
                                         "    %.256s - overwriting stream %d, register %d\n",
                                         m_kName.c_str(), stream, reg);
            entry = values;
            return true;
        }
    }
    // Checked after the search, so a full definition still accepts new values for a pair it holds.
    if (m_kEntries.size() >= MaxEntries)
    {
        NiShaderCreator::ReportError(1, 1,
                                     "* ERROR: NSBPackingDef::AddPackingEntry\n"
                                     "    %.256s - the definition holds %u entries already\n",
                                     m_kName.c_str(), MaxEntries);
        return false;
    }
    m_kEntries.push_back(values);
    return true;
}

const char* NSBPackingDef::GetParameterTypeName(uint32_t type)
{
    static const char* const kNames[] = {
        "Float1",      "Float2", "Float3", "Float4",     "UByteColor", "UByte4",     "Short1",
        "Short2",      "Short3", "Short4", "NormShort1", "NormShort2", "NormShort3", "NormShort4",
        "NormPacked3", "PByte1", "PByte2", "PByte3",     "PByte4",     "Float2H"};
    // The table covers types 0 to 19; the bound is taken from its size, so a name added at the end
    // needs no other change.
    return type < sizeof(kNames) / sizeof(kNames[0]) ? kNames[type] : "UNKNOWN";
}

const char* NSBPackingDef::GetParameterName(uint32_t input)
{
    // A flag, not a table index: whatever the other bits hold, such an input is named ExtraData.
    if (input & ExtraDataInput)
    {
        return "ExtraData";
    }
    static const char* const kNames[] = {
        "NiPosition",  "NiBlendWeight", "NiBlendIndices", "NiNormal",    "NiColor",
        "NiTexCoord0", "NiTexCoord1",   "NiTexCoord2",    "NiTexCoord3", "NiTexCoord4",
        "NiTexCoord5", "NiTexCoord6",   "NiTexCoord7",    "NiTangent",   "NiBinormal"};
    return input < sizeof(kNames) / sizeof(kNames[0]) ? kNames[input] : "UNKNOWN";
}

uint32_t NSBPackingDef::GetD3DDeclarationType(uint32_t type)
{
    // Marks a type without a counterpart in the declaration and also answers numbers beyond the
    // table.
    constexpr uint32_t kNone = 0xFFFFFFFF;
    // Indexed by the same numbers as GetParameterTypeName; the results are D3DDECLTYPE values.
    // Short2 (7) gives 6 and Short4 (9) gives 7, while Short1 (6) and Short3 (8) have no
    // counterpart. Types 20 to 26 have a declaration type here but no name there.
    static const uint32_t kTypes[] = {0,     1,     2, 3,     4,  5,     kNone, 6,     kNone,
                                      7,     kNone, 9, kNone, 10, kNone, kNone, kNone, kNone,
                                      kNone, kNone, 8, 11,    12, 13,    14,    15,    16};
    return type < sizeof(kTypes) / sizeof(kTypes[0]) ? kTypes[type] : kNone;
}

namespace {
// An entry's words in file order, for reading and writing alike.
template <class Entry> auto PackingEntryWords(Entry& e)
{
    // Pointers let loading store through them; for a const entry they point to const words.
    // Sharing one order keeps saving and loading in step.
    return std::array{&e.m_uiStream,     &e.m_uiRegister, &e.m_uiInput,     &e.m_uiType,
                      &e.m_uiTesselator, &e.m_uiUsage,    &e.m_uiUsageIndex};
}
} // namespace

bool NSBPackingDef::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteString(m_kName) && stream.WriteBool(m_bFixedFunction) &&
           stream.WriteList(m_kEntries, [&](const NSBPackingDefEntry& e) {
               // all_of stops at the first word that cannot be written, and that failure becomes
               // the result for the entry.
               return std::ranges::all_of(PackingEntryWords(e), [&](const uint32_t* word) {
                   return stream.WriteU32(*word);
               });
           });
}

bool NSBPackingDef::LoadBinary(NiBinaryShaderStream& stream)
{
    return stream.ReadString(m_kName) && stream.ReadBool(m_bFixedFunction) && stream.ReadList([&] {
        NSBPackingDefEntry e;
        if (!std::ranges::all_of(PackingEntryWords(e),
                                 [&](uint32_t* word) { return stream.ReadU32(*word); }))
            return false;
        // Refused on loading because one such entry in the list would make GetD3DShaderDeclaration
        // return null for the whole definition.
        if (e.m_uiStream >= MaxStreams)
            return ReportStreamWithoutSlot(m_kName, e.m_uiStream);
        m_kEntries.push_back(e);
        return true;
    });
}

NiD3DShaderDeclaration* NSBPackingDef::GetD3DShaderDeclaration(NiDX9Renderer* renderer) const
{
    // The entries are walked twice, as Create needs the counts before an entry can be set. Entries
    // on streams 0, 0, 1, 0 give a largest count of 3 and 2 streams.
    uint32_t perStream[MaxStreams] = {};
    uint32_t streams = 0;
    uint32_t largest = 0;
    for (const NSBPackingDefEntry& entry : m_kEntries)
    {
        // Entries are refused a stream without a slot when added.
        if (entry.m_uiStream >= MaxStreams)
            return nullptr;
        // The count before the increment is 0 just at a stream's first entry, so each stream is
        // counted once.
        if (perStream[entry.m_uiStream]++ == 0)
            ++streams;
        largest = std::max(largest, perStream[entry.m_uiStream]);
    }
    NiD3DShaderDeclaration* declaration =
        NiD3DShaderDeclaration::Create(renderer, largest, streams);
    if (!declaration)
        return nullptr;
    // Each stream counts its own entries, so an entry of a stream met again
    // after another stream does not overwrite that stream's first entry.
    uint32_t next[MaxStreams] = {};
    for (const NSBPackingDefEntry& entry : m_kEntries)
    {
        // For entries on streams 0, 0, 1, 0 the indices are 0, 1, 0, 2.
        const uint32_t index = next[entry.m_uiStream]++;
        const uint32_t type = GetD3DDeclarationType(entry.m_uiType);
        // The two SetEntry forms order their arguments differently: the short one, for entries
        // without a usage, takes the index first and the stream last, the long one starts with the
        // stream.
        if (entry.m_uiUsage == NoUsage)
            declaration->SetEntry(index, entry.m_uiInput, type, entry.m_uiStream);
        else
            declaration->SetEntry(entry.m_uiStream, index, entry.m_uiInput, type, entry.m_uiUsage,
                                  entry.m_uiUsageIndex, entry.m_uiTesselator);
    }
    return declaration;
}
