/*
 * Keeps an object's variables as raw slots in one block, while the current shape says which slots
 * are live and where. AddSlot and Remove change to another shape and construct or destroy one
 * slot; CopyFrom and Release handle all slots. Release must destroy them while the old shape is
 * still current, as only that shape lists them.
 */
#include "objects/variables/VariableStore.h"

#include "objects/variables/VariableTypeOps.h"

VariableStore::VariableStore()
{
    m_shape->Hold();
}

VariableStore::~VariableStore()
{
    Release();
    m_shape->Drop();
}

uint32_t VariableStore::AddSlot(size_t type, HashKey key)
{
    const VariableShape& target = m_shape->With(type, key);
    m_block.Reserve(target.BlockSize(), target.UsesFirstChunk());
    const uint32_t offset = target.Slots().back().offset;
    VariableTypeOpsOf(type).construct(m_block.At(offset), key);
    m_shape = &target;
    return offset;
}

bool VariableStore::Remove(size_t type, HashKey key)
{
    const uint32_t offset = m_shape->Find(type, key);
    if (offset == VariableShape::kMissing)
    {
        return false;
    }
    VariableTypeOpsOf(type).destroy(m_block.At(offset));
    m_shape = &m_shape->Without(type, key);
    return true;
}

void VariableStore::CopyFrom(const VariableStore& source)
{
    Release();
    const VariableShape& shape = *source.m_shape;
    m_block.Reserve(shape.BlockSize(), shape.UsesFirstChunk());
    for (const auto& slot : shape.Slots())
    {
        VariableTypeOpsOf(slot.type).copy(m_block.At(slot.offset), source.m_block.At(slot.offset));
    }
    Take(shape);
}

void VariableStore::Release()
{
    for (const auto& slot : m_shape->Slots())
    {
        VariableTypeOpsOf(slot.type).destroy(m_block.At(slot.offset));
    }
    m_block.Release();
    Take(VariableShape::Empty());
}

void VariableStore::Take(const VariableShape& shape)
{
    // Holding first keeps the count above zero when shape is already the current one, as when
    // Release runs on an empty store.
    shape.Hold();
    m_shape->Drop();
    m_shape = &shape;
}
