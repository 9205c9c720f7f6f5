/*
 * Translates between park objects and ini sections, with the write and read halves mirroring each
 * other in key names, axis order and signs. Writing walks the objects in ascending id order and
 * emits one section per object, leaving out keys whose flag or value is absent. Reading takes one
 * section at a time: Classify picks the kind, and ImportDSSection creates the object and fills in
 * its variables. Way and waypoint data is only stored in m_ways and m_waypoints at that point,
 * because a section may name others that come later in the file. LinkDSWays therefore has to run
 * after the last import, on the same instance.
 */
#include "editor/ds/DSObjectSections.h"

#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "editor/ds/DSObjectTable.h"
#include "editor/ds/DSScene.h"
#include "editor/ds/DSUnits.h"
#include "editor/ds/DSVariable.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {
// Fixed-point values in the file count 4096 as 1.0, so multiplying by this turns them back into
// floats.
constexpr float kDSInverseFixedOne = 1.0F / 4096.0F;
// A field of view of half a turn or more has no zoom (1 / tan of a right angle or more).
constexpr float kDSHalfTurn = 32768.0F;
constexpr std::u16string_view kDSFolderPrefix = u"ds\\";

bool DSBool(const GameObject& object, std::string_view name)
{
    return object.GetFlag(HashKeyCache::LookupOrAdd(name));
}

void SetDSBool(GameObject& object, std::string_view name)
{
    DSVariable<bool>(object, name) = true;
}

// Null stands for both a missing key and a key without values. The pointer leads into the key
// table and is valid only as long as that table is unchanged.
const String* FirstDSSectionValue(const IniFile::KeyTable& keys, std::string_view key)
{
    const StringList* values = keys.Find(key);
    return values && !values->empty() ? &values->front() : nullptr;
}

// The first value of the key, empty when the key or its values are missing.
String DSSectionText(const IniFile::KeyTable& keys, std::string_view key)
{
    const String* value = FirstDSSectionValue(keys, key);
    return value ? *value : String();
}

float DSFloat(const String& text)
{
    // Infinity and NaN become 0, so they cannot spread into angles, zoom or durations.
    const float value = StringTo<float>(text);
    return std::isfinite(value) ? value : 0.0F;
}

void AddDSValues(IniFile& ini, std::string_view key, std::initializer_list<int32_t> values)
{
    ini.AddKey(key);
    for (const int32_t value : values)
    {
        ini.AddValue(ToString(value));
    }
}

void AddDSFlagKey(IniFile& ini, const GameObject& object, std::string_view name)
{
    // A flag is expressed by the mere presence of its key: true writes the key without a value,
    // false writes nothing.
    if (DSBool(object, name))
    {
        ini.AddKey(name);
    }
}

void ReadDSFlagKey(const IniFile::KeyTable& keys, GameObject& object, std::string_view name)
{
    // A missing key leaves the object's flag as it is; it is not set to false.
    if (keys.Find(name))
    {
        SetDSBool(object, name);
    }
}

// Cameras have sections of their own; ways are not written.
bool IsDSWayObject(const GameObject& object)
{
    return object.GetFlag(CAMERA) || object.GetFlag(WAYGUIDE) || object.GetFlag(WAY) ||
           object.GetFlag(WAYPOINT);
}
} // namespace

DSObjectSections::DSObjectSections(DSScene& scene, float factor, float terrainSize)
    : m_scene(scene), m_factor(factor), m_terrainSize(terrainSize)
{
}

void DSObjectSections::AddPosition(IniFile& ini, const NiPoint3& position,
                                   const NiPoint3& origin) const
{
    const auto ds = DSUnits::PositionToDS(position, m_terrainSize, origin, m_factor);
    AddDSValues(ini, "translation", {ds[0], ds[1], ds[2]});
}

