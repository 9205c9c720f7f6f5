#include "objects/variables/VariableShape.h"

#include "core/Prefetch.h"

#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableHotPlaces.h"
#include "objects/variables/VariableTypeOps.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {
constexpr uint64_t kRemovalBit = 1u << 7;
static_assert(kVariableTableCount < kRemovalBit);

// What a shape is made of, and by which it is interned.
struct Layout
{
    std::vector<VariableShape::Slot> slots;
    std::vector<VariableShape::Hole> holes;
    std::vector<VariableShape::RunRoom> rooms;
    size_t blockSize = 0;
};

// The most room a run's first member keeps for the run, eight cache lines: the
// members of a larger run (the needs of every kind of actor) that an object
// has fill one room after another.
constexpr size_t kMaxRunRoom = 512;

// The first offset from end on, a multiple of align, where size bytes lie
// within one chunk of the block.
size_t PlaceAfter(size_t end, size_t size, size_t align)
{
    const size_t offset = (end + align - 1) / align * align;
    const size_t next =
        VariableBlock::ChunkStart(VariableBlock::ChunkOf(static_cast<uint32_t>(offset)) + 1);
    return offset + size > next ? next : offset;
}

// The type under which a free place of the variable is kept among the holes: a
// run's places carry their run beside the type, so that only the run's own
// variables take them.
uint32_t PlaceTypeOf(uint32_t type, uint32_t run)
{
    return run == 0 ? type : run << 8 | type;
}

// The place of a run's member that no removed member left: in the free part
// of a room kept for the run, else at the start of a new room after the
// others, on a cache line of its own, with room for the run's other members.
uint32_t PlaceInRun(Layout& layout, uint32_t type, uint32_t run)
{
    const VariableTypeOps& ops = VariableTypeOpsOf(type);
    for (auto& room : layout.rooms)
    {
        const size_t offset = (room.offset + ops.align - 1) / ops.align * ops.align;
        if (room.run == run && offset + ops.size <= room.end)
        {
            room.offset = static_cast<uint32_t>(offset + ops.size);
            return static_cast<uint32_t>(offset);
        }
    }
    const size_t size = std::max(ops.size, std::min(VariableHotPlaces::RunBytes(run), kMaxRunRoom));
    const size_t offset = PlaceAfter(std::max<size_t>(layout.blockSize, VariableBlock::kFirstChunk),
                                     size, kCacheLineBytes);
    layout.rooms.push_back({run, static_cast<uint32_t>(offset),
                            static_cast<uint32_t>(offset + ops.size),
                            static_cast<uint32_t>(offset + size)});
    layout.blockSize = offset + size;
    return static_cast<uint32_t>(offset);
}

Layout LayoutAfter(const VariableShape& from, uint64_t move)
{
    const auto type = static_cast<uint32_t>((move & (kRemovalBit - 1)) - 1);
    const auto key = static_cast<HashKey>(move >> 8);
    const uint32_t run = VariableHotPlaces::RunOf(type, key);
    Layout layout{from.Slots(), from.Holes(), from.Rooms(), from.BlockSize()};
    if (move & kRemovalBit)
    {
        const auto removed =
            std::find_if(layout.slots.begin(), layout.slots.end(),
                         [&](const auto& slot) { return slot.key == key && slot.type == type; });
        // A fixed place stays the variable's own, for when it comes back.
        if (removed->offset >= VariableBlock::kFirstChunk)
        {
            layout.holes.push_back({PlaceTypeOf(type, run), removed->offset});
        }
        layout.slots.erase(removed);
        return layout;
    }
    const uint32_t fixed = VariableHotPlaces::Find(type, key);
    if (fixed != VariableHotPlaces::kMissing)
    {
        layout.slots.push_back({key, type, fixed});
        layout.blockSize = std::max(layout.blockSize, fixed + VariableTypeOpsOf(type).size);
        return layout;
    }
    const uint32_t placeType = PlaceTypeOf(type, run);
    const auto hole = std::find_if(layout.holes.begin(), layout.holes.end(),
                                   [&](const auto& h) { return h.type == placeType; });
    if (hole != layout.holes.end())
    {
        layout.slots.push_back({key, type, hole->offset});
        layout.holes.erase(hole);
        return layout;
    }
    if (run != 0)
    {
        layout.slots.push_back({key, type, PlaceInRun(layout, type, run)});
        return layout;
    }
    const VariableTypeOps& ops = VariableTypeOpsOf(type);
    const size_t offset = PlaceAfter(std::max<size_t>(layout.blockSize, VariableBlock::kFirstChunk),
                                     ops.size, ops.align);
    layout.slots.push_back({key, type, static_cast<uint32_t>(offset)});
    layout.blockSize = offset + ops.size;
    return layout;
}
} // namespace

// The interned shapes by their layouts. Objects may be made on a worker
// thread while the main thread steps, so moves between shapes take a lock;
// lookups in a shape need none, as shapes never change. A shape without users
// stays unused until a move takes it again, which needs the lock, so a sweep
// under the lock sees the same unused shapes throughout.
class VariableShapeRegistry
{
public:
    static VariableShapeRegistry& Instance()
    {
        // Never destroyed: objects held by statics may end after it would.
        static auto* registry = new VariableShapeRegistry;
        return *registry;
    }

    const VariableShape& Empty() const { return *m_empty; }

