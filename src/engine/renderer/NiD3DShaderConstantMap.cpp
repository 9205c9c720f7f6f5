/*
 * Holds a shader's constants as a list of entries and, for a given program and pass, turns each
 * one into register values and sends them. AddEntry picks a storing path from the kind bits of the
 * flags, and SetShaderConstants later walks the slots and picks a setting path from the same bits.
 * Constant, global and attribute values are first laid out in a zero-padded block of 16 floats,
 * which SendToProgram passes to the program remembered at the start of the walk. Removed entries
 * leave empty slots that later additions fill, so the remaining indices do not shift. Adding and
 * removing record their outcome in m_uiLastResult, while setting only returns it.
 */
#include "engine/renderer/NiD3DShaderConstantMap.h"

#include "engine/main/extradata/NiBooleanExtraData.h"
#include "engine/main/extradata/NiColorExtraData.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/programs/NiD3DProgramBase.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

#include <cstring>
#include <strings.h>

namespace {

using AttributeType = NiShaderAttributeDesc::AttributeType;

// Bytes a value of the type needs; 0 for types without a register value.
uint32_t ConstantMapTypeBytes(uint32_t type)
{
    // The setting paths also use a result of 0 as the test for a type that cannot go into a
    // register, so a new type needs its size here before its values can be sent.
    switch (type)
    {
    // A bool is one byte in the data but becomes a 32-bit integer in the register.
    case NiShaderAttributeDesc::ATTRIB_TYPE_BOOL:
        return 1;
    case NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT:
    case NiShaderAttributeDesc::ATTRIB_TYPE_FLOAT:
        return 4;
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT2:
        return 8;
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT3:
        return 12;
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT4:
    case NiShaderAttributeDesc::ATTRIB_TYPE_COLOR:
        return 16;
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3:
        return 36;
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4:
        return 64;
    default:
        return 0;
    }
}

// A 3x3 matrix as three registers, each row completed with 0.
void ConstantMapMatrix3Layout(const float* values, float (&out)[16])
{
    // Input floats 3 to 5 land in out[4] to out[6] and out[7] becomes 0. Only the first 12 floats
    // are written, so the caller clears the last row beforehand.
    for (int row = 0; row < 3; ++row)
    {
        std::memcpy(&out[row * 4], &values[row * 3], 3 * sizeof(float));
        out[row * 4 + 3] = 0.0f;
    }
}

// A value of the type in register layout; the data holds at least the
// type's bytes.
void ConstantMapLayoutByType(uint32_t type, const uint8_t* data, float (&out)[16])
{
    // Most types fill only part of the block, yet all 64 bytes are later handed to the program, so
    // the rest must be zero.
    std::memset(out, 0, sizeof(out));
    float values[16];
    // Copying avoids reading floats through a byte pointer that may not be aligned for them. The
    // mask rounds the size down to whole floats: a bool's 1 becomes 0, so nothing is copied and
    // its case reads the byte itself.
    std::memcpy(values, data, ConstantMapTypeBytes(type) & ~3u);
    switch (type)
    {
    case NiShaderAttributeDesc::ATTRIB_TYPE_BOOL: {
        const int32_t flag = data[0];
        std::memcpy(out, &flag, sizeof(flag));
        break;
    }
    // The integer's bits travel unchanged inside a float variable; no numeric conversion takes
    // place. The single value is repeated in all four components, so a shader can read it from
    // whichever one it likes.
    case NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT:
    case NiShaderAttributeDesc::ATTRIB_TYPE_FLOAT:
        std::fill(out, out + 4, values[0]);
        break;
    // The pair is repeated, so (0.5, 2) fills the register as (0.5, 2, 0.5, 2).
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT2:
        out[0] = out[2] = values[0];
        out[1] = out[3] = values[1];
        break;
    // The fourth component becomes 1, which lets the register serve as a position in homogeneous
    // coordinates.
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT3:
        std::memcpy(out, values, 3 * sizeof(float));
        out[3] = 1.0f;
        break;
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3:
        ConstantMapMatrix3Layout(values, out);
        break;
    // Four-component values, colours and 4x4 matrices already have the register layout. A type
    // without a size copies 0 bytes and leaves the block zero.
    default:
        std::memcpy(out, values, ConstantMapTypeBytes(type));
        break;
    }
}

} // namespace

