/*
 * Fills the help tabs with facts about the first selected object, with one arrangement for animals
 * and another for plants. Init collects the text columns and pictures. Each showing then goes from
 * ShowFocusedObject to ShowObject, which clears the tables and picks ShowAnimal or ShowPlant to
 * add rows one by one. Values come from the object's variables and in a few cases from its data
 * record, labels from the language sections. The steps share m_tabs, where rowsInUse marks the
 * next free row of a tab.
 */
#include "panels/menus/GuiHelpMenu.h"

#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/SaturatingCast.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/statistics/StatisticWidgets.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

#include <optional>
#include <sstream>

namespace {

// The order matters: the first kAnimalPictures entries, "general" to "environment", belong to
// animals and the rest to plants. Another animal picture must go before "plant_general" and raise
// that count.
constexpr const char16_t* kHelpPictures[] = {u"general",         u"fodder",      u"motion",
                                             u"socialbehaviour", u"environment", u"plant_general",
                                             u"condition",       u"offer"};
constexpr size_t kAnimalPictures = 5;

WString HelpText(const char16_t* section, const char16_t* key)
{
    // The chosen section is state of the shared language object, so it is selected again for each
    // text and callers may mix sections freely within one row.
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(section);
    return language.GetText(key);
}

// A number of the object whatever its stored type; none without the variable.
std::optional<double> HelpNumber(const GameObject& object, HashKey key)
{
    // A lookup is made for each possible stored type in turn. The first hit is converted to
    // double, which holds the values of all these types exactly.
    if (const auto* value = object.FindVariableQuiet<float>(key))
    {
        return *value;
    }
    if (const auto* value = object.FindVariableQuiet<int32_t>(key))
    {
        return *value;
    }
    if (const auto* value = object.FindVariableQuiet<uint32_t>(key))
    {
        return *value;
    }
    if (const auto* value = object.FindVariableQuiet<double>(key))
    {
        return *value;
    }
    if (const auto* value = object.FindVariableQuiet<uint16_t>(key))
    {
        return *value;
    }
    return std::nullopt;
}

// At most six significant digits, no trailing zeros.
WString HelpNumberText(double value)
{
    // The stream's default format does this: 2.50 becomes "2.5", and 1234567 becomes
    // "1.23457e+06".
    std::ostringstream stream;
    stream << value;
    return NarrowToWide(stream.str());
}

WString HelpPercent(double fraction)
{
    // The fraction of a percent is cut off, not rounded: 0.375 gives 37.5 and prints "37 %".
    return ToWString(SaturatingTruncate<int32_t>(fraction * 100.0)) + u" %";
}

WString HelpPair(const WString& first, const WString& second)
{
    return first + u" " + second;
}

// Accepts 16 to 32, 36, 37 and 54 to 68, so 33 to 35 and 38 to 53 are left out. The food loops of
// ShowAnimal and ShowPlant both filter with it.
bool IsFoodCode(int32_t code)
{
    return (code >= 16 && code <= 32) || code == 36 || code == 37 || (code >= 54 && code <= 68);
}

// A need of the tables with a name (and, when asked, the tables' list flag); its keyword's
// text in the section "need".
bool NamedNeed(int32_t code, WString& label, bool listed = false)
{
    // The range is tested before the code is cast and used with the tables. On any false return
    // the label keeps its old text, so callers must not use it then.
    if (code < 0 || code >= NeedCodes::kCount ||
        (listed && !NeedCodes::IsFlagSet(static_cast<NeedCode>(code))))
    {
        return false;
    }
    const String name = GetNeedName(static_cast<NeedCode>(code));
    if (name.empty())
    {
        return false;
    }
    label = HelpText(u"need", NarrowToWide(name).c_str());
    return true;
}

HashKey HelpKeyOf(const std::vector<HashKey>& keys, int32_t code)
{
    // A code outside the list yields key 0 instead of reading past the end. The sign is tested
    // first because a negative code would become a huge size_t.
    return code >= 0 && static_cast<size_t>(code) < keys.size() ? keys[static_cast<size_t>(code)]
                                                                : 0;
}

WString MonthsText(double months)
{
    // Only exactly 1 takes the singular; 0.5 and 2 both use the text for "months".
    return HelpPair(HelpNumberText(months),
                    HelpText(u"global", months == 1.0 ? u"month" : u"months"));
}

} // namespace

