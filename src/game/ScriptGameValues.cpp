/*
 * Answers named queries about the running game as text, and projects ground points to window
 * pixels. ReadValue takes the query: plain names are mostly answered in place, names with a prefix
 * such as "sum:" hand the rest to a helper, and whatever is left is tried as a camera value. The
 * values come from the game's services and objects at the time of the call, and nothing is kept
 * here between queries. A false result means that the query is unknown, malformed or cannot be
 * answered now; the caller's value is then left as it was.
 */
#include "game/ScriptGameValues.h"

#include "actors/visitor/VisitorAIController.h"
#include "ai/AISystemImpl.h"
#include "ai/CDateImpl.h"
#include "ai/controllers/AIController.h"
#include "ai/terrain/GroundGrid.h"
#include "ai/terrain/GroundSurfaceQueries.h"
#include "ai/terrain/SurfaceData.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/RadarMap.h"
#include "environment/grass/Grass.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/recording/WorldDigest.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/GraphicsServices.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shaders/EShader.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/AnimCode.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/world/PlantSystem.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/MonthData.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

namespace {
constexpr std::string_view kObjectsPrefix = "objects:";
constexpr std::string_view kStatePrefix = "state:";
constexpr std::string_view kValuePrefix = "value:";
constexpr std::string_view kSumPrefix = "sum:";
constexpr std::string_view kPlacedPrefix = "placed:";
constexpr std::string_view kControllerPrefix = "controller:";
constexpr std::string_view kGroundPrefix = "ground:";
constexpr std::string_view kHeightPrefix = "height:";
constexpr std::string_view kIncomePrefix = "income:";
constexpr std::string_view kShaderPrefix = "shader:";

// Gives the shortest text that reads back as the same number, whatever the locale: 2.0f becomes
// "2" and 0.5f "0.5". An empty string stands for a number that did not fit the buffer.
template <typename T> std::string NumberText(T number)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), number);
    return error == std::errc() ? std::string(text, end) : std::string();
}

bool SameFolder(std::u16string_view folder, std::string_view name)
{
    // Given both ends of both ranges, equal also compares the lengths, so a name that merely
    // starts alike does not match. Only A to Z are folded; other characters must be identical.
    return std::equal(folder.begin(), folder.end(), name.begin(), name.end(),
                      [](char16_t a, char b) {
                          const auto lower = [](char16_t c) {
                              return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
                          };
                          // The cast to unsigned char keeps a byte above 127 from turning into a
                          // large value by sign extension.
                          return lower(a) == lower(static_cast<unsigned char>(b));
                      });
}

// How many objects of the folder pass the test.
template <typename Test> std::string CountInFolder(std::string_view folder, Test test)
{
    const auto& objects = GAMEOBJECTMANAGER().GetObjects();
    // An entry may hold no object, so the pointer is tested before the folder name and the test
    // use it.
    return NumberText(std::count_if(objects.begin(), objects.end(), [&](const auto& entry) {
        return entry.second && SameFolder(entry.second->folderName, folder) && test(*entry.second);
    }));
}

// "FOLDER:STATE": how many objects of the folder are in the actor state; false
// without a whole number after the last colon.
bool CountInState(std::string_view name, std::string& value)
{
    // Split at the last colon, so the folder may contain colons itself: "a:b:3" means folder "a:b"
    // and state 3.
    const size_t colon = name.rfind(':');
    int32_t state = 0;
    if (colon == std::string_view::npos)
    {
        return false;
    }
    const std::string_view number = name.substr(colon + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), state);
    // The number must fill the rest of the text: "12" passes, while "", "12x" and " 12" are
    // refused, as is a number too large for int32_t.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
    {
        return false;
    }
    value = CountInFolder(name.substr(0, colon), [state](GameObject& object) {
        const int32_t* current = object.FindVariableQuiet<int32_t>(AISTATE);
        // An object without the variable is not counted, not even for state 0.
        return current && *current == state;
    });
    return true;
}
// How many ground cells carry the named ground surface; false for a name the
// surface table does not know.
bool CountGroundCells(std::string_view surfaceName, std::string& value)
{
    TerrainImpl& terrain = TERRAIN();
    const GroundSurfaceQueries* surfaces = terrain.GetGroundSurfaces();
    // Index 0 stands for an unknown name, and a missing surface table is treated the same way.
    const uint32_t surface = surfaces ? surfaces->FindSurfaceIndex(NarrowToWide(surfaceName)) : 0;
    if (surface == 0)
    {
        return false;
    }
    const Grid<SurfaceData>& cells = terrain.GetGroundGrid().Surfaces();
    size_t count = 0;
    for (size_t cell = 0; cell < cells.GetSize(); ++cell)
    {
        // The comparison adds 1 for a matching cell and 0 for another. Only the base surface of a
        // cell is looked at.
        count += cells.GetCell(static_cast<int>(cell)).baseSurface == static_cast<int32_t>(surface);
    }
    value = NumberText(count);
    return true;
}