// The map takes its own reference on the device, which the destructor gives back. Without a
// renderer it takes none.
NiD3DShaderConstantMap::NiD3DShaderConstantMap(NiDX9Renderer* renderer) : m_pkRenderer(renderer)
{
    if (!renderer)
        return;
    m_pkD3DDevice = renderer->GetD3DDevice();
    if (m_pkD3DDevice)
        m_pkD3DDevice->AddRef();
    m_pkRenderState = renderer->GetRenderState();
}

NiD3DShaderConstantMap::~NiD3DShaderConstantMap()
{
    // Entries tied to a global constant are released by key, so this has to run while the entries
    // and their key strings still exist. Empty slots left by RemoveEntry are passed over.
    for (const std::unique_ptr<Entry>& entry : m_kEntries)
    {
        if (entry && entry->m_spGlobal)
            NiShaderCreator::ReleaseGlobalConstant(entry->m_kKey.c_str());
    }
    if (m_pkD3DDevice)
        m_pkD3DDevice->Release();
}

std::unique_ptr<NiD3DShaderConstantMap::Entry>
NiD3DShaderConstantMap::MakeEntry(const char* key, uint32_t flags, uint32_t extra,
                                  uint32_t shaderRegister, uint32_t registerCount,
                                  const char* variableName)
{
    // The strings are copied, so the caller's key and variable name need not outlive the call.
    // Null becomes an empty string, which the entry treats as having no key or no name of its own.
    auto entry = std::make_unique<Entry>();
    entry->m_kKey = key ? key : "";
    entry->m_kVariableName = variableName ? variableName : "";
    entry->m_uiFlags = flags;
    entry->m_uiExtra = extra;
    entry->m_uiRegister = shaderRegister;
    entry->m_uiRegisterCount = registerCount;
    return entry;
}

uint32_t NiD3DShaderConstantMap::AddEntry(const char* key, uint32_t flags, uint32_t extra,
                                          uint32_t shaderRegister, uint32_t registerCount,
                                          const char* variableName, uint32_t dataSize,
                                          uint32_t elementSize, const void* data, bool copyData)
{
    // This is the only duplicate check; the methods called below store without looking. Keys are
    // compared without regard to case, and an entry with a null or empty key never counts as a
    // duplicate, so several of those can coexist.
    if (GetEntry(key))
        return m_uiLastResult = ERROR_DUPLICATE_KEY;
    // Only the top four bits decide. Flags of 0x1000000A give 0x10000000, a constant whose value
    // type is 10; flags without a known kind are refused and nothing is stored.
    switch (flags & Entry::KIND_MASK)
    {
    case Entry::KIND_DEFINED:
        return AddPredefinedEntry(key, extra, shaderRegister, variableName);
    case Entry::KIND_ATTRIBUTE:
        return AddAttributeEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                 dataSize, elementSize, data, copyData);
    case Entry::KIND_CONSTANT:
        return AddConstantEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                dataSize, elementSize, data, copyData);
    case Entry::KIND_GLOBAL:
        return AddGlobalEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                              dataSize, elementSize, data, copyData);
    case Entry::KIND_OPERATOR:
        return AddOperatorEntry(key, flags, extra, shaderRegister, registerCount, variableName);
    default:
        return m_uiLastResult = ERROR_INVALID_MAPPING;
    }
}

uint32_t NiD3DShaderConstantMap::AddPredefinedEntry(const char* key, uint32_t extra,
                                                    uint32_t shaderRegister,
                                                    const char* variableName)
{
    std::unique_ptr<Entry> entry =
        MakeEntry(key, Entry::KIND_DEFINED, extra, shaderRegister, 0, variableName);
    // The setup runs before storing, so an entry it rejects is dropped and the map's slots stay as
    // they were.
    const uint32_t result = SetupPredefinedEntry(*entry);
    if (result != SUCCESS)
        return m_uiLastResult = result;
    return Store(std::move(entry));
}

uint32_t NiD3DShaderConstantMap::AddAttributeEntry(const char* key, uint32_t flags, uint32_t extra,
                                                   uint32_t shaderRegister, uint32_t registerCount,
                                                   const char* variableName, uint32_t dataSize,
                                                   uint32_t elementSize, const void* data,
                                                   bool copyData)
{
    // The kind bits are replaced rather than ORed in, so the entry gets the right kind whatever
    // kind the caller's flags carried.
    std::unique_ptr<Entry> entry =
        MakeEntry(key, (flags & ~Entry::KIND_MASK) | Entry::KIND_ATTRIBUTE, extra, shaderRegister,
                  registerCount, variableName);
    entry->m_uiElementSize = elementSize;
    // The data given here is the fallback for geometries that carry no matching extra data.
    // Without it, such a geometry makes SetAttributeConstant answer ERROR_NOT_FOUND.
    if (data)
        entry->SetData(data, dataSize, copyData);
    return Store(std::move(entry));
}

