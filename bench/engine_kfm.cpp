// Actors: reading a KFM file, loading an actor (KFM, its NIF and a KF of two
// sequences) and cloning it as each graphic object does, and updating 200
// actors that move between their sequences, without and with callbacks
// registered (the event predictions of every sequence).

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiKfmAnimator.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiMemoryByteStream.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Writes a small actor to disk once, then times parsing, loading and per-frame updates on it. This
// text is both the input of the parsing benchmark and the KFM file of the actor. Its names tie the
// files together: the node "Root" in the NIF, the sequences "idle" and "walk" in moves.kf, and the
// text keys "start" and "end". Renaming one of them means changing the code that builds its
// counterpart. The update benchmark loads one actor, clones it 200 times and steps the clones
// through a shared clock.
const std::string KfmBenchText = ";Radavado KFM File Version 1.0\n"
                                 "MODEL#actor.nif#Root\n"
                                 "ANIMATION#EVENTCODE 1#idle#moves.kf#INDEX 0\n"
                                 "\tTRANSITION#EVENTCODE 2#TYPE MORPH#DURATION 0.25#"
                                 "INTERMEDIATEANIMS 0#TEXTKEYPAIRS 0\n"
                                 "ANIMATION#EVENTCODE 2#walk#moves.kf#INDEX 1\n"
                                 "\tTRANSITION#EVENTCODE 1#TYPE BLEND#DURATION 0.25#"
                                 "INTERMEDIATEANIMS 0#TEXTKEYPAIRS 1#end#start\n"
                                 "END_KFM_FILE\n";

// Gives each bone a transform controller with one fixed pose, so the sequence has no keyframes to
// search. The controllers are added under the names "Bone0", "Bone1" and so on, which are the node
// names KfmBenchActor gives the skeleton.
NiRefPtr<NiControllerSequence> KfmBenchSequence(const char* name, int bones)
{
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(name, bones, 1);
    for (int i = 0; i < bones; ++i)
    {
        NiRefPtr<NiTransformController> controller = new NiTransformController;
        NiQuatTransform pose;
        pose.SetTranslate(NiPoint3(float(i), 0.0f, 0.0f));
        controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(pose)), 0);
        sequence->AddController(("Bone" + std::to_string(i)).c_str(), controller);
    }
    // The walk-to-idle transition in the KFM text pairs "end" with "start", so both keys must be
    // present in the sequences.
    sequence->SetTextKeys(
        new NiTextKeyExtraData({NiTextKey(0.0f, "start"), NiTextKey(1.0f, "end")}));
    sequence->SetKeyTimes(0.0f, 1.0f);
    return sequence;
}

// The actor's files, written once by the engine; the KFM's path.
const std::string& KfmBenchActor()
{
    // The initialiser runs on the first call and later calls return the stored path, so both
    // benchmarks that need the actor share one set of files.
    static const std::string path = [] {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
        // The process number keeps two runs in the same working directory from sharing a folder.
        const std::string folder = "tolvenar_kfm_bench_" + std::to_string(getpid());
        std::filesystem::create_directory(folder);
        constexpr int Bones = 30;
        NiRefPtr<NiNode> scene = new NiNode;
        NiRefPtr<NiNode> root = new NiNode;
        root->SetName("Root");
        // The MODEL line asks for the node named "Root", which sits one level below the root of
        // the scene.
        scene->AttachChild(root);
        for (int i = 0; i < Bones; ++i)
        {
            NiRefPtr<NiNode> bone = new NiNode;
            bone->SetName(("Bone" + std::to_string(i)).c_str());
            root->AttachChild(bone);
        }
        NiSceneStream nif;
        nif.AddRoot(scene);
        nif.SaveFile((folder + "\\actor.nif").c_str());
        NiSceneStream kf;
        // The order of the roots matters: the KFM text gives idle index 0 and walk index 1 in this
        // file.
        kf.AddRoot(KfmBenchSequence("idle", Bones));
        kf.AddRoot(KfmBenchSequence("walk", Bones));
        kf.SaveFile((folder + "\\moves.kf").c_str());
        // The standard library gets a forward slash, because on a POSIX system a backslash is an
        // ordinary character in a file name. The engine's own calls get backslash paths.
        std::ofstream(folder + "/actor.kfm", std::ios::binary) << KfmBenchText;
        // std::atexit takes a plain function, so the lambda cannot capture the folder and builds
        // its name again from the process number. The path is relative, so the working directory
        // must not change before exit.
        std::atexit(
            [] { std::filesystem::remove_all("tolvenar_kfm_bench_" + std::to_string(getpid())); });
        return folder + "\\actor.kfm";
    }();
    return path;
}