// The ground's height at the world point "X,Y"; false for a malformed point or
// one off the terrain.
bool ReadGroundHeight(std::string_view point, std::string& value)
{
    const size_t comma = point.find(',');
    int32_t x = 0;
    int32_t y = 0;
    // Takes whole numbers with an optional minus sign and nothing around them: "120,-40" is a
    // valid point, "1.5,2" and "120, 40" are not.
    const auto parsed = [](std::string_view text, int32_t& number) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size();
    };
    float height = 0.0f;
    // The comma has to be tested first: without it npos + 1 wraps to 0, and "120" would be read as
    // both x and y.
    if (comma == std::string_view::npos || !parsed(point.substr(0, comma), x) ||
        !parsed(point.substr(comma + 1), y) ||
        !TERRAIN().GetHeightAndNormal(float(x), float(y), false, height, nullptr))
    {
        return false;
    }
    // Rounded to the nearest whole number, halves away from zero, so 12.5 is answered as "13".
    value = NumberText(std::lround(height));
    return true;
}

// The park statistics, which the visitor count and the takings are read from.
const StatisticLink* Statistics()
{
    // The result can be null when the service is not there, so callers test it and let their query
    // fail.
    return AvailableOrReport(PARKSERVICES().statistics, u"Source\\ScriptGameValues", __LINE__,
                             "statistics");
}

// The first object of the record by id, so that the same one answers every time.
GameObjectPtr FirstOfRecord(std::string_view record)
{
    GameObjectPtr first;
    // Every object is looked at and the lowest id wins, so the order of the container does not
    // matter. The answer changes only when that object goes or a matching one with a lower id
    // appears.
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (object && SameFolder(object->recordName, record) && (!first || id < first->id))
        {
            first = object;
        }
    }
    return first;
}

// The name of the shader that draws the first object of the record; false
// when there is no such object or it has no model in the scene.
bool ReadShaderName(std::string_view record, std::string& value)
{
    const GameObjectPtr object = FirstOfRecord(record);
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const GraphicObject* graphic = object && graphics ? graphics->GetGraphic(object->id) : nullptr;
    if (!graphic)
    {
        return false;
    }
    value = CShaderSystem::GetShaderName(static_cast<EShader>(graphic->GetShaderId()));
    return true;
}

} // namespace

bool ScriptGameValues::GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const
{
    const NiCamera* camera = CurrentCamera();
    const Application* application = GetApplication();
    float portX = 0.0f;
    float portY = 0.0f;
    // The terrain's height supplies the third coordinate, so the projected point lies on the
    // ground. On false both window coordinates are left as they were.
    if (!camera || !application ||
        !camera->WorldPtToScreenPt(NiPoint3(x, y, TERRAIN().GetHeight(x, y, false)), portX, portY))
    {
        return false;
    }
    // The port runs from 0 to 1, its y upwards; window pixels run downwards.
    windowX =
        static_cast<int32_t>(std::lround(portX * static_cast<float>(application->GetWidth())));
    // In a window 720 pixels high, a port y of 0.75 gives (1 - 0.75) * 720 = 180, counted from the
    // top.
    windowY = static_cast<int32_t>(
        std::lround((1.0f - portY) * static_cast<float>(application->GetHeight())));
    return true;
}

