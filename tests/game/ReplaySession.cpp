#include "ReplaySession.h"

#include "ai/AITime.h"
#include "app/FrameServices.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/MTRand.h"
#include "core/Rand15.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/recording/RecordSystem.h"
#include "game/recording/WorldDigest.h"
#include "game/states/GameStateObjects.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "online/messages/NetMessageFactory.h"
#include "online/transport/NetDataType.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <cmath>
#include <utility>

namespace {
constexpr char kAdvanceAIName[] = "ReplaySession::AdvanceAI";
constexpr int32_t kLeftButton = 256;
constexpr int32_t kKeyTab = 9;
constexpr int32_t kKeyEscape = 27;
constexpr int32_t kKeyDelete = 46;
constexpr int32_t kKeyF3 = 114;
constexpr int32_t kRightButton = 258;
// Recordings played in the build-mode park.
constexpr char kBuildPrefix[] = "build";

// The AI runs its steps of each timer tick, as the AI system's update does.
bool AdvanceAI(const EventData& /*event*/)
{
    AITime& clock = AITIME();
    for (int32_t step = 0; step < clock.ticksPerTimerEvent; ++step)
    {
        clock.IncCount();
    }
    return false;
}

bool EventsReplaying()
{
    return EVENTSYSTEM().IsReplaying();
}

bool RecordReplaying()
{
    return Singleton<RecordSystem>::Instance().IsReplaying();
}

EventData Input(int32_t type, int32_t key, int32_t value = 0)
{
    EventData event;
    event.type = type;
    event.key = key;
    event.value = value;
    return event;
}

// A press and release of the key, each in a frame of its own.
void AddKey(std::vector<EventData>& script, int32_t key)
{
    script.push_back(Input(evtKeyPress, key));
    script.push_back(Input(evtKeyRelease, key));
}

void AddMove(std::vector<EventData>& script, int32_t x, int32_t y)
{
    const int32_t cursor = static_cast<int32_t>((uint32_t(y) << 16) | uint16_t(x));
    script.push_back(Input(evtMouseMove, 0, cursor));
}

void AddClick(std::vector<EventData>& script, int32_t x, int32_t y)
{
    AddMove(script, x, y);
    AddKey(script, kLeftButton);
}

// A left-button drag: pressed at the start, moved through the points, released at the last.
void AddDrag(std::vector<EventData>& script, const std::vector<std::pair<int32_t, int32_t>>& points)
{
    AddMove(script, points.front().first, points.front().second);
    script.push_back(Input(evtKeyPress, kLeftButton));
    for (const auto& [x, y] : points)
    {
        AddMove(script, x, y);
    }
    script.push_back(Input(evtKeyRelease, kLeftButton));
}

// The build-mode session: the crate chosen and placed; the next one turned by a drag and
// placed; a fence segment laid; the ground raised; a way painted; the first crate selected
// and deleted; the deletion undone and redone. Each tool ends with a right click.
std::vector<EventData> BuildScript()
{
    constexpr int32_t crate = BuildReplayPark::kFirstMenuKey;
    std::vector<EventData> build;
    AddKey(build, crate);
    AddClick(build, 400, 400);
    AddDrag(build, {{600, 400},
                    {630, 400},
                    {630, 400},
                    {630, 400},
                    {630, 400},
                    {630, 400},
                    {650, 400},
                    {670, 400},
                    {690, 400}});
    AddClick(build, 700, 400);
    AddKey(build, kRightButton);

    AddKey(build, crate + 1);
    AddClick(build, 300, 1000);
    AddMove(build, 500, 1000);
    AddClick(build, 700, 1000);
    AddKey(build, kRightButton);

    AddKey(build, crate + 2);
    AddDrag(build, std::vector<std::pair<int32_t, int32_t>>(8, {1200, 1200}));
    AddKey(build, kRightButton);

    AddKey(build, crate + 3);
    AddClick(build, 300, 1300);
    AddMove(build, 600, 1300);
    AddClick(build, 900, 1300);
    AddKey(build, kRightButton);

    AddClick(build, 400, 400);
    AddKey(build, kKeyDelete);
    AddKey(build, BuildReplayPark::kUndoKey);
    AddKey(build, BuildReplayPark::kRedoKey);
    return build;
}

WString Wide(const std::filesystem::path& path)
{
    const std::u16string wide = platform::FromHostPath(path.string());
    return WString(wide.data(), wide.size());
}
} // namespace

