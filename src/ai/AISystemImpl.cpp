/*
 * Keeps the AI controllers in a map sorted by name and passes each tick, each object registration
 * and each profile request on to them. AddController fills the map, RegisterObject and
 * UnregisterObject enter and remove objects by id, and Update walks the map once per pass.
 * Whenever the set of controllers changes, ObjectInfluence is told to forget the answers it holds.
 * Loops that call into a controller work on a counted pointer of their own, so the controller
 * outlives the call. Scan notifications bypass the map and go to the scan target, if one is set.
 */
#include "ai/AISystemImpl.h"

#include "ai/controllers/AIController.h"
#include "ai/controllers/AIScanTarget.h"
#include "core/ErrorImpl.h"
#include "objects/Keywords.h"
#include "objects/world/ObjectInfluence.h"

#include <sstream>
#include <vector>

namespace {
constexpr char16_t kAISystemImplLogSource[] = u"Source\\AISystemImpl";
} // namespace

AISystemImpl::~AISystemImpl()
{
    // Release returns early when the registry is not initialised, so the answers are dropped once
    // more below in either case.
    Release();
    // Objects keep the controllers found by name; none of this registry's stays.
    ObjectInfluence::ForgetAnswers();
}

bool AISystemImpl::Initialize()
{
    if (m_initialized)
    {
        return false;
    }
    m_initialized = true;
    ObjectInfluence::ForgetAnswers();
    return true;
}

void AISystemImpl::Release()
{
    if (!m_initialized)
    {
        return;
    }
    // The map stays filled until every controller has been released, so GetController still finds
    // the others during this loop.
    for (const auto& [name, held] : m_registry)
    {
        if (const AIControllerPtr controller = held)
        {
            controller->Release();
        }
    }
    m_registry.clear();
    m_initialized = false;
    // Comes after the clearing, so that an answer stored while the controllers were being released
    // is dropped too.
    ObjectInfluence::ForgetAnswers();
}

void AISystemImpl::AddController(std::string_view name, AIController* controller,
                                 int32_t updatePass)
{
    // Hold the controller for the whole call, so that an ignored one that
    // nobody else holds is deleted when the call ends.
    const AIControllerPtr held(controller);
    if (name.empty() || !controller)
    {
        return;
    }
    // For a new name operator[] creates an empty entry, which is filled below. A filled entry
    // means the name is taken, and the first controller stays.
    AIControllerPtr& entry = m_registry[std::string(name)];
    if (entry)
    {
        return;
    }
    // The entry, the name and the pass are in place before LoadConfig and Initialize run, so both
    // can use them and a lookup by name already succeeds.
    entry = held;
    controller->SetName(String(name));
    controller->SetUpdatePass(updatePass);
    controller->LoadConfig();
    controller->Initialize();
    ObjectInfluence::ForgetAnswers();
}

AIController* AISystemImpl::GetController(std::string_view name) const
{
    if (name.empty())
    {
        return nullptr;
    }
    // The map compares with std::less<>, so the view is searched for directly, without building a
    // std::string.
    const auto found = m_registry.find(name);
    return found == m_registry.end() ? nullptr : found->second.Get();
}

void AISystemImpl::Update()
{
    // With A in pass 1 and B and C in pass 0, the order is B, C, A: the pass comes before the
    // name.
    for (int32_t pass = 0; pass <= 1; ++pass)
    {
        for (const auto& [name, held] : m_registry)
        {
            const AIControllerPtr controller = held;
            if (controller && controller->GetUpdatePass() == pass)
            {
                controller->TimedUpdate();
            }
        }
    }
}

bool AISystemImpl::RegisterObject(GameObjectPtr object)
{
    if (!object || !object->HasVariable<STDvector<String>>(CONTROLLER))
    {
        return false;
    }
    // A copy: registering may touch the object's variables.
    const STDvector<String> names = object->GetVariable<STDvector<String>>(CONTROLLER);
    // The result of each call is ignored, so an unknown name is logged and the names after it are
    // still tried.
    for (const String& name : names)
    {
        RegisterObjectWithController(name, object);
    }
    return false;
}

