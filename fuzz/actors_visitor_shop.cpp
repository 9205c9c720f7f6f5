// Runs a visitor's shop, comfort, watching and entertainment steps, its satisfaction, mood
// report and leaving decision, and its way-cell memory and preferred direction on a small flat
// park, with the visitor's and the facility's lists taken from the input as raw values: item and
// open lists of different lengths, blog lists of different lengths, need codes of any value,
// levels and directions not finite, satisfaction histories of any length, cells and search
// depths of any value. Nothing may crash, hang, read past a list or let the satisfaction
// history grow past its bound.
#include "FuzzPark.h"

#include "actors/motion/LastWayCells.h"
#include "actors/visitor/VisitorDirection.h"
#include "actors/visitor/VisitorLeaving.h"
#include "actors/visitor/VisitorMood.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "actors/visitor/VisitorShopChoice.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "controllers/LastWayCellListController.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdint>
#include <cstdlib>

namespace {
using ShopInput = fuzzing::ByteReader;

// Callers spell out T where the expression has another type: a uint8_t read % 12 is an int, and
// without Put<uint32_t> the variable would be stored as an int.
template <typename T> void Put(GameObject& object, const char* name, const T& value)
{
    fuzzing::PutVariable(object, HashKeyCache::LookupOrAdd(name), value);
}

// Draws a length from 0 to most, then calls make once per entry in order. The length is read as 16
// bits because one caller asks for up to 300 entries, more than a byte can give.
template <typename T, typename Make> STDvector<T> ListOf(ShopInput& in, uint32_t most, Make make)
{
    STDvector<T> list(in.Raw<uint16_t>() % (most + 1));
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Assigning by index also works for STDvector<bool>, whose entries cannot be bound to a T&
        // loop variable.
        list[i] = make();
    }
    return list;
}

// Blog lists whose lengths need not agree.
void FillBlog(GameObject& object, ShopInput& in)
{
    Put<bool>(object, "blog", in.Flag());
    // The size is 0 to 11 and is drawn apart from the lists, which hold at most 4 entries each, so
    // it can claim more entries than any of them has.
    Put<uint32_t>(object, "blogsize", in.Raw<uint8_t>() % 12);
    Put(object, "blogtextlabellist",
        ListOf<String>(in, 4, [&] { return String(in.Flag() ? "diversityeat" : "price"); }));
    // Only the length of this list varies; its texts are all empty.
    Put(object, "blogtextsubstitutionlist", ListOf<WString>(in, 4, [] { return WString(); }));
    Put(object, "blogauthorlist",
        ListOf<WString>(in, 4, [&] { return WString(in.Flag() ? u"Ada" : u"Bo"); }));
    Put(object, "blogsatisfactionlist", ListOf<float>(in, 4, [&] { return in.Raw<float>(); }));
    Put(object, "bloglevellist", ListOf<uint32_t>(in, 4, [&] { return in.Raw<uint32_t>(); }));
}

GameObjectPtr MakeFacility(ShopInput& in)
{
    GameObjectPtr facility = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"shop", 2);
    GameObject& shop = *facility;
    Put(shop, "provideitemlist",
        ListOf<String>(in, 8, [&] { return String(in.Flag() ? "item\\bun" : "visitor\\hat"); }));
    // The open list is missing for some inputs. When present it has up to 10 entries against up to
    // 8 items, so it may be shorter or longer than the item list.
    if (in.Flag())
    {
        Put(shop, "provideitemopenlist", ListOf<bool>(in, 10, [&] { return in.Flag(); }));
    }
    Put<bool>(shop, "building", in.Flag());
    Put<float>(shop, "offershopping", in.Raw<float>());
    FillBlog(shop, in);
    return facility;
}

