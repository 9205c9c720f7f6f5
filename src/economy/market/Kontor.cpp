/*
 * Turns the shop object's category list and the data folders behind it into a two-level list of
 * offers, and sells from that list. UpdateOffers resolves the shop id, walks the record folders
 * and merges what passes the filters into m_offers, which the counting, lookup and buying methods
 * then read. It does nothing until InitDefaultShop has set the initialised flag. A purchase
 * creates an object, hands it to its new owner and only then books the fee. Flag queries go
 * through a cache keyed by the shop's record path, so they can be answered without walking the
 * offers again.
 */
#include "economy/market/Kontor.h"

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/MissingLink.h"
#include "economy/items/ItemEvents.h"
#include "economy/items/ItemObjects.h"
#include "economy/items/ItemPaths.h"
#include "objects/Config.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/ui/AudioSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::u16string_view kKontorDefaultRecord = u"defaultkontor";
constexpr std::u16string_view kKontorDefaultFolder = kMiscFolder;

// Id 0 stands for no shop or item and gives an empty pointer without a search.
GameObjectPtr KontorFind(uint32_t id)
{
    return id == 0 ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(id);
}

// Null means that the shop has no list of this name. Callers keep their pointer to the shop while
// they read the list.
const STDvector<String>* KontorList(const GameObject& shop, std::string_view name)
{
    return shop.FindVariableQuiet<STDvector<String>>(HashKeyCache::LookupOrAdd(name));
}

// Brings the node named name to position i of the list, as the offers are
// merged with the shop's lists: kept when it is there already, moved up by
// dropping the nodes before it, else inserted (appended past the end). The
// result is the change in the list's length.
int32_t KontorMergeAt(std::vector<KontorOffer>& list, size_t i, const WString& name, int32_t kind)
{
    if (list.size() <= i)
    {
        // Callers raise i by one at a time, so an appended node lands exactly at i.
        list.push_back({kind, 0, name, {}});
        return 1;
    }
    if (list[i].name == name)
    {
        return 0;
    }
    const auto later =
        std::find_if(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                     [&name](const KontorOffer& offer) { return offer.name == name; });
    // With A, B, C, D in the list and D wanted at position 1, B and C are erased and the result is
    // -2. D keeps its children and count because the node itself moves up.
    if (later != list.end())
    {
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(i);
        const auto dropped = static_cast<int32_t>(later - first);
        list.erase(first, later);
        return -dropped;
    }
    // The new node starts with count 0 and no children, so that a category inserted here is filled
    // from nothing.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), {kind, 0, name, {}});
    return 1;
}

// A record that has no object or lacks the variable counts as not flagged. The checks run from
// left to right, so the value is read only where a bool of that name exists.
bool KontorRecordFlag(DataRef& record, std::string_view name)
{
    bool found = false;
    return record.GetObject() && record.HasVariable<bool>(name) &&
           record.Get<bool>(name, found, false);
}
} // namespace

// Fills the flag cache for the default shop record by standing in as that shop for a moment: the
// shop object is created, its offers are built, each flag is queried once, and the object is
// discarded again.
bool Kontor::InitDefaultShop()
{
    m_offers.clear();
    m_shopId = 0;
    // This has to come before SetShop below, because UpdateOffers returns at once while the flag
    // is false.
    m_initialised = true;
    // Once flag lists are stored under the default shop's path, later calls end here, with the
    // offers and the shop id already reset.
    if (m_flagLists.contains(
            MakeDataPath(WString(kKontorDefaultFolder), WString(kKontorDefaultRecord))))
    {
        return true;
    }
    const GameObjectPtr shop =
        CreateItemObject(WString(kKontorDefaultRecord), WString(kKontorDefaultFolder));
    if (!shop)
    {
        // A default shop that cannot be created still counts as initialised; there are just no
        // offers and no cached lists.
        return true;
    }
    SetShop(shop->id);
    UpdateOffers(true, nullptr);
    WStringList scratch;
    for (const HashKey flag :
         std::array{CLOTHES, FODDER, HORSEACCESSORY, HUMANACCESSORY, DECORATION, TACK, TRAINTOOL})
    {
        // The lists in scratch are thrown away; the call is made for the entries it leaves in
        // m_flagLists.
        GetItemsWithFlag(flag, scratch);
    }
    DiscardItemObject(shop->id);
    // The removal tells the installed shop link; without one the shop lets go here.
    m_shopId = 0;
    m_offers.clear();
    return true;
}

