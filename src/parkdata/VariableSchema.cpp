/*
 * Fills in the parts of a new object's variable set whose names or values have to be computed from
 * what the object already carries. Several steps first test for the parameter they build on and
 * add nothing without it. Adds go through Add and AddList, which remember a refusal in m_ok and
 * let the run continue, so a single clash costs the result but not the remaining variables.
 * AddNeedVariables walks the need table and calls AddNeedExtras for each need the object has.
 * AddFenceParts and AddTextures also change lists that the object already owns, and bad data is
 * logged rather than thrown.
 */
#include "parkdata/VariableSchema.h"

#include "ai/codes/NeedTableView.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "core/records/DataImpl.h"
#include "objects/Config.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
using Long = int32_t;
using ULong = uint32_t;
using UShort = uint16_t;
using Int = GameInt;
using Int64 = int64_t;

constexpr char kVariableSchemaLogSource[] = "Source\\VariableSchema";

// Serves both as the default influence offset and as the fallback size when a fence record is
// read.
const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
const cPosition kNoPosition{};

// What a need adds beside its satisfaction and its list or position: candidate
// cells (with the room their lists reserve), candidate actors, an experience level.
struct NeedExtra
{
    int32_t need;
    // A null name means that the need adds nothing of that kind, so one row can ask for cells,
    // actors, both or neither.
    const char* cellList;
    // Only capacity for the lists; they still start empty.
    size_t cellReserve;
    const char* actorList;
    const char* experience;
};

// At most one row per need: the lookup stops at the first match, so a need with both cells and
// actors, such as NEED_WATER, must carry them in the same row.
constexpr NeedExtra kNeedExtras[] = {
    {NEED_JUMP, "listrockside", 16, nullptr, nullptr},
    {NEED_SWIM, "listswimwater", 32, nullptr, nullptr},
    {NEED_PLAY, nullptr, 0, "listplayactor", nullptr},
    {NEED_WALLOW, "listmud", 32, nullptr, nullptr},
    {NEED_WATER, "listwaterside", 32, "listwateractor", nullptr},
    {NEED_FORAGE, "listlawn", 32, nullptr, nullptr},
    {NEED_FLESH, nullptr, 0, "listfleshactor", nullptr},
    {NEED_FISH, nullptr, 0, "listfishactor", nullptr},
    {NEED_INSECT, nullptr, 0, "listinsectactor", nullptr},
    {NEED_CLEANOTHER, nullptr, 0, "listcleanotheractor", nullptr},
    {NEED_COPULATE, nullptr, 0, "listcopulateactor", nullptr},
    {NEED_EAT, nullptr, 0, "listeatactor", nullptr},
    {NEED_STROKE, nullptr, 0, "liststrokeactor", nullptr},
    {NEED_MILK, nullptr, 0, "listmilkactor", nullptr},
    {NEED_PARENT, nullptr, 0, "listparentactor", nullptr},
    {NEED_EMERGENCY, nullptr, 0, nullptr, "experiencelevelemergency"},
    {NEED_TRAIN, nullptr, 0, nullptr, "experienceleveltrain"},
    {NEED_CARE, nullptr, 0, nullptr, "experiencelevelcare"},
};

// Needs whose satisfaction starts with a random offset around its table value.
bool IsRandomisedNeed(int32_t code)
{
    return code == NEED_TOILET || code == NEED_EAT || code == NEED_DRINK || code == NEED_SWEETIE;
}

// Needs that a lactating animal has fully satisfied: the foods and eat and drink.
bool IsFedByLactation(int32_t code)
{
    // Two of the tests are ranges over the numeric codes, so a need inserted between their ends
    // counts as food without any change here.
    return (code >= NEED_FORAGE && code <= NEED_GENE) || code == NEED_EAT || code == NEED_DRINK ||
           (code >= NEED_SEAGRAS && code <= NEED_SWEETIE);
}

// Guards against a fence part whose record lists fence parts itself: resolving
// it would build its record object, which sorts its parts again.
int g_fencePartDepth = 0;

String Concat(std::string_view a, std::string_view b, std::string_view c = {})
{
    // Reserves the full length first, so the appends do not reallocate; an omitted third part adds
    // nothing.
    String text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}
} // namespace

// Only references are kept, so the object and the services must outlive the schema run.
VariableSchema::VariableSchema(GameObject& object, const AppGameObject::Services& services)
    : m_object(object), m_services(services)
{
}