uint32_t NiD3DShaderConstantMap::AddConstantEntry(const char* key, uint32_t flags, uint32_t extra,
                                                  uint32_t shaderRegister, uint32_t registerCount,
                                                  const char* variableName, uint32_t dataSize,
                                                  uint32_t elementSize, const void* data,
                                                  bool copyData)
{
    std::unique_ptr<Entry> entry =
        MakeEntry(key, (flags & ~Entry::KIND_MASK) | Entry::KIND_CONSTANT, extra, shaderRegister,
                  registerCount, variableName);
    // Only an entry without a type takes one from its size: ORing it into a
    // given type would turn a colour (10) into 15.
    if (entry->GetValueType() == 0)
    {
        // Other sizes leave the type at 0, which still works for constants because
        // GetRegisterLayout goes by the number of elements. A single 4-byte float keeps type 0 and
        // is repeated over one register.
        switch (dataSize)
        {
        case 8:
            entry->SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_POINT2);
            break;
        case 12:
            entry->SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_POINT3);
            break;
        case 16:
            entry->SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_POINT4);
            break;
        // Two, three or four full rows of four floats all count as a 4x4 matrix; the rows not
        // given are sent as zeros.
        case 32:
        case 48:
        case 64:
            entry->SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4);
            break;
        case 36:
            entry->SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3);
            break;
        default:
            break;
        }
    }
    entry->m_uiElementSize = elementSize;
    // Without copyData the entry keeps only the pointer, so the caller's memory must stay valid
    // for as long as the entry can be set.
    entry->SetData(data, dataSize, copyData);
    return Store(std::move(entry));
}

uint32_t NiD3DShaderConstantMap::AddGlobalEntry(const char* key, uint32_t flags, uint32_t extra,
                                                uint32_t shaderRegister, uint32_t registerCount,
                                                const char* variableName, uint32_t dataSize,
                                                uint32_t elementSize, const void* data,
                                                bool copyData)
{
    std::unique_ptr<Entry> entry = MakeEntry(key, (flags & ~Entry::KIND_MASK) | Entry::KIND_GLOBAL,
                                             extra, shaderRegister, registerCount, variableName);
    entry->m_uiElementSize = elementSize;
    // This value is read only when no global constant is found under the key; once m_spGlobal is
    // set, the entry's data and size both come from the global.
    entry->SetData(data, dataSize, copyData);
    // The global's storage moves when it grows; the entry reads it through
    // the constant each time.
    entry->m_spGlobal = key ? NiD3DShaderFactory::FindGlobalConstant(key) : nullptr;
    return Store(std::move(entry));
}

uint32_t NiD3DShaderConstantMap::AddOperatorEntry(const char* key, uint32_t flags, uint32_t extra,
                                                  uint32_t shaderRegister, uint32_t registerCount,
                                                  const char* variableName)
{
    return Store(MakeEntry(key, (flags & ~Entry::KIND_MASK) | Entry::KIND_OPERATOR, extra,
                           shaderRegister, registerCount, variableName));
}

uint32_t NiD3DShaderConstantMap::Store(std::unique_ptr<Entry> entry)
{
    return m_uiLastResult = InsertEntry(std::move(entry));
}

uint32_t NiD3DShaderConstantMap::InsertEntry(std::unique_ptr<Entry> entry)
{
    if (!entry)
        return ERROR_NOT_STORED;
    // The first empty slot is reused before the list grows. With A, B and C stored and B removed,
    // a new D takes index 1 and is therefore set before C.
    for (std::unique_ptr<Entry>& slot : m_kEntries)
    {
        if (!slot)
        {
            slot = std::move(entry);
            return SUCCESS;
        }
    }
    m_kEntries.push_back(std::move(entry));
    return SUCCESS;
}

