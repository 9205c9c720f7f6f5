/*
 * Created objects go into the global game object manager, and removals take them out of it again,
 * so the code under test finds them by id as usual. The scene itself keeps just the log, the
 * master camera id and an id counter. Setting a yaw leaves no log line; its result is read from
 * the object.
 */
#pragma once
// A park for the DS location files without the game around it: objects are
// made from their record and folder names alone, with the variables the
// park's records would give them (cameras: CAMERA, "exporttods", ZOOM 3,
// PITCH, FARPLANE; "way" and "waypoint" records their flags; everything else
// GRAPHIC), and every other call is written to a log. A record named
// "refused" is refused.

#include "core/StringConvert.h"
#include "editor/ds/DSScene.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <string>
#include <vector>

class PlainDSScene final : public DSScene
{
public:
    static constexpr float kTerrainSize = 400.0F;

    // One line per logged call, in call order: the method's name, then its arguments.
    std::vector<std::string> calls;
    // Set by the test; neither RemoveCamera nor RemoveAllObjects changes it.
    uint32_t master = 0;

    float GetTerrainSize() const override { return kTerrainSize; }
    void CreateFlatTerrain(int32_t tiles, int32_t cells, float size) override
    {
        // The size is cut to a whole number, so 400.0 is logged as "400".
        calls.push_back("CreateFlatTerrain " + std::to_string(tiles) + " " + std::to_string(cells) +
                        " " + std::to_string(int(size)));
    }
    void SwitchView(bool dsMode) override
    {
        calls.push_back(std::string("SwitchView ") + (dsMode ? "on" : "off"));
    }
    GameObjectPtr CreateObject(const WString& record, const WString& folder,
                               const NiPoint3& position) override
    {
        const String name = WideToNarrow(folder) + "\\" + WideToNarrow(record);
        // Logged before the refusal check, so a refused record still leaves its line, as folder,
        // backslash, record.
        calls.push_back("CreateObject " + std::string(name.begin(), name.end()));
        if (record == u"refused")
        {
            return GameObjectPtr();
        }
        GameObjectPtr object(NewGameObject(record, folder));
        // Ids count up from 1, and a refused record uses none up: if the second of three is
        // refused, the others get 1 and 2.
        object->id = ++m_nextId;
        object->AddVariable<NiPoint3>("translation", position);
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0F, 0.0F, 0.0F));
        // The folder is checked before the record name, so a record called "way" in the camera
        // folder becomes a camera.
        if (folder == u"camera")
        {
            object->AddVariable<bool>("camera", true);
            object->AddVariable<bool>("exporttods", true);
            object->AddVariable<float>("zoom", 3.0F);
            object->AddVariable<float>("pitch", 0.5F);
            object->AddVariable<float>("farplane", 1.0F);
        }
        else if (record == u"way")
        {
            object->AddVariable<bool>("way", true);
            object->AddVariable<bool>("wayloop", false);
        }
        else if (record == u"waypoint")
        {
            object->AddVariable<bool>("waypoint", true);
        }
        else
        {
            object->AddVariable<bool>("graphic", true);
        }
        // Added last, once the id and variables are in place, so the manager receives a finished
        // object.
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }
    void RemoveObject(uint32_t id) override
    {
        calls.push_back("RemoveObject " + std::to_string(id));
        GAMEOBJECTMANAGER().RemoveObject(id);
    }
    void RemoveAllObjects() override
    {
        calls.push_back("RemoveAllObjects");
        GAMEOBJECTMANAGER().RemoveAllObjects();
        // The next object gets id 1 again, so ids kept from before the clearing may then name new
        // objects.
        m_nextId = 0;
    }
    uint32_t GetMasterCamera() const override { return master; }
    void RemoveCamera(uint32_t id) override
    {
        // Only logged: the camera's object stays in the manager until RemoveObject or
        // RemoveAllObjects.
        calls.push_back("RemoveCamera " + std::to_string(id));
    }
    bool GetCameraEye(uint32_t, NiPoint3&) override { return false; }
    void PlaceOnGround(const GameObjectPtr&) override {}
    void SetYaw(const GameObjectPtr& object, float yaw) override
    {
        // Changes z alone and keeps the other two angles; it relies on the rotation variable that
        // CreateObject adds.
        object->GetVariable<NiPoint3>(ROTATION).z = yaw;
    }
    void ProcessWay(uint32_t wayId) override
    {
        calls.push_back("ProcessWay " + std::to_string(wayId));
    }

private:
    uint32_t m_nextId = 0;
};