GuiHelpMenu& GUIHELPMENU()
{
    return ScreenSingleton<GuiHelpMenu>();
}

GuiHelpMenu::GuiHelpMenu() : GuiFrontMenuPanel(u"help") {}

bool GuiHelpMenu::Init()
{
    if (!screens::FindRequired<gui::Button>(*this, u"exit", gui::WidgetKind::Button))
    {
        return false;
    }
    screens::BindButton(*this, u"exit", [this] { Hide(); });
    for (size_t tab = 1; tab <= kTabs; ++tab)
    {
        // The result is not used: an incomplete tab stays without rows while the menu still works.
        // A missing exit button or picture, in contrast, makes Init fail.
        BuildTab(tab);
    }
    for (const char16_t* name : kHelpPictures)
    {
        auto* picture = screens::FindRequired<gui::Picture>(*this, name, gui::WidgetKind::Picture);
        if (!picture)
        {
            return false;
        }
        picture->SetVisible(false);
        m_pictures.push_back(picture);
    }
    // Comes last, so a menu whose Init failed is not added to the panel set.
    JoinFrontMenu();
    return true;
}

bool GuiHelpMenu::BuildTab(size_t tab)
{
    // Tabs count from 1 in calls and widget names but from 0 in the array: tab 1 uses "value_tab1"
    // and m_tabs[0].
    Tab& table = m_tabs[tab - 1];
    const WString number = ToWString(tab);
    table.caption =
        screens::FindRequired<gui::Text>(*this, u"captiontext_tab" + number, gui::WidgetKind::Text);
    if (!table.caption)
    {
        return false;
    }
    // Both columns must exist and be equally long, because one row index serves label and value
    // alike.
    table.valid = GetColumnComponents(u"value_tab" + number, table.values, *this) &&
                  GetColumnComponents(u"text_tab" + number, table.labels, *this) &&
                  table.values.size() == table.labels.size();
    for (size_t row = 0; table.valid && row < table.values.size(); ++row)
    {
        // A single row lacking either widget rules out the whole tab. ClearTables and AddRow rely
        // on this and use the widgets of a valid tab without a null check.
        table.valid = table.values[row] && table.labels[row];
        if (table.valid)
        {
            BringToFront(table.values[row]);
            BringToFront(table.labels[row]);
        }
    }
    return table.valid;
}

void GuiHelpMenu::OnShow()
{
    GuiAppContainer::OnShow();
    ShowFocusedObject();
    GUIFRONTMENU().CloseOtherPanels(this);
}

void GuiHelpMenu::ShowFocusedObject()
{
    if (!IsInitialised())
    {
        return;
    }
    const FocusSystem* focus = PARKSERVICES().focus;
    // Without a focus system the id is 0. When no object is found for the id, the tables keep what
    // they showed before.
    m_objectId = focus ? focus->GetFirstSelectedId() : 0;
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(m_objectId);
    if (!object)
    {
        return;
    }
    ShowObject(*object);
}

// Rows are only hidden and keep their old texts; AddRow sets both texts before it shows a row
// again. Resetting rowsInUse makes the next AddRow start at the top.
void GuiHelpMenu::ClearTables()
{
    for (Tab& table : m_tabs)
    {
        if (!table.valid)
        {
            continue;
        }
        for (size_t row = 0; row < table.labels.size(); ++row)
        {
            table.labels[row]->SetVisible(false);
            table.values[row]->SetVisible(false);
        }
        table.rowsInUse = 0;
    }
}

bool GuiHelpMenu::AddRow(size_t tab, const WString& label, const WString& value)
{
    if (tab < 1 || tab > kTabs)
    {
        return false;
    }
    Tab& table = m_tabs[tab - 1];
    // A full table drops further rows, so the order of the AddRow calls decides which facts
    // survive. With 10 rows, rowsInUse 9 still takes one and 10 does not.
    if (!table.valid || table.rowsInUse >= table.labels.size())
    {
        return false;
    }
    gui::Text* labelText = table.labels[table.rowsInUse];
    gui::Text* valueText = table.values[table.rowsInUse];
    labelText->SetText(label, true);
    valueText->SetText(value, true);
    labelText->SetVisible(true);
    valueText->SetVisible(true);
    ++table.rowsInUse;
    return true;
}

