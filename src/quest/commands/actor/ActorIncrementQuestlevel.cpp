/*
 * Raises the quest level in place on the avatar, then refreshes the open shop and starts the quest
 * belonging to the new level.
 */
#include "quest/commands/actor/ActorIncrementQuestlevel.h"

#include "core/StringConvert.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/QuestCodes.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"
#include "quest/commands/ActiveAvatar.h"

#include <string>

ActorIncrementQuestlevel::ActorIncrementQuestlevel() : Command(COMMAND_ACTORINCREMENTQUESTLEVEL) {}

bool ActorIncrementQuestlevel::Execute()
{
    const GameObjectPtr avatar = ActiveAvatar();
    uint32_t* level = avatar ? avatar->FindVariableQuiet<uint32_t>(QUESTLEVEL) : nullptr;
    if (!level)
    {
        return true;
    }
    // The increment comes first because both later steps depend on the new level: going from 4 to
    // 5 looks for "onincreasequestlevel_5".
    ++*level;
    // The shop offers items by quest level.
    if (ShopLink* shop = QUESTSERVICES().shop)
    {
        shop->RefreshOpenShop();
    }
    const WString quest = u"onincreasequestlevel_" + NarrowToWide(std::to_string(*level));
    if (PARKSERVICES().quests->QuestFileExists(quest))
    {
        // A level was found, so there is an avatar and therefore a user manager.
        PARKSERVICES().users->CreateQuest(quest);
    }
    return true;
}