bool ScriptGameValues::ReadValue(std::string_view name, std::string& value) const
{
    // Plain names are compared whole and prefixes include their colon, so "objects" and "objects:"
    // do not hide each other. A branch that cannot answer returns false itself; reaching the end
    // of the chain means that the value was set.
    if (name == "money")
    {
        value = NumberText(PARKSERVICES().ecoSim->GetDeposit());
    }
    else if (name == "date")
    {
        const CDateImpl& date = GLOBALDATE();
        // One running day number, so that dates can be compared and subtracted: day 1 of month 1
        // in year 1 is 1, and day 3 of month 2 in that year is kDaysPerMonth + 3.
        value = NumberText((date.year - 1) * CDateImpl::kDaysPerYear +
                           (date.month - 1) * CDateImpl::kDaysPerMonth + date.day);
    }
    else if (name == "visitors")
    {
        const StatisticLink* statistics = Statistics();
        if (!statistics)
        {
            return false;
        }
        value = NumberText(statistics->GetVisitorCount());
    }
    else if (name == "visitors.left")
    {
        return ReadLeftVisitors(value);
    }
    else if (name.starts_with(kIncomePrefix))
    {
        return ReadIncome(name.substr(kIncomePrefix.size()), value);
    }
    else if (name == "selected")
    {
        const FocusSystem* focus = PARKSERVICES().focus;
        // Without a focus system the answer is 0, not a failure.
        value = NumberText(focus ? focus->GetFirstSelectedId() : 0u);
    }
    else if (name == "brush")
    {
        const TerraformTool& brush = TERRAIN().GetCurrentTool();
        // Two numbers in one answer, the x extent first, parted by a space.
        value = NumberText(brush.extentX) + " " + NumberText(brush.extentY);
    }
    else if (name == "digest")
    {
        value = std::string(WorldDigest::Compute());
    }
    else if (name == "objects")
    {
        value = NumberText(GAMEOBJECTMANAGER().GetObjects().size());
    }
    else if (name == "objectsdigest")
    {
        value = std::string(WorldDigest::ComputeObjects());
    }
    else if (name == "storedobjectsdigest")
    {
        value = std::string(LOADSAVE().GetStoredObjectsDigest());
    }
    else if (name.starts_with(kValuePrefix))
    {
        return ReadObjectValue(name.substr(kValuePrefix.size()), value);
    }
    else if (name.starts_with(kObjectsPrefix))
    {
        // The test accepts every object, so the whole folder is counted; "placed:" narrows the
        // same count to objects with the ACTIVE flag.
        value = CountInFolder(name.substr(kObjectsPrefix.size()), [](GameObject&) { return true; });
    }
    else if (name.starts_with(kStatePrefix))
    {
        return CountInState(name.substr(kStatePrefix.size()), value);
    }
    else if (name.starts_with(kSumPrefix))
    {
        return ReadSumValue(name.substr(kSumPrefix.size()), value);
    }
    else if (name.starts_with(kPlacedPrefix))
    {
        value = CountInFolder(name.substr(kPlacedPrefix.size()),
                              [](GameObject& object) { return object.GetFlag(ACTIVE); });
    }
    else if (name == "furgraphics")
    {
        const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
        if (!graphics)
        {
            return false;
        }
        value = NumberText(graphics->GetFurGraphicsDrawn());
    }
    else if (name == "radarmap.vertices")
    {
        value = NumberText(RADARMAP().GetVertices());
    }
    else if (name == "terrain.vertices")
    {
        value = NumberText(TERRAIN().GetVerticesPerSide());
    }
    else if (name == "grass.shadowmap")
    {
        // The cast gives null both for a missing renderer and for one of another type, and the
        // query then fails.
        const auto* grass = dynamic_cast<const Grass*>(PLANTSYSTEM().GetGrassRenderer());
        if (!grass)
        {
            return false;
        }
        value = NumberText(grass->DrewShadowMap() ? 1 : 0);
    }
    else if (name == "pathoverlays")
    {
        const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
        if (!graphics)
        {
            return false;
        }
        value = NumberText(graphics->CountShownPaths());
    }
    else if (name == "controllers.unstepped")
    {
        value = UnsteppedControllers();
    }
    else if (name == "buildmenu.items")
    {
        // The callback is optional. When it is not installed the query fails, which keeps that
        // case apart from an empty answer.
        const auto& items = GAMESERVICES().buildMenuItems;
        if (!items)
        {
            return false;
        }
        value = std::string(items());
    }
    else if (name.starts_with(kShaderPrefix))
    {
        return ReadShaderName(name.substr(kShaderPrefix.size()), value);
    }
    else if (name.starts_with(kGroundPrefix))
    {
        return CountGroundCells(name.substr(kGroundPrefix.size()), value);
    }
    else if (name.starts_with(kHeightPrefix))
    {
        return ReadGroundHeight(name.substr(kHeightPrefix.size()), value);
    }
    else if (name.starts_with(kControllerPrefix))
    {
        const AIController* controller =
            AISYSTEM().GetController(name.substr(kControllerPrefix.size()));
        if (!controller)
        {
            return false;
        }
        // The same counter that UnsteppedControllers compares with 0.
        value = NumberText(controller->detailedProfile.updateCount);
    }
    else
    {
        // A misspelled query ends up here too, and gets its false from the camera lookup.
        return ReadCameraValue(name, value);
    }
    return true;
}