uint32_t NiD3DShaderConstantMap::RemoveEntry(const char* key)
{
    const int32_t index = GetEntryIndex(key);
    if (index < 0)
        return m_uiLastResult = ERROR_NOT_FOUND;
    std::unique_ptr<Entry>& slot = m_kEntries[static_cast<size_t>(index)];
    // The release needs the key string, which belongs to the entry, so it comes before the reset.
    if (slot->m_spGlobal)
        NiShaderCreator::ReleaseGlobalConstant(slot->m_kKey.c_str());
    // Only the slot's content goes. Erasing the slot would shift every later entry and change the
    // index it is known by.
    slot.reset();
    return m_uiLastResult = SUCCESS;
}

NiD3DShaderConstantMap::Entry* NiD3DShaderConstantMap::GetEntry(const char* key) const
{
    // The map keeps ownership. The pointer survives growth of the list, since the slots hold
    // pointers to the entries, but not the removal of its entry.
    const int32_t index = GetEntryIndex(key);
    return index < 0 ? nullptr : m_kEntries[static_cast<size_t>(index)].get();
}

NiD3DShaderConstantMap::Entry* NiD3DShaderConstantMap::GetEntryAtIndex(uint32_t index) const
{
    // Null means either an index past the end or a slot emptied by RemoveEntry.
    return index < m_kEntries.size() ? m_kEntries[index].get() : nullptr;
}