void Kontor::SetShop(uint32_t shopId)
{
    // Setting the same id again leaves the offers as they are. SetObjectId differs from this
    // method: it stores the id and refreshes nothing.
    if (shopId == m_shopId)
    {
        return;
    }
    m_shopId = shopId;
    m_offers.clear();
    UpdateOffers(false, nullptr);
}

// Without clear, the categories already present are merged in place and keep their children; with
// it, they are built from nothing. A missing shop or a shop without a "kontor" list empties the
// offers in both cases.
void Kontor::UpdateOffers(bool clear, const Filter& filter)
{
    if (!m_initialised)
    {
        return;
    }
    const GameObjectPtr shop = KontorFind(m_shopId);
    const STDvector<String>* categories = shop ? KontorList(*shop, "kontor") : nullptr;
    if (!categories)
    {
        m_offers.clear();
        return;
    }
    if (clear)
    {
        m_offers.clear();
    }
    for (size_t i = 0; i < categories->size(); ++i)
    {
        KontorMergeAt(m_offers, i, NarrowToWide((*categories)[i]), KontorOffer::kCategory);
        // The merge has put the wanted node at position i, so the index is valid. The node is
        // fetched by index after the merge because inserting or erasing can move the vector's
        // elements.
        FillCategory(m_offers[i], WString(), filter);
    }
}

// Merges the accepted records of the category's folder into its children and returns their number.
// The category's count is kept in step with the size of children, since the index methods add up
// the counts.
int32_t Kontor::FillCategory(KontorOffer& category, const WString& prefix, const Filter& filter)
{
    if (category.kind == KontorOffer::kItem)
    {
        category.children.clear();
        category.count = 0;
        return 0;
    }
    if (!KontorFind(m_shopId))
    {
        return 0;
    }
    // The prefix allows for nested folders: prefix a and category b give a\b. UpdateOffers passes
    // none, so there the category name is the folder.
    const WString folder = prefix.empty() ? category.name : prefix + u"\\" + category.name;
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    // The folder map is searched in lower case, while the category keeps the spelling of the
    // shop's list.
    const auto records = folders.find(ToLowerAscii(std::u16string_view(folder)));
    size_t passed = 0;
    if (records != folders.end())
    {
        // A copy: selecting records below must not disturb the walk.
        for (const WString& record : std::set<WString>(records->second))
        {
            if (!DATA().SelectFolderRecord(records->first, record))
            {
                continue;
            }
            DataRef reference(record, folder);
            // The two filters have opposite senses: the caller's filter returns true to reject a
            // record, the shop's returns true to accept it.
            if ((filter && filter(reference)) || !PassesShopFilter(reference))
            {
                continue;
            }
            // The position advances for accepted records only. If the children are A, B, C and now
            // just A and C pass, A stays with change 0, C moves up over B with change -1, and the
            // count goes from 3 to 2.
            category.count += KontorMergeAt(category.children, passed, record, KontorOffer::kItem);
            ++passed;
        }
    }
    // Cuts off children behind the last accepted record, which the merge never reaches. With A, B,
    // C and only A passing, passed is 1 and the other two go.
    if (category.children.size() != passed)
    {
        category.children.resize(passed);
        category.count = static_cast<int32_t>(passed);
    }
    return category.count;
}

// A record has to carry every flag in the "kontorfilter" list. A missing or empty list lets all
// records through.
bool Kontor::PassesShopFilter(DataRef& record) const
{
    const GameObjectPtr shop = KontorFind(m_shopId);
    const STDvector<String>* flags = shop ? KontorList(*shop, "kontorfilter") : nullptr;
    if (!flags)
    {
        return true;
    }
    return std::all_of(flags->begin(), flags->end(),
                       [&record](const String& flag) { return KontorRecordFlag(record, flag); });
}

// An empty name asks for the total over all categories, an unknown one gives 0.
uint32_t Kontor::CountItems(const WString& category) const
{
    if (category.empty())
    {
        uint32_t total = 0;
        for (const KontorOffer& offer : m_offers)
        {
            total += static_cast<uint32_t>(offer.count);
        }
        return total;
    }
    const KontorOffer* offer = FindOffer(category);
    return offer ? static_cast<uint32_t>(offer->children.size()) : 0;
}

