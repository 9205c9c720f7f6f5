/*
 * Gives a game object its run-time variables with their start values, chosen by the flags and
 * values that the object already has. Apply runs the steps one after another on the same object,
 * and later steps look at what earlier ones added, so the order of the calls is part of the
 * result. Needs are looked up in a table from the services, and the texture step ends with an
 * optional callback. Variables that belong together, such as a list with its values and position,
 * or lists that run in parallel, are made in one place so that their names and lengths agree.
 */
#include "OldVariableSchema.h"

#include "ai/codes/NeedTableView.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/FolderRelations.h"
#include "core/KeyNames.h"
#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "objects/AnimCode.h"
#include "objects/Config.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"

#include <algorithm>
#include <utility>

namespace oldschema {
using Long = int32_t;
using ULong = uint32_t;
using UShort = uint16_t;
using Short = int16_t;
using Int = GameInt;
using Int64 = int64_t;

// Passed with __LINE__ to each error message below as the place it comes from.
constexpr char kVariableSchemaLogSource[] = "Source\\AppGameObject";

const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
const NiColorA kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const cPosition kNoPosition{};

// Needs whose satisfaction starts with a random offset around its table value.
bool IsRandomisedNeed(int32_t code)
{
    // AddNeedVariables takes one random number for each of these needs that the object has. Adding
    // or removing a code here shifts the numbers that later draws receive.
    return code == NEED_TOILET || code == NEED_EAT || code == NEED_DRINK || code == NEED_SWEETIE;
}

// Needs that a lactating animal has fully satisfied: the foods and eat and drink.
bool IsFedByLactation(int32_t code)
{
    // Both ranges are inclusive and depend on the order of the codes. A code inserted between the
    // two ends of a range becomes a food here without any change to this line.
    return (code >= NEED_FORAGE && code <= NEED_GENE) || code == NEED_EAT || code == NEED_DRINK ||
           (code >= NEED_SEAGRAS && code <= NEED_SWEETIE);
}

// Guards against a fence part whose record lists fence parts itself: resolving
// it would build its record object, which sorts its parts again.
int g_fencePartDepth = 0;

// Builds variable names out of parts: "prod", "fish" and "size" give "prodfishsize". Without a
// third part the name ends after the second.
String Concat(std::string_view a, std::string_view b, std::string_view c = {})
{
    String text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

OldVariableSchema::OldVariableSchema(GameObject& object, const AppGameObject::Services& services)
    : m_object(object), m_services(services)
{
}

// Makes the three variables that candidates are kept in. The base "listdoor" gives the list
// listdoor, the float list listdoorvalue and the position listdoorpos at 0. Renaming a base
// therefore renames all three.
template <typename T>
void OldVariableSchema::AddCandidateLists(std::string_view base, size_t reserve)
{
    AddList<T>(base, reserve);
    AddList<float>(Concat(base, "value"), reserve);
    Add<ULong>(Concat(base, "pos"), 0);
}

// Without a need table this is false for every code. The table pointer is tested first, so it is
// not followed when it is null.
bool OldVariableSchema::HasNeed(int32_t code) const
{
    return m_services.needs && Has<float>(m_services.needs->NeedKey(code));
}

// Steps that test for a variable depend on those before them: AddTrade and AddGraphicDefaults skip
// what is already there, and the list of link directions needs the links. Moving a call can change
// which variable is added or with what value.
bool OldVariableSchema::Apply()
{
    AddBase();
    AddCamera();
    if (Has<float>(DECAYSPEED))
    {
        // A waste container starts at 1.0, anything else with DECAYSPEED at 0.0.
        Add<float>("decay", Flag(WASTECONTAINER) ? 1.0f : 0.0f);
    }
    if (Flag(FENCE) || Flag(JAMBLESSRAIL) || Flag(DOOR))
    {
        Add<NiPoint3>({"fronttranslation", "backtranslation"}, kZero);
    }
    AddFenceParts();
    AddRailVehicle();

    AddList<ULong>("childidlist");
    AddList<ULong>("limbidlist");
    // The pointer is kept because the directions below need the length of this list. It is null
    // when AddList did not make a new one.
    const STDvector<ULong>* linked = AddList<ULong>("linkedobjects");
    if (Flag(JAMBLESSRAIL))
    {
        // The directions run parallel to the links: when the record brought its
        // own link list, they follow its length.
        if (!linked && Has<STDvector<ULong>>(LINKEDOBJECTS))
        {
            linked = &Value<STDvector<ULong>>(LINKEDOBJECTS);
        }
        // A record that brings three links gets three directions, all false, while a newly made
        // link list is empty and gives an empty list of directions.
        AddSizedList<bool>("linkeddirections", linked ? linked->size() : 0, false);
    }
    AddList<String>("bonenamelist");
    AddList<float>("bonescalelist");
    Add<float>("glossiness", 1.0f);
    Add<bool>("bonescalechanged", false);

    AddTextures();
    // Actors get the layer variables whatever NUMLAYER says. Other objects need a NUMLAYER above
    // 0, so a value of 0 counts the same as none. Has comes before Value so that a missing
    // variable is not read.
    if (Flag(ACTOR) || (Has<UShort>(NUMLAYER) && Value<UShort>(NUMLAYER) > 0))
    {
        AddList<ULong>("layeridlist");
        Add<NiColorA>({"colorfortexset1", "colorfortexset2", "colorfortexset3"}, kWhite);
    }
    AddAnimation();
    AddActor();
    // AddActor has just added these same names to actors, so a vehicle that is also an actor must
    // be left out.
    if (!Flag(ACTOR) && Flag(VEHICLE))
    {
        Add<NiPoint3>({"lastmovetranslation", "lastmoverotation", "movetranslation", "moverotation",
                       "targetmoverotation", "targetmovetranslation"},
                      kZero);
        Add<Short>("moveinterpolation", 0);
    }
    if (Flag(VISITOR))
    {
        AddList<ULong>("layeranimtypelist");
        AddList<float>("layeranimweightlist");
    }
    AddActorLists();
    AddNeeds();
    AddAnimal();
    AddVisitor();
    if (Flag(STAFF))
    {
        AddCandidateLists<ULong>("listworkactor");
        AddCandidateLists<Int>("listworkcell");
        Add<float>("satcleanness", 1.0f);
    }
    AddPlant();
    if (Flag(FRUIT) || Flag(BLOSSOM))
    {
        Add<float>("dehydration", 0.0f);
        Add<Int64>("gestationcount", 0);
        Add<bool>("syncwithparent", false);
    }
    if (Flag(GROUND))
    {
        Add<float>("irrigation", 0.0f);
        Add<Long>("lockcount", 0);
    }
    if (Flag(BUILDING) || Flag(BRIDGE) || Flag(CATWALK))
    {
        Add<float>("entranceheight", 0.0f);
    }
    // The presence of the maximum decides, not its value. Both counters start at 0.
    if (Has<Long>(MAXINTERACTORCOUNT))
    {
        Add<Long>({"interactorcount", "interactorcounttotal"}, 0);
    }
    if (Has<STDvector<String>>(MOUNTNODENAMELIST))
    {
        // One zero per node name, so the same index serves both lists: three names give {0, 0, 0}.
        // Releasing an actor's seat depends on this, as the name's index selects the count to
        // lower.
        AddSizedList<Long>("mountnodecountlist", Value<STDvector<String>>(MOUNTNODENAMELIST).size(),
                           0);
    }
    if (Has<Long>(BASESALARY))
    {
        Add<Long>("salary", Value<Long>(BASESALARY));
    }
    AddVehicle();
    if (Flag(TRAILER))
    {
        Add<ULong>("tractorid", 0);
    }
    AddInfluence();
    AddObjectName();

    if (Flag(RIDE) && Flag(BUILDING))
    {
        Add<float>({"maxmountedvelocity", "maxmountedacceleration"}, 0.0f);
        AddList<ULong>("waitlist");
    }
    if (Flag(ENTERTAINMENT) && Flag(BUILDING))
    {
        AddList<ULong>("waitlist");
    }
    // GENE is looked up as a float variable, not as a flag, so its value plays no part in the
    // decision.
    if (Has<float>(GENE) && Flag(BUILDING))
    {
        Add<String>({"researchname", "researchfolder"}, String());
        Add<float>("researchprogress", 0.0f);
        Add<bool>("researchactivate", false);
        Add<bool>("researchstop", true);
        Add<bool>("researchmale", false);
    }
    AddFoodProduction();
    if (Flag(CELLWATER))
    {
        Add<float>("waterdepth", 0.0f);
    }
    if (Flag(JAMBLESSRAIL) || Flag(BRIDGEWAY))
    {
        Add<float>({"frontrotation", "backrotation", "frontyrotation", "backyrotation"}, 0.0f);
        Add<ULong>("railvehicleid", 0);
    }
    if (Has<STDvector<String>>(OPENFOR))
    {
        Add<bool>({"dodooranimforlinkedobject", "dodooranimforobject", "dodooropenanim"}, false);
    }
    // The presence of the bool is enough here; its value is not read.
    if (Has<bool>(INVENTORY))
    {
        AddList<ULong>("inventorylist");
    }
    if (Has<ULong>(MARKETINGRANGE))
    {
        Add<Int64>("lifecount", 0);
    }
    if (Flag(ANIMALOWNER))
    {
        AddList<ULong>("useractorlist");
    }
    if (Has<String>(PARENTNODENAME))
    {
        Add<String>("parentnodenamevariation", String());
    }
    if (Has<STDvector<String>>(SKILLLIST))
    {
        // Progress and activity run parallel to SKILLLIST, so both take its length and an index
        // means the same skill in all three.
        const size_t skills = Value<STDvector<String>>(SKILLLIST).size();
        AddSizedList<float>("skillprogresslist", skills, 0.0f);
        AddSizedList<bool>("skillactivelist", skills, false);
    }
    AddWays();
    AddAvatar();
    // Avatars and visitors get the list even when their record has no default attachments.
    if (Has<STDvector<String>>(DEFAULTATTACHMENTLIST) || Flag(AVATAR) || Flag(VISITOR))
    {
        AddList<WString>("defaultbaseattachmentlist");
    }
    AddMouseKey();
    AddTrade();
    // Comes last because it fills gaps: morphstate may have come from the animal, visitor or plant
    // step and money from the visitor step.
    AddGraphicDefaults();
    return m_ok;
}

// Runs without any condition, so every object that Apply handles has these variables. The start
// values of cell, position and parentid are the same ones that clearing the location state puts
// back.
void OldVariableSchema::AddBase()
{
    Add<bool>("active", false);
    Add<cPosition>("position", kNoPosition);
    Add<NiPoint3>({"translation", "rotation"}, kZero);
    Add<float>({"scale", "timescale"}, 1.0f);
    Add<NiPoint3>({"offset", "heading", "dimension"}, kZero);
    Add<float>({"fineposx", "fineposy"}, 0.0f);
    Add<Int>("cell", -1);
    Add<AnimCode>("animation", ANIM_STAND);
    Add<float>("animweight", 1.0f);
    Add<float>("time", -1.0f);
    Add<bool>({"started", "groundfixed"}, false);
    Add<String>("cast", String());
    Add<ULong>({"parentid", "userid"}, 0);
    Add<bool>("invisible", false);
    Add<WString>("objectmarker", WString());
    Add<bool>("questhighlight", false);
    Add<Int64>("globaluserobjectid", 0);
    Add<WString>({"indicationlayergeomvisualisation", "indicationobjectvisualisation"}, WString());
}

void OldVariableSchema::AddCamera()
{
    if (!Flag(CAMERA))
    {
        return;
    }
    Add<bool>("rotatemode", false);
    Add<NiPoint3>("rotatecenter", kZero);
    Add<Long>("rotateposx", 0);
    Add<float>({"rotatestart", "pitch"}, 0.0f);
    Add<Long>("lastmousex", 0);
    Add<float>({"minheight", "maxheight", "liftheight", "twistangle"}, 0.0f);
    Add<bool>({"lockzoom", "locktakeoff", "locktouchdown", "lockmove", "lockdirection", "chasemode",
               "lookatmode", "directmode"},
              false);
    // The current zoom and the two stored ones start equal.
    Add<float>({"zoom", "zoomegoview", "zoomgodview"}, 2.0f);
    // A camera whose record has no DEFAULTMARGIN gets no margin variable at all.
    if (Has<float>(DEFAULTMARGIN))
    {
        Add<float>("margin", Value<float>(DEFAULTMARGIN));
    }
}

// Orders the object's fence parts by width and records the widths in a parallel list. Parts that
// have no record, no size or no positive width are logged and dropped. With part a of width 4,
// part b of width 2 and part c without a record, the parts become {b, a} and the step sizes {2,
// 4}.
void OldVariableSchema::AddFenceParts()
{
    if (!Has<STDvector<String>>(FENCEPARTLIST))
    {
        return;
    }
    // Taken as a modifiable reference because the sorted result is written back into the object's
    // own list.
    STDvector<String>& parts = m_object.GetVariable<STDvector<String>>(FENCEPARTLIST);
    STDvector<float>* sizes = AddList<float>("fencestepsizelist", parts.size());
    if (!sizes)
    {
        // The object's own step sizes would no longer match a re-sorted part list.
        return;
    }
    const WString folder = GetGuiRelation(u"fence");
    // The list of step sizes exists by now but stays empty, and the parts keep the order they
    // have. This ends the nesting after one level.
    if (g_fencePartDepth > 0)
    {
        ERRORLOG()
            .At(kVariableSchemaLogSource, __LINE__)
            .Console("Fence part lists fence parts itself #/#", folder, m_object.recordName);
        return;
    }
    // Results are gathered apart from the part list, which must not change while the loop walks
    // over it.
    std::vector<std::pair<float, String>> steps;
    steps.reserve(parts.size());
    for (const String& part : parts)
    {
        // The lower-case wide name serves the lookup alone. The list keeps the spelling from the
        // record, since part itself is stored further down.
        const WString record = ToLowerAscii(NarrowToWide(part));
        if (!DATA().SelectFolderRecord(folder, record))
        {
            ERRORLOG()
                .At(kVariableSchemaLogSource, __LINE__)
                .Console("Fence does not exist #/#", folder, part);
            continue;
        }
        // The counter is raised just while the part's Config is built, because that is when this
        // method can be entered again for the part's own record.
        ++g_fencePartDepth;
        Config config(record, folder);
        --g_fencePartDepth;
        if (!config.HasVariable<NiPoint3>("size"))
        {
            ERRORLOG()
                .At(kVariableSchemaLogSource, __LINE__)
                .Console("Fence has no size specified #/#", folder, part);
            continue;
        }
        bool ok = false;
        const NiPoint3 size = config.Get<NiPoint3>("size", ok, kZero);
        // Written as a negated "greater than" so that a width that is not a number is refused too:
        // each comparison with NaN is false, and "x <= 0" would let it through.
        if (!ok || !(size.x > 0.0f))
        {
            ERRORLOG()
                .At(kVariableSchemaLogSource, __LINE__)
                .Console("Invalid dimension specified: #,#,# (at #/#", size.x, size.y, size.z,
                         folder, part);
            continue;
        }
        steps.emplace_back(size.x, part);
    }
    // Stable, so parts of equal width keep the order they had in the record. The names take no
    // part in the comparison.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Clearing is possible now because steps holds its own copies. If every part was dropped, both
    // lists end up empty.
    parts.clear();
    // Name and width are appended together, which keeps the two lists the same length and in the
    // same order.
    for (auto& [size, part] : steps)
    {
        parts.push_back(std::move(part));
        sizes->push_back(size);
    }
}

void OldVariableSchema::AddRailVehicle()
{
    if (!Flag(RAILVEHICLE))
    {
        return;
    }
    Add<NiPoint3>({"fronttranslation", "backtranslation"}, kZero);
    Add<ULong>({"frontinteractor", "backinteractor"}, 0);
    Add<bool>({"frontinteractorfrontoriented", "backinteractorfrontoriented"}, true);
    Add<ULong>({"railvehicleid", "interactorid"}, 0);
}

// Makes sure that a default texture can be found in the texture list, and adds an index variable
// wherever there is a list to point into. The index starts at -1, which is no valid position.
void OldVariableSchema::AddTextures()
{
    const bool hasTextureList = Has<STDvector<String>>(TEXTURELIST);
    if (Has<String>(DEFAULTTEXTURE))
    {
        const String& texture = Value<String>(DEFAULTTEXTURE);
        bool addIndex = true;
        if (!hasTextureList)
        {
            STDvector<String>* textures = AddList<String>("texturelist");
            if (textures)
            {
                textures->push_back(texture);
            }
            // When no list could be made there is nothing to index, so the index variable is left
            // out as well.
            addIndex = textures != nullptr;
        }
        else
        {
            STDvector<String>& textures = m_object.GetVariable<STDvector<String>>(TEXTURELIST);
            // The default is appended just once. With {a, b} and default c the list becomes {a, b,
            // c}, and with default a it stays as it is.
            if (std::find(textures.begin(), textures.end(), texture) == textures.end())
            {
                textures.push_back(texture);
            }
        }
        if (addIndex)
        {
            Add<Long>("textureindex", -1);
        }
    }
    else if (hasTextureList)
    {
        Add<Long>("textureindex", -1);
    }
    if (Has<STDvector<String>>(FURTEXTURELIST))
    {
        Add<Long>("furtextureindex", -1);
    }
    // The callback is optional and is called after the lists and indexes exist, since it is handed
    // the object itself to work on.
    if (m_services.updateTextureIndex)
    {
        m_services.updateTextureIndex(m_object);
    }
    Add<NiColorA>("colorfortexset0", kWhite);
}

void OldVariableSchema::AddAnimation()
{
    if (!Flag(ANIMATED))
    {
        return;
    }
    Add<float>({"movetime", "blendtime"}, 0.0f);
    Add<AnimCode>("targetanim", ANIM_NONE);
    Add<float>("animtime", 0.0f);
}

// Adds the movement, animation, interaction and way variables of an actor. The lists of doors and
// other candidates follow separately in AddActorLists.
void OldVariableSchema::AddActor()
{
    if (!Flag(ACTOR))
    {
        return;
    }
    Add<float>({"movetime", "blendtime"}, 0.0f);
    Add<AnimCode>("targetanim", ANIM_NONE);
    Add<float>("animtime", 0.0f);
    Add<AnimCode>("onactionanim", ANIM_NONE);
    Add<bool>({"setanimdirect", "forceanimupdate"}, false);
    Add<cPosition>("targetpos", kNoPosition);
    Add<NiPoint3>({"targetrotation", "targettranslation"}, kZero);
    Add<float>("targetdir", -1.0f);
    Add<String>("interactornodename", String());
    Add<float>("curveradius", 0.0f);
    Add<ULong>("interactorid", 0);
    Add<cPosition>("interactorpos", kNoPosition);
    Add<float>("interactordir", 0.0f);
    Add<Long>("interactordiff", -1);
    Add<NiColorA>("colorfur", kWhite);
    // Looks a value up by name and falls back when the object lacks it: a record with
    // defaultfurlength 0.5 starts with furlength 0.5, one without it with 0.2.
    const auto recordFloat = [this](std::string_view name, float fallback) {
        return HasVariableByName<float>(m_object, name) ? m_object.GetVariableByName<float>(name)
                                                        : fallback;
    };
    Add<float>("furlength", recordFloat("defaultfurlength", 0.2f));
    Add<float>("furbrightness", recordFloat("defaultfurbrightness", 0.0f));
    Add<NiPoint3>({"lastmovetranslation", "lastmoverotation", "movetranslation", "moverotation",
                   "targetmoverotation", "targetmovetranslation"},
                  kZero);
    Add<Short>("moveinterpolation", 0);
    Add<NiPoint3>({"basetranslation", "baserotation", "pivotrotation"}, kZero);
    Add<bool>({"indoor", "colliding"}, false);
    Add<Int>({"objectscancenter", "colliderscancenter"}, -1);
    Add<AnimCode>("walkanim", ANIM_WALK);
    Add<bool>({"flymode", "avoidmode"}, false);
    Add<UShort>("smoothmode", 0);
    Add<bool>({"slidemode", "waymode", "watermode", "gravitymode", "divemode"}, false);
    Add<ULong>("lookatid", 0);
    Add<String>("lookatnode", String());
    AddList<ULong>("colliderlist");
    Add<Long>("aistate", 1);
    Add<bool>("aistatechange", false);
    Add<Long>("aistatetarget", 0);
    Add<ULong>("wayid", 0);
    // 65535 is the largest value of the type, and clearing the location state puts it back into
    // waycurrentwaypoint. It must not be changed to -1 carelessly, as the variable is unsigned.
    Add<UShort>({"waycurrentwaypoint", "waylastwaypoint"}, 65535);
    Add<ULong>("lastwaypointactionid", 0);
    Add<Long>("lastwaypointactionkey", 0);
    Add<UShort>("lastwaypointactionkeyreset", 0);
    Add<WString>("applastlocation", WString());
    Add<String>("applaststate", String());
    Add<WString>("applocation", WString());
    Add<bool>("applocationchange", false);
    Add<String>("appstate", String());
    Add<float>("navigationdelay", 0.0f);
}

void OldVariableSchema::AddActorLists()
{
    if (!Flag(ACTOR))
    {
        return;
    }
    // The numbers are capacities to reserve; the lists themselves start empty.
    AddList<ULong>("newinteractorlist", 128);
    AddList<Int>("newcelllist", 121);
    AddCandidateLists<ULong>("listdoor");
    AddCandidateLists<ULong>("listroofing");
    Add<float>("climbheight", 0.0f);
}

// Plants are not in this condition. They get their disease and satisfaction variables from
// AddPlant instead.
void OldVariableSchema::AddNeeds()
{
    if (!(Flag(ANIMAL) || Flag(ENVIRONMENTANIMAL) || Flag(VISITOR) || Flag(STAFF) ||
          Flag(VEHICLE) || Flag(PASSENGER)))
    {
        return;
    }
    AddNeedVariables();
    AddCandidateLists<ULong>("listescape");
    Add<String>("disease", String());
    Add<bool>("animallist", false);
    if (Flag(ANIMAL))
    {
        // Animals start half satisfied, visitors and staff fully.
        Add<float>("satisfaction", 0.5f);
    }
    if (Flag(VISITOR) || Flag(STAFF))
    {
        Add<float>("satisfaction", 1.0f);
    }
}

// Walks over the need codes and, for every need whose key the object has, adds the satisfaction,
// the place or candidate lists, and the extras of that need. Without a table the object still gets
// an empty need list and its position, but nothing per need.
void OldVariableSchema::AddNeedVariables()
{
    // Null when no new list was made. The variables of each need are then still added, but no
    // codes are entered.
    STDvector<NeedCode>* needList = AddList<NeedCode>("needlist");
    Add<ULong>("needlistpos", 0);
    const NeedTableView* needs = m_services.needs;
    if (!needs)
    {
        return;
    }
    bool lactating = false;
    if (Has<Long>(DURATIONLACTATION))
    {
        // Ages count in years of 360 days, lactation in months of 30 days; the
        // inner products are 32-bit and unsigned, as stored levels expect.
        const int64_t ticksPerDay = m_services.ticksPerDay;
        // A missing age counts as 0. A negative one becomes very large through the unsigned
        // product: -1 times 360u is 4294966936 days, so such an animal is not lactating. The
        // widening to 64 bits comes before the ticks are multiplied in, which keeps that second
        // product from wrapping at 32 bits.
        const int64_t age =
            Has<Long>(DEFAULTAGE)
                ? static_cast<int64_t>(static_cast<uint32_t>(Value<Long>(DEFAULTAGE)) * 360u) *
                      ticksPerDay
                : 0;
        const int64_t lactation =
            static_cast<int64_t>(static_cast<uint32_t>(Value<Long>(DURATIONLACTATION)) * 30u) *
            ticksPerDay;
        // With a duration of 6 the limit is 180 days: age 0 is below it, age 1 with 360 days is
        // not. With a duration of 12 and age 1 both sides are 360 days, and the strict comparison
        // ends the lactation.
        lactating = age < lactation;
    }
    // The rising order of codes is also the order of the need list and of the random draws.
    for (int32_t code = NeedTableView::kFirstCode; code <= NeedTableView::kLastCode; ++code)
    {
        if (!Has<float>(needs->NeedKey(code)))
        {
            continue;
        }
        if (needList)
        {
            needList->push_back(static_cast<NeedCode>(code));
        }
        const std::string_view name = needs->Name(code);
        float value = needs->InitialSatisfaction(code);
        if (IsRandomisedNeed(code))
        {
            // The quotient lies from 0 up to but not including 1, so the offset runs from -0.15 to
            // just under 0.15. A table value of 0.9 with a draw of 0.9 gives 0.9 + 0.27 - 0.15 =
            // 1.02, which is cut to 1.0. Results below 0.5 are raised to 0.5.
            const double draw = MTRAND().NextUInt32() / 4294967296.0;
            value = static_cast<float>(value + draw * 0.3 - 0.15);
            if (value > 1.0f)
            {
                value = 1.0f;
            }
            else if (value < 0.5f)
            {
                value = 0.5f;
            }
        }
        // While lactating, the foods are set to 1.0 and milk keeps its table value; otherwise milk
        // is set to 1.0 and the foods keep theirs. This comes after the random offset, so it
        // replaces that offset, and the number of draws does not depend on the lactation.
        if (lactating ? IsFedByLactation(code) : code == NEED_MILK)
        {
            value = 1.0f;
        }
        Add<float>(Concat("sat", name), value);
        // A list need named "eat" gets listeat, listeatvalue and listeatpos. A need that is no
        // list need gets a single position such as pospreen.
        if (needs->IsListNeed(code))
        {
            AddCandidateLists<ULong>(Concat("list", name), 16);
        }
        else
        {
            Add<cPosition>(Concat("pos", name), kNoPosition);
        }
        AddNeedExtras(code);
    }
}

// Some needs look for candidates of a second sort, such as cells of the ground or actors that can
// serve the need. This runs once for each need that the object has, so the variables are missing
// on objects without the need.
void OldVariableSchema::AddNeedExtras(int32_t code)
{
    // Candidate actors, unless the record brings its own list.
    const auto addActorLists = [this](std::string_view base) {
        // One test covers the whole group: if the object already has the list, its value list and
        // position are not added either.
        if (!HasVariableByName<STDvector<ULong>>(m_object, base))
        {
            AddCandidateLists<ULong>(base);
        }
    };
    switch (code)
    {
    case NEED_JUMP:
        AddCandidateLists<Int>("listrockside", 16);
        break;
    case NEED_SWIM:
        AddCandidateLists<Int>("listswimwater", 32);
        break;
    case NEED_PLAY:
        addActorLists("listplayactor");
        break;
    case NEED_WALLOW:
        AddCandidateLists<Int>("listmud", 32);
        break;
    // The one need here with two groups, one of cells and one of actors.
    case NEED_WATER:
        AddCandidateLists<Int>("listwaterside", 32);
        addActorLists("listwateractor");
        break;
    case NEED_FORAGE:
        AddCandidateLists<Int>("listlawn", 32);
        break;
    case NEED_FLESH:
        addActorLists("listfleshactor");
        break;
    case NEED_FISH:
        addActorLists("listfishactor");
        break;
    case NEED_INSECT:
        addActorLists("listinsectactor");
        break;
    case NEED_CLEANOTHER:
        addActorLists("listcleanotheractor");
        break;
    case NEED_COPULATE:
        addActorLists("listcopulateactor");
        break;
    case NEED_EAT:
        addActorLists("listeatactor");
        break;
    case NEED_STROKE:
        addActorLists("liststrokeactor");
        break;
    case NEED_MILK:
        addActorLists("listmilkactor");
        break;
    case NEED_PARENT:
        addActorLists("listparentactor");
        break;
    // This need and the two after it keep an experience level and have no further candidates.
    case NEED_EMERGENCY:
        Add<UShort>("experiencelevelemergency", 0);
        break;
    case NEED_TRAIN:
        Add<UShort>("experienceleveltrain", 0);
        break;
    case NEED_CARE:
        Add<UShort>("experiencelevelcare", 0);
        break;
    default:
        break;
    }
}

// An environment animal without the ANIMAL flag gets the need variables from AddNeeds but nothing
// from here.
void OldVariableSchema::AddAnimal()
{
    if (!Flag(ANIMAL))
    {
        return;
    }
    Add<String>("morphstate", "default");
    Add<float>({"morphscale", "morphtimescale"}, 1.0f);
    Add<Int64>("lifecount", 0);
    Add<Short>("sex", Flag(MALE) ? 1 : 0);
    // Starts at -1, unlike the count of fruits and blossoms, which starts at 0.
    Add<Int64>("gestationcount", -1);
    Add<bool>("sterile", false);
    AddCandidateLists<ULong>("listherd");
    AddCandidateLists<ULong>("listfence");
    Add<float>("satherdsize", 1.0f);
    Add<bool>("lowherdsize", false);
    Add<float>("heat", 0.0f);
    const bool environmental = Flag(ENVIRONMENTANIMAL);
    const bool swimmer = Flag(WATERNAVIGATOR);
    // One limit is enough: an animal with just a minimum still gets both temperature variables.
    const bool temperature = Has<float>(MINTEMPERATURE) || Has<float>(MAXTEMPERATURE);
    // Environment animals get neither satplants nor satcleanness, so code that reads these must
    // not expect them on every animal.
    if (!environmental)
    {
        Add<float>("satplants", 1.0f);
    }
    if (Has<float>(MINFREESPACE))
    {
        Add<float>("satfreespace", 1.0f);
    }
    if (!environmental)
    {
        Add<float>("satcleanness", 1.0f);
    }
    // Animals that navigate in water have no ground and hillyness values at all.
    if (!swimmer)
    {
        Add<float>("satground", 1.0f);
        Add<bool>("softground", false);
        Add<float>("sathillyness", 1.0f);
        Add<bool>("lowhillyness", false);
    }
    if (temperature)
    {
        Add<float>("sattemperature", 1.0f);
        Add<bool>("lowtemperature", false);
    }
    Add<float>("trainlevel", 0.0f);
    Add<Long>("saleoffer", -1);
    // A price that the object already has is left standing; 0 fills the gap otherwise.
    if (!Has<Long>(SALEPRICE))
    {
        Add<Long>("saleprice", 0);
    }
}

void OldVariableSchema::AddVisitor()
{
    if (!Flag(VISITOR))
    {
        return;
    }
    Add<String>("morphstate", "default");
    Add<Short>("sex", Flag(MALE) ? 1 : 0);
    AddCandidateLists<Int>("listwayside", 8);
    // The candidate lists of these three needs are made here and not in AddNeedExtras, so other
    // objects with the same need do not get them.
    if (HasNeed(NEED_RIDE))
    {
        AddCandidateLists<ULong>("listrideactor");
    }
    if (HasNeed(NEED_FEEDFORAGE))
    {
        AddCandidateLists<ULong>("listfeedforageactor");
    }
    if (HasNeed(NEED_WATCH))
    {
        AddCandidateLists<ULong>("listwatchactor");
    }
    AddList<String>("watchedspecieslist");
    // Each satisfaction in this group exists just when the record sets a minimum for it. A visitor
    // without MINPLANTS has no satplants variable.
    if (Has<float>(MINDECORATION))
    {
        Add<float>("satdecoration", 1.0f);
    }
    if (Has<float>(MINPLANTS))
    {
        Add<float>("satplants", 1.0f);
    }
    if (Has<float>(MINCLEANNESS))
    {
        Add<float>("satcleanness", 1.0f);
    }
    if (Has<float>(MINDIVERSITY))
    {
        Add<float>("satdiversitycomfort", 1.0f);
        const std::pair<int32_t, std::string_view> diversities[] = {
            {NEED_DRINK, "satdiversitydrink"},
            {NEED_EAT, "satdiversityeat"},
            {NEED_SWEETIE, "satdiversitysweetie"},
            {NEED_SHOPPING, "satdiversityshopping"}};
        // Diversity is tracked per need, but not for a need the visitor lacks: with eat and drink
        // alone, two of the four variables are added.
        for (const auto& [code, name] : diversities)
        {
            if (HasNeed(code))
            {
                Add<float>(name, 1.0f);
            }
        }
    }
    if (Has<ULong>(MINNUMUSEDRIDES))
    {
        AddList<String>("usedridelist");
        Add<float>("satdiversityride", 1.0f);
    }
    Add<Long>({"money", "moneyexpensed"}, 0);
    Add<Int64>("visittime", 0);
    Add<float>("preferreddirection", -1.0f);
    Add<Int>("lastwaycell", -1);
    Add<float>("lastwaycelldirection", -1.0f);
    AddList<Int>("lastwaycelllist");
    if (Has<float>(MINTEMPERATURE) || Has<float>(MAXTEMPERATURE))
    {
        Add<float>("sattemperature", 1.0f);
        Add<bool>("lowtemperature", false);
    }
    Add<float>("mountedvelocity", 0.0f);
    Add<NiPoint3>("mountedvelocitytranslation", kZero);
    Add<float>({"mountedacceleration", "maxmountedvelocity", "maxmountedacceleration"}, 0.0f);
    // Read without a fallback, so every visitor has to have MAXDURATIONVISIT.
    Add<Long>("durationvisit", m_object.GetVariable<Long>(MAXDURATIONVISIT));
    AddList<float>("listsatisfaction");
    // Animals get this list in AddAnimal; among visitors just the rioters do. Clearing the
    // location state likewise empties a visitor's list when the flag is set.
    if (Flag(RIOTER))
    {
        AddCandidateLists<ULong>("listfence");
    }
}

// Plants start half satisfied as a whole, while ground, water depth and irrigation each start at
// 1.0.
void OldVariableSchema::AddPlant()
{
    if (!Flag(PLANT))
    {
        return;
    }
    Add<Int64>("lifecount", 0);
    Add<float>("morphscale", 1.0f);
    Add<String>("morphstate", "default");
    Add<float>("satisfaction", 0.5f);
    Add<float>("satground", 1.0f);
    Add<bool>("softground", false);
    if (Has<float>(MINTEMPERATURE) || Has<float>(MAXTEMPERATURE))
    {
        Add<float>("sattemperature", 1.0f);
        Add<bool>("lowtemperature", false);
    }
    Add<float>("satwaterdepth", 1.0f);
    Add<bool>("lowwaterdepth", false);
    Add<float>("satirrigation", 1.0f);
    Add<float>("dehydration", 0.0f);
    Add<String>("disease", String());
    // Starts at 0.0, unlike the other values here. The test looks for the need's key, so it works
    // although AddNeeds may have passed the plant by.
    if (HasNeed(NEED_DUNG))
    {
        Add<float>("satdung", 0.0f);
    }
}

// Covers the driving state. The vectors for interpolated movement come from AddActor, or from
// Apply for a vehicle that is no actor.
void OldVariableSchema::AddVehicle()
{
    if (!Flag(VEHICLE))
    {
        return;
    }
    Add<Long>({"movestate", "nextmovestate"}, 0);
    Add<float>({"covereddistance", "arclength"}, 0.0f);
    Add<NiPoint3>("rotatecenter", kZero);
    Add<ULong>("homeid", 0);
    Add<float>("mountedvelocity", 0.0f);
    Add<NiPoint3>("mountedvelocitytranslation", kZero);
    Add<float>({"mountedacceleration", "maxmountedvelocity", "maxmountedacceleration"}, 0.0f);
}

void OldVariableSchema::AddInfluence()
{
    if (Has<float>(MAXINFLUENCERADIUS))
    {
        const float maximum = Value<float>(MAXINFLUENCERADIUS);
        const float radius =
            Has<float>(DEFAULTINFLUENCERADIUS) ? Value<float>(DEFAULTINFLUENCERADIUS) : maximum;
        // The default may not exceed the maximum: default 8 with maximum 5 starts at 5, default 3
        // starts at 3, and no default starts at the maximum.
        Add<float>("influenceradius", std::min(radius, maximum));
        // Nested on purpose of the result: an offset limit without a radius adds nothing.
        if (Has<NiPoint3>(MAXINFLUENCEOFFSET))
        {
            Add<NiPoint3>("influenceoffset", kZero);
        }
    }
    if (Has<float>(MAXINFLUENCEANGLE))
    {
        // There is no default for the angle, so it starts at its maximum.
        Add<float>("influenceangle", Value<float>(MAXINFLUENCEANGLE));
    }
}

void OldVariableSchema::AddObjectName()
{
    LanguageImpl& language = LANGUAGE();
    // Points into recordName, so that string must stay unchanged until the lookups below are done.
    const char16_t* record = m_object.recordName.c_str();
    // The record's name doubles as the key of its text. When the language has no text for it, the
    // bare record name becomes the visible name.
    const bool named = !language.GetTextEntry(record).textual.empty();
    Add<WString>("objectname", named ? language.GetText(record) : m_object.recordName);
    Add<bool>("objectnameuserdefined", false);
    Add<ULong>("objecticon", 0);
}

void OldVariableSchema::AddFoodProduction()
{
    if (!Flag(FOODPRODUCTION))
    {
        return;
    }
    // Pairs each production key with the word that goes into the variable names, so a changed word
    // changes five names per product.
    const std::pair<const HashKey*, std::string_view> products[] = {{&PRODFISH, "fish"},
                                                                    {&PRODFORAGE, "forage"},
                                                                    {&PRODFRUIT, "fruit"},
                                                                    {&PRODGRAIN, "grain"},
                                                                    {&PRODVEGETABLE, "vegetable"},
                                                                    {&PRODFLESH, "flesh"},
                                                                    {&PRODBAMBOO, "bamboo"},
                                                                    {&PRODEUCALYPTUS, "eucalyptus"},
                                                                    {&PRODWATER, "water"},
                                                                    {&PRODEGG, "egg"},
                                                                    {&PRODFLOUR, "flour"},
                                                                    {&PRODHONEY, "honey"},
                                                                    {&PRODBREAD, "bread"},
                                                                    {&PRODBUTTER, "butter"},
                                                                    {&PRODCHEESE, "cheese"},
                                                                    {&PRODJUICE, "juice"},
                                                                    {&PRODWINE, "wine"}};
    for (const auto& [key, word] : products)
    {
        // A product is skipped when its key is missing, not when its amount is 0; an amount of 0
        // still gets all five variables.
        if (!Has<float>(*key))
        {
            continue;
        }
        const float amount = Value<float>(*key);
        // An amount of 10 for fish gives prodfishpermonth 2 and prodfishsize 10, with feefishtotal
        // starting at 0.
        Add<float>(Concat("prod", word, "permonth"), amount * 0.2f);
        Add<float>(Concat("prod", word, "size"), amount);
        Add<bool>(Concat("prod", word, "start"), false);
        Add<bool>(Concat("prod", word, "pause"), false);
        Add<Int64>(Concat("fee", word, "total"), 0);
    }
}

// The flags are tested one by one and do not exclude each other, so an object that is both a way
// and a waypoint gets both groups.
void OldVariableSchema::AddWays()
{
    if (Flag(WAY))
    {
        AddList<ULong>("waypointlist");
        Add<bool>("wayloop", false);
        Add<Int>("waytype", 0);
    }
    if (Flag(WAYPOINT))
    {
        Add<AnimCode>("waypointtargetanimation", ANIM_NONE);
        // 0 is also the value that removing a targeted decoration puts back.
        Add<ULong>("waypointtargetobjectid", 0);
        Add<WString>("waypointtargetmusic", WString());
        Add<float>("waypointtargetduration", 0.0f);
        Add<Long>("waypointtargetkey", 0);
        Add<NiPoint3>("waypointtargetmousegesture", kZero);
        Add<ULong>("wayparentid", 0);
        Add<WString>("indicationkeyvisualisation", WString());
        Add<bool>({"waypointplayerautonavigation", "waypointplayerautoaction"}, false);
        // The circle values start at -1 throughout, including each coordinate of the centre.
        Add<Int>("waypointcircleangle", -1);
        Add<float>("waypointcircleradius", -1.0f);
        Add<NiPoint3>("waypointcirclecenter", NiPoint3(-1.0f, -1.0f, -1.0f));
        Add<Int>("waypointcirclepathsectionlength", -1);
        Add<float>("waypointcirclepathturnratio", -1.0f);
    }
    if (Flag(WAYGUIDE))
    {
        AddList<ULong>("pathindicationobjectlist");
        Add<ULong>("pathindicationcurrentwaypoint", 0);
        Add<Int64>("wayguidewaittime", 0);
    }
    if (Flag(PATHINDICATOR))
    {
        Add<bool>("pathindicationdirtyflag", false);
    }
    if (Flag(PORTAL))
    {
        Add<String>({"targetlocation", "targetstate"}, String());
    }
    if (Flag(MULTITARGETPORTAL))
    {
        AddList<String>("targetstatelist");
        AddList<String>("targetlocationlist");
    }
    if (Flag(LOCATIONENTRANCE))
    {
        AddList<WString>("locationentrancefor");
    }
    if (Flag(OBJECTSET))
    {
        AddList<ULong>("objectsetidlist");
    }
}

void OldVariableSchema::AddAvatar()
{
    if (!Flag(AVATAR))
    {
        return;
    }
    AddList<ULong>("questidlist");
    Add<ULong>("questlevel", 0);
    AddList<WString>("unlockshoplist");
    Add<STDvector<String>>({"missionlist", "maplist"}, STDvector<String>());
    Add<STDvector<ULong>>({"missiondata", "mapdata"}, STDvector<ULong>());
    // An avatar that is also an actor already has these five from AddActor.
    if (!Flag(ACTOR))
    {
        Add<WString>("applocation", WString());
        Add<String>("appstate", String());
        Add<WString>("applastlocation", WString());
        Add<String>("applaststate", String());
        Add<bool>("applocationchange", false);
    }
}

// Turns the key name from the record into a key code once, at set-up.
void OldVariableSchema::AddMouseKey()
{
    constexpr std::string_view kKeyName = "mousekeyname";
    if (!HasVariableByName<String>(m_object, kKeyName))
    {
        return;
    }
    bool found = false;
    const String keyName = m_object.FindVariableByName<String>(kKeyName, found);
    WString wide = NarrowToWide(keyName);
    const int32_t code = GetKeyCode(wide);
    if (code == 0)
    {
        ERRORLOG()
            .At(kVariableSchemaLogSource, __LINE__)
            .Debug("Invalid key (#) defined @ object #", keyName, m_object.recordName);
    }
    // Added even when the name was not recognised, with the code 0 and a logged message, so an
    // object with a key name also has mousekey.
    Add<Long>("mousekey", code);
}

void OldVariableSchema::AddTrade()
{
    if (Has<STDvector<String>>(KONTOR))
    {
        Add<bool>("kontorflag", true);
    }
    if (Has<Long>(MAINTENANCE))
    {
        // Objects with maintenance start open unless DEFAULTOPEN says otherwise, so a missing
        // DEFAULTOPEN and a true one have the same effect.
        Add<bool>("open", Has<bool>(DEFAULTOPEN) ? Value<bool>(DEFAULTOPEN) : true);
        Add<Int64>("maintenancetotal", 0);
        Add<Long>("maintenancemonth", 0);
    }
    if (Flag(VENDOR))
    {
        if (Has<Long>(MAXFEE))
        {
            Add<Long>("fee", 0);
        }
        Add<Long>("income", 0);
        Add<Int64>("incometotal", 0);
        if (Has<STDvector<String>>(PROVIDEITEMLIST))
        {
            // All four lists take the length of the item list, so one index selects an item
            // together with its state, fee and income. Three items give four lists of three
            // entries.
            const size_t items = Value<STDvector<String>>(PROVIDEITEMLIST).size();
            AddSizedList<bool>("provideitemopenlist", items, false);
            AddSizedList<Long>("provideitemfeelist", items, 0);
            AddSizedList<Long>("provideitemincomelist", items, 0);
            AddSizedList<Int64>("provideitemincometotallist", items, 0);
        }
    }
    if (Has<STDvector<String>>(UPGRADELIST))
    {
        AddSizedList<bool>("upgradeopenlist", Value<STDvector<String>>(UPGRADELIST).size(), false);
    }
    if (Flag(BLOG))
    {
        AddList<String>("blogtextlabellist");
        AddList<WString>("blogtextsubstitutionlist");
        AddList<WString>("blogauthorlist");
        AddList<float>("blogsatisfactionlist");
        AddList<ULong>("bloglevellist");
    }
    if (Flag(MARKET))
    {
        // The INVENTORY step in Apply may have made this list already, hence the test before
        // adding it.
        if (!Has<STDvector<ULong>>(INVENTORYLIST))
        {
            AddList<ULong>("inventorylist");
        }
        if (!Has<STDvector<ULong>>(SELLLIST))
        {
            AddList<ULong>("selllist");
        }
        if (!Has<bool>(MARKETCHANGED))
        {
            Add<bool>("marketchanged", false);
        }
    }
}

// Each step needs a source variable and adds its target just when no earlier step or record has
// set it, so existing values are kept.
void OldVariableSchema::AddGraphicDefaults()
{
    if (Has<STDvector<String>>(GRAPHICARRAY) && !Has<String>(MORPHSTATE))
    {
        Add<String>("morphstate", "default");
    }
    if (Has<Long>(DEFAULTMONEY) && !Has<Long>(MONEY))
    {
        Add<Long>("money", 0);
    }
    // An empty array names no first entry: the variable then starts empty.
    const auto firstEntry = [this](HashKey array) {
        const STDvector<String>& entries = Value<STDvector<String>>(array);
        return entries.empty() ? String() : entries.front();
    };
    if (Has<STDvector<String>>(SOURCENODENAMEARRAY) && !Has<String>(SOURCENODENAME))
    {
        // With the entries {a, b} the variable starts as a. The other entries stay in the array.
        Add<String>("sourcenodename", firstEntry(SOURCENODENAMEARRAY));
    }
    if (Has<STDvector<String>>(NORMALMAPARRAY) && !Has<String>(NORMALMAP))
    {
        Add<String>("normalmap", firstEntry(NORMALMAPARRAY));
    }
    if (Has<float>(MINSPEED))
    {
        Add<float>("scaleminspeed", 1.0f);
        Add<float>("currentspeed", 0.0f);
    }
}
} // namespace oldschema