// Reads one variable of a record's first object, the query being "record.variable".
bool ScriptGameValues::ReadObjectValue(std::string_view name, std::string& value)
{
    const size_t dot = name.find('.');
    HashKey key;
    // Split at the first dot, so the record's name cannot contain one while the variable's may. A
    // variable name that is not in the key cache fails here, before the objects are searched.
    if (dot == std::string_view::npos || !HashKeyCache::Find(name.substr(dot + 1), key))
    {
        return false;
    }
    const std::string_view record = name.substr(0, dot);
    const GameObjectPtr first = FirstOfRecord(record);
    if (!first)
    {
        return false;
    }
    // The query does not say which type the variable has, so the types are tried in turn until one
    // is found. A variable of a type outside this chain gives false even though the object has it.
    // A point (1, 2.5, -3) is answered as "1 2.5 -3".
    if (const NiPoint3* point = first->FindVariableQuiet<NiPoint3>(key))
    {
        value = NumberText(point->x) + " " + NumberText(point->y) + " " + NumberText(point->z);
    }
    else if (const float* number = first->FindVariableQuiet<float>(key))
    {
        value = NumberText(*number);
    }
    else if (const int32_t* whole = first->FindVariableQuiet<int32_t>(key))
    {
        value = NumberText(*whole);
    }
    else if (const uint32_t* count = first->FindVariableQuiet<uint32_t>(key))
    {
        value = NumberText(*count);
    }
    else if (const AnimCode* code = first->FindVariableQuiet<AnimCode>(key))
    {
        value = NumberText(static_cast<int32_t>(*code));
    }
    else if (const bool* flag = first->FindVariableQuiet<bool>(key))
    {
        value = *flag ? "1" : "0";
    }
    else
    {
        return false;
    }
    return true;
}

// Adds up one variable over a folder's objects, the query being "folder:variable". Only a missing
// colon makes it fail: an unknown folder or variable gives "0", so a zero alone does not prove
// that the names were right.
bool ScriptGameValues::ReadSumValue(std::string_view folderAndName, std::string& value)
{
    const size_t colon = folderAndName.find(':');
    if (colon == std::string_view::npos)
    {
        return false;
    }
    const std::string_view folder = folderAndName.substr(0, colon);
    HashKey key = 0;
    // Summed as a double, so that many int32_t values can add up past the range of that type
    // without overflowing.
    double sum = 0.0;
    // A name no object ever had is not interned: no object has it.
    if (HashKeyCache::Find(folderAndName.substr(colon + 1), key))
    {
        for (const auto& entry : GAMEOBJECTMANAGER().GetObjects())
        {
            const GameObject* object = entry.second.Get();
            if (!object || !SameFolder(object->folderName, folder))
            {
                continue;
            }
            // An object adds to the sum through the first type that is found. One that lacks the
            // variable, or holds it as a type not tried here, such as bool, adds nothing.
            if (const float* number = object->FindVariableQuiet<float>(key))
            {
                sum += *number;
            }
            else if (const NiPoint3* point = object->FindVariableQuiet<NiPoint3>(key))
            {
                // The cast on the first term makes the whole addition run in double. A point (1,
                // 2, 3) adds 6.
                sum += static_cast<double>(point->x) + point->y + point->z;
            }
            else if (const int32_t* integer = object->FindVariableQuiet<int32_t>(key))
            {
                sum += *integer;
            }
            else if (const AnimCode* code = object->FindVariableQuiet<AnimCode>(key))
            {
                sum += static_cast<int32_t>(*code);
            }
            else if (const uint32_t* count = object->FindVariableQuiet<uint32_t>(key))
            {
                sum += *count;
            }
            else if (const auto* ids = object->FindVariableQuiet<STDvector<uint32_t>>(key))
            {
                // A uint32_t list counts by its length, not its contents: three entries add 3,
                // whatever they are.
                sum += static_cast<double>(ids->size());
            }
            else if (const auto* counts = object->FindVariableQuiet<STDvector<int32_t>>(key))
            {
                // An int32_t list adds its elements, so {2, 5} adds 7. The start value 0.0 makes
                // accumulate work in double; a plain 0 would add in int and could overflow.
                sum += std::accumulate(counts->begin(), counts->end(), 0.0);
            }
        }
    }
    value = NumberText(sum);
    return true;
}