bool DSObjectSections::WriteDSCameras(IniFile& ini, const NiPoint3& origin)
{
    int number = 0;
    for (const GameObjectPtr& object : DSObjectsInOrder())
    {
        if (object->GetFlag(CAMERA) && DSBool(*object, "exporttods"))
        {
            // The number rises only for cameras that are exported, so the section names run from 1
            // without gaps.
            WriteCamera(ini, *object, origin, ++number);
        }
    }
    return true;
}

void DSObjectSections::WriteCamera(IniFile& ini, GameObject& camera, const NiPoint3& origin,
                                   int number)
{
    ini.AddSection("camera_" + ToString(number));
    NiPoint3 eye(0.0F, 0.0F, 0.0F);
    // The eye position is preferred to the object's translation, which is used only when the scene
    // reports no eye; with neither, the position stays at zero.
    if (!m_scene.GetCameraEye(camera.id, eye))
    {
        // Without an engine camera the object's own place is the best guess.
        if (const NiPoint3* translation = camera.FindVariableQuiet<NiPoint3>(TRANSLATION))
        {
            eye = *translation;
        }
    }
    AddPosition(ini, eye, origin);
    const NiPoint3* heading = camera.FindVariableQuiet<NiPoint3>(HEADING);
    const NiPoint3* rotation = camera.FindVariableQuiet<NiPoint3>(ROTATION);
    const NiPoint3 none(0.0F, 0.0F, 0.0F);
    // The first value carries heading.y and not rotation.x. A heading.y of 0.5 goes out as the
    // angle 2pi - 0.5, and ReadCameraKeys subtracts from 2pi again to get 0.5 back. The second
    // value is the negated z, as for other objects.
    AddDSValues(ini, "rotation",
                {DSUnits::AngleToDS(TwoPi - (heading ? *heading : none).y),
                 DSUnits::AngleToDS(-(rotation ? *rotation : none).z),
                 DSUnits::AngleToDS((rotation ? *rotation : none).y)});
    AddDSValues(ini, "camdistance", {DSUnits::TruncateToInt(0.0F / m_factor)});
    const float* zoom = camera.FindVariableQuiet<float>(ZOOM);
    // A camera without a zoom variable is written as if its zoom were 2.0.
    AddDSValues(ini, "fov", {DSUnits::FovToDS(zoom ? *zoom : 2.0F)});
    const auto* names =
        camera.FindVariableQuiet<STDvector<WString>>(HashKeyCache::LookupOrAdd("cameraname"));
    if (names && !names->empty())
    {
        ini.AddKey("cameraname");
        for (const WString& name : *names)
        {
            ini.AddValue(WideToNarrow(name));
        }
    }
    AddDSFlagKey(ini, camera, "defaultcamera");
    AddDSFlagKey(ini, camera, "fokusmainactor");
    for (const char* plane : {"farplane", "nearplane"})
    {
        const String key = String(plane) + "_ds";
        // The plane is written as the unconverted integer that ReadCameraKeys stored under the
        // "_ds" name, so it comes through a load and save without rounding. A camera without that
        // variable gets no key.
        if (const int32_t* value =
                camera.FindVariableQuiet<int32_t>(HashKeyCache::LookupOrAdd(key)))
        {
            AddDSValues(ini, plane, {*value});
        }
    }
}

bool DSObjectSections::WriteDSObjects(IniFile& ini, const NiPoint3& origin)
{
    bool worldWritten = false;
    int number = 0;
    for (const GameObjectPtr& object : DSObjectsInOrder())
    {
        if (DSBool(*object, "nosaveds") || IsDSWayObject(*object))
        {
            continue;
        }
        DSObjectInfo info;
        bool world = DSOBJECTTABLE().GetDSObjectInfo(object->id, info) && info.world;
        // The first world object in id order wins. A later one is demoted for this file only,
        // through the local variable; its entry in the object table keeps the flag.
        if (world && worldWritten)
        {
            ERRORLOG()
                .At(u"Source\\DSManager", __LINE__)
                .Debug(u"Detected more than 1 world object! Unsetting world flag at object: #/#",
                       object->recordName, object->folderName);
            world = false;
        }
        worldWritten = worldWritten || world;
        // The world section uses up no number: with ids 3, 5 and 9 and the world at 3, the
        // sections are "world", "obj_1" and "obj_2".
        WriteObject(ini, *object, origin, world, world ? 0 : ++number);
    }
    return true;
}