String VariableSchema::FirstEntry(HashKey list)
{
    // Hands back a copy, which stays valid when the list is later sorted or extended.
    const STDvector<String>& entries = Value<STDvector<String>>(list);
    return entries.empty() ? String() : entries.front();
}

bool VariableSchema::HasNeed(int32_t code) const
{
    // Without a need table no need counts as present. A need is present when the object has a
    // float under the need's key, whatever its value.
    return m_services.needs && Has<float>(m_services.needs->NeedKey(code));
}

void VariableSchema::AddFenceParts()
{
    if (!Has<STDvector<String>>(FENCEPARTLIST))
    {
        return;
    }
    // A reference to the object's own list, which is rewritten at the end of this method.
    STDvector<String>& parts = m_object.GetVariable<STDvector<String>>(FENCEPARTLIST);
    // Added before the nesting check, so an object built during another's part lookup still gets
    // this variable, but empty, and keeps its parts in their given order.
    STDvector<float>* sizes = AddList<float>("fencestepsizelist", parts.size());
    if (!sizes)
    {
        // The object's own step sizes would no longer match a re-sorted part list.
        return;
    }
    const WString folder = GetGuiRelation(u"fence");
    if (g_fencePartDepth > 0)
    {
        ERRORLOG()
            .At(kVariableSchemaLogSource, __LINE__)
            .Console("Fence part lists fence parts itself #/#", folder, m_object.recordName);
        return;
    }
    std::vector<std::pair<float, String>> steps;
    steps.reserve(parts.size());
    // Parts that fail a check below are left out of steps and so disappear from the object's list
    // too. This keeps both lists the same length, with equal indices meaning the same part.
    for (const String& part : parts)
    {
        const WString record = ToLowerAscii(NarrowToWide(part));
        if (!DATA().SelectFolderRecord(folder, record))
        {
            ERRORLOG()
                .At(kVariableSchemaLogSource, __LINE__)
                .Console("Fence does not exist #/#", folder, part);
            continue;
        }
        // The depth is raised only while the part's record object is built, because that
        // construction can come back into this method. The nested run then sees a depth above zero
        // and stops, which ends a cycle of parts after one level.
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
        // Written as a negated comparison so that a NaN width is rejected along with zero and
        // negative ones; NaN would also break the ordering that the sort relies on.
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
    // Ascending by width, with parts of equal width left in their listed order. For widths a=4,
    // b=2 and c=4 the part list becomes b, a, c and the sizes 2, 4, 4.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The names were copied into steps, so the list can be emptied and refilled in sorted order.
    parts.clear();
    for (auto& [size, part] : steps)
    {
        parts.push_back(std::move(part));
        sizes->push_back(size);
    }
}

void VariableSchema::AddTextures()
{
    const bool hasTextureList = Has<STDvector<String>>(TEXTURELIST);
    if (Has<String>(DEFAULTTEXTURE))
    {
        const String& texture = Value<String>(DEFAULTTEXTURE);
        bool addIndex = true;
        // With no list of its own the object gets one holding just the default texture. If that
        // add is refused, the index is not added either.
        if (!hasTextureList)
        {
            STDvector<String>* textures = AddList<String>("texturelist");
            if (textures)
            {
                textures->push_back(texture);
            }
            addIndex = textures != nullptr;
        }
        else
        {
            STDvector<String>& textures = m_object.GetVariable<STDvector<String>>(TEXTURELIST);
            // The default texture is appended only when missing, so existing entries keep their
            // indices and no duplicate arises.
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
    // The callback is optional and runs last, when the lists and index variables it may look at
    // are in place.
    if (m_services.updateTextureIndex)
    {
        m_services.updateTextureIndex(m_object);
    }
}

void VariableSchema::AddNeedVariables()
{
    // The list and its position are added even without a need table; the list then stays empty.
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
        // An object without a default age counts as newborn, so it is lactating for any lactation
        // time above zero. With a default age of 1 (360 days), a duration of 12 (360 days) is not
        // enough because the comparison is strict, while 13 (390 days) is.
        const int64_t age =
            Has<Long>(DEFAULTAGE)
                ? static_cast<int64_t>(static_cast<uint32_t>(Value<Long>(DEFAULTAGE)) * 360u) *
                      ticksPerDay
                : 0;
        const int64_t lactation =
            static_cast<int64_t>(static_cast<uint32_t>(Value<Long>(DURATIONLACTATION)) * 30u) *
            ticksPerDay;
        lactating = age < lactation;
    }
    for (int32_t code = NeedTableView::kFirstCode; code <= NeedTableView::kLastCode; ++code)
    {
        // A need the object lacks adds no variables at all and takes no random number.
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
            // The draw lies in [0, 1), so the offset runs from -0.15 up to just below 0.15. A
            // table value of 0.9 with a draw of 0.5 stays 0.9; with a draw of 0.9 it reaches 1.02
            // and is cut to 1.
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
        // Comes after the random step, so it overrides the drawn value while the generator still
        // advances. A lactating animal starts full on its foods; any other starts full on milk
        // instead.
        if (lactating ? IsFedByLactation(code) : code == NEED_MILK)
        {
            value = 1.0f;
        }
        Add<float>(Concat("sat", name), value);
        // A need is served either by a list of candidates or by a single position, never by both
        // from this branch.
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

void VariableSchema::AddNeedExtras(int32_t code)
{
    const auto extra = std::find_if(std::begin(kNeedExtras), std::end(kNeedExtras),
                                    [code](const NeedExtra& entry) { return entry.need == code; });
    if (extra == std::end(kNeedExtras))
    {
        return;
    }
    // Yields three variables: "listmud", for example, brings "listmudvalue" and "listmudpos" with
    // it. Cells are stored as Int, actors as ULong.
    if (extra->cellList)
    {
        AddCandidateLists<Int>(extra->cellList, extra->cellReserve);
    }
    // Candidate actors, unless the record brings its own list.
    if (extra->actorList && !HasVariableByName<STDvector<ULong>>(m_object, extra->actorList))
    {
        // When the record has its own list, the value list and position are skipped as well, and
        // no refused add spoils the result.
        AddCandidateLists<ULong>(extra->actorList);
    }
    if (extra->experience)
    {
        Add<UShort>(extra->experience, 0);
    }
}

void VariableSchema::AddInfluenceRadius()
{
    if (!Has<float>(MAXINFLUENCERADIUS))
    {
        return;
    }
    // The maximum is both the cap and the default: a maximum of 10 gives 10 without a default
    // radius, 10 for a default of 15 and 6 for a default of 6.
    const float maximum = Value<float>(MAXINFLUENCERADIUS);
    const float radius =
        Has<float>(DEFAULTINFLUENCERADIUS) ? Value<float>(DEFAULTINFLUENCERADIUS) : maximum;
    Add<float>("influenceradius", std::min(radius, maximum));
    // Reached only by objects with a maximum radius; a maximum offset alone adds nothing.
    if (Has<NiPoint3>(MAXINFLUENCEOFFSET))
    {
        Add<NiPoint3>("influenceoffset", kZero);
    }
}

void VariableSchema::AddObjectName()
{
    // The record name stands in when there is no text, so the object is not left with an empty
    // name on that account.
    const WString text = AppGameObject::RecordText(m_object);
    Add<WString>("objectname", text.empty() ? m_object.recordName : text);
}

void VariableSchema::AddFoodProduction()
{
    // The word becomes the middle of the variable names, so changing one renames the variables of
    // that product.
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
        if (!Has<float>(*key))
        {
            continue;
        }
        // A fish amount of 10 gives "prodfishpermonth" 2 and "prodfishsize" 10, with
        // "feefishtotal" starting at 0 as a 64-bit sum.
        const float amount = Value<float>(*key);
        Add<float>(Concat("prod", word, "permonth"), amount * 0.2f);
        Add<float>(Concat("prod", word, "size"), amount);
        Add<bool>(Concat("prod", word, "start"), false);
        Add<bool>(Concat("prod", word, "pause"), false);
        Add<Int64>(Concat("fee", word, "total"), 0);
    }
}

void VariableSchema::AddMouseKey()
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
    // Code 0 means that the name is not a known key. This is only logged; "mousekey" is still
    // added, with the value 0.
    if (code == 0)
    {
        ERRORLOG()
            .At(kVariableSchemaLogSource, __LINE__)
            .Debug("Invalid key (#) defined @ object #", keyName, m_object.recordName);
    }
    Add<Long>("mousekey", code);
}
