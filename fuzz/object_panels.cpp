// Fills every page and the header of both object information panels, in every mode, for an
// object whose variables come from the input as raw values (saves and peers set them): flags,
// counts and totals at any size, floats not finite or huge, lists of any length. Nothing may
// crash, overflow or cast a value that does not fit.
#include "FuzzPark.h"

#include "ai/AISystemImpl.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/terrain/TerrainImpl.h"
#include "economy/MessageSystem.h"
#include "economy/Statistic.h"
#include "objects/GameObjectManager.h"
#include "panels/objectlist/ObjectListSort.h"
#include "park/ParkServices.h"
#include "tradescreens/objectinfo/ObjectInfoHeader.h"
#include "tradescreens/objectinfo/ObjectInfoPageBody.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"
#include "tradescreens/objectinfo/TradeShopBuildMessage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
using PanelInput = fuzzing::ByteReader;

void FillPanelObject(GameObject& object, PanelInput& in)
{
    for (const char* flag : {"animal", "visitor", "plant", "staff", "ride", "rail", "vehicle",
                             "service", "building", "feeder", "waste", "ground", "gate", "open"})
    {
        if (in.Flag())
        {
            object.AddVariable<bool>(flag, in.Flag());
        }
    }
    for (const char* name : {"maintenance", "fee", "income", "interactorcount",
                             "interactorcounttotal", "price", "salary", "money", "durationvisit"})
    {
        if (in.Flag())
        {
            object.AddVariable<int32_t>(name, in.Raw<int32_t>());
        }
    }
    for (const char* name : {"lifecount", "incometotal", "maintenancetotal", "visittime"})
    {
        if (in.Flag())
        {
            object.AddVariable<int64_t>(name, in.Raw<int64_t>());
        }
    }
    for (const char* name :
         {"satisfaction", "decay", "mountedvelocity", "maxmountedvelocity", "maxacceleration",
          "maxwaittime", "movetime", "maxtracklength", "satcleanness", "needrest"})
    {
        if (in.Flag())
        {
            object.AddVariable<float>(name, in.Raw<float>());
        }
    }
    if (in.Flag())
    {
        object.AddVariable<uint32_t>("attractivenesslevel", in.Raw<uint32_t>());
    }
    if (in.Flag())
    {
        STDvector<float> skills(in.Raw<uint8_t>() % 16, in.Raw<float>());
        object.AddVariable<STDvector<float>>("skillprogresslist", skills);
    }
    if (in.Flag())
    {
        object.AddVariable<STDvector<String>>(
            "blogtextlabellist", STDvector<String>(in.Raw<uint8_t>() % 8, String("closed")));
        object.AddVariable<STDvector<WString>>(
            "blogtextsubstitutionlist", STDvector<WString>(in.Raw<uint8_t>() % 8, WString(u"x")));
    }
    const char* tools[] = {"fencetool", "waytool", "railtool", "groundtool", "objecttool"};
    if (in.Flag())
    {
        object.AddVariable<String>("buildtool", String(tools[in.Raw<uint8_t>() % 5]));
    }
    if (in.Flag())
    {
        object.AddVariable<String>("accounttype", String("entrance"));
    }
}
// Every sort key of the object lists over up to 100 objects from the input: sorted by it, no
// later key may sort before an earlier one in either direction, or the order is no strict weak
// order and a stable sort may misbehave.
void CheckListOrders(PanelInput& in)
{
    std::vector<GameObjectPtr> objects;
    const size_t count = in.Raw<uint8_t>() % 101;
    for (size_t i = 0; i < count; ++i)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"listed", 0);
        FillPanelObject(*object, in);
        objects.push_back(object);
    }
    objects.push_back(GameObjectPtr()); // a vanished object has no key
    for (int sort = int(ObjectListSort::Name); sort <= int(ObjectListSort::WorkSatisfaction);
         ++sort)
    {
        std::vector<ObjectListSortKey> keys;
        for (const GameObjectPtr& object : objects)
        {
            keys.push_back(MakeObjectListSortKey(ObjectListSort(sort), object));
        }
        for (const bool ascending : {true, false})
        {
            const auto before = [ascending](const ObjectListSortKey& a,
                                            const ObjectListSortKey& b) {
                return ObjectListSortsBefore(a, b, ascending);
            };
            std::stable_sort(keys.begin(), keys.end(), before);
            for (size_t i = 0; i < keys.size(); ++i)
            {
                if (before(keys[i], keys[i]))
                {
                    std::abort();
                }
                for (size_t j = i + 1; j < keys.size(); ++j)
                {
                    if (before(keys[j], keys[i]))
                    {
                        std::abort();
                    }
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzzing::QuietServices<DataImpl, LanguageImpl, GameObjectManager, CDateImpl, AISystemImpl,
                               ParkServices, TerrainImpl>();
        // The object information reads the local messages and the statistics, as in the program.
        static MessageSystem messages;
        PARKSERVICES().messages = &messages;
        static Statistic statistics;
        PARKSERVICES().statistics = &statistics;
        NeedCodes::_Initialize();
        NeedCodes::Build();
        return true;
    }();
    if (!ready)
    {
        return 0;
    }
    PanelInput in(data, size);
    GLOBALDATE().SetTicksPerDay(in.Raw<int64_t>());
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"panel", 0);
        FillPanelObject(*object, in);
        const float costLength = in.Raw<float>();
        const bool groundCell = in.Flag();
        for (const auto& [kind, mode] :
             {std::pair{0, 1u}, {1, 1u}, {1, 2u}, {1, 4u}, {1, 8u}, {1, 16u}})
        {
            ObjectInfoHeader::Context context;
            context.kind = kind;
            context.mode = mode;
            context.costLength = costLength;
            context.groundCell = groundCell;
            context.focusedIds = {object->id};
            ObjectInfoHeader::Compute(*object, context);
            ObjectInfoPages::Build(*object, groundCell, kind, mode);
        }
        for (int32_t page = 0; page < ObjectInfoPages::kPageCount; ++page)
        {
            ObjectInfoPageBody::Fill(*object, page, !groundCell, false);
        }
        tradeshopinfo::BuildMessage(*object, in.Raw<int32_t>(), object->id, costLength);
    }
    CheckListOrders(in);
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