void DSObjectSections::WriteObject(IniFile& ini, GameObject& object, const NiPoint3& origin,
                                   bool world, int number)
{
    ini.AddSection(world ? String("world") : "obj_" + ToString(number));
    ini.AddKey("name");
    ini.AddValue(WideToNarrow(object.recordName));
    std::u16string_view folder = object.folderName;
    // The file holds folders without the prefix, so "ds\trees" is written as "trees";
    // ImportDSSection puts the prefix back.
    if (folder.starts_with(kDSFolderPrefix))
    {
        folder.remove_prefix(kDSFolderPrefix.size());
    }
    ini.AddKey("folder");
    ini.AddValue(WideToNarrow(folder));
    const NiPoint3* translation = object.FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3* rotation = object.FindVariableQuiet<NiPoint3>(ROTATION);
    const NiPoint3 none(0.0F, 0.0F, 0.0F);
    AddPosition(ini, translation ? *translation : none, origin);
    const NiPoint3& turn = rotation ? *rotation : none;
    // The order is x, negated z, y. ImportDSSection relies on exactly this order and sign.
    AddDSValues(
        ini, "rotation",
        {DSUnits::AngleToDS(turn.x), DSUnits::AngleToDS(-turn.z), DSUnits::AngleToDS(turn.y)});

    const String* target = object.FindVariableQuiet<String>(TARGETLOCATION);
    // A portal with a target takes precedence, so an object that is also marked "spawn" is written
    // as a portal only. A portal without a target falls through to the spawn test.
    if (object.GetFlag(PORTAL) && target)
    {
        ini.AddKey("portal");
        ini.AddValue(*target);
        AddDSFlagKey(ini, object, "usemountedonly");
    }
    else if (DSBool(object, "spawn"))
    {
        ini.AddKey("spawn");
        // "spawnany" and "fromlocation" exclude each other in the file; with "spawnany" set, an
        // existing target is not written.
        if (DSBool(object, "spawnany"))
        {
            ini.AddKey("spawnany");
        }
        else if (target)
        {
            ini.AddKey("fromlocation");
            ini.AddValue(*target);
        }
        AddDSFlagKey(ini, object, "spawnanimal");
    }
    if (object.GetFlag(ACTOR))
    {
        ini.AddKey("actor");
    }
    AddDSFlagKey(ini, object, "attachtoavatar");
    AddDSFlagKey(ini, object, "nocollision");
    const String* paddock =
        object.FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("paddockanimal"));
    if (paddock && !paddock->empty())
    {
        ini.AddKey("paddockanimal");
        ini.AddValue(*paddock);
    }
    const auto* scales = object.FindVariableQuiet<STDvector<float>>(GRAPHICSCALE);
    if (scales && !scales->empty())
    {
        const double scale = scales->front();
        // Only the first scale counts, and one within a millionth of 1.0 is treated as unscaled
        // and gets no key.
        if (scale < 0.999999 || scale > 1.000001)
        {
            // Written also when it comes to 4096: a missing key reads back as 1.0.
            const float fixed =
                static_cast<float>(DSUnits::TruncateToInt(scales->front() * 4096.0F));
            // With a factor of 4, a scale of 1.5 becomes 6144 in fixed point and 1536 in the file;
            // on import 1536 * 4 / 4096 gives 1.5 again.
            AddDSValues(ini, "scale", {DSUnits::TruncateToInt(fixed / m_factor)});
        }
    }
}

