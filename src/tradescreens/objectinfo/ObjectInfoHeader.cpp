/*
 * Turns an object's variables into the texts and bars above the page, without touching a widget.
 * Compute settles the name first and then splits: build mode fills price and maintenance and
 * returns, while the other modes fill the salary or value row and then the two bars. Label lookups
 * use the language's currently selected folder, which is shared state, so the order of folder
 * selections and lookups matters throughout.
 */
#include "tradescreens/objectinfo/ObjectInfoHeader.h"

#include "actors/actor/ObjectEvaluations.h"
#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "economy/EcoSimImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "tradescreens/objectinfo/ObjectInfoNumbers.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"

#include <algorithm>

namespace {

// A flag the object does not have counts as false.
bool HeaderFlag(const GameObject& object, HashKey key)
{
    const bool* value = object.FindVariableQuiet<bool>(key);
    return value && *value;
}

WString HeaderText(const char16_t* key)
{
    return LANGUAGE().GetText(key);
}

// The names of the ground surfaces. The section of the ground's own folder lists the
// surfaces' texture files for the data file check, which would refuse them for a name.
constexpr char16_t kCellNameSection[] = u"groundsurface";

// With the editor dialog open the name gains a suffix with index, height and, where the cell has
// one, the lock count, so index 12 starts it as " [Idx: 12, H= ". The ground surface folder stays
// selected on return.
WString CellName(const GameObject& cell, bool editorDialogOpen)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(kCellNameSection);
    WString name = language.GetText(cell.recordName.c_str());
    if (!editorDialogOpen)
    {
        return name;
    }
    const int32_t* index = cell.FindVariableQuiet<int32_t>(CELL);
    const NiPoint3* translation = cell.FindVariableQuiet<NiPoint3>(TRANSLATION);
    name += u" [Idx: " + ToWString(index ? *index : 0) + u"," + u" H= " +
            ToWString(translation ? translation->z : 0.0f);
    if (const int32_t* lockCount = cell.FindVariableQuiet<int32_t>(LOCKCOUNT))
    {
        name += u", L= " + ToWString(*lockCount);
    }
    return name + u"]";
}

WString ObjectName(const GameObject& object, bool editorDialogOpen)
{
    const WString* name = object.FindVariableQuiet<WString>(OBJECTNAME);
    WString text = name ? *name : WString();
    if (editorDialogOpen)
    {
        text += u" [ID: " + ToWString(object.id) + u"]";
    }
    return text;
}

// The price block of build mode: the salary of staff, else the price per cell
// or for the planned length.
void FillPrice(const GameObject& object, float costLength, ObjectInfoHeader& header)
{
    // Staff are settled first and leave early, so a price or build tool on the same object has no
    // effect on the row.
    if (HeaderFlag(object, STAFF))
    {
        header.feeLabel = HeaderText(u"salary");
        if (const int32_t* salary = object.FindVariableQuiet<int32_t>(SALARY))
        {
            header.feeValue = ToWString(*salary);
        }
        return;
    }
    const int32_t* price = object.FindVariableQuiet<int32_t>(PRICE);
    static const HashKey kBuildTool = HashKeyCache::LookupOrAdd("buildtool");
    const String* tool = object.FindVariableQuiet<String>(kBuildTool);
    const char16_t* label = u"costs";
    if (price)
    {
        // This plain price stands unless a planned length replaces it below.
        header.feeValue = ToWString(*price);
    }
    if (tool && *tool == "groundtool")
    {
        label = u"costs_per_cell";
    }
    else if (tool && (*tool == "fencetool" || *tool == "waytool" || *tool == "railtool"))
    {
        // With a planned length the price is multiplied by it, and adding 0.5 before truncation
        // rounds to the nearest whole: 15 over 2.5 cells gives 37.5, shown as 38. Without one the
        // single price stays and is labelled as per cell, except for an object that has the GATE
        // variable, whatever its value.
        if (costLength > 0.0f)
        {
            // A length that is not finite or a product beyond 64 bits shows no cost at all.
            const auto cost =
                objectinfo::TruncateChecked(double(price ? *price : 0) * double(costLength) + 0.5);
            header.feeValue = cost ? ToWString(*cost) : WString();
        }
        else if (!object.HasVariable<bool>(GATE))
        {
            label = u"costs_per_cell";
        }
    }
    header.feeLabel = HeaderText(label);
}

// Ids that no longer lead to an object are skipped. The sum becomes text only if at least one
// object reported a sell value, so a real total of 0 shows as 0 while a selection without values
// gives no text.
WString SalesValue(const std::vector<uint32_t>& focusedIds)
{
    int64_t sum = 0;
    bool valued = false;
    for (uint32_t id : focusedIds)
    {
        if (GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            bool found = false;
            sum += EcoSimImpl::GetSellValue(*object, &found);
            valued = valued || found;
        }
    }
    return valued ? ToWString(sum) : WString();
}

