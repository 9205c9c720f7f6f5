/*
 * Tests how limb objects are hung on a parent's model and taken off again. Models are written to a
 * temporary cast folder, game objects name them by record, and the horse's limb id list decides
 * what is attached. The list takes effect when the horse is registered, refreshed, or changed
 * through the object subordinator, whose listeners trigger the rebuild.
 */
#include "graphics/system/GraphicSystemImpl.h"

#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/CastFolder.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A horse whose model has a saddle node, and limbs whose models carry a part
// under a node of that name: the part is grafted there.
class GraphicSystemLimbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    GraphicSystemLimbTest()
    {
        NiNodePtr horse = new NiNode;
        NiNodePtr hook = new NiNode;
        hook->SetName("saddle_hook");
        horse->AttachChild(hook);
        m_kCast.WriteModel("animals/horse.nif", horse);
        WriteLimbModel("animals/saddle.nif", "saddle_part");
        WriteLimbModel("animals/blanket.nif", "blanket_part");
        // The scan comes after the last model is written, because the records are looked up among
        // the scanned files.
        m_kCast.Scan();
        m_spHorse = Make(1, u"horse");
    }
    ~GraphicSystemLimbTest() override
    {
        // The system is released before the objects and the model registry that its graphics draw
        // on.
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        m_kCast.Registry().Clear();
    }

    // The part sits under a node named like the horse's own hook. That shared name tells the
    // system where to graft it.
    void WriteLimbModel(const char* path, const char* part)
    {
        NiNodePtr root = new NiNode;
        NiNodePtr hook = new NiNode;
        hook->SetName("saddle_hook");
        NiNodePtr piece = new NiNode;
        piece->SetName(part);
        hook->AttachChild(piece);
        root->AttachChild(hook);
        m_kCast.WriteModel(path, root);
    }
    GameObjectPtr Make(uint32_t id, const WString& record)
    {
        GameObjectPtr object = new GameObject(record, u"animals");
        object->id = id;
        object->AddVariable<bool>("graphic", true);
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }
    GameObjectPtr MakeLimb(uint32_t id, const WString& record, const char* node)
    {
        GameObjectPtr limb = Make(id, record);
        // This names the node inside the limb's model that is to be hung, not the node on the
        // horse.
        limb->AddVariable<String>("sourcenodename", node);
        return limb;
    }
    void SetLimbs(std::vector<uint32_t> ids)
    {
        m_spHorse->AddVariable<STDvector<uint32_t>>("limbidlist", {});
        // Assigning after AddVariable makes a second call in the same test replace the earlier
        // list.
        m_spHorse->GetVariable<STDvector<uint32_t>>(LIMBIDLIST) = std::move(ids);
    }
    GraphicObject* RegisterHorse()
    {
        // Adding only queues the horse. Its graphic can be fetched once the pending objects are
        // processed.
        m_pkSystem->AddObject(m_spHorse);
        m_pkSystem->ProcessPendingObjects();
        return m_pkSystem->GetGraphic(1);
    }

    CastFolder m_kCast;
    CapturedLog m_kLog;
    GameObjectPtr m_spHorse;
    std::unique_ptr<GraphicSystemImpl> m_pkSystem = std::make_unique<GraphicSystemImpl>();
};
} // namespace

TEST_F(GraphicSystemLimbTest, LimbsHangAtTheirNodeAndComeOffWhenTheyLeaveTheList)
{
    MakeLimb(2, u"saddle", "saddle_part");
    MakeLimb(3, u"blanket", "blanket_part");
    SetLimbs({2, 3});
    GraphicObject* horse = RegisterHorse();
    ASSERT_NE(horse, nullptr);
    EXPECT_NE(horse->FindAttachment(2), nullptr);
    EXPECT_NE(horse->FindAttachment(3), nullptr);

    SetLimbs({3});
    // The refresh works on the existing graphic, so the horse pointer from before stays usable.
    EXPECT_TRUE(m_pkSystem->RefreshGraphic(1));
    EXPECT_EQ(horse->FindAttachment(2), nullptr);
    EXPECT_NE(horse->FindAttachment(3), nullptr);
}

TEST_F(GraphicSystemLimbTest, ALimbThatCannotHangEndsTheUpdate)
{
    MakeLimb(2, u"stirrup", "stirrup_part"); // no such model
    MakeLimb(3, u"saddle", "saddle_part");
    SetLimbs({2, 3});
    GraphicObject* horse = RegisterHorse();
    // The horse itself is registered even though its first limb has no model; only the limbs are
    // missing.
    ASSERT_NE(horse, nullptr);
    EXPECT_FALSE(m_pkSystem->RefreshGraphic(1));
    EXPECT_EQ(horse->FindAttachment(2), nullptr);
    EXPECT_EQ(horse->FindAttachment(3), nullptr) << "limbs after the failing one wait";
}

TEST_F(GraphicSystemLimbTest, AttachingOrDetachingALimbRebuildsTheParentThroughTheListeners)
{
    MakeLimb(2, u"saddle", "saddle_part")->AddVariable<uint32_t>("parentid", 0);
    SetLimbs({});
    GraphicObject* horse = RegisterHorse();
    ASSERT_NE(horse, nullptr);
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    // The subordinator is shared and may already hold listeners, so the checks compare against
    // these counts and not against zero.
    const size_t attachListeners = subordinator.GetAttachListeners().size();
    const size_t detachListeners = subordinator.GetDetachListeners().size();
    m_pkSystem->ListenToSubordination();
    m_pkSystem->ListenToSubordination();
    EXPECT_EQ(subordinator.GetAttachListeners().size(), attachListeners + 1) << "listens once";
    EXPECT_EQ(subordinator.GetDetachListeners().size(), detachListeners + 1) << "listens once";

    // The parent id comes first, then the limb. There is no RefreshGraphic call here, so the
    // attachment can only come from the listener.
    ASSERT_TRUE(subordinator.Attach(1, 2));
    EXPECT_NE(horse->FindAttachment(2), nullptr);
    ASSERT_TRUE(subordinator.Detach(2));
    EXPECT_EQ(horse->FindAttachment(2), nullptr);

    // A destroyed system leaves no listener behind that would call into it.
    m_pkSystem.reset();
    EXPECT_EQ(subordinator.GetAttachListeners().size(), attachListeners);
    EXPECT_EQ(subordinator.GetDetachListeners().size(), detachListeners);
}
