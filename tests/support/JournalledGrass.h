/*
 * The factory holds the one journal and gives each renderer a reference to it, so what several
 * renderers do ends up in the same counters and lists, in call order. The renderers write to it
 * even from their destructors, so the factory has to outlive every renderer it made.
 */
#pragma once
// A grass factory whose renderers note in a journal what is made, deleted,
// initialised, added and removed.

#include "objects/GameObject.h"
#include "objects/world/GrassFactoryLink.h"

#include <memory>
#include <set>
#include <vector>

struct GrassJournal
{
    int made = 0;
    int deleted = 0;
    // One entry for each Initialize call, so its size also tells how often renderers were
    // initialised.
    std::vector<uint32_t> cellCounts;
    std::vector<uint32_t> added;
    std::vector<uint32_t> removed;
};

class JournalledGrass : public GrassRenderer
{
public:
    JournalledGrass(GrassJournal& journal, bool alphaBlend)
        : alphaBlend(alphaBlend), m_journal(journal)
    {
        ++m_journal.made;
    }
    // Counts destruction, not Release, which leaves no trace; made minus deleted is the number of
    // renderers still alive.
    ~JournalledGrass() override { ++m_journal.deleted; }
    bool Initialize(uint32_t cells) override
    {
        m_journal.cellCounts.push_back(cells);
        return true;
    }
    void Release() override {}
    bool ReapplyShaders() override { return true; }
    bool CellsChanged(int32_t, const std::set<int32_t>&) override { return true; }
    bool Update(NiCamera*, float) override { return true; }
    void Draw(NiCamera&, bool) override {}
    bool SetShadowGeneration(bool) override { return false; }
    void OnObjectAdded(GameObject& object) override { m_journal.added.push_back(object.id); }
    void OnObjectRemoved(GameObject& object) override { m_journal.removed.push_back(object.id); }
    void SetAnimation(bool) override {}

    const bool alphaBlend;

private:
    GrassJournal& m_journal;
};

class JournalledGrassFactory : public GrassFactoryLink
{
public:
    std::unique_ptr<GrassRenderer> CreateGrassRenderer(bool alphaBlend) override
    {
        // A refused request builds no renderer, so made stays as it was and the caller gets null.
        if (refuse)
        {
            return nullptr;
        }
        return std::make_unique<JournalledGrass>(journal, alphaBlend);
    }
    uint32_t GetGridDimension() const override { return 64; }

    GrassJournal journal;
    bool refuse = false;
};
