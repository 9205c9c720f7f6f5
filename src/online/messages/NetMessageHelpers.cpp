/*
 * Turns object variables, paths and terrain cells into stream data and back. PackValue and
 * UnpackValue pick an encoding by C++ type, and VisitNetDataType supplies that type from an
 * entry's run-time code. The object functions look the object up by id on each call and walk the
 * entry list in order. The values carry neither keys nor codes, so the reader needs the very list
 * the writer used, and has to have it before the block. Terrain cells are matched to a cell list
 * in the same way, but are collected and checked before any is stored.
 */
#include "online/messages/NetMessageHelpers.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPathStore.h"
#include "objects/variables/HashKeyCache.h"
#include "online/messages/CountedList.h"
#include "online/transport/LittleEndian.h"
#include "online/transport/NetStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Separates lists from scalars at compile time, so that the branch for the other kind is discarded
// and need not compile for T. String and WString count as scalars here and keep their own
// encodings.
template <typename T> struct IsList : std::false_type
{
};
template <typename E> struct IsList<STDvector<E>> : std::true_type
{
};

// One scalar value, or one element of a list of that type.
template <typename T> void PackElement(NetStream& stream, const T& value)
{
    // The branch taken here fixes the wire format of a type. UnpackElement has to take the
    // matching branch, or every value after this one is read from the wrong position.
    if constexpr (std::is_same_v<T, bool>)
    {
        stream.WriteBool(value);
    }
    else if constexpr (std::is_same_v<T, uint8_t>)
    {
        stream.WriteRaw8(value);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        // The bit pattern is sent, not a converted number: 1.0f goes out as 0x3F800000, and
        // negative zero keeps its sign.
        stream.WriteRaw(std::bit_cast<uint32_t>(value));
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        stream.WriteRaw(std::bit_cast<uint64_t>(value));
    }
    else if constexpr (std::is_same_v<T, NiPoint3>)
    {
        stream.WritePoint3(value);
    }
    else if constexpr (std::is_same_v<T, cPosition>)
    {
        stream.WriteInt3(value.x, value.y, value.cell);
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        stream.WriteString(value);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        stream.WriteWString(value);
    }
    else
    {
        // Takes the remaining integers and the two code types through the stream's own overloads.
        // int8_t lands here while uint8_t goes through WriteRaw8, so the two byte types are not
        // interchangeable between sender and receiver.
        stream.Write(value);
    }
}

template <typename T> bool UnpackElement(NetStream& stream, T& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return stream.ReadBool(value);
    }
    else if constexpr (std::is_same_v<T, uint8_t>)
    {
        return stream.ReadRaw8(value);
    }
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
    {
        // Picks the integer as wide as T, 32 bits for float and 64 for double. Reading into it
        // first means that a failed read leaves value untouched.
        std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> bits = 0;
        if (!stream.ReadRaw(bits))
        {
            return false;
        }
        value = std::bit_cast<T>(bits);
        return true;
    }
    else if constexpr (std::is_same_v<T, NiPoint3>)
    {
        return stream.ReadPoint3(value);
    }
    else if constexpr (std::is_same_v<T, cPosition>)
    {
        return stream.ReadInt3(value.x, value.y, value.cell);
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        return stream.ReadString(value);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return stream.ReadWString(value);
    }
    else
    {
        return stream.Read(value);
    }
}

// A position inside a packed list travels as its 12-byte image x, y, cell in packed form.
void PackListElement(NetStream& stream, const cPosition& value)
{
    // For a cPosition this plain function is preferred to the template of the same name, which
    // serves the other element types. An unpacked stream gets the same three integers as a single
    // position; only the packed form differs.
    if (!stream.IsPacked())
    {
        PackElement(stream, value);
        return;
    }
    // Built byte by byte so that the layout does not depend on the host or on struct padding.
    // Position 1, 2, 3 becomes 01 00 00 00, 02 00 00 00, 03 00 00 00, which is 12 bytes or the 96
    // bits passed below.
    uint8_t image[12];
    PutLittleEndian(image, uint32_t(value.x));
    PutLittleEndian(image + 4, uint32_t(value.y));
    PutLittleEndian(image + 8, uint32_t(value.cell));
    stream.WritePackedImage(image, 96);
}