int32_t NiD3DShaderConstantMap::GetEntryIndex(const char* key) const
{
    // A null or empty key finds nothing, which is why entries stored without a key can be reached
    // only by index.
    if (!key || !key[0])
        return -1;
    for (size_t i = 0; i < m_kEntries.size(); ++i)
    {
        const Entry* entry = m_kEntries[i].get();
        if (entry && entry->GetKey() && strcasecmp(entry->GetKey(), key) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

uint32_t NiD3DShaderConstantMap::SetShaderConstants(NiD3DProgramBase* program,
                                                    const NiD3DDrawContext& context,
                                                    uint32_t passIndex)
{
    // SendToProgram reads the program from this member, so it has to be set before the first entry
    // is handled.
    m_pkProgram = program;
    uint32_t result = SUCCESS;
    for (const std::unique_ptr<Entry>& slot : m_kEntries)
    {
        // Passes over empty slots and entries that have neither a register nor a variable name to
        // be set by. Passing over them does not affect the result.
        if (!slot || (slot->m_uiRegister == Entry::NO_REGISTER && !slot->HasVariableName()))
            continue;
        // A failed entry keeps its registers; the next entries are still set.
        if (SetEntryConstant(*slot, context, passIndex) != SUCCESS)
            result = SKIPPED;
    }
    return result;
}

uint32_t NiD3DShaderConstantMap::SetEntryConstant(Entry& entry, const NiD3DDrawContext& context,
                                                  uint32_t passIndex)
{
    switch (entry.GetKind())
    {
    case Entry::KIND_DEFINED:
        return SetDefinedConstant(entry, context);
    case Entry::KIND_CONSTANT:
        return SetConstantConstant(entry);
    case Entry::KIND_ATTRIBUTE:
        return SetAttributeConstant(entry, context, passIndex);
    case Entry::KIND_GLOBAL:
        return SetGlobalConstant(entry);
    case Entry::KIND_OPERATOR:
        return SetOperatorConstant(entry, context);
    default:
        return ERROR_INVALID_MAPPING;
    }
}

uint32_t NiD3DShaderConstantMap::SendToProgram(const Entry& entry, const float* value,
                                               uint32_t hint)
{
    // Without a program every send fails, and SetShaderConstants reports SKIPPED.
    if (!m_pkProgram)
        return ERROR_PROGRAM_REFUSED;
    // The size is the full 64 bytes whatever the entry's type, so a non-null value must point to
    // 16 floats, as the blocks built in this class do.
    const uint32_t size = value ? 16 * sizeof(float) : 0;
    return m_pkProgram->SetShaderConstant(entry, value, size, hint) ? SUCCESS
                                                                    : ERROR_PROGRAM_REFUSED;
}

bool NiD3DShaderConstantMap::GetRegisterLayout(const Entry& entry, float (&out)[16])
{
    // Lays out the entry's own data by its element count, using the type only to tell bools and
    // integers apart. An element here is one component: three floats are 12 bytes with an element
    // size of 4, giving a count of 3. On false the block may be untouched or only cleared, so
    // callers must not send it.
    const auto* data = static_cast<const uint8_t*>(entry.GetData());
    const uint32_t size = entry.GetDataSize();
    const uint32_t elementSize = entry.m_uiElementSize;
    // An element size of 0 (possible in a shader file) gives no elements.
    if (!data || elementSize == 0)
        return false;
    const uint32_t count = size / elementSize;
    const uint32_t type = entry.GetValueType();
    const bool isBool = type == NiShaderAttributeDesc::ATTRIB_TYPE_BOOL;
    // A lone bool becomes an integer 0 or 1 in the first component with zeros after it, unlike a
    // lone float, which is repeated four times.
    if (isBool && count == 1)
    {
        ConstantMapLayoutByType(type, data, out);
        return true;
    }
    // The block holds 16 values, and bools are limited to the four components of one register.
    if (count == 0 || count > 16 || (count > 4 && isBool))
        return false;
    // Each element is read as one 32-bit value (a bool as its byte), and
    // never beyond the data.
    float values[16];
    for (uint32_t i = 0; i < count; ++i)
    {
        // The 64-bit offset keeps the addition in the bounds check below from wrapping.
        const uint64_t offset = uint64_t{i} * elementSize;
        if (isBool)
        {
            const int32_t flag = data[offset];
            std::memcpy(&values[i], &flag, sizeof(flag));
            continue;
        }
        // Elements narrower than 4 bytes can run past the end. With 8 bytes and an element size of
        // 2 the count is 4, and the last read would cover bytes 6 to 9, so the entry is refused.
        if (offset + sizeof(float) > size)
            return false;
        std::memcpy(&values[i], data + offset, sizeof(float));
    }
    std::memset(out, 0, sizeof(out));
    float one = 1.0f;
    // The completing fourth component must match the others: integer and bool registers need the
    // bits of the integer 1, which differ from those of 1.0f. Three bools 1, 0, 1 thus become the
    // integers 1, 0, 1, 1.
    if (type == NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT ||
        type == NiShaderAttributeDesc::ATTRIB_TYPE_BOOL)
    {
        const int32_t integerOne = 1;
        std::memcpy(&one, &integerOne, sizeof(one));
    }
    switch (count)
    {
    case 1:
        std::fill(out, out + 4, values[0]);
        return true;
    case 2:
        out[0] = out[2] = values[0];
        out[1] = out[3] = values[1];
        return true;
    case 3:
        std::memcpy(out, values, 3 * sizeof(float));
        out[3] = one;
        return true;
    case 9:
        ConstantMapMatrix3Layout(values, out);
        return true;
    // Whole rows of four are copied as they are, and the rows beyond them keep the zeros set
    // above.
    case 4:
    case 8:
    case 12:
    case 16:
        std::memcpy(out, values, count * sizeof(float));
        return true;
    // Counts such as 5 or 7 form neither whole rows nor a 3x3 matrix and are refused.
    default:
        return false;
    }
}

uint32_t NiD3DShaderConstantMap::ConvertExtraData(const Entry& entry, NiExtraData& extra,
                                                  float (&out)[16])
{
    const uint32_t type = entry.GetValueType();
    const uint32_t needed = ConstantMapTypeBytes(type);
    if (needed == 0)
        return ERROR_INVALID_MAPPING;
    // Sized for the largest type, a 4x4 matrix. Each case brings the extra data into the plain
    // byte form that ConstantMapLayoutByType expects, so the layout rules stay in one place.
    uint8_t bytes[64] = {};
    switch (type)
    {
    case NiShaderAttributeDesc::ATTRIB_TYPE_BOOL: {
        // The extra data's class must match the entry's type; an integer or float under a bool
        // entry's key is refused, not converted.
        auto* flag = NiDynamicCast<NiBooleanExtraData>(&extra);
        if (!flag)
            return ERROR_INVALID_MAPPING;
        bytes[0] = flag->GetValue() ? 1 : 0;
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT: {
        auto* integer = NiDynamicCast<NiIntegerExtraData>(&extra);
        if (!integer)
            return ERROR_INVALID_MAPPING;
        const int32_t value = integer->GetValue();
        std::memcpy(bytes, &value, sizeof(value));
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_FLOAT: {
        auto* number = NiDynamicCast<NiFloatExtraData>(&extra);
        if (!number)
            return ERROR_INVALID_MAPPING;
        const float value = number->GetValue();
        std::memcpy(bytes, &value, sizeof(value));
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_COLOR: {
        auto* color = NiDynamicCast<NiColorExtraData>(&extra);
        if (!color)
            return ERROR_INVALID_MAPPING;
        const NiColorA& value = color->GetValue();
        // The components are listed one by one, so the register order does not depend on how the
        // colour class stores them.
        const float rgba[4] = {value.r, value.g, value.b, value.a};
        std::memcpy(bytes, rgba, sizeof(rgba));
        break;
    }
    default: {
        auto* floats = NiDynamicCast<NiFloatsExtraData>(&extra);
        // Points and matrices come from a float array that must hold at least the type's bytes: 9
        // floats for a 3x3 matrix. A longer array is accepted and only its leading part is used.
        // The 64-bit product cannot wrap for large arrays.
        if (!floats || uint64_t{floats->GetSize()} * sizeof(float) < needed)
            return ERROR_INVALID_MAPPING;
        std::memcpy(bytes, floats->GetArray(), needed);
        break;
    }
    }
    ConstantMapLayoutByType(type, bytes, out);
    return SUCCESS;
}

uint32_t NiD3DShaderConstantMap::SetConstantConstant(Entry& entry)
{
    float value[16];
    // Data that cannot be laid out sends nothing, so the register keeps what it held.
    if (!GetRegisterLayout(entry, value))
        return SKIPPED;
    return SendToProgram(entry, value, 0);
}

uint32_t NiD3DShaderConstantMap::SetGlobalConstant(Entry& entry)
{
    const uint32_t needed = ConstantMapTypeBytes(entry.GetValueType());
    // A type without a register form has nothing to send and does not count as a failure.
    if (needed == 0)
        return SUCCESS;
    const auto* data = static_cast<const uint8_t*>(entry.GetData());
    // The data is read through the entry on every call, so a global whose storage moved or changed
    // size is checked afresh. Unlike constants, globals are laid out by their declared type, not
    // by element count.
    if (!data || entry.GetDataSize() < needed)
        return ERROR_NOT_FOUND;
    float value[16];
    ConstantMapLayoutByType(entry.GetValueType(), data, value);
    return SendToProgram(entry, value, 0);
}

NiExtraData* NiD3DShaderConstantMap::FindAttributeData(const Entry& entry,
                                                       const NiD3DDrawContext& context,
                                                       uint32_t passIndex) const
{
    NiGeometry* geometry = context.m_pkGeometry;
    NiExtraData* extra = nullptr;
    // Data keyed by pass and register comes first, so one geometry can give the same attribute
    // different values in different passes. The entry's key is looked up among the geometry's
    // extra data only when that yields nothing.
    if (auto* data = NiDynamicCast<NiSCMExtraData>(geometry->GetExtraData(NiSCMExtraData::NAME)))
        data->TakeNextEntry(GetExtraDataList(),
                            NiSCMExtraData::MakeKey(passIndex, entry.m_uiRegister), extra);
    if (!extra && entry.GetKey())
        extra = geometry->GetExtraData(entry.GetKey());
    return extra;
}

uint32_t NiD3DShaderConstantMap::SetAttributeConstant(Entry& entry, const NiD3DDrawContext& context,
                                                      uint32_t passIndex)
{
    // FindAttributeData uses the geometry without checking it, so this test has to come first.
    if (!context.m_pkGeometry)
        return SKIPPED;
    const uint32_t type = entry.GetValueType();
    NiExtraData* extra = FindAttributeData(entry, context, passIndex);
    float value[16];
    // The geometry's extra data takes precedence over the entry's own value. If it is found but
    // cannot be converted, the error is returned and the own value is not tried.
    if (extra)
    {
        if (type != NiShaderAttributeDesc::ATTRIB_TYPE_STRING &&
            type != NiShaderAttributeDesc::ATTRIB_TYPE_TEXTURE && ConstantMapTypeBytes(type) == 0)
            return SUCCESS;
        const uint32_t converted = ConvertExtraData(entry, *extra, value);
        if (converted != SUCCESS)
            return converted;
    }
    else if (!GetRegisterLayout(entry, value))
    {
        return ERROR_NOT_FOUND;
    }
    // Matrices pass their row count as the hint, 4 or 3, and other values pass 0. An entry of a
    // type without a register form ends in SUCCESS with nothing sent, even if its own data could
    // be laid out.
    switch (type)
    {
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4:
        return SendToProgram(entry, value, 4);
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3:
        return SendToProgram(entry, value, 3);
    default:
        return ConstantMapTypeBytes(type) ? SendToProgram(entry, value, 0) : SUCCESS;
    }
}
