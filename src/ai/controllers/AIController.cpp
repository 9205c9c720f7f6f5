#include "ai/controllers/AIController.h"

#include "ai/AITime.h"
#include "ai/controllers/AIControllerPtr.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
constexpr char16_t kAIControllerLogSource[] = u"Source\\AIController";

// Adds a walk that stepped the objects in the seconds to a profile set.
void CountWalk(AIController::ProfileSet& set, uint32_t updates, int32_t objects, float seconds)
{
    // The count wraps like the unsigned counter it is; a profile only compares.
    set.updateCount += updates;
    set.timeValue = seconds;
    set.totalTime += seconds;
    set.objectCount = objects;
}
} // namespace

AIControllerPtr::AIControllerPtr(AIController* controller) : m_controller(controller)
{
    if (m_controller)
    {
        m_controller->IncRefCount();
    }
}

void AIControllerPtr::Release()
{
    if (AIController* controller = std::exchange(m_controller, nullptr))
    {
        controller->DecRefCount();
    }
}

AIController::~AIController()
{
    // The event system must not call a deleted controller.
    if (m_timerRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_name);
    }
}

void AIController::DecRefCount()
{
    if (--m_refCount <= 0)
    {
        delete this;
    }
}

bool AIController::AddObject(GameObjectPtr)
{
    return true;
}

bool AIController::RemoveObject(GameObjectPtr)
{
    return true;
}

bool AIController::ObjectMessage(GameObjectPtr, const EventData&)
{
    return false;
}

void AIController::ObjectHook(GameObjectPtr) {}

void AIController::Update(GameObjectPtr) {}

bool AIController::LoadConfig()
{
    const WString record = NarrowToWide(m_name);
    if (!m_config.Set(record, kConfigFolder))
    {
        return true;
    }
    bool found = false;
    if (m_config.HasVariable<int32_t>("basicupdateinterval"))
    {
        m_basicUpdateInterval = m_config.Get<int32_t>("basicupdateinterval", found, 0);
    }
    if (m_config.HasVariable<int32_t>("interval"))
    {
        const int32_t interval = m_config.Get<int32_t>("interval", found, 1);
        // The interval divides the tick count on every update.
        if (interval < 1)
        {
            ERRORLOG()
                .At(kAIControllerLogSource, __LINE__)
                .Debug(u"INTERVAL (#) of controller record #/# is below 1; # is used", interval,
                       kConfigFolder, record, m_updateInterval);
        }
        else
        {
            m_updateInterval = interval;
        }
    }
    if (m_config.HasVariable<int32_t>("multiplicator"))
    {
        m_multiplicator = m_config.Get<int32_t>("multiplicator", found, 1);
    }
    return true;
}

void AIController::AddObjectById(uint32_t id)
{
    GameObjectPtr object;
    if (!GAMEOBJECTMANAGER().GetObject(id, object))
    {
        ERRORLOG()
            .At(kAIControllerLogSource, __LINE__)
            .Console(u"AIController: Failed to add invalid game object id");
        return;
    }
    if (HoldsObject(id))
    {
        return;
    }
    const bool front = object->GetFlag(MOUNTABLE);
    EntryList& entries = front ? m_front : m_back;
    m_index.emplace(id, Place{front, static_cast<uint32_t>(entries.size())});
    entries.push_back(Entry{id, object});
    AddObject(object);
}

bool AIController::RemoveObjectById(uint32_t id)
{
    if (!HoldsObject(id))
    {
        return false;
    }
    GameObjectPtr object;
    if (GAMEOBJECTMANAGER().GetObject(id, object))
    {
        RemoveObject(object);
    }
    // The entry goes with its id even when the manager has forgotten the
    // object, so that no handle is left behind. RemoveObject may have removed
    // the id itself: look again.
    const auto found = m_index.find(id);
    if (found != m_index.end())
    {
        const Place place = found->second;
        (place.front ? m_front : m_back)[place.at].object.Release();
        ++m_leftEntries;
        m_index.erase(found);
    }
    return true;
}

bool AIController::HoldsObject(uint32_t id) const
{
    return m_index.contains(id);
}

GameObjectPtr AIController::GetFirstObject(Iterator& iterator) const
{
    iterator = Iterator{m_front.size(), 0};
    return GetNextObject(iterator);
}

GameObjectPtr AIController::GetNextObject(Iterator& iterator) const
{
    while (iterator.frontLeft > 0)
    {
        const GameObjectPtr& object = m_front[--iterator.frontLeft].object;
        if (object)
        {
            return object;
        }
    }
    while (iterator.back < m_back.size())
    {
        const GameObjectPtr& object = m_back[iterator.back++].object;
        if (object)
        {
            return object;
        }
    }
    return GameObjectPtr();
}