bool UnpackListElement(NetStream& stream, cPosition& value)
{
    if (!stream.IsPacked())
    {
        return UnpackElement(stream, value);
    }
    uint8_t image[12];
    // The image is decoded only after a complete read, so a failure leaves value as it was.
    if (!stream.ReadPackedImage(image, 96))
    {
        return false;
    }
    value = {int32_t(GetLittleEndian(image)), int32_t(GetLittleEndian(image + 4)),
             int32_t(GetLittleEndian(image + 8))};
    return true;
}

template <typename T> void PackListElement(NetStream& stream, const T& value)
{
    PackElement(stream, value);
}

template <typename T> bool UnpackListElement(NetStream& stream, T& value)
{
    return UnpackElement(stream, value);
}

GameObjectPtr FindObject(uint32_t id)
{
    return GAMEOBJECTMANAGER().FindObject(id);
}

bool HasVariableOfType(const GameObject& object, const DataEntry& entry)
{
    // Stays false when the visit calls nothing, so a code without a type counts as a missing
    // variable.
    bool has = false;
    VisitNetDataType(entry.dataType, [&]<typename T>() { has = object.HasVariable<T>(entry.key); });
    return has;
}

void WritePath(NetStream& stream, const GameObject& object)
{
    GameObjectPathStore* store = GameObject::GetPathStore();
    // An object without a path writes the same zero length, which ReadPath turns into clearing the
    // receiver's path.
    if (!object.GetPath() || !store)
    {
        // Without a store the path cannot travel; the length keeps the block readable.
        stream.Write(uint16_t(0));
        return;
    }
    const String bytes = store->StorePath(*object.GetPath());
    const auto length = uint16_t(bytes.size());
    stream.Write(length);
    stream.WriteBytes(reinterpret_cast<const uint8_t*>(bytes.data()), length);
}

bool ReadPath(NetStream& stream, GameObject& object)
{
    uint16_t length = 0;
    if (!stream.Read(length))
    {
        return false;
    }
    std::vector<uint8_t> bytes(length);
    // The length test avoids a read through the data pointer of an empty vector, which may be
    // null.
    if (length > 0 && !stream.ReadBytes(bytes.data(), length))
    {
        return false;
    }
    // The store is looked up only after the path bytes have been taken from the stream. Returning
    // earlier would leave them unread, and the next entry would start in the middle of the path.
    // Without a store the object keeps its present path and the read still counts as successful.
    GameObjectPathStore* store = GameObject::GetPathStore();
    if (!store)
    {
        return true;
    }
    if (length == 0)
    {
        object.SetPath(nullptr);
        return true;
    }
    iPath* path = store->LoadPath(bytes.data(), bytes.size());
    // A null path is not treated as a read failure: its bytes are consumed, so the entries after
    // it can still be read. The null is passed on to SetPath.
    ERRORLOG()
        .At(kNetMessageHelpersLogSource, __LINE__)
        .Console(path != nullptr, "path of object # could not be loaded", object.id);
    object.SetPath(path);
    object.pathChanged = true;
    return true;
}

// A scalar as the dump shows it; chars as characters.
template <typename T> void AppendValueText(std::ostream& text, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        text << (value ? '1' : '0');
    }
    else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>)
    {
        // The value 65 prints as A here, whereas AppendDumpText prints it as 65 when it is a list
        // element.
        text << char(value);
    }
    else if constexpr (std::is_same_v<T, AnimCode> || std::is_same_v<T, NeedCode>)
    {
        text << int32_t(value);
    }
    else if constexpr (std::is_same_v<T, NiPoint3>)
    {
        text << value.x << ',' << value.y << ',' << value.z;
    }
    else if constexpr (std::is_same_v<T, cPosition>)
    {
        text << value.x << ',' << value.y << ',' << value.cell;
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        text << std::string_view(value);
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        text << std::string_view(WideToNarrow(value));
    }
    else
    {
        text << value;
    }
}

