// Link walks on a 1,000-piece track: one vehicle step of MoveAlongLinkedObjects
// (a short move that mostly stays on its piece, now and then passing to the
// next one) and the collection of the whole track with CollectLinkedGroup.
#include "core/SingletonRegistry.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/links/LinkSearches.h"
#include "objects/links/ObjectLinks.h"

#include <benchmark/benchmark.h>

#include <set>
#include <vector>

namespace {
constexpr size_t kPieces = 1000;
constexpr float kPieceLength = 10.0f;

// A straight track of linked pieces with the rail flag, piece i from
// x = 10 i (front) to 10 (i + 1) (back).
class Track
{
public:
    Track()
    {
        GameObjectManager& manager = GAMEOBJECTMANAGER();
        for (size_t i = 0; i < kPieces; ++i)
        {
            GameObjectPtr piece = manager.RegisterObject(u"rails", u"rail_straight", 0);
            piece->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
            piece->AddVariable<STDvector<bool>>("linkeddirections", {});
            piece->AddVariable<bool>("rail", true);
            piece->AddVariable<NiPoint3>("fronttranslation", NiPoint3(kPieceLength * i, 0, 0));
            piece->AddVariable<NiPoint3>("backtranslation", NiPoint3(kPieceLength * (i + 1), 0, 0));
            if (!pieces.empty())
            {
                LinkObjects(pieces.back(), piece);
            }
            pieces.push_back(std::move(piece));
        }
    }
    ~Track()
    {
        pieces.clear();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    std::vector<GameObjectPtr> pieces;
};

void BM_MoveAlongLinkedObjectsStep(benchmark::State& state)
{
    Track track;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    GameObjectPtr piece = track.pieces.front();
    NiPoint3 position(0, 0, 0);
    // A vehicle at 30 units per second and 60 frames per second.
    const float step = 0.5f;
    for (auto _ : state)
    {
        uint32_t reached = MoveAlongLinkedObjects(piece, RAIL, step, position, false);
        if (reached == 0)
        {
            piece = track.pieces.front();
            position = NiPoint3(0, 0, 0);
            continue;
        }
        if (reached != piece->id)
        {
            manager.GetObject(reached, piece);
        }
        benchmark::DoNotOptimize(position);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveAlongLinkedObjectsStep);

void BM_MoveAlongWholeTrack(benchmark::State& state)
{
    Track track;
    for (auto _ : state)
    {
        NiPoint3 position(0, 0, 0);
        benchmark::DoNotOptimize(MoveAlongLinkedObjects(
            track.pieces.front(), RAIL, kPieceLength * kPieces - 1.0f, position, false));
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}
BENCHMARK(BM_MoveAlongWholeTrack);

void BM_CollectLinkedGroup(benchmark::State& state)
{
    Track track;
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (auto _ : state)
    {
        std::set<uint32_t> group;
        CollectLinkedGroup(track.pieces.front()->id, group, manager);
        benchmark::DoNotOptimize(group.size());
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}
BENCHMARK(BM_CollectLinkedGroup);
} // namespace