DSObjectSections::Kind DSObjectSections::Classify(const String& sectionName,
                                                  const IniFile::KeyTable& keys)
{
    // The tests look for the text anywhere in the name and their order decides: a name holding
    // both "world" and "camera_" is a world.
    if (sectionName.find("world") != String::npos)
    {
        return Kind::World;
    }
    if (sectionName.find("camera_") != String::npos)
    {
        return Kind::Camera;
    }
    // The key has to be checked as well as the name, because WriteObject puts spawn points into
    // sections named "obj_" plus a number.
    if (sectionName.find("spawn_") != String::npos || keys.Find("spawn"))
    {
        return Kind::SpawnPoint;
    }
    return Kind::Object;
}

void DSObjectSections::ImportDSSection(const IniFile::KeyTable& keys, Kind kind)
{
    NiPoint3 p(0.0F, 0.0F, 0.0F);
    if (const StringList* values = keys.Find("translation"))
    {
        int32_t fixed[3] = {};
        // Missing coordinates stay 0 and values after the third are ignored.
        for (size_t index = 0; index < std::min<size_t>(3, values->size()); ++index)
        {
            fixed[index] = FromString<int32_t>((*values)[index]);
        }
        p = DSUnits::PositionFromDS(fixed[0], fixed[1], fixed[2], m_factor);
    }
    if (kind == Kind::World)
    {
        // The height in the file is not used for the world; it gets this fixed one, which the step
        // that zeroes the height of plain objects and spawn points leaves alone.
        p.z = -2.0F;
    }

    WString record;
    WString folder;
    if (kind == Kind::SpawnPoint)
    {
        // Name and folder keys of a spawn point are ignored: with the prefix added below, it is
        // created as "spawnpoint" from "ds\special".
        record = u"spawnpoint";
        folder = u"special";
    }
    else if (kind == Kind::Camera)
    {
        const String* name = FirstDSSectionValue(keys, "name");
        // WriteCamera writes neither name nor folder, so cameras saved here come back through
        // these defaults, "dscamera" from "camera".
        record = name ? NarrowToWide(*name) : WString(u"dscamera");
        folder = keys.Find("folder") ? NarrowToWide(DSSectionText(keys, "folder")) : u"camera";
    }
    else
    {
        if (!keys.Find("name") || !keys.Find("folder"))
        {
            return;
        }
        record = NarrowToWide(DSSectionText(keys, "name"));
        folder = NarrowToWide(DSSectionText(keys, "folder"));
    }
    if (kind != Kind::Camera && folder.find(kDSFolderPrefix) == WString::npos)
    {
        folder.insert(0, kDSFolderPrefix);
    }

    const GameObjectPtr object = m_scene.CreateObject(record, folder, NiPoint3(0.0F, 0.0F, 0.0F));
    // A section whose object cannot be created is dropped without a message, and the import goes
    // on with the next one.
    if (!object)
    {
        return;
    }
    // Keeps the world flag under the new object's id, where WriteDSObjects and ComputeDSOrigin
    // look it up at the next save.
    DSOBJECTTABLE().SetDSObjectInfo(object->id, {folder, kind == Kind::World});
    const String* scaleText = FirstDSSectionValue(keys, "scale");
    const int32_t scale =
        scaleText ? FromString<int32_t>(*scaleText) : DSUnits::TruncateToInt(4096.0F / m_factor);

    if (const StringList* values = keys.Find("rotation"))
    {
        NiPoint3& rotation = DSVariable<NiPoint3>(*object, "rotation");
        // File order x, z, y, matching the writer. The second value is negated back, so a z of 1.0
        // that was written as -1.0 returns as 1.0. With fewer than three values, the remaining
        // components keep what the object had.
        float* targets[3] = {&rotation.x, &rotation.z, &rotation.y};
        for (size_t index = 0; index < std::min<size_t>(3, values->size()); ++index)
        {
            const float angle = DSUnits::AngleFromDS(DSFloat((*values)[index]));
            *targets[index] = index == 1 ? -angle : angle;
        }
        // Wrapped after the loop because the negation can leave z below zero; SetYaw then receives
        // the same value that the variable holds.
        rotation.z = WrapAngleTwoPi(rotation.z);
        m_scene.SetYaw(object, rotation.z);
    }

    // Without a "scale" key this still runs, with the file value that stands for 1.0, so a scale
    // the new object brought along is overwritten. Entries after the first are kept.
    if (object->GetFlag(GRAPHIC) && kind != Kind::Camera)
    {
        auto& scales = DSVariable<STDvector<float>>(*object, "graphicscale");
        const float value = static_cast<float>(scale) * m_factor * kDSInverseFixedOne;
        if (scales.empty())
        {
            scales.push_back(value);
        }
        else
        {
            scales.front() = value;
        }
    }
    if (kind == Kind::Camera)
    {
        const float* viewHeight = object->FindVariableQuiet<float>(VIEWHEIGHT);
        // The camera's height is split into its view height and a lift: z 10 with a view height of
        // 2 gives a lift of 8. A camera lower than its view height gets 0, not a negative lift.
        DSVariable<float>(*object, "liftheight") =
            std::max(p.z - (viewHeight ? *viewHeight : 0.0F), 0.0F);
    }
    else if (kind != Kind::World)
    {
        p.z = 0.0F;
    }
    const float half = m_terrainSize * 0.5F;
    // File positions count from the terrain's centre, park positions do not: on a terrain of size
    // 1000, an x of -200 becomes 300. The translation must be set before PlaceOnGround is called.
    DSVariable<NiPoint3>(*object, "translation") = NiPoint3(p.x + half, p.y + half, p.z);
    m_scene.PlaceOnGround(object);

    if (kind == Kind::SpawnPoint)
    {
        SetDSBool(*object, "spawn");
    }
    else
    {
        // Classify makes a spawn point of each section with a "spawn" key unless it is a world or
        // a camera, so a flag found on the other kinds is removed here.
        object->RemoveVariable<bool>("spawn");
    }

    if (DSBool(*object, "spawn"))
    {
        const bool fromLocation = keys.Find("fromlocation") != nullptr;
        // "fromlocation" wins when both keys are present. With neither, the target and
        // "spawnanimal" are left alone.
        const bool any = !fromLocation && keys.Find("spawnany");
        if (fromLocation || any)
        {
            if (any)
            {
                SetDSBool(*object, "spawnany");
            }
            DSVariable<String>(*object, "targetlocation") =
                DSSectionText(keys, any ? "spawnany" : "fromlocation");
            ReadDSFlagKey(keys, *object, "spawnanimal");
        }
    }
    else if (keys.Find("portal"))
    {
        SetDSBool(*object, "portal");
        DSVariable<String>(*object, "targetlocation") = DSSectionText(keys, "portal");
        ReadDSFlagKey(keys, *object, "usemountedonly");
    }

    if (kind == Kind::Camera)
    {
        // This must follow the rotation step above, because it moves rotation.x into the heading.
        ReadCameraKeys(keys, *object);
    }
    ReadDSFlagKey(keys, *object, "attachtoavatar");
    ReadDSFlagKey(keys, *object, "nocollision");
    if (keys.Find("paddockanimal"))
    {
        DSVariable<String>(*object, "paddockanimal") = DSSectionText(keys, "paddockanimal");
    }
    ReadWayKeys(keys, object);
    // These two come last so that they run on the final scale, rotation and position.
    object->ApplyMorphState();
    object->UpdateBoundingSphere();
}

