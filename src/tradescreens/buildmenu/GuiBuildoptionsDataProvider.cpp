/*
 * Defaults for the menu's providers: confirming, executing and clearing do nothing, a category is
 * simply stored, and both buildable checks share one flag lookup.
 */
#include "tradescreens/buildmenu/GuiBuildoptionsDataProvider.h"

#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

namespace {

// Null object, missing flag and false flag all give false, which the callers negate, so an entry
// without an object counts as buildable.
bool HoldsNotBuildable(const GameObject* object)
{
    if (!object)
    {
        return false;
    }
    const bool* flag = object->FindVariableQuiet<bool>(HashKeyCache::LookupOrAdd("notbuildable"));
    return flag && *flag;
}

} // namespace

// Leaves listChanged untouched, so the caller must initialise it.
void GuiBuildoptionsDataProvider::ConfirmItem(const BuildItemRecord& /*record*/,
                                              bool& /*listChanged*/)
{
}

void GuiBuildoptionsDataProvider::ExecuteItem(const BuildItemRecord& /*record*/,
                                              bool& /*listChanged*/)
{
}

bool GuiBuildoptionsDataProvider::SetCategory(const WString& name, bool /*includeSubFolders*/,
                                              bool /*groupSubFolders*/)
{
    // Both folder flags are dropped here; an override that needs them must keep them itself.
    m_category = name;
    return true;
}

void GuiBuildoptionsDataProvider::ClearSelection() {}

bool GuiBuildoptionsDataProvider::IsRecordBuildable(const DataRef& record)
{
    return !HoldsNotBuildable(record.GetObject().Get());
}

bool GuiBuildoptionsDataProvider::IsObjectBuildable(GameObjectPtr object)
{
    return !HoldsNotBuildable(object.Get());
}