GameObjectPtr MakeVisitor(ShopInput& in)
{
    GameObjectPtr visitor = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"visitor", 1);
    GameObject& self = *visitor;
    STDvector<NeedCode> codes = ListOf<NeedCode>(in, 6, [&] {
        const int32_t raw = in.Raw<int32_t>();
        // The remainder keeps the sign of raw, so the narrow form covers -79 to 79: -81 becomes
        // -1. Both the number and the flag are read for each entry whichever form is used.
        return static_cast<NeedCode>(in.Flag() ? raw : raw % 80);
    });
    for (const NeedCode code : codes)
    {
        // The code indexes SatKey, so only codes strictly between NEED_NONE and NEED_CODE_COUNT
        // may get here. Others, such as -5, stay in the need list without a satisfaction variable
        // being set for them.
        if (code > NEED_NONE && code < NEED_CODE_COUNT)
        {
            fuzzing::PutVariable(self, NeedCodes::SatKey[code], in.Raw<float>());
        }
    }
    Put(self, "needlist", codes);
    Put<float>(self, "satisfaction", in.Raw<float>());
    // The history can hold up to 300 entries before the first step. Its bound is checked only at
    // the end of a step, after UpdateSatisfactionLevel has run.
    Put(self, "listsatisfaction", ListOf<float>(in, 300, [&] { return in.Raw<float>(); }));
    Put<uint32_t>(self, "attractivenesslevel", in.Raw<uint32_t>());
    // Of the values 0 to 3, 1 is the visitor itself and 2 the facility; nothing is registered here
    // under 0 or 3.
    Put<uint32_t>(self, "interactorid", in.Raw<uint8_t>() % 4);
    for (const char* name : {"mindiversity", "satdiversityeat", "satdiversitycomfort",
                             "sattemperature", "satdecoration", "speeddiversity", "maxwaittime",
                             "movetime", "preferreddirection", "satdiversityride"})
    {
        Put<float>(self, name, in.Raw<float>());
    }
    Put<bool>(self, "lowtemperature", in.Flag());
    Put<bool>(self, "rioter", in.Flag());
    Put<int32_t>(self, "durationvisit", in.Raw<int32_t>());
    Put<int64_t>(self, "visittime", in.Raw<int64_t>());
    Put<WString>(self, "indicationobjectvisualisation", WString());
    Put(self, "watchedspecieslist", ListOf<String>(in, 3, [] { return String("owl"); }));
    Put<bool>(self, "waymode", in.Flag());
    // The way-cell list below draws its entries in the same two forms, so the current cell can
    // turn up among the remembered ones, even more than once.
    Put<GameInt>(self, "cell", GameInt(in.Flag() ? in.Raw<int32_t>() : in.Raw<uint8_t>() % 81));
    Put(self, "lastwaycelllist", ListOf<GameInt>(in, 12, [&] {
            return GameInt(in.Flag() ? in.Raw<int32_t>() : in.Raw<uint8_t>() % 81);
        }));
    Put<NiPoint3>(self, "rotation", in.Point());
    Put<NiPoint3>(self, "translation", in.Point());
    return visitor;
}

// Creates one controller for the whole process and takes a reference that is not given back, so a
// counted pointer that comes and goes elsewhere does not free it. It also builds the NeedCodes
// tables, so it has to run before MakeVisitor reads SatKey.
LastWayCellListController& WayCells()
{
    static LastWayCellListController* controller = [] {
        NeedCodes::Build();
        auto* made = new LastWayCellListController;
        made->IncRefCount();
        made->Initialize();
        return made;
    }();
    return *controller;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = fuzzing::LoadFlatPark<AITime, CDateImpl, CAIWeatherSystemImpl, MTRand,
                                                    ObjectSubordinator>();
    if (!ready)
    {
        return 0;
    }
    LastWayCellListController& wayCells = WayCells();
    ShopInput in(data, size);
    // Weather, temperature and day length are global, so they are set anew for each input;
    // otherwise a run would depend on the input before it.
    AIWEATHERSYSTEM().weather = in.Raw<float>();
    AIWEATHERSYSTEM().temperature = in.Raw<float>();
    // The day length may be zero, negative or huge.
    GLOBALDATE().SetTicksPerDay(in.Raw<int64_t>());
    {
        GameObjectPtr visitor = MakeVisitor(in);
        GameObjectPtr facility = MakeFacility(in);
        const uint8_t steps = in.Raw<uint8_t>() % 8;
        // Between 1 and 8 passes run on the same two objects, so each step starts from the lists
        // and levels the earlier ones left behind.
        for (uint8_t step = 0; step <= steps; ++step)
        {
            ChooseShopItem(visitor, facility);
            EvaluateComfort(visitor, facility);
            EvaluateWatching(visitor);
            AddServiceEntertainment(visitor, facility);
            GetOwningBuilding(facility);
            UpdateSatisfactionLevel(visitor, in.Flag());
            ReportMood(visitor, in.Raw<uint8_t>() % 4, in.Flag());
            EvaluateLeaving(visitor, in.Raw<float>());
            wayCells.Update(visitor);
            IsInLastWayCellList(visitor, in.Raw<int32_t>());
            // The last argument is a signed remainder from -3 to 3; a raw -7 gives -3. The start
            // cell is either any 32-bit value or 0 to 80.
            FindFreeWayCell(visitor, in.Flag() ? in.Raw<int32_t>() : in.Raw<uint8_t>() % 81,
                            in.Raw<int8_t>() % 4);
            ChoosePreferredDirection(visitor);
            // A history exactly at the limit passes; one entry more ends the process, which the
            // fuzzer records as a failure together with the input. Checking inside the loop stops
            // at the step that broke the bound.
            if (visitor->GetVariable<STDvector<float>>(LISTSATISFACTION).size() >
                kSatisfactionHistorySize)
            {
                std::abort();
            }
        }
    }
    // The visitor and facility pointers ended with the block, and ids 1 and 2 are free for the
    // next input once the objects are removed.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