void DSObjectSections::ReadCameraKeys(const IniFile::KeyTable& keys, GameObject& camera) const
{
    DSVariable<bool>(camera, "gravitymode") = true;
    NiPoint3& heading = DSVariable<NiPoint3>(camera, "heading");
    heading = NiPoint3(0.0F, 0.0F, 0.0F);
    float* pitch = camera.FindVariableQuiet<float>(PITCH);
    if (pitch)
    {
        *pitch = 0.0F;
    }
    NiPoint3& rotation = DSVariable<NiPoint3>(camera, "rotation");
    // The import left the first angle of the file in rotation.x. It is moved to heading.y, and to
    // the pitch if the camera has one, then cleared so that it is not applied twice. An angle of 0
    // leaves both at 0.
    if (rotation.x != 0.0F)
    {
        // 2pi stays 2pi: only what lies outside [0, 2pi] is wrapped.
        float h = TwoPi - rotation.x;
        if (h < 0.0F || h > TwoPi)
        {
            h = WrapAngleTwoPi(h);
        }
        heading.y = h;
        if (pitch)
        {
            *pitch = h;
        }
        rotation.x = 0.0F;
    }
    if (const String* fov = FirstDSSectionValue(keys, "fov"))
    {
        const float value = DSFloat(*fov);
        // The file counts 65536 to a full turn. A value of 16384 is a quarter turn, half of it is
        // 45 degrees, and 1 / tan(45 degrees) gives a zoom of 1.0. Zero would divide by zero, and
        // text that is no finite number arrives here as 0, so both keep the old zoom.
        if (value > 0.0F && value < kDSHalfTurn)
        {
            DSVariable<float>(camera, "zoom") = 1.0F / std::tan(value * 0.5F * TwoPi / 65536.0F);
        }
        else
        {
            ERRORLOG()
                .At(u"Source\\DSManager", __LINE__)
                .Debug(u"Camera # has no field of view \"#\": zoom kept.", camera.recordName,
                       NarrowToWide(*fov));
        }
    }
    ReadDSFlagKey(keys, camera, "defaultcamera");
    ReadDSFlagKey(keys, camera, "fokusmainactor");
    if (const StringList* names = keys.Find("cameraname"))
    {
        STDvector<WString> list;
        for (const String& name : *names)
        {
            list.push_back(NarrowToWide(name));
        }
        DSVariable<STDvector<WString>>(camera, "cameraname") = std::move(list);
    }
    // Each plane is kept twice: as the raw integer that WriteCamera writes out again, and as a
    // float distance if the camera has such a variable. With a factor of 10, 8192 becomes 20.0.
    for (const auto& [key, plane] : {std::pair{"farplane", FARPLANE}, {"nearplane", NEARPLANE}})
    {
        const String* text = FirstDSSectionValue(keys, key);
        if (!text)
        {
            continue;
        }
        const int32_t value = FromString<int32_t>(*text);
        DSVariable<int32_t>(camera, String(key) + "_ds") = value;
        if (float* distance = camera.FindVariableQuiet<float>(plane))
        {
            *distance = static_cast<float>(value) * m_factor * kDSInverseFixedOne;
        }
    }
}

