// Building from an existing object: the pie menu's stamp and add-rail orders.

#include "buildmode/BuildSystemImpl.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "core/ErrorImpl.h"
#include "core/files/FolderRelations.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Fence and rail pieces are built from the record their tool lays: the piece's record is that
// name followed by "_f" and, for numbered pieces, digits. Only that suffix is cut, so "_f"
// inside the name ("wood_fancy_f") stays.
WString StampRecordBeforeSuffix(const WString& record)
{
    const size_t cut = record.rfind(u"_f");
    if (cut == WString::npos)
    {
        return record;
    }
    const bool digitsOnly =
        std::all_of(record.begin() + static_cast<std::ptrdiff_t>(cut) + 2, record.end(),
                    [](char16_t c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly ? record.substr(0, cut) : record;
}

bool StampBuildsWithWayTool(const GameObject& object)
{
    const String* tool = object.FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("buildtool"));
    return tool && *tool == "waytool";
}

} // namespace

bool BuildSystemImpl::StampObject(const GameObjectPtr& object)
{
    if (!object)
    {
        return false;
    }
    WString record = object->recordName;
    WString folder = object->folderName;
    if (object->GetFlag(JAMBLESSRAIL))
    {
        record = StampRecordBeforeSuffix(record);
        folder = GetGuiRelation(u"ridedevices");
    }
    else if (object->GetFlag(FENCE))
    {
        record = StampRecordBeforeSuffix(record);
        folder = GetGuiRelation(u"guidance");
    }
    else if (object->GetFlag(GROUND) && StampBuildsWithWayTool(*object))
    {
        folder = GetGuiRelation(u"guidance");
    }
    BuildStampMenuLink* menu = BUILDMODESERVICES().buildMenu;
    if (!menu)
    {
        static bool reported = false;
        ERRORLOG()
            .At(u"Source\\BuildSystemStamp", __LINE__)
            .Console(std::exchange(reported, true), "BuildMenu not available");
        return false;
    }
    return menu->SelectBuildItem(folder, record);
}

bool BuildSystemImpl::AddRailFromObject(const GameObjectPtr& object)
{
    // Nothing is laid unless the anchor says where the rail starts and the stamp put the
    // rail's record in hand: what was in hand before is not the rail.
    const std::optional<NiPoint3> front = object ? FindRailFront(*object) : std::nullopt;
    const uint32_t heldBefore = m_objectInHand;
    if (!front || !StampObject(object))
    {
        return false;
    }
    if (m_objectInHand == 0 || m_objectInHand == heldBefore)
    {
        Reset();
        return false;
    }
    if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
    {
        tools->MoveCursorObject(m_objectInHand, *front, object);
    }
    if (Place(object))
    {
        return true;
    }
    Reset();
    return false;
}