// The index runs through all categories in order, as if their items stood in one list. The names
// are written only when the result is true.
bool Kontor::GetItemAt(uint32_t index, WString& recordName, WString& folderName) const
{
    if (index >= CountItems(WString()))
    {
        return false;
    }
    for (const KontorOffer& offer : m_offers)
    {
        const auto count = static_cast<uint32_t>(offer.count);
        if (index < count && index < offer.children.size())
        {
            folderName = offer.name;
            recordName = offer.children[index].name;
            return true;
        }
        // With counts 3 and 2, index 4 passes the first category and becomes 1, the second item of
        // the second category. The minimum keeps the unsigned subtraction from wrapping.
        index -= std::min(index, count);
    }
    return false;
}

// The inverse of GetItemAt: with counts 3 and 2, the second item of the second category gets index
// 4. The index is left untouched when nothing matches.
bool Kontor::GetItemIndex(const WString& recordName, const WString& folderName,
                          uint32_t& index) const
{
    uint32_t position = 0;
    for (const KontorOffer& offer : m_offers)
    {
        if (offer.name != folderName)
        {
            position += static_cast<uint32_t>(offer.count);
            continue;
        }
        for (const KontorOffer& item : offer.children)
        {
            if (item.name == recordName)
            {
                index = position;
                return true;
            }
            ++position;
        }
    }
    return false;
}

// Compares names exactly, case included. The pointer leads into m_offers and is valid only until
// the offers change.
const KontorOffer* Kontor::FindOffer(const WString& category) const
{
    if (category.empty())
    {
        return nullptr;
    }
    const auto found =
        std::find_if(m_offers.begin(), m_offers.end(),
                     [&category](const KontorOffer& o) { return o.name == category; });
    return found == m_offers.end() ? nullptr : &*found;
}

// Appends to names without clearing it. An empty category asks for the categories themselves, a
// given one for its items.
bool Kontor::GetCategoryNames(WStringList& names, const WString& category, bool recursive) const
{
    if (category.empty())
    {
        for (const KontorOffer& offer : m_offers)
        {
            names.push_back(offer.name);
        }
        return true;
    }
    return GetItemNames(names, category, recursive);
}

bool Kontor::GetItemNames(WStringList& names, const WString& category, bool /*recursive*/) const
{
    // Categories hold items only, so there is nothing deeper to collect.
    const KontorOffer* offer = FindOffer(category);
    if (!offer)
    {
        // An unknown category fails, whereas a known one without items succeeds and adds nothing.
        return false;
    }
    for (const KontorOffer& item : offer->children)
    {
        names.push_back(item.name);
    }
    return true;
}

bool Kontor::GetItemsWithFlag(HashKey flag, WStringList& paths)
{
    paths.clear();
    const GameObjectPtr shop = KontorFind(m_shopId);
    const WString shopPath = shop ? DataPathOf(*shop) : WString();
    if (shop)
    {
        const auto lists = m_flagLists.find(shopPath);
        if (lists != m_flagLists.end())
        {
            const auto found = lists->second.find(flag);
            if (found != lists->second.end())
            {
                paths = found->second;
                return true;
            }
        }
    }
    WStringList categories;
    GetCategoryNames(categories, WString(), false);
    if (categories.empty())
    {
        // Nothing is stored when there are no offers, so a call after the offers are filled still
        // searches.
        return false;
    }
    const String flagName = HashKeyCache::GetName(flag);
    for (const WString& category : categories)
    {
        WStringList records;
        GetItemNames(records, category, false);
        for (const WString& record : records)
        {
            DataRef reference(record, category);
            if (DATA().SelectFolderRecord(ToLowerAscii(std::u16string_view(category)), record) &&
                KontorRecordFlag(reference, flagName))
            {
                paths.push_back(MakeDataPath(category, record));
            }
        }
    }
    if (shop)
    {
        // An empty list is stored as well, which spares a second walk for a flag that no offered
        // item has.
        m_flagLists[shopPath][flag] = paths;
    }
    return !paths.empty();
}

// Gives 0 when the record cannot be selected, has no object or has no int32_t "price", so 0 does
// not tell a free item from an unknown one.
int32_t Kontor::GetItemPrice(const WString& recordName, const WString& folderName) const
{
    if (!DATA().SelectFolderRecord(ToLowerAscii(std::u16string_view(folderName)),
                                   ToLowerAscii(std::u16string_view(recordName))))
    {
        return 0;
    }
    DataRef record(recordName, folderName);
    bool found = false;
    return record.GetObject() && record.HasVariable<int32_t>("price")
               ? record.Get<int32_t>("price", found, 0)
               : 0;
}