void GuiHelpMenu::ShowPictures(bool animal)
{
    for (size_t i = 0; i < m_pictures.size(); ++i)
    {
        // Comparing the two booleans covers both cases: an animal shows indexes 0 to 4 and hides 5
        // to 7, a plant the reverse.
        m_pictures[i]->SetVisible((i < kAnimalPictures) == animal);
    }
}

// A null key empties and hides the caption. Unlike AddRow this does not check the tab number, so
// callers must pass 1 to kTabs.
void GuiHelpMenu::SetCaption(size_t tab, const char16_t* key)
{
    if (gui::Text* caption = m_tabs[tab - 1].caption)
    {
        caption->SetText(key ? HelpText(u"help", key) : WString(), true);
        caption->SetVisible(key != nullptr);
    }
}

void GuiHelpMenu::ShowObject(const GameObject& object)
{
    if (!IsInitialised())
    {
        return;
    }
    ClearTables();
    // A flag counts only when it exists and is true. An object with both flags set is shown as an
    // animal, since that is tested first.
    const bool* animal = object.FindVariableQuiet<bool>(ANIMAL);
    const bool* plant = object.FindVariableQuiet<bool>(PLANT);
    if (animal && *animal)
    {
        ShowAnimal(object);
    }
    else if (plant && *plant)
    {
        ShowPlant(object);
    }
    else
    {
        // An object that is neither closes the menu, with its tables already cleared.
        Hide();
    }
}