// The order of the tests decides which bar appears: staff get the work bar even if they also have
// a satisfaction value, and a feeder or waste container shows its fill level only when it has
// none.
void FillSatisfaction(const GameObject& object, float threshold, ObjectInfoHeader::Bar& bar)
{
    const float* satisfaction = object.FindVariableQuiet<float>(SATISFACTION);
    const float* decay = object.FindVariableQuiet<float>(DECAY);
    if (HeaderFlag(object, STAFF))
    {
        // The size check keeps index 53 inside the key table. Without a key or a value the bar is
        // still shown, at 0.
        const HashKey work = NeedCodes::NeedKey.size() > 53 ? NeedCodes::NeedKey[53] : 0;
        const float* value = work ? object.FindVariableQuiet<float>(work) : nullptr;
        bar = {true, value ? *value : 0.0f, 0.0f, false, HeaderText(u"satwork")};
    }
    else if (satisfaction)
    {
        const bool visitor = HeaderFlag(object, VISITOR);
        // Visitors get no warning here. Others are marked strictly below the threshold, so at 0.5
        // a value of 0.4 warns and 0.5 does not.
        bar = {true, *satisfaction, 0.0f, !visitor && *satisfaction < threshold,
               HeaderText(visitor ? u"rapture" : u"satisfaction")};
    }
    else if ((HeaderFlag(object, FEEDER) || HeaderFlag(object, WASTECONTAINER)) && decay)
    {
        // This label comes from the global folder. The objectinfo folder has to be selected again
        // afterwards because FillAttractiveness looks up its label without selecting one. A decay
        // of 0.25 shows as 0.75 full.
        LANGUAGE().SelectFolder(u"global");
        bar = {true, 1.0f - *decay, 0.0f, false, HeaderText(u"filllevel")};
        LANGUAGE().SelectFolder(u"objectinfo");
    }
}

// Levels and counts are scaled by 0.2, so five units give 1.0. A visitor of level 3 gets 0.6 for
// both values, and one without a level is treated as level 1.
void FillAttractiveness(GameObject& object, ObjectInfoHeader::Bar& bar)
{
    const auto* skills = object.FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
    if (object.HasVariable<float>(ATTRACTIVENESS))
    {
        bar.shown = true;
        bar.value = GetAttractiveness(GameObjectPtr(&object)) * 0.2f;
        bar.second = GetPotentialAttractiveness(GameObjectPtr(&object)) * 0.2f;
    }
    else if (HeaderFlag(object, VISITOR))
    {
        const uint32_t* level = object.FindVariableQuiet<uint32_t>(ATTRACTIVENESSLEVEL);
        bar.shown = true;
        bar.value = bar.second = float(level ? *level : 1u) * 0.2f;
    }
    else if (HeaderFlag(object, STAFF) && skills && skills->size() > 1)
    {
        bar.shown = true;
        // Only skills at exactly 1.0 count towards the value: progress of 1.0, 0.5 and 1.0 gives
        // 0.4 against a second value of 0.6. A list with a single skill gives no bar.
        bar.value = float(std::ranges::count(*skills, 1.0f)) * 0.2f;
        bar.second = float(skills->size()) * 0.2f;
    }
    if (bar.shown)
    {
        bar.label = HeaderText(u"attractiveness");
    }
}

} // namespace

ObjectInfoHeader ObjectInfoHeader::Compute(GameObject& object, const Context& context)
{
    ObjectInfoHeader header;
    header.renameVisible = context.canRename && !context.groundCell && !HeaderFlag(object, SHIT) &&
                           !HeaderFlag(object, WASTE) && !HeaderFlag(object, JAMBLESSRAIL);
    header.name = context.groundCell ? CellName(object, context.editorDialogOpen)
                                     : ObjectName(object, context.editorDialogOpen);
    // CellName leaves its own folder selected, so this selection has to follow the name and
    // precede the price, maintenance, salary and value labels.
    LANGUAGE().SelectFolder(u"global");
    // Returning from this branch leaves the sales row empty and both bars at their unshown
    // defaults.
    if (ObjectInfoPages::IsBuildMode(context.kind, context.mode))
    {
        FillPrice(object, context.costLength, header);
        if (const int32_t* maintenance = object.FindVariableQuiet<int32_t>(MAINTENANCE))
        {
            header.maintenanceValue = ToWString(*maintenance);
            header.maintenanceLabel = HeaderText(u"maintenance");
        }
        return header;
    }
    if (HeaderFlag(object, STAFF))
    {
        header.salesLabel = HeaderText(u"salary");
        if (const int32_t* salary = object.FindVariableQuiet<int32_t>(SALARY))
        {
            header.salesValue = ToWString(*salary);
        }
    }
    else if (!HeaderFlag(object, GROUND))
    {
        header.salesLabel = HeaderText(u"value");
        header.salesValue = SalesValue(context.focusedIds);
    }
    // The bar labels live in a different folder from the rows above, so the switch belongs between
    // the two.
    LANGUAGE().SelectFolder(u"objectinfo");
    FillSatisfaction(object, context.warningThreshold, header.satisfaction);
    FillAttractiveness(object, header.attractiveness);
    return header;
}