bool Kontor::BuyItem(const WString& category, uint32_t ownerId, const WString& recordName,
                     uint32_t amount)
{
    WStringList trainTools;
    GetItemsWithFlag(TRAINTOOL, trainTools);
    // The train tools are only logged; the list has no say in whether the purchase goes ahead.
    for (const WString& path : trainTools)
    {
        ERRORLOG()
            .At(u"Kontor", __LINE__)
            .Console("Item(#) IS(#)", path, HashKeyCache::GetName(TRAINTOOL));
    }
    const KontorOffer* offer = FindOffer(category);
    // Only goods in the current offers can be bought, so a record that the filters kept out is
    // refused here.
    if (!offer ||
        std::none_of(offer->children.begin(), offer->children.end(),
                     [&recordName](const KontorOffer& item) { return item.name == recordName; }))
    {
        return false;
    }
    // Each unit is created and booked by itself. If the third of five fails, the first two stay
    // bought and paid for, the result is false and no sound plays.
    for (uint32_t n = 0; n < amount; ++n)
    {
        if (!BuyOne(category, ownerId, recordName))
        {
            return false;
        }
    }
    PlayBuySound();
    return true;
}

bool Kontor::BuyOne(const WString& category, uint32_t ownerId, const WString& recordName)
{
    ParkServices& services = PARKSERVICES();
    if (TestAppFlag(kClientRole))
    {
        // The location service makes the object; nothing changes here.
        if (services.client)
        {
            services.client->SendCreateUserObject(recordName, category, 1);
        }
        else
        {
            ReportMissingLink("CLIENTLOCATIONMANAGER");
        }
        // For a client, true does not mean that the object exists yet.
        return true;
    }
    const GameObjectPtr bought = CreateItemObject(recordName, category);
    if (!bought)
    {
        return false;
    }
    // CreateItemObject makes the object active, so it is switched off before it goes to its owner.
    AppGameObject::DeactivateObject(bought, true);
    bool taken = false;
    // Actors go to the user's animals, everything else into the inventory. If the user manager is
    // missing, taken stays false and the object is discarded below.
    if (bought->GetFlag(ACTOR))
    {
        taken = services.users && services.users->AddAnimal(ownerId, bought->id, true);
        if (!services.users)
        {
            ReportMissingLink("USERMANAGER");
        }
    }
    else
    {
        taken = services.inventory->AddItem(ownerId, bought->id, true);
        if (taken)
        {
            // The purchase event is posted only for inventory goods, and only after the inventory
            // has accepted them.
            NotifyItemEvent(ObjectiveEvent::kItemPurchased, *bought);
        }
    }
    if (!taken)
    {
        // Nobody owns it: it goes again and costs nothing.
        DiscardItemObject(bought->id);
        return false;
    }
    // Booked last, so that each path that fails above returns before any money moves.
    PARKSERVICES().ecoSim->BookObjectFee(*bought, String(), true, false, 1.0f);
    return true;
}

void Kontor::PlayBuySound() const
{
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->PlaySoundFile(u"buy", u"sound", AudioSystemLink::kMessageSound, 1.0f);
    }
    else
    {
        ReportMissingLink("AUDIOSYSTEM");
    }
}

// Takes the same running index as GetItemAt; an index out of range ends here without a purchase.
bool Kontor::BuyItemAt(uint32_t ownerId, uint32_t index)
{
    WString record;
    WString folder;
    return GetItemAt(index, record, folder) && BuyItem(folder, ownerId, record, 1);
}

bool Kontor::SellItem(uint32_t ownerId, uint32_t itemId)
{
    const GameObjectPtr item = KontorFind(itemId);
    if (!item)
    {
        return false;
    }
    if (item->GetFlag(ANIMAL))
    {
        if (UserManagerLink* users = PARKSERVICES().users)
        {
            users->RemoveUserActor(ownerId, itemId);
        }
        else
        {
            ReportMissingLink("USERMANAGER");
        }
        // The second argument marks the removal as a sale, where DiscardItemObject passes false.
        AppGameObject::RemoveObject(itemId, true, 0, false);
        return true;
    }
    InventoryLink& inventory = *PARKSERVICES().inventory;
    // The item is taken off before it leaves the inventory. If RemoveItem then refuses, the object
    // is kept and no sale takes place.
    inventory.UnequipItem(ownerId, itemId, 0, true, 0, true);
    if (!inventory.RemoveItem(ownerId, itemId))
    {
        return false;
    }
    // Sold without an undo record: undoing an open build step must not bring it back.
    AppGameObject::RemoveObject(itemId, true, 0, false);
    return true;
}
