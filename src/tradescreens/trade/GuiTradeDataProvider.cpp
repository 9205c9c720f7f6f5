/*
 * Builds item lists from object ids that the deriving class supplies, and keeps one selected id.
 * GetItems looks up each id, drops what the filters refuse and turns the rest into records whose
 * name ends in the object id. SelectItem reads the id back out of that name, so MakeRecord and
 * ReadObjectId must agree on the format. Each selection change is also passed to the trade shop's
 * info panel when there is one.
 */
#include "tradescreens/trade/GuiTradeDataProvider.h"

#include "actors/actor/ActorConditions.h"
#include "buildmode/BuildModeServices.h"
#include "core/StringConvert.h"
#include "game/input/ObjectAction.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "screens/GameIcons.h"

#include <algorithm>
#include <limits>

namespace {

void ShowInTradeShopInfo(const GameObjectPtr& object)
{
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetMainObject(object, 0);
    }
}

bool ListsName(const StringList& list, const String& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

uint32_t GuiTradeDataProvider::ReadObjectId(std::u16string_view name)
{
    // Searches from the end, so a colon inside the folder or record name does no harm: "a:b/c:42"
    // gives 42.
    const size_t colon = name.rfind(u':');
    if (colon == std::u16string_view::npos || colon + 1 == name.size())
    {
        return 0;
    }
    uint64_t id = 0;
    for (const char16_t unit : name.substr(colon + 1))
    {
        if (unit < u'0' || unit > u'9')
        {
            return 0;
        }
        id = id * 10 + (unit - u'0');
        // Tested after each digit, so id is at most 4294967295 before the next multiplication and
        // the 64-bit value cannot wrap.
        if (id > std::numeric_limits<uint32_t>::max())
        {
            return 0;
        }
    }
    return static_cast<uint32_t>(id);
}

HashKey GuiTradeDataProvider::TypeFilter() const
{
    if (m_category == u"animal")
    {
        return ANIMAL;
    }
    if (m_category == u"staff")
    {
        return STAFF;
    }
    return HashKey();
}

void GuiTradeDataProvider::SelectItem(const BuildItemRecord& record)
{
    // Clearing first means a name without a usable id leaves nothing selected and the info panel
    // without an object, instead of keeping the previous choice.
    ClearSelection();
    const uint32_t id = ReadObjectId(record.name);
    if (id == 0)
    {
        return;
    }
    m_selectedId = id;
    ShowInTradeShopInfo(GAMEOBJECTMANAGER().FindObject(id));
}

void GuiTradeDataProvider::ClearSelection()
{
    m_selectedId = 0;
    ShowInTradeShopInfo(GameObjectPtr());
}

bool GuiTradeDataProvider::GetSelectedObject(GameObjectPtr& object)
{
    // Looked up anew on each call, because the object may have vanished since it was selected; the
    // result is then false and object is empty.
    object = m_selectedId != 0 ? GAMEOBJECTMANAGER().FindObject(m_selectedId) : GameObjectPtr();
    return static_cast<bool>(object);
}

int32_t GuiTradeDataProvider::SexOf(const GameObject& /*object*/) const
{
    return 2;
}

bool GuiTradeDataProvider::ExtraFlagOf(const GameObjectPtr& object) const
{
    return !HasCopulateNeed(object);
}

bool GuiTradeDataProvider::PassesCategories(const GameObject& object, std::set<WString>& categories,
                                            const String& selectedCategory,
                                            const StringList& hiddenCategories) const
{
    const StringList* list = object.FindVariableQuiet<StringList>(CATEGORYLIST);
    if (!list)
    {
        // An object without a category list can match no particular category, so it is listed just
        // when none is selected.
        return selectedCategory.empty();
    }
    // One hidden category is enough to refuse the object, and this comes before the insertion
    // below, so its other categories are not offered on its account either.
    if (UsesHiddenCategories() &&
        std::any_of(list->begin(), list->end(),
                    [&](const String& category) { return ListsName(hiddenCategories, category); }))
    {
        return false;
    }
    for (const String& category : *list)
    {
        // Collected before the selection is tested: with "x" selected, an object listed under "y"
        // is left out, yet "y" stays available as a choice.
        categories.insert(ToWideString(category));
    }
    return selectedCategory.empty() || ListsName(*list, selectedCategory);
}

BuildItemRecord GuiTradeDataProvider::MakeRecord(const GameObjectPtr& object, bool locked) const
{
    WString iconName;
    GetObjectIconPath(iconName, *object, object->folderName);
    const uint32_t* index = object->FindVariableQuiet<uint32_t>(BUILDINDEX);
    const WString name = object->folderName + u"/" + object->recordName + u":" +
                         ToWideString(std::to_string(object->id));
    return BuildItemRecord(name, iconName, object->recordName, object->folderName, object->id,
                           locked, false, SexOf(*object), ExtraFlagOf(object),
                           index ? *index : BuildItemRecord::kNoBuildIndex, 1.0f);
}

void GuiTradeDataProvider::GetItems(std::vector<BuildItemRecord>& items,
                                    std::set<WString>& categories, const String& selectedCategory,
                                    const StringList& hiddenCategories)
{
    items.clear();
    if (UsesHiddenCategories())
    {
        for (const String& hidden : hiddenCategories)
        {
            // The set is not emptied here, so hidden categories left in it by the caller have to
            // be taken out.
            categories.erase(ToWideString(hidden));
        }
    }
    const bool editorDialogOpen = ObjectAction::IsEditorDialogOpen();
    for (const uint32_t id : GetSourceIds())
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        // The order matters: the category check also fills the set, so an object that then fails
        // the buildable test still contributes its categories. With the editor dialog open that
        // last test is skipped.
        if (!object || !PassesCategories(*object, categories, selectedCategory, hiddenCategories) ||
            (!editorDialogOpen && !IsObjectBuildable(object)))
        {
            continue;
        }
        items.push_back(MakeRecord(object, IsLocked(object)));
    }
}