template <typename Visit, typename Ahead>
void AIController::ForEachHeld(Visit visit, Ahead ahead) const
{
    const auto lookAhead = [&ahead](const EntryList& entries, size_t at, bool far) {
        if (at < entries.size() && entries[at].object)
        {
            ahead(entries[at], far);
        }
    };
    // By index: a visit may add entries, which can move the lists. Mountable
    // objects added meanwhile lead the next walk, the others join this one.
    // An index below 0 wraps past the end, where lookAhead finds nothing.
    for (size_t i = m_front.size(); i-- > 0;)
    {
        lookAhead(m_front, i - kLookAhead, true);
        lookAhead(m_front, i - kLookAhead / 2, false);
        if (m_front[i].object)
        {
            visit(m_front[i]);
        }
    }
    for (size_t i = 0; i < m_back.size(); ++i)
    {
        lookAhead(m_back, i + kLookAhead, true);
        lookAhead(m_back, i + kLookAhead / 2, false);
        if (m_back[i].object)
        {
            visit(m_back[i]);
        }
    }
}

void AIController::DropLeftEntries()
{
    if (m_leftEntries <= m_index.size())
    {
        return;
    }
    for (const bool front : {true, false})
    {
        EntryList& entries = front ? m_front : m_back;
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
        for (size_t at = 0; at < entries.size(); ++at)
        {
            m_index[entries[at].id] = Place{front, static_cast<uint32_t>(at)};
        }
    }
    m_leftEntries = 0;
}

void AIController::TimedUpdate()
{
    DropLeftEntries();
    const auto interval = static_cast<uint32_t>(m_updateInterval);
    // The phase comes from the whole count: its low 32 bits turn negative after
    // 2^31 ticks, and no object would match a negative phase.
    const auto phase = static_cast<uint32_t>(AITIME().GetCount() % m_updateInterval);
    const auto start = std::chrono::steady_clock::now();
    int32_t stepped = 0;
    const auto walk = [&](auto due) {
        ForEachHeld(
            [&](const Entry& entry) {
                if (due(entry))
                {
                    // A copy: the update may remove the object and so empty the entry.
                    Update(entry.object);
                    ++stepped;
                }
            },
            [&](const Entry& entry, bool far) {
                if (!due(entry))
                {
                    return;
                }
                if (far)
                {
                    entry.object->PrefetchSelf();
                }
                else
                {
                    entry.object->PrefetchReached();
                }
            });
    };
    // At an interval of 1 every object is due on every tick: that walk skips the
    // division, which it would otherwise do three times an object.
    if (interval == 1)
    {
        walk([](const Entry&) { return true; });
    }
    else
    {
        walk([&](const Entry& entry) {
            return static_cast<uint32_t>(m_multiplicator) * entry.id % interval == phase;
        });
    }
    const float seconds =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    CountWalk(profile, 1, stepped, seconds);
    CountWalk(detailedProfile, static_cast<uint32_t>(stepped), stepped, seconds);
}

bool AIController::AddTimerCallback(uint16_t interval)
{
    const bool added = EVENTSYSTEM().AddCallback(
        m_name,
        std::make_unique<MethodEventCallback<AIController>>(this, &AIController::OnTimerEvent),
        evtTimer, 0, 0, interval, timerLevel);
    m_timerRegistered = m_timerRegistered || added;
    return added;
}

bool AIController::OnTimerEvent(const EventData& event)
{
    // A message may add or remove objects: walk a copy of the ids.
    std::vector<uint32_t> ids;
    ids.reserve(m_index.size());
    ForEachHeld([&ids](const Entry& entry) { ids.push_back(entry.id); }, [](const Entry&, bool) {});
    bool handled = false;
    for (const uint32_t id : ids)
    {
        GameObjectPtr object;
        if (!GAMEOBJECTMANAGER().GetObject(id, object))
        {
            continue;
        }
        ++detailedProfile.updateCount;
        if (ObjectMessage(object, event))
        {
            handled = true;
        }
    }
    return handled;
}

bool GetIndicationVisualisation(GameObjectPtr object, WString& text)
{
    const WString* indication =
        object ? object->FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION) : nullptr;
    if (!indication)
    {
        return false;
    }
    text = *indication;
    return true;
}

// One search: the visitors' mood report sets the indication on every step.
bool SetIndicationVisualisation(GameObjectPtr object, const WString& text)
{
    WString* indication = object->FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION);
    if (!indication)
    {
        return false;
    }
    *indication = text;
    return true;
}

namespace {
// True when the wide text is the narrow one in ASCII, which Windows-1252 maps to itself.
bool ShowsAsciiText(const WString& wide, std::string_view narrow)
{
    return wide.size() == narrow.size() &&
           std::equal(narrow.begin(), narrow.end(), wide.begin(), [](char c, char16_t w) {
               return static_cast<unsigned char>(c) < 0x80 && w == static_cast<char16_t>(c);
           });
}
} // namespace

bool SetIndicationVisualisation(GameObject& object, std::string_view text)
{
    WString* indication = FindHot<INDICATIONOBJECTVISUALISATION, WString>(object);
    if (!indication)
    {
        return false;
    }
    // The mood report writes the indication on every visitor step, nearly always with the
    // text it shows already: the conversion is skipped then.
    if (!ShowsAsciiText(*indication, text))
    {
        AssignNarrowToWide(*indication, text);
    }
    return true;
}