void DSObjectSections::ReadWayKeys(const IniFile::KeyTable& keys, const GameObjectPtr& object)
{
    // The two tests are independent, so a section with both keys yields a way record and a
    // waypoint record for the same object.
    if (keys.Find("way"))
    {
        DSWayRecord way;
        way.object = object;
        way.wayId = FromString<uint32_t>(DSSectionText(keys, "wayid"));
        if (const StringList* ids = keys.Find("waypointlist"))
        {
            for (const String& id : *ids)
            {
                way.waypointIds.push_back(FromString<uint32_t>(id));
            }
        }
        way.name = NarrowToWide(DSSectionText(keys, "wayname"));
        way.loop = keys.Find("wayloop") != nullptr;
        m_ways.push_back(std::move(way));
    }
    if (keys.Find("waypoint"))
    {
        DSWaypointRecord waypoint;
        waypoint.object = object;
        waypoint.waypointId = FromString<uint32_t>(DSSectionText(keys, "waypointid"));
        waypoint.parentWayId = FromString<uint32_t>(DSSectionText(keys, "wpwayparentid"));
        waypoint.walkAnimation = AnimCodes::FindCode(DSSectionText(keys, "walkanim"));
        waypoint.targetAnimation = AnimCodes::FindCode(DSSectionText(keys, "wptargetanim"));
        if (keys.Find("wptargetkey"))
        {
            waypoint.targetKey = DSUnits::ButtonNameToKeyCode(DSSectionText(keys, "wptargetkey"));
        }
        if (const String* duration = FirstDSSectionValue(keys, "wptargetduration"))
        {
            // 8192 becomes 2.0. The length factor is left out because a duration is no length;
            // without the key the record keeps -1.0.
            waypoint.targetDuration = DSFloat(*duration) * kDSInverseFixedOne;
        }
        waypoint.autoNavigation = keys.Find("wpplayerautonavigation") != nullptr;
        waypoint.autoAction = keys.Find("wpplayerautoaction") != nullptr;
        if (const String* radius = FirstDSSectionValue(keys, "pathradius"))
        {
            waypoint.pathRadius =
                static_cast<float>(FromString<int32_t>(*radius)) * m_factor * kDSInverseFixedOne;
        }
        m_waypoints.push_back(std::move(waypoint));
    }
}