void GuiHelpMenu::ShowAnimal(const GameObject& animal)
{
    ShowPictures(true);
    // Indexed by tab - 1, so this order must match the tab numbers in the AddRow calls below: food
    // is 2, movement 3, environment 4 and social 5.
    const char16_t* captions[] = {u"general", u"food", u"movement", u"environment", u"social"};
    for (size_t tab = 1; tab <= kTabs; ++tab)
    {
        SetCaption(tab, captions[tab - 1]);
    }
    WString label;
    for (int32_t code = 0; code < NeedCodes::kCount; ++code)
    {
        if (!IsFoodCode(code) || !NamedNeed(code, label, true))
        {
            continue;
        }
        // An amount under the use key wins and is printed with its unit. An animal that has only
        // the need key gets the label with an empty value.
        if (const auto amount = HelpNumber(animal, HelpKeyOf(NeedCodes::UseKey, code)))
        {
            const char16_t* unit = code == 16 || code == 54 ? u"liter" : u"kg";
            AddRow(2, label, HelpPair(HelpNumberText(*amount), HelpText(u"global", unit)));
        }
        else if (HelpNumber(animal, HelpKeyOf(NeedCodes::NeedKey, code)))
        {
            AddRow(2, label, WString());
        }
    }
    for (int32_t code = 1; code <= 15; ++code)
    {
        // The list flag is not asked for here, so a name is enough; 9 and 10 are left out even
        // when they have one.
        if (code == 9 || code == 10 || !NamedNeed(code, label))
        {
            continue;
        }
        if (const auto hours = HelpNumber(animal, HelpKeyOf(NeedCodes::NeedKey, code)))
        {
            AddRow(3, label,
                   HelpPair(HelpNumberText(*hours),
                            HelpText(u"global", *hours == 1.0 ? u"hour" : u"hours")));
        }
    }
    if (const auto age = HelpNumber(animal, AGEPUBESCENCE))
    {
        AddRow(5, HelpText(u"help", u"agepubescence"),
               HelpPair(HelpNumberText(*age), HelpText(u"global", u"years")));
    }
    if (const auto most = HelpNumber(animal, MAXHERDSIZE))
    {
        // The minimum falls back to 1: a maximum of 8 alone reads as 1 to 8. A minimum without a
        // maximum gives no row.
        const double least = HelpNumber(animal, MINHERDSIZE).value_or(1.0);
        AddRow(5, HelpText(u"need", u"herdsize"),
               HelpPair(HelpPair(HelpNumberText(least), HelpText(u"global", u"to")),
                        HelpNumberText(*most)));
    }
    const auto fewestBirths = HelpNumber(animal, MINBIRTH);
    const auto mostBirths = HelpNumber(animal, MAXBIRTH);
    // Both bounds are needed for the row. Equal bounds print once, so 2 and 2 give "2", while 1
    // and 3 give a range.
    if (fewestBirths && mostBirths)
    {
        WString births = HelpNumberText(*fewestBirths);
        if (*fewestBirths != *mostBirths)
        {
            births =
                HelpPair(HelpPair(births, HelpText(u"global", u"to")), HelpNumberText(*mostBirths));
        }
        AddRow(5, HelpText(u"help", u"minmaxbirth"), births);
    }
    if (const auto gestation = HelpNumber(animal, DURATIONGESTATION))
    {
        AddRow(5, HelpText(u"help", u"durationgestation"), MonthsText(*gestation));
    }
    if (const auto lactation = HelpNumber(animal, DURATIONLACTATION))
    {
        AddRow(5, HelpText(u"help", u"durationlactation"), MonthsText(*lactation));
    }
    if (NamedNeed(400, label))
    {
        // The key's presence alone decides between yes and no; its value is not looked at.
        const bool social = HelpNumber(animal, HelpKeyOf(NeedCodes::NeedKey, 400)).has_value();
        AddRow(5, label, HelpText(u"global", social ? u"yes" : u"no"));
    }
    const auto plants = HelpNumber(animal, MINPLANTS);
    // This row is added in either case: 0.25 prints "25 %", and a missing value prints the text
    // for "no".
    AddRow(4, HelpText(u"help", u"minplants"),
           plants ? HelpPercent(*plants) : HelpText(u"global", u"no"));
    if (const auto flesh = HelpNumber(animal, HelpKeyOf(NeedCodes::OfferKey, 21)))
    {
        AddRow(1, HelpText(u"global", u"offerflesh"),
               HelpPair(HelpNumberText(*flesh), HelpText(u"global", u"kg")));
    }
    if (const auto age = HelpNumber(animal, AGEDEAD))
    {
        AddRow(
            1, HelpText(u"help", u"maxage"),
            HelpPair(HelpNumberText(*age), HelpText(u"global", *age == 1.0 ? u"year" : u"years")));
    }
    if (const auto strength = HelpNumber(animal, STRENGTH))
    {
        AddRow(1, HelpText(u"help", u"strength"), HelpPercent(*strength));
    }
    const auto* relax = animal.FindVariableQuiet<String>(RELAXTYPE);
    // The stored string is not shown itself but serves as a key into the section "help".
    AddRow(1, HelpText(u"help", u"relaxtype"),
           relax ? HelpText(u"help", NarrowToWide(*relax).c_str()) : HelpText(u"global", u"none"));
    AddPreferedGround(4, animal);
    AddGroundRows(4, animal);
    const bool* swimmer = animal.FindVariableQuiet<bool>(WATERNAVIGATOR);
    // The depth is shown only with the swimmer flag true; a depth without it is ignored.
    if (const auto depth = HelpNumber(animal, SWIMDEPTH); swimmer && *swimmer && depth)
    {
        AddRow(4, HelpText(u"help", u"swimdepth"),
               HelpPair(HelpNumberText(*depth), HelpText(u"help", u"centimeter")));
    }
}

