/*
 * Writes two empty models, scans them and aims a camera, so that a test can pass park objects to
 * the graphic system. Make creates an object and puts it in the object manager, SetIds can add id
 * lists to it, and Register runs it through the pending objects at once. The destructor empties
 * the manager and the cast registry.
 */
#pragma once
// A started graphic system over the recording device with park objects whose
// models lie in a scanned cast folder, and a camera at the origin looking
// along +x.

#include "graphics/GraphicSystemFixture.h"

#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/data/GraphicData.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <vector>

class GraphicSceneFixture : public GraphicSystemFixture
{
protected:
    GraphicSceneFixture()
    {
        for (const char* model : {"houses/hut.nif", "houses/tower.nif"})
        {
            NiNodePtr root = new NiNode;
            m_kCast.WriteModel(model, root);
        }
        m_kCast.Scan();
        m_spCamera->SetRenderer(m_spRenderer);
        NiViewFrustum frustum;
        frustum.m_fLeft = -0.5f;
        frustum.m_fRight = 0.5f;
        frustum.m_fTop = 0.5f;
        frustum.m_fBottom = -0.5f;
        frustum.m_fNear = 1.0f;
        frustum.m_fFar = 10000.0f;
        m_spCamera->SetViewFrustum(frustum);
        m_spCamera->Update(0.0f);
        m_spCamera->LookAt(NiPoint3(1000.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f));
        // LookAt turns the camera after the first update; this one refreshes its world data.
        m_spCamera->Update(0.0f);
    }
    ~GraphicSceneFixture() override
    {
        // Goes first, while the manager and the registry are still filled; the base destructor's
        // reset then finds a null pointer.
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        m_kCast.Registry().Clear();
    }

    // The local pointer ends with the call, so the returned reference relies on the manager
    // holding the object.
    GameObject& Make(uint32_t id, const WString& record = u"hut")
    {
        GameObjectPtr object = new GameObject(record, u"houses");
        object->id = id;
        object->AddVariable<bool>("graphic", true);
        GAMEOBJECTMANAGER().AddObject(object);
        return *object;
    }
    void Register(GameObject& object)
    {
        m_pkSystem->AddObject(GameObjectPtr(&object));
        m_pkSystem->ProcessPendingObjects();
    }
    static void SetIds(GameObject& object, const char* list, std::vector<uint32_t> ids)
    {
        object.AddVariable<std::vector<uint32_t>>(list, ids);
    }

    CastFolder m_kCast;
    NiCameraPtr m_spCamera = new NiCamera;
};
