/*
 * Loads each park list from a generated layer, once complete and once without one radio pair, and
 * expects the first load to succeed and the second to fail. The cases are plain data that carry
 * their load and destroy steps as functions, because the lists have different types. Every load is
 * followed by a destroy, so no list starts with widgets from the load before.
 */
#include "ObjectListFixture.h"

#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using objectlisttest::ListLayout;

// A park list's layer with every button and radio pair it needs, and the one radio pair left
// out. A missing button gets a blank stand-in; a missing radio pair leaves the list unloaded.
struct ListLayer
{
    const char* layer;
    std::vector<const char*> buttons;
    std::vector<const char*> radios;
    // Must match one entry of radios exactly. Otherwise nothing is erased, the second layer is
    // complete and the check that loading fails would itself fail.
    const char* leftOut;
    std::function<bool()> load;
    std::function<void()> destroy;
};

// Keeps the accessor rather than a list, so each call reaches the current singleton, a new one
// after a destroy.
template <typename List> std::function<bool()> Loads(List& (*list)())
{
    return [list] { return list().LoadLayer(false) && list().IsInitialised(); };
}

template <typename List> std::function<void()> Destroys()
{
    return [] { Singleton<List>::Destroy(); };
}

class ParkListLayersTest : public objectlisttest::ObjectListTest
{
};

TEST_F(ParkListLayersTest, AListLoadsWithItsWholeLayerAndStaysUnloadedWithoutASortOrToggle)
{
    // The shared fixture registers the other categories but not this one, which belongs to the
    // staff list.
    GAMEOBJECTMANAGER().AddCategoryFlag(STAFF);
    const ListLayer cases[] = {
        {"plantlist",
         {"sell", "sellallselected"},
         {"sort_alphabetical", "sort_status", "sort_value", "sort_attractiveness", "selected"},
         "selected",
         Loads(&GUIPLANTLIST),
         Destroys<GuiPlantList>()},
        {"facilitylist",
         {"sell", "sellallselected", "closeallselected", "openallselected"},
         {"sort_alphabetical", "sort_profit", "sort_decay", "sort_attractiveness", "selected"},
         "sort_decay",
         Loads(&GUIFACILITYLIST),
         Destroys<GuiFacilityList>()},
        {"stafflist",
         {"layoff", "layoffallselected"},
         {"sort_alphabetical", "sort_status", "sort_salary", "sort_attractiveness", "selected"},
         "selected",
         Loads(&GUISTAFFLIST),
         Destroys<GuiStaffList>()},
        {"visitorlist",
         {"sendhome", "sendhomeallselected"},
         {"sort_alphabetical", "sort_status"},
         "sort_status",
         Loads(&GUIVISITORLIST),
         Destroys<GuiVisitorList>()},
        {"animallist",
         {"rename", "sell", "sellallselected"},
         {"male", "female", "baby", "selected", "sort_alphabetical", "sort_status", "sort_value",
          "sort_attractiveness"},
         "baby",
         Loads(&GUIANIMALLIST),
         Destroys<GuiAnimalList>()},
    };
    for (const ListLayer& list : cases)
    {
        WriteLayout(list.layer, ListLayout(list.layer, list.buttons, list.radios));
        EXPECT_TRUE(list.load()) << list.layer;
        list.destroy();

        std::vector<const char*> radios = list.radios;
        // Compares as strings, since comparing two char pointers would compare addresses.
        std::erase_if(radios,
                      [&](const char* radio) { return std::string(radio) == list.leftOut; });
        // Writes the shorter layout under the same layer name, so the next load reads it in place
        // of the complete one.
        WriteLayout(list.layer, ListLayout(list.layer, list.buttons, radios));
        EXPECT_FALSE(list.load()) << list.layer << " without " << list.leftOut;
        list.destroy();
    }
}

} // namespace
