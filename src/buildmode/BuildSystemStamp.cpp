// Building from an existing object: the pie menu's stamp and add-rail orders.

#include "buildmode/BuildSystemImpl.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/CBuildToolsImpl.h"
#include "core/ErrorImpl.h"
#include "core/FolderRelations.h"
#include "objects/GameObject.h"
#include "objects/HashKeyCache.h"
#include "objects/Keywords.h"

#include <utility>

namespace {

// Fence and rail pieces are built from the record their tool lays: the name before "_f".
WString StampRecordBeforeSuffix(const WString& record)
{
    const size_t cut = record.find(u"_f");
    return cut == WString::npos ? record : record.substr(0, cut);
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
            .At(u"Source\\BuildSystemImpl", __LINE__)
            .Console(std::exchange(reported, true), "BuildMenu not available");
        return false;
    }
    return menu->SelectBuildItem(folder, record);
}

bool BuildSystemImpl::AddRailFromObject(const GameObjectPtr& object)
{
    if (!StampObject(object))
    {
        return false;
    }
    const NiPoint3* front = object->FindVariableQuiet<NiPoint3>(FRONTTRANSLATION);
    BUILDTOOLS().MoveCursorObject(m_objectInHand, front ? *front : NiPoint3(), object);
    if (Place(object))
    {
        return true;
    }
    Reset();
    return false;
}