bool AISystemImpl::RegisterObjectWithController(std::string_view name, GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    // Uses find because operator[] would leave an empty entry behind for each unknown name.
    const auto found = m_registry.find(name);
    if (found == m_registry.end())
    {
        ERRORLOG()
            .At(kAISystemImplLogSource, __LINE__)
            .Debug(u"could not register game object (#/#), controller # is unknown!",
                   object->recordName, object->folderName, name);
        return false;
    }
    const AIControllerPtr controller = found->second;
    if (!controller)
    {
        return false;
    }
    controller->AddObjectById(object->id);
    return true;
}

// Asks every controller instead of reading the object's CONTROLLER list, so the id alone is
// enough, even if the list has changed since registration.
bool AISystemImpl::UnregisterObject(uint32_t id)
{
    // Removing may end a controller's last outside reference: hold each while it works.
    std::vector<AIControllerPtr> controllers;
    controllers.reserve(m_registry.size());
    for (const auto& [name, held] : m_registry)
    {
        controllers.push_back(held);
    }
    bool held = false;
    for (const AIControllerPtr& controller : controllers)
    {
        // There is no early exit, because several controllers can hold the same id.
        if (controller && controller->RemoveObjectById(id))
        {
            held = true;
        }
    }
    return held;
}

void AISystemImpl::AddScanObject(GameObjectPtr object)
{
    if (m_scanTarget)
    {
        m_scanTarget->PublishObject(object);
    }
}

void AISystemImpl::RemoveScanObject(GameObjectPtr object)
{
    if (m_scanTarget)
    {
        m_scanTarget->WithdrawObject(object);
        m_scanTarget->ResetScanCenter(object);
    }
}

void AISystemImpl::AddScanCellObject(GameObjectPtr object)
{
    if (m_scanTarget)
    {
        m_scanTarget->PublishCellObject(object);
    }
}

void AISystemImpl::RemoveScanCellObject(GameObjectPtr) {}

// Leaves objectCount alone, so a report after a reset still shows the last number of objects.
void AISystemImpl::ResetProfile()
{
    for (const auto& [name, held] : m_registry)
    {
        if (const AIControllerPtr controller = held)
        {
            for (AIController::ProfileSet* set :
                 {&controller->profile, &controller->detailedProfile})
            {
                set->updateCount = 0;
                set->timeValue = 0.0f;
                set->totalTime = 0.0f;
            }
        }
    }
}

String AISystemImpl::DumpProfile() const
{
    return DumpProfile(false);
}

String AISystemImpl::DumpProfileDetailed() const
{
    return DumpProfile(true);
}

String AISystemImpl::DumpProfile(bool detailed) const
{
    std::ostringstream report;
    for (const auto& [name, held] : m_registry)
    {
        const AIControllerPtr controller = held;
        if (!controller)
        {
            continue;
        }
        const AIController::ProfileSet& set =
            detailed ? controller->detailedProfile : controller->profile;
        // A total of 0.5 over 4 updates averages 0.125. With no updates the total itself is used,
        // which avoids dividing by zero.
        const float average = set.updateCount == 0
                                  ? set.totalTime
                                  : set.totalTime / static_cast<float>(set.updateCount);
        report << name << "controller:\n";
        report << "\t\t\t (interval = "
               << (detailed ? controller->GetUpdateInterval()
                            : controller->GetBasicUpdateInterval())
               << " ticks)";
        report << "\t " << set.timeValue * 1000.0f;
        report << " / " << average * 1000.0f << " ms ";
        report << "\tfor " << set.objectCount;
        if (detailed)
        {
            report << " of " << controller->GetObjectCount();
        }
        report << "\t gameobjects\n";
    }
    return String(report.str());
}