bool ReplaySession::Picking::GetGroundPoint(NiPoint3& point) const
{
    return groundAtCursor ? BuildReplayPark::GroundAtCursor(point)
                          : FakePicking::GetGroundPoint(point);
}

bool ReplaySession::Picking::PickGround(NiPoint3& point, float heightOffset)
{
    const bool found = FakePicking::PickGround(point, heightOffset);
    return groundAtCursor ? BuildReplayPark::GroundAtCursor(point) : found;
}

uint32_t ReplaySession::Picking::PickObjectByColor(int32_t x, int32_t y)
{
    FakePicking::PickObjectByColor(x, y);
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        const NiPoint3* at = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
        if (at && std::fabs(at->x - float(x)) < 1.0f && std::fabs(at->y - float(y)) < 1.0f)
        {
            return id;
        }
    }
    return 0;
}

bool ReplaySession::Selection::SelectObject(uint32_t id, bool multiple)
{
    FakeSelection::SelectObject(id, multiple);
    selected = id;
    if (buildFocus)
    {
        buildFocus->focused = {id};
    }
    return true;
}

void ReplaySession::Selection::Deselect(bool keep)
{
    FakeSelection::Deselect(keep);
    selected = 0;
    if (buildFocus)
    {
        // As the game's deselection does: the build action ends with the selection.
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->Reset();
        }
        buildFocus->focused.clear();
    }
}

void ReplaySession::BuildTools::RemoveFocusedObjects()
{
    FakeBuildTools::RemoveFocusedObjects();
    if (m_selection.selected != 0)
    {
        GAMEOBJECTMANAGER().RemoveObject(m_selection.selected);
        m_selection.selected = 0;
    }
}

ReplaySession::ReplaySession(std::filesystem::path folder) : m_folder(std::move(folder))
{
    m_game.AddApplicationStates();
    m_game.m_levelPathList = {Wide(m_folder)};
    m_gui.answer = InputGuiLink::kButtonYes;
}

ReplaySession::~ReplaySession()
{
    Finish();
    m_game.DestroyStates();
    DestroyGameStateObjects();
}

bool ReplaySession::Start(bool buildPark)
{
    Finish();
    // No user: a profile of an earlier session would bring its generator state along.
    m_users.emplace();
    Singleton<LoadSaveImpl>::Destroy();
    // A fresh object registry, as in a new process: a save lists the objects in the order of
    // the registry's table, which keeps the size the last session grew it to.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Singleton<GameObjectManager>::Destroy();
    AppGameObject::Initialize();
    MTRAND().Seed(1337);
    RAND15().Seed(1);
    m_time = 0.0f;
    m_journal.lines.clear();
    m_park.log.Clear();
    m_selection.selected = 0;

    GameServices& services = GAMESERVICES();
    services.picking = &m_picking;
    services.buildTools = &m_build;
    services.selection = &m_selection;
    services.inputGui = &m_gui;
    services.developerGraphics = &m_graphics;
    services.music = &m_music;
    services.developerWorld = &m_world;
    FRAMESERVICES().loadBar = [this]() -> LoadBarLink* { return &m_loadBar; };
    RecordSystem& records = Singleton<RecordSystem>::Instance();
    records.Initialize();
    PARKSERVICES().records = &records;
    LOADSAVE().SetCompress(false);
    if (buildPark)
    {
        if (!m_buildPark.Start())
        {
            return false;
        }
        m_picking.groundAtCursor = true;
        m_selection.buildFocus = &m_park.focus;
    }
    m_game.SetGameInitialised(true);
    m_actions = std::make_unique<TestImpl>();
    if (!m_actions->InitializeAfterGUI())
    {
        return false;
    }
    EVENTSYSTEM().AddCallback(kAdvanceAIName, std::make_unique<FunctionCallback1Param>(&AdvanceAI),
                              evtTimer, 0, 0, 0, 0);
    Frame();
    STATEOUTDOOR().SetLocation(u"park");
    // A new session enters the park again even when the last one ended in it.
    m_game.RequestState("outdoor", true);
    m_game.ChangeState();
    return m_game.GetCurrentState() == "outdoor" && GAMEOBJECTMANAGER().GetObjectCount() > 0;
}

