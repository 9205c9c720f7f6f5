/*
 * Creates one controller for each build tool and forwards the pointer events to the one in use.
 * Select matches the build object's "buildtool" name against a table and remembers the index and
 * the object; Start, Move and Click then need both and return false without them. Cancel ends the
 * stroke and forgets them.
 */
#include "buildmode/controllers/CPathControllerSet.h"

#include "buildmode/controllers/CBridgeBuildController.h"
#include "buildmode/controllers/CCatWalkBuildController.h"
#include "buildmode/controllers/CFenceBuildController.h"
#include "buildmode/controllers/CPathBuildController.h"
#include "buildmode/controllers/CRailBuildController.h"
#include "buildmode/controllers/CWayBuildController.h"
#include "core/Strings.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"

#include <string_view>

namespace {

// Returning the base pointer gives all instantiations the same signature, so that they fit the one
// function pointer type in PathToolKind.
template <typename Controller> std::unique_ptr<CPathBuildController> MakePathController()
{
    return std::make_unique<Controller>();
}

// The build tools in controller order, each with the factory of its controller; rails and
// bridge ways have separate controllers of the same kind.
struct PathToolKind
{
    std::string_view tool;
    std::unique_ptr<CPathBuildController> (*create)();
};

// The row number is the controller index, so the order must match the tool constants in the class.
// A missing row would leave a null create pointer, which the constructor would call.
const PathToolKind kPathToolKinds[CPathControllerSet::kControllerCount] = {
    {"fencetool", &MakePathController<CFenceBuildController>},
    {"bridgetool", &MakePathController<CBridgeBuildController>},
    {"catwalktool", &MakePathController<CCatWalkBuildController>},
    {"waytool", &MakePathController<CWayBuildController>},
    {"railtool", &MakePathController<CRailBuildController>},
    {"bridgewaytool", &MakePathController<CRailBuildController>},
};

} // namespace

CPathControllerSet::CPathControllerSet()
{
    for (int32_t index = 0; index < kControllerCount; ++index)
    {
        m_controllers[index] = kPathToolKinds[index].create();
    }
}

// Defined here because the header only forward-declares CPathBuildController, and destroying the
// unique_ptr elements needs the complete type.
CPathControllerSet::~CPathControllerSet() = default;

// kIdle equals kControllerCount, so an idle set falls out of the range and gets null.
CPathBuildController* CPathControllerSet::GetController(int32_t index) const
{
    return index >= 0 && index < kControllerCount ? m_controllers[index].get() : nullptr;
}

// A null object, or one with no known "buildtool", keeps the earlier selection. A stroke running
// in the previous controller is not ended here.
void CPathControllerSet::Select(const GameObjectPtr& buildObject)
{
    const String* tool =
        buildObject ? buildObject->FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("buildtool"))
                    : nullptr;
    if (!tool)
    {
        return;
    }
    for (int32_t index = 0; index < kControllerCount; ++index)
    {
        if (std::string_view(*tool) == kPathToolKinds[index].tool)
        {
            m_activeIndex = index;
            m_buildObject = buildObject;
            return;
        }
    }
}

void CPathControllerSet::Cancel()
{
    // The stroke must end before the index is reset, since GetActiveController looks the
    // controller up by that index.
    if (CPathBuildController* controller = GetActiveController())
    {
        controller->EndStroke();
    }
    m_activeIndex = kIdle;
    m_buildObject.Release();
}

bool CPathControllerSet::Start()
{
    CPathBuildController* controller = GetActiveController();
    return controller && m_buildObject && controller->StartStroke(m_buildObject);
}

bool CPathControllerSet::Move()
{
    CPathBuildController* controller = GetActiveController();
    if (!controller || !m_buildObject)
    {
        return false;
    }
    // A pending change is dropped before the stroke moves on, so it does not carry over into the
    // new preview.
    if (controller->HasPendingChange())
    {
        controller->ClearPendingChange();
    }
    return controller->MoveStroke(m_buildObject);
}

bool CPathControllerSet::Click()
{
    CPathBuildController* controller = GetActiveController();
    return controller && m_buildObject && controller->ClickStroke(m_buildObject);
}
