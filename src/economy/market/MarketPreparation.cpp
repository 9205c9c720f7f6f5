// New market offers: every animal gets a name, a random age, random needs,
// one random attachment per slot and a random texture; every staff member a
// name and a salary around the economy's.

#include "actors/staff/AnimalCareLevels.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/items/Customization.h"
#include "economy/market/MarketplaceController.h"
#include "objects/DataRef.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
// The last code DrawNeeds visits, itself included.
constexpr int32_t kLastPreparedNeed = 501;

// Null means a code outside the key table or an animal without this need. The cast turns a
// negative code into a huge value, so the one comparison covers both ends.
float* PrepNeed(GameObject& object, int32_t code)
{
    if (static_cast<size_t>(code) >= NeedCodes::NeedKey.size())
    {
        return nullptr;
    }
    return object.FindVariableQuiet<float>(NeedCodes::NeedKey[code]);
}

int32_t PrepValue(const GameObject& object, HashKey key)
{
    const int32_t* value = object.FindVariableQuiet<int32_t>(key);
    return value ? *value : 0;
}

// The age in months: from puberty up to 90 % of the lifespan for an animal
// that breeds, below 90 % of puberty for any other; an empty range gives its
// lower end.
int64_t DrawAgeInMonths(GameObject& animal)
{
    // The record's value times 12 gives months; a missing value counts as 0.
    const int64_t puberty = int64_t{PrepValue(animal, AGEPUBESCENCE)} * 12;
    int64_t low = 0;
    int64_t high = 0;
    // Having the need at all marks an animal that breeds. With puberty 2 and lifespan 10, low is
    // 24 and high is 108, so the age falls between 24 and 107 months. Without the need, puberty 2
    // gives high 21 and an age from 0 to 20.
    if (PrepNeed(animal, NEED_COPULATE))
    {
        low = puberty;
        high = std::max<int64_t>(static_cast<int64_t>(PrepValue(animal, AGEDEAD) * 12 * 0.9f), low);
    }
    else
    {
        high = std::max<int64_t>(static_cast<int64_t>(static_cast<float>(puberty) * 0.9f), 0);
    }
    // The draw includes its upper bound, hence the 1 taken off to keep the age below high.
    const int64_t span = high - 1 - low;
    // An empty range ends here, as does a span that would not fit the 32-bit argument of the draw.
    if (span <= 0 || span > 0xFFFFFFFFLL)
    {
        return low;
    }
    return low + MTRAND().NextUpTo(static_cast<uint32_t>(span));
}

void DrawNeeds(GameObject& animal, int64_t ticksPerMonth)
{
    for (int32_t code = 0; code <= kLastPreparedNeed; ++code)
    {
        // The need to copulate is left at the value it has.
        float* need = code == NEED_COPULATE ? nullptr : PrepNeed(animal, code);
        // The value lies between 0.3 and about 1.0: a draw in the middle of the range gives 0.5 *
        // 0.7 + 0.3 = 0.65.
        if (need)
        {
            *need = static_cast<float>(MTRAND().NextUInt32() * (1.0 / 4294967296.0) * 0.7 + 0.3);
        }
    }
    // The fixed values below replace some of the random ones, so they have to follow the loop.
    if (!IsSuckling(animal, ticksPerMonth))
    {
        if (float* milk = PrepNeed(animal, NEED_MILK))
        {
            *milk = 1.0f;
        }
        return;
    }
    // Foods, "eat", "drink" and the products are full while the animal suckles.
    const std::pair<int32_t, int32_t> full[] = {{17, 32}, {36, 37}, {55, 68}};
    for (const auto& [first, last] : full)
    {
        for (int32_t code = first; code <= last; ++code)
        {
            if (float* need = PrepNeed(animal, code))
            {
                *need = 1.0f;
            }
        }
    }
}