void BM_KfmTextRead(benchmark::State& state)
{
    for (auto _ : state)
    {
        NiKfmDataPtr data = new NiKfmData;
        // A new stream per pass starts at the first byte; the text is read from memory.
        NiMemoryByteStream stream(KfmBenchText.data(), uint32_t(KfmBenchText.size()));
        benchmark::DoNotOptimize(data->LoadFromStream(stream, "C:\\actors\\a.kfm"));
    }
}
BENCHMARK(BM_KfmTextRead);

void BM_KfmActorLoadAndClone(benchmark::State& state)
{
    // Fetched before the loop, so writing the files is not part of the measured time.
    const std::string& path = KfmBenchActor();
    for (auto _ : state)
    {
        NiKfmAnimatorPtr actor = NiKfmAnimator::Create(path.c_str(), false, true);
        // Cloning is tried only on an actor that loaded; otherwise copy is null.
        NiKfmAnimatorPtr copy = actor ? actor->Clone() : nullptr;
        benchmark::DoNotOptimize(copy.Get());
    }
}
BENCHMARK(BM_KfmActorLoadAndClone);

// Counts what the actors report.
class KfmBenchReceiver : public NiKfmCallbackReceiver
{
public:
    void OnActivated(NiKfmAnimator*, int32_t, float, float) override { ++m_iEvents; }
    void OnDeactivated(NiKfmAnimator*, int32_t, float, float) override { ++m_iEvents; }
    void OnTextKey(NiKfmAnimator*, int32_t, const char*, float, float) override { ++m_iEvents; }
    void OnEndOfSequence(NiKfmAnimator*, int32_t, float, float) override { ++m_iEvents; }
    int64_t m_iEvents = 0;
};

void BM_KfmAnimatorUpdate200(benchmark::State& state)
{
    NiKfmAnimatorPtr actor = NiKfmAnimator::Create(KfmBenchActor().c_str(), false, true);
    if (!actor)
    {
        state.SkipWithError("the actor did not load");
        return;
    }
    KfmBenchReceiver receiver;
    // Argument 0 leaves the actor without a receiver, and argument 1 registers four kinds of
    // event, so the two runs differ by the cost of the callbacks.
    if (state.range(0) != 0)
    {
        // Clones share the receiver and the registrations.
        actor->SetCallbackReceiver(&receiver);
        actor->RegisterCallback(NiKfmAnimator::ACTIVATED, NiKfmAnimator::AnySequenceID);
        actor->RegisterCallback(NiKfmAnimator::DEACTIVATED, NiKfmAnimator::AnySequenceID);
        actor->RegisterCallback(NiKfmAnimator::END_OF_SEQUENCE, NiKfmAnimator::AnySequenceID);
        actor->RegisterCallback(NiKfmAnimator::TEXTKEY_EVENT, NiKfmAnimator::AnySequenceID,
                                "start");
    }
    std::vector<NiKfmAnimatorPtr> actors;
    for (int i = 0; i < 200; ++i)
    {
        actors.push_back(actor->Clone());
        // The clones start towards sequence 1, idle; the loop below then switches them between 1
        // and 2.
        actors.back()->SetTargetSequenceID(1);
    }
    float time = 0.0f;
    int frame = 0;
    for (auto _ : state)
    {
        time += 1.0f / 60.0f;
        ++frame;
        for (size_t i = 0; i < actors.size(); ++i)
        {
            // Every actor changes its wish now and then, at its own frame.
            if ((frame + int(i)) % 90 == 0)
            {
                // An actor switches every 90 frames, or 1.5 s, well beyond the 0.25 s of a
                // transition. Actor 0 switches at frame 90 and actor 1 at frame 89, so two or
                // three of the 200 switch in any one frame and the load stays even.
                actors[i]->SetTargetSequenceID(actors[i]->GetTargetID() == 1 ? 2 : 1);
            }
            // The animator acts on the new target first; then its controller manager runs with the
            // same time value.
            actors[i]->Update(time);
            actors[i]->GetControllerManager()->Update(time);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(actors.size()));
    // A plain total over the clones and event kinds, not a rate; it is 0 when no receiver was set.
    state.counters["events"] = double(receiver.m_iEvents);
}
BENCHMARK(BM_KfmAnimatorUpdate200)->Arg(0)->Arg(1);
} // namespace
