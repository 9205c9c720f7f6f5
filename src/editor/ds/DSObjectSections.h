#pragma once
// The camera and object sections of a handheld ("DS") location file: which
// park objects are written and with which keys, and how a section read back
// becomes a park object. Ways and waypoints read from a file are collected
// while the sections are read and linked to each other at the end.

#include "core/Strings.h"
#include "core/files/IniFile.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <vector>

class DSScene;

class DSObjectSections
{
public:
    // What a section stands for, by its name and keys.
    enum class Kind
    {
        World,
        Camera,
        SpawnPoint,
        Object
    };

    // Lengths are divided by factor; positions are relative to the centre of
    // a terrain of terrainSize.
    DSObjectSections(DSScene& scene, float factor, float terrainSize);

    // "camera_1", "camera_2", ...: every CAMERA object marked "exporttods".
    bool WriteDSCameras(IniFile& ini, const NiPoint3& origin);
    // "world" and "obj_1", "obj_2", ...: every other object that is no
    // camera, way guide, way or waypoint and is not marked "nosaveds".
    bool WriteDSObjects(IniFile& ini, const NiPoint3& origin);

    static Kind Classify(const String& sectionName, const IniFile::KeyTable& keys);
    // Creates the section's object and gives it the section's values; a
    // world or plain section without "name" or "folder" creates nothing.
    void ImportDSSection(const IniFile::KeyTable& keys, Kind kind);
    // Gives every imported way its waypoints, then lets the way manager
    // process each way.
    void LinkDSWays();

private:
    struct DSWayRecord
    {
        uint32_t wayId = 0;
        GameObjectPtr object;
        std::vector<uint32_t> waypointIds;
        WString name;
        bool loop = false;
    };
    struct DSWaypointRecord
    {
        uint32_t waypointId = 0;
        GameObjectPtr object;
        uint32_t parentWayId = 0;
        AnimCode walkAnimation = AnimCode(0);
        AnimCode targetAnimation = AnimCode(0);
        int32_t targetKey = 0;
        float targetDuration = -1.0F;
        bool autoNavigation = false;
        bool autoAction = false;
        float pathRadius = -1.0F;
    };

    void WriteCamera(IniFile& ini, GameObject& camera, const NiPoint3& origin, int number);
    void WriteObject(IniFile& ini, GameObject& object, const NiPoint3& origin, bool world,
                     int number);
    void AddPosition(IniFile& ini, const NiPoint3& position, const NiPoint3& origin) const;
    void ReadCameraKeys(const IniFile::KeyTable& keys, GameObject& camera) const;
    void ReadWayKeys(const IniFile::KeyTable& keys, const GameObjectPtr& object);
    void LinkWaypoint(const DSWaypointRecord& record, uint32_t wayObjectId) const;

    DSScene& m_scene;
    float m_factor;
    float m_terrainSize;
    std::vector<DSWayRecord> m_ways;
    std::vector<DSWaypointRecord> m_waypoints;
};