// One attachment of the animal's own folder per slot, chosen at random.
void DrawAttachments(const GameObjectPtr& animal)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    const auto records = folders.find(ToLowerAscii(std::u16string_view(animal->folderName)));
    if (records == folders.end())
    {
        return;
    }
    std::map<String, std::vector<WString>> groups;
    for (const WString& record : std::set<WString>(records->second))
    {
        DataRef reference;
        if (!OBJECTSUBORDINATOR().IsAttachmentFor(animal, animal->folderName, record, reference) ||
            !reference.GetObject())
        {
            continue;
        }
        const auto* slots =
            reference.GetObject()->FindVariableQuiet<STDvector<String>>(PARENTSLOTLIST);
        if (slots && !slots->empty())
        {
            // A piece that fits several slots is a candidate for the first one in its list only.
            groups[slots->front()].push_back(record);
        }
    }
    for (const auto& [slot, candidates] : groups)
    {
        // A group comes into being with its first record, so size() - 1 cannot wrap. The draw
        // includes its bound, which makes the last candidate reachable.
        const uint32_t choice = MTRAND().NextUpTo(static_cast<uint32_t>(candidates.size() - 1));
        GameObjectPtr piece;
        Customization::CreateAndAttachItem(animal->id, animal->folderName, piece,
                                           candidates[choice]);
    }
}

void DrawTexture(GameObject& animal)
{
    const auto* textures = animal.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    int32_t* index = animal.FindVariableQuiet<int32_t>(TEXTUREINDEX);
    if (!textures || textures->empty() || !index)
    {
        return;
    }
    const uint32_t count = static_cast<uint32_t>(textures->size());
    // Without a default texture the draw has one more outcome: three textures give 0 to 3, and so
    // an index from -1 to 2.
    if (!animal.HasVariable<String>(DEFAULTTEXTURE))
    {
        // -1 keeps the model's own texture.
        *index = static_cast<int32_t>(MTRAND().NextUpTo(count)) - 1;
    }
    else if (count > 1)
    {
        *index = static_cast<int32_t>(MTRAND().NextUpTo(count - 1));
    }
}
} // namespace

// Fails only for an empty pointer. An animal that lacks one of the variables, attachments or
// textures skips that step and still succeeds.
bool MarketplaceController::PrepareAnimal(GameObjectPtr animal)
{
    if (!animal)
    {
        return false;
    }
    AppGameObject::AssignObjectName(animal, false);
    // A month counts as 30 days throughout, for the age as well as for the suckling test.
    const int64_t ticksPerMonth = 30 * GLOBALDATE().GetTicksPerDay();
    if (int64_t* age = animal->FindVariableQuiet<int64_t>(LIFECOUNT))
    {
        *age = DrawAgeInMonths(*animal) * ticksPerMonth;
    }
    DrawNeeds(*animal, ticksPerMonth);
    DrawAttachments(animal);
    DrawTexture(*animal);
    return true;
}

bool MarketplaceController::PrepareStaff(GameObjectPtr staff, const MarketItem& item)
{
    if (!staff)
    {
        return false;
    }
    AppGameObject::AssignObjectName(staff, false);
    const double variation = item.priceVariation;
    // With a variation of 0.2, a draw of 0 gives the factor 0.8, one of 0.5 gives 1.0 and one of 1
    // would give 1.2.
    const float factor = static_cast<float>(Draw() * (2.0 * variation) + 1.0 - variation);
    const float scaled = factor * static_cast<float>(PARKSERVICES().ecoSim->GetSalary(*staff));
    // Converting a float that is not finite or does not fit into int32_t is undefined, so such a
    // salary becomes 0.
    int32_t salary = std::isfinite(scaled) && std::fabs(scaled) < 2147483520.0f
                         ? static_cast<int32_t>(scaled)
                         : 0;
    // Rounds down to a smooth figure: 1234 becomes 1230, 73 becomes 70, and amounts below 50 stay
    // as they are.
    if (salary >= 100)
    {
        salary -= salary % 10;
    }
    else if (salary >= 50)
    {
        salary -= salary % 5;
    }
    if (int32_t* stored = staff->FindVariableQuiet<int32_t>(SALARY))
    {
        *stored = salary;
    }
    return true;
}