// Lists join their elements with commas; chars in lists are numbers.
template <typename T> void AppendDumpText(std::ostream& text, const T& value)
{
    if constexpr (IsList<T>::value)
    {
        using Element = typename T::value_type;
        for (size_t i = 0; i < value.size(); ++i)
        {
            if (i > 0)
            {
                text << ',';
            }
            // Naming the element type matters for a list of bool: where indexing yields a proxy
            // object, as std::vector<bool> does, this turns it into a plain bool that
            // AppendValueText recognises.
            const Element element = value[i];
            if constexpr (std::is_same_v<Element, int8_t> || std::is_same_v<Element, uint8_t>)
            {
                text << int(element);
            }
            else
            {
                AppendValueText(text, element);
            }
        }
    }
    else
    {
        AppendValueText(text, value);
    }
}

} // namespace

template <typename T> void PackValue(NetStream& stream, const T& value)
{
    if constexpr (IsList<T>::value)
    {
        // The element goes through PackListElement rather than PackElement because positions have
        // a different packed form inside a list.
        WriteCountedList(stream, value,
                         [&](const auto& element) { PackListElement(stream, element); });
    }
    else
    {
        PackElement(stream, value);
    }
}

template <typename T> bool UnpackValue(NetStream& stream, T& value)
{
    if constexpr (IsList<T>::value)
    {
        return ReadCountedList(stream, value,
                               [&](auto& element) { return UnpackListElement(stream, element); });
    }
    else
    {
        return UnpackElement(stream, value);
    }
}

// The codecs of every code, for callers outside this file.
#define TOLVENAR_NET_VALUE_CODEC(T)                                                                \
    template void PackValue<T>(NetStream&, const T&);                                              \
    template bool UnpackValue<T>(NetStream&, T&);
// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A type newly used elsewhere needs its own line, and a list type needs one
// besides its element type.
TOLVENAR_NET_VALUE_CODEC(bool)
TOLVENAR_NET_VALUE_CODEC(int8_t)
TOLVENAR_NET_VALUE_CODEC(uint8_t)
TOLVENAR_NET_VALUE_CODEC(int16_t)
TOLVENAR_NET_VALUE_CODEC(uint16_t)
TOLVENAR_NET_VALUE_CODEC(int32_t)
TOLVENAR_NET_VALUE_CODEC(uint32_t)
TOLVENAR_NET_VALUE_CODEC(int64_t)
TOLVENAR_NET_VALUE_CODEC(float)
TOLVENAR_NET_VALUE_CODEC(double)
TOLVENAR_NET_VALUE_CODEC(AnimCode)
TOLVENAR_NET_VALUE_CODEC(NeedCode)
TOLVENAR_NET_VALUE_CODEC(NiPoint3)
TOLVENAR_NET_VALUE_CODEC(cPosition)
TOLVENAR_NET_VALUE_CODEC(String)
TOLVENAR_NET_VALUE_CODEC(WString)
TOLVENAR_NET_VALUE_CODEC(STDvector<bool>)
TOLVENAR_NET_VALUE_CODEC(STDvector<int8_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<uint8_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<int16_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<uint16_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<int32_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<uint32_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<int64_t>)
TOLVENAR_NET_VALUE_CODEC(STDvector<float>)
TOLVENAR_NET_VALUE_CODEC(STDvector<double>)
TOLVENAR_NET_VALUE_CODEC(STDvector<AnimCode>)
TOLVENAR_NET_VALUE_CODEC(STDvector<NeedCode>)
TOLVENAR_NET_VALUE_CODEC(STDvector<cPosition>)
TOLVENAR_NET_VALUE_CODEC(STDvector<String>)
TOLVENAR_NET_VALUE_CODEC(STDvector<WString>)
#undef TOLVENAR_NET_VALUE_CODEC

void WriteDataEntries(NetStream& stream, const DataEntries& entries)
{
    // The lambda runs for each entry and captures the stream by reference. Unpacked entries go out
    // as a byte and an integer; packed ones as a single image.
    WriteCountedList(stream, entries, [&](const DataEntry& entry) {
        if (!stream.IsPacked())
        {
            stream.WriteByteInt(entry.dataType, entry.key);
            return;
        }
        // The entry's 8-byte image: the code, three unused bytes, the key.
        uint8_t image[8] = {entry.dataType};
        // The key starts at offset 4, and the initialiser has already zeroed bytes 1 to 3. Code 5
        // with key 0x01020304 gives 05 00 00 00 04 03 02 01.
        PutLittleEndian(image + 4, entry.key);
        stream.WritePackedImage(image, 64);
    });
}