void GuiHelpMenu::ShowPlant(const GameObject& plant)
{
    ShowPictures(false);
    SetCaption(1, u"general");
    // Tabs 2 and 3 get no rows for a plant. ClearTables has already hidden the old ones, so hiding
    // the captions leaves these tabs blank.
    SetCaption(2, nullptr);
    SetCaption(3, nullptr);
    // Tabs 4 and 5 change their meaning here, which is why a plant's ground rows go to tab 5 and
    // an animal's to tab 4.
    SetCaption(4, u"offer");
    SetCaption(5, u"condition");
    WString label;
    for (int32_t code = 0; code < NeedCodes::kCount; ++code)
    {
        if (!IsFoodCode(code) || !NamedNeed(code, label, true))
        {
            continue;
        }
        // Reads the offer key where the animal loop reads use and need: the tab lists what the
        // plant yields, not what it takes.
        if (const auto offer = HelpNumber(plant, HelpKeyOf(NeedCodes::OfferKey, code)))
        {
            AddRow(4, label, HelpPair(HelpNumberText(*offer), HelpText(u"global", u"kg")));
        }
    }
    if (const auto water = HelpNumber(plant, HelpKeyOf(NeedCodes::NeedKey, 16)))
    {
        AddRow(1, HelpText(u"need", u"water"),
               HelpPair(HelpNumberText(*water), HelpText(u"global", u"liter")) + u"/" +
                   HelpText(u"global", u"day"));
    }
    if (const auto height = HelpNumber(plant, MINFEEDHEIGHT))
    {
        AddRow(1, HelpText(u"help", u"minfeedheight"),
               HelpPair(HelpNumberText(*height), HelpText(u"global", u"cm")));
    }
    AddPreferedGround(5, plant);
    AddGroundRows(5, plant);
    DataRef record(plant.recordName, plant.folderName);
    // This value comes from the data record, not from the object's variables. Testing for it first
    // keeps the default of 0 from appearing as a real depth.
    if (record.HasVariable<float>("minwaterdepth"))
    {
        bool found = false;
        AddRow(5, HelpText(u"help", u"minwaterdepth"),
               HelpNumberText(record.Get<float>("minwaterdepth", found, 0.0f)) +
                   HelpText(u"global", u"cm"));
    }
    ObjectSubordinator::IdSet blossoms;
    // The subordinator is given a GameObjectPtr, and only a reference is at hand, so the plant is
    // looked up again by its id.
    GameObjectPtr self = GAMEOBJECTMANAGER().FindObject(plant.id);
    if (self && OBJECTSUBORDINATOR().CollectSubordinateIdsWithFlag(self, BLOSSOM, blossoms))
    {
        // Only the first id is read, so one blossom speaks for all of them. This relies on a true
        // result meaning that the set is not empty.
        const GameObjectPtr blossom = GAMEOBJECTMANAGER().FindObject(*blossoms.begin());
        if (const auto months = blossom ? HelpNumber(*blossom, DURATIONGESTATION) : std::nullopt)
        {
            AddRow(1, HelpText(u"help", u"blossomduration"), MonthsText(*months));
        }
    }
}

void GuiHelpMenu::AddPreferedGround(size_t tab, const GameObject& object)
{
    DataRef record(object.recordName, object.folderName);
    if (record.HasVariable<String>("preferedground"))
    {
        bool found = false;
        // The string from the record is a key into the section "terrain", not text to show.
        const String ground = record.Get<String>("preferedground", found, String());
        AddRow(tab, HelpText(u"help", u"preferedground"),
               HelpText(u"terrain", NarrowToWide(ground).c_str()));
    }
}

void GuiHelpMenu::AddGroundRows(size_t tab, const GameObject& object)
{
    const auto softest = HelpNumber(object, MINGROUNDHARDNESS);
    const auto hardest = HelpNumber(object, MAXGROUNDHARDNESS);
    // One bound is enough for the row; the other falls back to 0 or 100. A minimum of 20 alone
    // reads as 20 to 100, and decimals are cut off.
    if (softest || hardest)
    {
        AddRow(tab, HelpText(u"help", u"groundhardness"),
               HelpPair(HelpPair(ToWString(SaturatingTruncate<int32_t>(softest.value_or(0.0))),
                                 HelpText(u"global", u"to")),
                        ToWString(SaturatingTruncate<int32_t>(hardest.value_or(100.0)))));
    }
    const auto coldest = HelpNumber(object, MINTEMPERATURE);
    const auto warmest = HelpNumber(object, MAXTEMPERATURE);
    // The same rule with -30 and 50 as defaults: a maximum of 35 alone reads as -30 to 35.
    // Decimals are kept here, unlike for the hardness.
    if (coldest || warmest)
    {
        AddRow(
            tab, HelpText(u"need", u"temperature"),
            HelpPair(HelpPair(HelpNumberText(coldest.value_or(-30.0)), HelpText(u"global", u"to")),
                     HelpNumberText(warmest.value_or(50.0))) +
                HelpText(u"global", u"Celsius"));
    }
}
