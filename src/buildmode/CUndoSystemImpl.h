#pragma once
// The build actions of the player as undo records, reverted and reapplied with
// their money: undoing a purchase refunds the price, undoing a sale takes the
// sale value back, undoing ground painting refunds its cost.

#include "park/world/UndoRecord.h"
#include "park/world/UndoSystemLink.h"

#include <deque>
#include <map>
#include <memory>
#include <set>

class CUndoSystemImpl : public UndoSystemLink
{
public:
    static constexpr int32_t kMaximum = 10;
    // Cursors shown while a record is applied and afterwards.
    static constexpr int kBusyCursor = 5;
    static constexpr int kStandardCursor = 2;

    using Stack = std::deque<std::unique_ptr<UndoRecord>>;

    bool BeginRecord() override;
    bool AddObject(const GameObjectPtr& object, bool charged, bool withChildren) override;
    bool AddRemovedObject(const GameObject& object, bool charged) override;
    bool AddHeights(const std::set<int32_t>& cells) override;
    bool AddSurfaces(const std::map<int32_t, UndoRecord::SurfaceEntry>& entries) override;
    bool Commit() override;
    void SuspendRecording(bool suspended) override;
    bool Undo() override;
    bool Redo() override;
    void ClearStack(Stack& stack) { stack.clear(); }
    void Clear() override;

    Stack& GetUndoStack() { return m_undo; }
    Stack& GetRedoStack() { return m_redo; }
    const UndoRecord* GetOpenRecord() const { return m_open.get(); }
    bool IsReplaying() const { return m_replaying; }

private:
    bool CanRecord() const { return m_open && !m_replaying && !m_suspended; }
    void AddObjectTree(const GameObjectPtr& object, bool charged, bool withChildren,
                       std::set<uint32_t>& visited);
    // Applies the newest record of from and pushes its inverse onto to.
    bool Apply(Stack& from, Stack& to, bool undo);
    void ApplyObjects(const UndoRecord& record, UndoRecord& inverse, bool undo);
    void ApplyHeights(const UndoRecord& record, UndoRecord& inverse);
    void ApplySurfaces(const UndoRecord& record, UndoRecord& inverse);
    static void RelinkChildren(GameObject& object);
    static void RelinkNeighbours(const GameObjectPtr& object);

    std::unique_ptr<UndoRecord> m_open;
    Stack m_undo;
    Stack m_redo;
    bool m_replaying = false;
    bool m_suspended = false;
};