bool ScriptGameValues::ReadIncome(std::string_view account, std::string& value)
{
    const auto& accounts = PARKSERVICES().ecoSim->GetAccountTypes();
    // Checked against the known accounts first, so that a misspelled account fails with a message
    // on the console, while a known one without any income this month is answered with 0.
    if (std::find(accounts.begin(), accounts.end(), account) == accounts.end())
    {
        ERRORLOG()
            .At("Source\\ScriptGameValues", __LINE__)
            .Console("income: the economy has no account named #", String(account));
        return false;
    }
    // The last record is the current month's, which every daily update refreshes.
    const StatisticLink* statistics = Statistics();
    if (!statistics)
    {
        return false;
    }
    const uint32_t months = statistics->GetMonthCount();
    int32_t income = 0;
    // The guard keeps the unsigned months - 1 from wrapping round on an empty history. With 5
    // months index 4 is read; with none the income stays 0.
    if (months > 0)
    {
        const auto& byAccount = statistics->GetMonthData(months - 1).incomeByAccount;
        const auto found = byAccount.find(String(account));
        income = found == byAccount.end() ? 0 : found->second;
    }
    value = NumberText(income);
    return true;
}

bool ScriptGameValues::ReadLeftVisitors(std::string& value)
{
    // Looked up by name, then checked by type: the cast gives null if there is no such controller
    // or if it is of another class.
    const auto* visitors =
        dynamic_cast<const VisitorAIController*>(AISYSTEM().GetController("visitorai"));
    if (!visitors)
    {
        return false;
    }
    value = NumberText(visitors->GetLeftCount());
    return true;
}

// Names the controllers that have objects but have not been updated yet, as one comma-separated
// text.
std::string ScriptGameValues::UnsteppedControllers()
{
    std::string names;
    AISYSTEM().ForEachController([&names](std::string_view name, const AIController& controller) {
        // A controller without objects is left out, since a count of 0 says nothing about it.
        if (controller.GetObjectCount() > 0 && controller.detailedProfile.updateCount == 0)
        {
            // The comma goes before each name but the first, so none trails at the end.
            names += names.empty() ? "" : ",";
            names += name;
        }
    });
    // A word in place of an empty text, so that "nothing found" is a visible answer.
    return names.empty() ? "none" : names;
}

bool ScriptGameValues::ReadCameraValue(std::string_view name, std::string& value)
{
    // Handled apart from the table, because it comes from the camera controller and not from a
    // variable of the camera object.
    if (name == "camera.flying")
    {
        value = PARKSERVICES().cameraController->IsFlying() ? "1" : "0";
        return true;
    }
    const GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(MasterCameraId());
    // Each row ties a query name to a variable of the camera object. The sign turns a value round
    // for the answer: an OFFSET x of -500 is reported as a distance of 500.
    const struct
    {
        std::string_view name;
        HashKey key;
        // The component of a point variable; -1 for a float variable.
        int component;
        float sign;
    } kValues[] = {
        {"camera.x", TRANSLATION, 0, 1.0f}, {"camera.y", TRANSLATION, 1, 1.0f},
        {"camera.z", TRANSLATION, 2, 1.0f}, {"camera.heading", ROTATION, 2, 1.0f},
        {"camera.pitch", PITCH, -1, 1.0f},  {"camera.distance", OFFSET, 0, -1.0f},
    };
    for (const auto& entry : kValues)
    {
        if (entry.name != name)
        {
            continue;
        }
        float number = 0.0f;
        // A row with a component reads a point variable, a row with -1 a float. A missing camera
        // or variable counts as zero, and the query still succeeds.
        if (camera && entry.component >= 0)
        {
            const NiPoint3* point = camera->FindVariableQuiet<NiPoint3>(entry.key);
            number = point ? (entry.component == 0   ? point->x
                              : entry.component == 1 ? point->y
                                                     : point->z)
                           : 0.0f;
        }
        else if (camera)
        {
            const float* variable = camera->FindVariableQuiet<float>(entry.key);
            number = variable ? *variable : 0.0f;
        }
        value = NumberText(entry.sign * number);
        return true;
    }
    // No row has this name, so ReadValue passes the false on as its answer to an unknown query.
    return false;
}