void DSObjectSections::LinkDSWays()
{
    // The first record of each (parent way, waypoint) pair.
    std::map<std::pair<uint32_t, uint32_t>, const DSWaypointRecord*> waypoints;
    for (const DSWaypointRecord& record : m_waypoints)
    {
        // The map points into m_waypoints, so nothing may be added to that vector while the map is
        // in use.
        waypoints.emplace(std::pair(record.parentWayId, record.waypointId), &record);
    }
    for (const DSWayRecord& way : m_ways)
    {
        GameObject& object = *way.object;
        // The loop setting is applied only to an object that already has this variable; it is not
        // created here.
        if (bool* loop = object.FindVariableQuiet<bool>(WAYLOOP))
        {
            *loop = way.loop;
        }
        DSVariable<WString>(object, "objectname") = way.name;
        auto& list = DSVariable<STDvector<uint32_t>>(object, "waypointlist");
        list.clear();
        for (const uint32_t id : way.waypointIds)
        {
            // Ids in the file are looked up under their way: if way 7 lists 1, 2 and 3 but only
            // (7, 1) and (7, 3) were read, 2 is skipped. The list stored on the object holds park
            // object ids, not the ids from the file.
            const auto found = waypoints.find(std::pair(way.wayId, id));
            if (found == waypoints.end())
            {
                continue;
            }
            list.push_back(found->second->object->id);
            LinkWaypoint(*found->second, object.id);
        }
    }
    // A second loop, so that no way is processed before all of them have their waypoints.
    for (const DSWayRecord& way : m_ways)
    {
        m_scene.ProcessWay(way.object->id);
    }
}

void DSObjectSections::LinkWaypoint(const DSWaypointRecord& record, uint32_t wayObjectId) const
{
    GameObject& waypoint = *record.object;
    // The parent is the way's object id in the park, which replaces the way id used in the file.
    DSVariable<uint32_t>(waypoint, "wayparentid") = wayObjectId;
    DSVariable<bool>(waypoint, "waypointplayerautonavigation") = record.autoNavigation;
    DSVariable<bool>(waypoint, "waypointplayerautoaction") = record.autoAction;
    DSVariable<AnimCode>(waypoint, "walkanim") = record.walkAnimation;
    DSVariable<AnimCode>(waypoint, "waypointtargetanimation") = record.targetAnimation;
    DSVariable<int32_t>(waypoint, "waypointtargetkey") = record.targetKey;
    DSVariable<float>(waypoint, "waypointtargetduration") = record.targetDuration;
    // A radius that was missing, still -1.0, or that came to zero leaves the waypoint's own value
    // untouched.
    if (record.pathRadius > 0.0F)
    {
        DSVariable<float>(waypoint, "pathradiusds") = record.pathRadius;
    }
}