    const VariableShape& Move(const VariableShape& from, uint64_t move)
    {
        std::lock_guard lock(m_mutex);
        const VariableShape* to = nullptr;
        const auto known = from.m_moves.find(move);
        if (known != from.m_moves.end())
        {
            to = known->second;
        }
        else
        {
            // The caller holds from, so the sweep keeps it.
            if (m_shapes.size() >= m_sweepAt)
            {
                Sweep();
            }
            to = &Intern(LayoutAfter(from, move));
            from.m_moves.emplace(move, to);
        }
        // Taken under the lock, before a sweep of another thread could see it unused.
        to->Hold();
        from.Drop();
        return *to;
    }

    void ReleaseUnused()
    {
        std::lock_guard lock(m_mutex);
        Sweep();
    }

    size_t Count()
    {
        std::lock_guard lock(m_mutex);
        return m_shapes.size();
    }

private:
    // Shapes kept before the first sweep; later, twice those a sweep kept, so
    // that the sweeps' work stays in proportion to the shapes made between them.
    static constexpr size_t kSweepFloor = 4096;

    VariableShapeRegistry() : m_empty(&Intern({}))
    {
        m_empty->Hold(); // the registry's own use: never released
    }

    // Forgets the moves to unused shapes while every shape is still there to
    // ask, then releases them.
    void Sweep()
    {
        for (const auto& entry : m_shapes)
        {
            std::erase_if(entry.second->m_moves,
                          [](const auto& move) { return move.second->Unused(); });
        }
        std::erase_if(m_shapes, [](const auto& entry) { return entry.second->Unused(); });
        m_sweepAt = std::max(kSweepFloor, 2 * m_shapes.size());
    }

    const VariableShape& Intern(Layout layout)
    {
        std::vector<uint64_t> name;
        name.reserve(2 * layout.slots.size() + layout.holes.size() + 2 * layout.rooms.size() + 3);
        for (const auto& slot : layout.slots)
        {
            name.push_back(VariableShape::TagOf(slot.type, slot.key));
            name.push_back(slot.offset);
        }
        name.push_back(UINT64_MAX);
        for (const auto& hole : layout.holes)
        {
            name.push_back(static_cast<uint64_t>(hole.type) << 32 | hole.offset);
        }
        name.push_back(UINT64_MAX);
        for (const auto& room : layout.rooms)
        {
            name.push_back(static_cast<uint64_t>(room.run) << 32 | room.offset);
            name.push_back(room.end);
        }
        name.push_back(layout.blockSize);
        auto& shape = m_shapes[std::move(name)];
        if (!shape)
        {
            shape.reset(new VariableShape(++m_lastId, std::move(layout.slots),
                                          std::move(layout.holes), std::move(layout.rooms),
                                          layout.blockSize));
        }
        return *shape;
    }

    std::mutex m_mutex;
    std::map<std::vector<uint64_t>, std::unique_ptr<VariableShape>> m_shapes;
    uint64_t m_lastId = 0;
    size_t m_sweepAt = kSweepFloor;
    const VariableShape* m_empty;
};

VariableShape::VariableShape(uint64_t id, std::vector<Slot> slots, std::vector<Hole> holes,
                             std::vector<RunRoom> rooms, size_t blockSize)
    : m_slots(std::move(slots)), m_holes(std::move(holes)), m_rooms(std::move(rooms)), m_id(id),
      m_blockSize(blockSize)
{
    const size_t capacity = std::bit_ceil(std::max<size_t>(2 * m_slots.size(), 8));
    m_entries.resize(capacity);
    m_mask = capacity - 1;
    m_shift = 64 - std::countr_zero(capacity);
    for (const Slot& slot : m_slots)
    {
        auto& ofType = m_offsetsByType[slot.type];
        const uint64_t tag = TagOf(slot.type, slot.key);
        size_t index = IndexOf(tag);
        while (m_entries[index].tag != 0)
        {
            index = (index + 1) & m_mask;
        }
        m_entries[index] = {tag, slot.offset, static_cast<uint32_t>(ofType.size())};
        ofType.push_back(slot.offset);
        m_usesFirstChunk = m_usesFirstChunk || slot.offset < VariableBlock::kFirstChunk;
    }
    m_keys.resize(capacity);
    for (const Slot& slot : m_slots)
    {
        const uint32_t stored = slot.key + 1;
        size_t index = IndexOf(stored);
        while (m_keys[index] != 0 && m_keys[index] != stored)
        {
            index = (index + 1) & m_mask;
        }
        m_keys[index] = stored;
    }
}

const VariableShape& VariableShape::Empty()
{
    return VariableShapeRegistry::Instance().Empty();
}

void VariableShape::ReleaseUnused()
{
    VariableShapeRegistry::Instance().ReleaseUnused();
}

size_t VariableShape::Count()
{
    return VariableShapeRegistry::Instance().Count();
}

uint32_t VariableShape::PlaceInType(size_t type, HashKey key) const
{
    const Entry* entry = EntryOf(type, key);
    return entry ? entry->placeInType : kMissing;
}

const VariableShape& VariableShape::With(size_t type, HashKey key) const
{
    return VariableShapeRegistry::Instance().Move(*this, TagOf(type, key));
}

const VariableShape& VariableShape::Without(size_t type, HashKey key) const
{
    return VariableShapeRegistry::Instance().Move(*this, TagOf(type, key) | kRemovalBit);
}