bool ReadDataEntries(NetStream& stream, DataEntries& entries)
{
    return ReadCountedList(stream, entries, [&](DataEntry& entry) {
        if (!stream.IsPacked())
        {
            return stream.ReadByteInt(entry.dataType, entry.key);
        }
        uint8_t image[8];
        if (!stream.ReadPackedImage(image, 64))
        {
            return false;
        }
        // Bytes 1 to 3 are ignored, whatever the sender put there.
        entry = {image[0], GetLittleEndian(image + 4)};
        return true;
    });
}

void WriteObjectData(NetStream& stream, uint32_t objectId, const DataEntries& entries)
{
    const GameObjectPtr object = FindObject(objectId);
    // The caller gets no sign of a missing object, as the stream simply stays as it was.
    if (!object)
    {
        return;
    }
    for (const DataEntry& entry : entries)
    {
        if (entry.dataType == NDT_PATH)
        {
            WritePath(stream, *object);
            continue;
        }
        // The visit turns the run-time code into the type T, which both the variable lookup and
        // the encoding depend on. The same key under another code is looked up as another type.
        VisitNetDataType(entry.dataType, [&]<typename T>() {
            if (const T* value = object->FindVariableQuiet<T>(entry.key))
            {
                PackValue(stream, *value);
            }
        });
    }
}

bool ReadObjectData(uint32_t objectId, const DataEntries& entries, NetStream& stream)
{
    const GameObjectPtr object = FindObject(objectId);
    if (!object)
    {
        return false;
    }
    for (const DataEntry& entry : entries)
    {
        // The path is left out of this check because it is not a variable of the object; an object
        // without one can still receive it. A single missing variable refuses the block before any
        // value is stored.
        if (entry.dataType < NDT_PATH && !HasVariableOfType(*object, entry))
        {
            ERRORLOG()
                .At(kNetMessageHelpersLogSource, __LINE__)
                .Console("update of object # refused: it has no variable \"#\" of data type #",
                         objectId, HashKeyCache::GetName(entry.key), int32_t(entry.dataType));
            return false;
        }
    }
    for (const DataEntry& entry : entries)
    {
        if (entry.dataType == NDT_PATH)
        {
            if (!ReadPath(stream, *object))
            {
                return false;
            }
            continue;
        }
        bool read = true;
        VisitNetDataType(entry.dataType, [&]<typename T>() {
            // The value is unpacked straight into the object's variable, not into a copy. The
            // changed flag is set only after a successful read, so a variable whose read failed
            // does not get it here.
            read = UnpackValue(stream, object->GetVariable<T>(entry.key));
            if (read)
            {
                object->SetChanged<T>(entry.key);
            }
        });
        if (!read)
        {
            return false;
        }
    }
    return true;
}

void ClearObjectDataChanges(uint32_t objectId, const DataEntries& entries)
{
    const GameObjectPtr object = FindObject(objectId);
    if (!object)
    {
        return;
    }
    for (const DataEntry& entry : entries)
    {
        if (entry.dataType == NDT_PATH)
        {
            object->pathChanged = false;
            continue;
        }
        VisitNetDataType(entry.dataType, [&]<typename T>() {
            // TakeChanged is called only for a variable that is flagged, and its result is not
            // needed.
            if (object->IsChanged<T>(entry.key))
            {
                object->TakeChanged<T>(entry.key);
            }
        });
    }
}