void ReplaySession::Finish()
{
    if (m_actions)
    {
        m_actions->Release();
        m_actions.reset();
    }
    m_buildPark.Finish();
    m_picking.groundAtCursor = false;
    m_selection.buildFocus = nullptr;
    Singleton<RecordSystem>::Destroy();
    Singleton<NetMessageFactory>::Destroy();
    // Closes the event recording and replay files with the event system.
    Singleton<EventSystem>::Destroy();
    Singleton<AITime>::Destroy();
    GAMESERVICES() = GameServices();
    FRAMESERVICES().loadBar = nullptr;
    PARKSERVICES().records = nullptr;
}

void ReplaySession::Frame()
{
    EVENTSYSTEM().Update(m_time);
    m_time += EVENTSYSTEM().GetTimerInterval();
    // State requests take effect at the next tick, as the state machine's timer does it.
    if (m_game.GetRequestedState() != m_game.GetCurrentState())
    {
        m_game.ChangeState();
    }
}

void ReplaySession::RunFrames(bool (*running)())
{
    for (int frame = 0; frame < kMostFrames && running(); ++frame)
    {
        Frame();
    }
}

String ReplaySession::Play(const std::string& recording, const std::function<void()>& inspect)
{
    if (!Start(recording.starts_with(kBuildPrefix)))
    {
        return String();
    }
    const std::filesystem::path path = m_folder / recording;
    bool playing = false;
    if (path.extension() == ".rec")
    {
        RecordSystem& records = Singleton<RecordSystem>::Instance();
        playing =
            records.OpenRecord(NarrowToWide(recording), Wide(m_folder)) && records.StartReplay();
        RunFrames(&RecordReplaying);
    }
    else
    {
        playing = EVENTSYSTEM().OpenReplay(Wide(path));
        RunFrames(&EventsReplaying);
    }
    const String digest = playing ? WorldDigest::Compute() : String();
    if (playing && inspect)
    {
        inspect();
    }
    Finish();
    return digest;
}

bool ReplaySession::RecordScript(const std::string& name, const std::vector<EventData>& script)
{
    if (!Start(name.starts_with(kBuildPrefix)) ||
        !EVENTSYSTEM().OpenRecording(Wide(m_folder / name)))
    {
        return false;
    }
    for (const EventData& event : script)
    {
        EVENTSYSTEM().PostEvent(event);
        Frame();
        Frame();
    }
    Finish();
    return true;
}

bool ReplaySession::WriteFixtures()
{
    Finish();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    const std::pair<const char16_t*, NiPoint3> park[] = {{u"bench", NiPoint3(100, 100, 0)},
                                                         {u"bench", NiPoint3(200, 100, 0)},
                                                         {u"flower", NiPoint3(300, 150, 0)},
                                                         {u"marker", NiPoint3(120, 240, 0)}};
    for (const auto& [record, at] : park)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"deco", record, 0);
        if (!object)
        {
            return false;
        }
        object->GetVariable<NiPoint3>(TRANSLATION) = at;
    }
    LOADSAVE().SetCompress(false);
    if (!LOADSAVE().SaveLocation(Wide(m_folder), u"park.loc", false))
    {
        return false;
    }

    // Clicks on two benches and on the ground, Delete of the selection, Tab.
    std::vector<EventData> clicks;
    AddClick(clicks, 100, 100);
    AddClick(clicks, 200, 100);
    AddKey(clicks, kKeyDelete);
    AddClick(clicks, 50, 50);
    AddKey(clicks, kKeyTab);
    AddKey(clicks, kKeyTab);
    // F3, a click, Delete, then Escape out of the park into the main menu.
    std::vector<EventData> keys;
    AddKey(keys, kKeyF3);
    AddClick(keys, 120, 240);
    AddKey(keys, kKeyDelete);
    AddKey(keys, kKeyEscape);
    if (!RecordScript("clicks.events", clicks) || !RecordScript("keys.events", keys) ||
        !RecordScript("build.events", BuildScript()))
    {
        return false;
    }

    // A game recording: the benches and the flower move over 60 AI ticks.
    if (!Start())
    {
        return false;
    }
    RecordSystem& records = Singleton<RecordSystem>::Instance();
    if (!records.StartRecording(u"moves", Wide(m_folder)))
    {
        return false;
    }
    const std::vector<LocationObjectMessage::Entry> moved = {{NDT_POINT3, TRANSLATION}};
    for (int64_t tick = 1; tick <= 60; ++tick)
    {
        AITIME().SetCount(tick);
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            if (id % 3 == tick % 3)
            {
                object->GetVariable<NiPoint3>(TRANSLATION).x += float(tick);
                records.AddObjectRecord(id, moved);
            }
        }
    }
    const bool written = records.StopRecording();
    Finish();
    return written;
}