void DumpObjectData(uint32_t objectId, const DataEntries& entries, std::ostream& text)
{
    const GameObjectPtr object = FindObject(objectId);
    if (!object)
    {
        // Ids are shown as signed numbers, so 4294967295 appears as -1.
        text << "Could not get object with id: " << int32_t(objectId);
        return;
    }
    if (entries.empty())
    {
        text << "NO Gameobject data added! Please check sending!";
        return;
    }
    text << "\n[" << int32_t(objectId) << "] " << std::string_view(WideToNarrow(object->folderName))
         << '\\' << std::string_view(WideToNarrow(object->recordName)) << '\n';
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const DataEntry& entry = entries[i];
        const std::string_view name = HashKeyCache::GetName(entry.key);
        if (entry.dataType == NDT_PATH)
        {
            text << "path = ";
            if (const iPath* path = object->GetPath())
            {
                // Only the last position of the path is shown, as its destination. An empty path
                // has no last element, and size minus one must not be used as an index then, so a
                // default position stands in.
                const cPosition end =
                    path->size() > 0 ? path->position(path->size() - 1) : cPosition{};
                text << "->" << end.x << ',' << end.y << ',' << end.cell;
            }
            else
            {
                text << '0';
            }
        }
        else if (entry.dataType > NDT_PATH)
        {
            text << "Object doesn't have data (" << name << ") or invalid datatype ("
                 << char(entry.dataType) << ')';
        }
        else
        {
            VisitNetDataType(entry.dataType, [&]<typename T>() {
                // The quiet lookup tolerates a missing variable: a dump, unlike ReadObjectData,
                // goes on with the next entry.
                if (const T* value = object->FindVariableQuiet<T>(entry.key))
                {
                    text << name << " = ";
                    AppendDumpText(text, *value);
                }
            });
        }
        // Breaks separate entries and do not end them, so the text has no trailing line end. They
        // depend on the index alone: a missing variable in the middle leaves an empty line.
        if (i + 1 < entries.size())
        {
            text << '\n';
        }
    }
}

namespace {
bool IsTerrainCell(const GroundGrid& grid, int32_t cell)
{
    // The sign is tested first so that the cast to size_t keeps the value. Both grids are checked
    // because a cell is used as an index into each: with 100 heights and 80 surfaces, cell 90 is
    // refused.
    return cell >= 0 && size_t(cell) < grid.Heights().GetSize() &&
           size_t(cell) < grid.Surfaces().GetSize();
}

// The six fields of one cell as a ground block carries them.
struct ReceivedTerrainCell
{
    // The four float fields are held as raw bits until Store, so that they can be checked before
    // they reach the grid. st and flags are true integers.
    uint32_t height = 0;
    int32_t st = 0;
    uint32_t sw = 0;
    uint32_t flags = 0;
    uint32_t ir = 0;
    uint32_t dec = 0;

    bool Read(NetStream& stream)
    {
        // This order has to match the writes in WriteTerrainCells. The chain stops at the first
        // failed read, leaving the later fields at zero.
        return stream.ReadRaw(height) && stream.Read(st) && stream.ReadRaw(sw) &&
               stream.Read(flags) && stream.ReadRaw(ir) && stream.ReadRaw(dec);
    }
    // Height, surface value, irrigation and decay are measures the ground is drawn, walked and
    // grown with; all four come from peer bytes.
    bool IsFinite() const
    {
        // Refuses both infinities and NaN, for instance 0x7F800000, which is positive infinity.
        // The integers st and flags are not tested, since any bit pattern is a valid value for
        // them.
        return std::ranges::all_of(std::array{height, sw, ir, dec}, [](uint32_t bits) {
            return std::isfinite(std::bit_cast<float>(bits));
        });
    }
    void Store(float& cellHeight, SurfaceData& surface) const
    {
        // The targets are matched by field and not by position: sw, the third value on the wire,
        // goes to surfaceValue, ir to surfaceProperty and dec to value4.
        cellHeight = std::bit_cast<float>(height);
        surface.baseSurface = st;
        surface.flags = flags;
        surface.surfaceProperty = std::bit_cast<float>(ir);
        surface.value4 = std::bit_cast<float>(dec);
        surface.surfaceValue = std::bit_cast<float>(sw);
    }
};

void LogInvalidCell(int32_t cell)
{
    ERRORLOG()
        .At(kNetMessageHelpersLogSource, __LINE__)
        .Console("invalid cell index detected (#)", cell);
}
} // namespace

bool WriteTerrainCells(const std::vector<int32_t>& cells, NetStream& stream)
{
    GroundGrid& grid = TERRAIN().GetGroundGrid();
    // An empty list counts as success even without terrain, while a list with cells fails when
    // either grid is empty. The stream is reset in both cases.
    if (grid.Heights().GetSize() == 0 || grid.Surfaces().GetSize() == 0 || cells.empty())
    {
        stream.Reset(false);
        return cells.empty();
    }
    // All indices are checked before the first write. With a valid cell followed by an invalid
    // one, nothing of the valid cell is written either.
    for (const int32_t cell : cells)
    {
        if (!IsTerrainCell(grid, cell))
        {
            LogInvalidCell(cell);
            stream.Reset(false);
            return false;
        }
    }
    for (const int32_t cell : cells)
    {
        const SurfaceData& surface = grid.Surfaces().GetCell(cell);
        // No index is written with the values, so the receiver can place them only by walking an
        // equal list in the same order.
        stream.WriteRaw(std::bit_cast<uint32_t>(grid.Heights().GetCell(cell)));
        stream.Write(surface.baseSurface);
        stream.WriteRaw(std::bit_cast<uint32_t>(surface.surfaceValue));
        stream.Write(surface.flags);
        stream.WriteRaw(std::bit_cast<uint32_t>(surface.surfaceProperty));
        stream.WriteRaw(std::bit_cast<uint32_t>(surface.value4));
    }
    return true;
}

bool ReadTerrainCells(const std::vector<int32_t>& cells, NetStream& stream)
{
    TerrainImpl& terrain = TERRAIN();
    GroundGrid& grid = terrain.GetGroundGrid();
    const size_t heights = grid.Heights().GetSize();
    const size_t surfaces = grid.Surfaces().GetSize();
    // The negated comparison also refuses a world size that is NaN, which a plain test for 1 or
    // less would let through.
    if (!(terrain.GetWorldSize() > 1.0f) || heights == 0 || surfaces == 0)
    {
        ERRORLOG()
            .At(kNetMessageHelpersLogSource, __LINE__)
            .Console("receiving terrain data but no terrain initialized?!");
        return false;
    }
    // Bounds the reservation below by the size of the grid, whatever length the list has. Equal
    // sizes pass, so a block may cover the whole terrain.
    if (cells.size() > heights || cells.size() > surfaces)
    {
        ERRORLOG()
            .At(kNetMessageHelpersLogSource, __LINE__)
            .Console("inconsistent vector sizes, whats wrong? (#,#,#)", int64_t(cells.size()),
                     int64_t(heights), int64_t(surfaces));
        return false;
    }
    // The whole block is read and checked before the first cell is stored, so that a block
    // cut short or holding heights that are no numbers changes nothing.
    std::vector<std::pair<int32_t, ReceivedTerrainCell>> received;
    received.reserve(cells.size());
    for (const int32_t cell : cells)
    {
        if (!IsTerrainCell(grid, cell))
        {
            LogInvalidCell(cell);
            continue;
        }
        ReceivedTerrainCell data;
        if (!data.Read(stream))
        {
            ERRORLOG()
                .At(kNetMessageHelpersLogSource, __LINE__)
                .Console("terrain data refused: the block ends before cell # of #", cell,
                         int64_t(cells.size()));
            return false;
        }
        if (!data.IsFinite())
        {
            ERRORLOG()
                .At(kNetMessageHelpersLogSource, __LINE__)
                .Console("terrain data refused: cell # holds a value that is no number", cell);
            return false;
        }
        // The index is kept with its data because skipped cells make positions in this vector
        // differ from those in the list.
        received.emplace_back(cell, data);
    }
    // Nothing in this loop can refuse a cell any more. If the list names a cell twice, both copies
    // were read and the later one remains.
    for (const auto& [cell, data] : received)
    {
        data.Store(grid.Heights().GetCell(cell), grid.Surfaces().GetCell(cell));
    }
    // Run once after the last store, so that both computations see the complete block and not a
    // grid with only some of its new heights.
    grid.ComputeHeightRange();
    grid.ComputeNormals();
    return true;
}
