/*
 * Hangs objects under other objects and checks the id lists, parent ids, placement, redraws,
 * listeners and name rules that go with it. A child's kind comes from its variables:
 * sourcenodename makes a limb, parentnodename a node child and texturelayer a layer. Attach enters
 * the child in the parent's list for that kind and the parent's id in the child, and Detach takes
 * them out again. The fakes and listeners record what they are asked, so tests can check both the
 * calls and their order. All tests work on the one object that OBJECTSUBORDINATOR() hands out, so
 * the fixture has to undo what a test plugs into it.
 */
#include "objects/links/ObjectSubordinator.h"
#include "ManagedObjects.h"
#include "objects/Keywords.h"
#include "objects/world/ObjectGraphics.h"
#include "objects/world/ObjectPlacement.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
using Ids = STDvector<uint32_t>;
using IdSet = ObjectSubordinator::IdSet;

// Shared by the plain function and by Recorder, so the order in which different listeners are
// called can be read from one list.
std::vector<std::string> g_heard;

bool HearAttachment(uint32_t parent, uint32_t child)
{
    g_heard.push_back("function " + std::to_string(parent) + " " + std::to_string(child));
    return true;
}

// A listener called through a method pointer. It returns false where HearAttachment returns true,
// so the listener test covers both answers.
struct Recorder
{
    bool Hear(uint32_t parent, uint32_t child)
    {
        g_heard.push_back(name + " " + std::to_string(parent) + " " + std::to_string(child));
        return false;
    }
    std::string name;
};

// Answers node lookups from a map the test fills and writes each add and remove down as text, so
// their order can be compared.
class FakeGraphics : public ObjectGraphics
{
public:
    struct Node
    {
        NiXform transform;
        bool world = false;
    };

    bool GetNodeTransform(const String& nodeName, GameObjectPtr, bool update, NiXform& out,
                          bool& world) override
    {
        // Each lookup must ask for up-to-date transforms; a caller passing false fails the test
        // here.
        EXPECT_TRUE(update);
        const auto found = nodes.find(std::string(nodeName));
        // For an unknown node the outputs are left untouched, so the caller has to go by the
        // return value.
        if (found == nodes.end())
        {
            return false;
        }
        out = found->second.transform;
        world = found->second.world;
        return true;
    }
    // The test alone fills drawn; AddObject and RemoveObject do not change it. An object entered
    // there therefore still counts as drawn after its removal has been recorded.
    bool HasObject(const GameObject& object) const override { return drawn.contains(object.id); }
    void AddObject(GameObjectPtr object) override
    {
        calls.push_back("add " + std::to_string(object->id));
    }
    void RemoveObject(uint32_t id) override { calls.push_back("remove " + std::to_string(id)); }

    std::map<std::string, Node> nodes;
    std::set<uint32_t> drawn;
    std::vector<std::string> calls;
};

// Records the points and headings it is given. A position is also written to the object's
// translation, so the object really moves, while for a heading only the number is kept.
class FakePlacement : public ObjectPlacement
{
public:
    bool SetObjectPosition(GameObjectPtr object, const NiPoint3& point) override
    {
        positions.push_back(point);
        object->GetVariable<NiPoint3>(TRANSLATION) = point;
        return true;
    }
    void SetObstacleRotation(GameObjectPtr, float heading) override { headings.push_back(heading); }

    std::vector<NiPoint3> positions;
    std::vector<float> headings;
};

class ObjectSubordinatorTest : public ManagedObjectsTest
{
protected:
    ObjectSubordinatorTest() { g_heard.clear(); }
    // The fakes and recorders are locals of the test body and are gone by the time this runs. The
    // subordinator lives on, so its pointers to them must be dropped before the next test uses it.
    ~ObjectSubordinatorTest() override
    {
        subordinator.GetAttachListeners().clear();
        subordinator.GetDetachListeners().clear();
        subordinator.SetGraphics(nullptr);
        subordinator.SetPlacement(nullptr);
    }

    // An object with the subordination variables the game's schema gives every object.
    static GameObjectPtr MakeSubordinatable(const char16_t* record, bool layers = false)
    {
        GameObjectPtr object = Make(record);
        object->AddVariable<uint32_t>("parentid", 0);
        object->AddVariable<Ids>("childidlist", {});
        object->AddVariable<Ids>("limbidlist", {});
        object->AddVariable<NiPoint3>("translation", {});
        object->AddVariable<NiPoint3>("rotation", {});
        // The layer list is given on request only, because a parent without one is a case of its
        // own: Attach refuses a layer there.
        if (layers)
        {
            object->AddVariable<Ids>("layeridlist", {});
        }
        return object;
    }

    // A null argument leaves its variable out altogether instead of adding it empty. That is how a
    // test picks the child's kind, and passing two names gives a child of two kinds.
    static GameObjectPtr MakeChild(const char16_t* record, const char* source, const char* node,
                                   const char* layer)
    {
        GameObjectPtr child = MakeSubordinatable(record);
        if (source)
        {
            child->AddVariable<String>("sourcenodename", source);
        }
        if (node)
        {
            child->AddVariable<String>("parentnodename", node);
        }
        if (layer)
        {
            child->AddVariable<String>("texturelayer", layer);
        }
        return child;
    }

    static const Ids& List(const GameObjectPtr& object, HashKey key)
    {
        return object->GetVariable<Ids>(key);
    }

    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
};
} // namespace

TEST_F(ObjectSubordinatorTest, AttachByKind)
{
    // One row gives the child's naming variables and what Attach must do with them; name labels
    // the row in failure messages.
    struct Case
    {
        const char* name;
        const char* source;
        const char* node;
        const char* layer;
        bool result;
        Ids limbs, children, layers; // which list gets the child (1 stands for its id)
        bool hasParent;
    };
    // Limb and node child exclude each other, with the source node going first, while a layer is
    // decided separately: a child with a node and a layer lands in two lists. A child of no kind
    // is no failure either, as Attach returns true and leaves lists and parent id as they were.
    const Case cases[] = {
        {"limb", "hand", nullptr, nullptr, true, {1}, {}, {}, true},
        {"node child", nullptr, "seat", nullptr, true, {}, {1}, {}, true},
        {"layer", nullptr, nullptr, "skin", true, {}, {}, {1}, true},
        {"source node wins", "hand", "seat", nullptr, true, {1}, {}, {}, true},
        {"node child and layer", nullptr, "seat", "skin", true, {}, {1}, {1}, true},
        {"no kind", nullptr, nullptr, nullptr, true, {}, {}, {}, false},
    };
    for (const Case& c : cases)
    {
        // Each row gets a fresh parent and child, since entries from an earlier row would spoil
        // the list comparisons.
        const GameObjectPtr parent = MakeSubordinatable(u"cart", true);
        parent->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(3, 4, 5);
        const GameObjectPtr child = MakeChild(u"part", c.source, c.node, c.layer);
        // This value differs from the parent's (3, 4, 5), so it shows whether Attach has moved the
        // child. Limbs and layers must keep it.
        child->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(-1, -1, -1);
        // Turns the 1 of the table into the id of this round's child, which is not known until the
        // object has been made.
        const auto expand = [&child](const Ids& marks) {
            return marks.empty() ? Ids{} : Ids{child->id};
        };
        EXPECT_EQ(subordinator.Attach(parent->id, child->id), c.result) << c.name;
        EXPECT_EQ(List(parent, LIMBIDLIST), expand(c.limbs)) << c.name;
        EXPECT_EQ(List(parent, CHILDIDLIST), expand(c.children)) << c.name;
        EXPECT_EQ(List(parent, LAYERIDLIST), expand(c.layers)) << c.name;
        EXPECT_EQ(subordinator.GetParentId(child->id), c.hasParent ? parent->id : 0u) << c.name;
        // The changed mark must follow the write: set when a parent id was entered, and not set
        // for the child of no kind.
        EXPECT_EQ(child->IsChanged<uint32_t>(PARENTID), c.hasParent) << c.name;
        // Only a node child is moved: to its parent when no node is found.
        const NiPoint3 expected = c.children.empty() ? NiPoint3(-1, -1, -1) : NiPoint3(3, 4, 5);
        EXPECT_EQ(child->GetVariable<NiPoint3>(TRANSLATION), expected) << c.name;
        EXPECT_EQ(subordinator.IsSubordinate(parent->id, child->id), c.hasParent) << c.name;
    }
}

TEST_F(ObjectSubordinatorTest, AttachRefusals)
{
    const GameObjectPtr parent = MakeSubordinatable(u"cart");
    const GameObjectPtr child = MakeChild(u"wheel", "axle", nullptr, nullptr);
    const GameObjectPtr grandchild = MakeChild(u"bolt", "hub", nullptr, nullptr);
    const GameObjectPtr layer = MakeChild(u"paint", nullptr, nullptr, "skin");

    // Zero and an id without an object are each tried as parent and as child. After all four the
    // child must still have no parent.
    EXPECT_FALSE(subordinator.Attach(0, child->id));
    EXPECT_FALSE(subordinator.Attach(parent->id, 0));
    EXPECT_FALSE(subordinator.Attach(999, child->id));
    EXPECT_FALSE(subordinator.Attach(parent->id, 999));
    EXPECT_EQ(subordinator.GetParentId(child->id), 0u);
    EXPECT_FALSE(subordinator.Attach(child->id, child->id));
    // The parent has no layer list: refused, nothing changes.
    EXPECT_FALSE(subordinator.Attach(parent->id, layer->id));
    EXPECT_EQ(subordinator.GetParentId(layer->id), 0u);

    EXPECT_TRUE(subordinator.Attach(parent->id, child->id));
    // A repeated attach is refused rather than accepted quietly, and the limb list must not hold
    // the child twice.
    EXPECT_FALSE(subordinator.Attach(parent->id, child->id));
    EXPECT_EQ(List(parent, LIMBIDLIST), Ids{child->id});

    // Nothing hangs on one of its own subordinates, however deep.
    EXPECT_TRUE(subordinator.Attach(child->id, grandchild->id));
    EXPECT_FALSE(subordinator.Attach(grandchild->id, parent->id));
    // The chain is cart, wheel, bolt. Hanging the cart on the bolt, two levels down, or on the
    // wheel, one level down, would make it its own subordinate. The check has to come before any
    // write, as the parent id stays 0 and the bolt's list stays empty.
    EXPECT_FALSE(subordinator.Attach(child->id, parent->id));
    EXPECT_EQ(subordinator.GetParentId(parent->id), 0u);
    EXPECT_TRUE(List(grandchild, LIMBIDLIST).empty());
}

TEST_F(ObjectSubordinatorTest, SecondLayerOfARecordIsRefused)
{
    const GameObjectPtr parent = MakeSubordinatable(u"horse", true);
    // Three separate objects made from the same record and naming the same layer. Their ids
    // differ, so comparing ids alone would not find the duplicate.
    const GameObjectPtr first = MakeChild(u"saddle", nullptr, nullptr, "back");
    const GameObjectPtr second = MakeChild(u"saddle", nullptr, nullptr, "back");
    const GameObjectPtr nodeAndLayer = MakeChild(u"saddle", nullptr, "seat", "back");
    EXPECT_TRUE(subordinator.Attach(parent->id, first->id));
    EXPECT_FALSE(subordinator.Attach(parent->id, second->id));
    EXPECT_EQ(subordinator.GetParentId(second->id), 0u);
    // The node kind has taken effect before the layer is refused.
    EXPECT_FALSE(subordinator.Attach(parent->id, nodeAndLayer->id));
    // A false from Attach therefore does not always mean that nothing has changed: the refused
    // child stays in the parent's child list.
    EXPECT_EQ(List(parent, CHILDIDLIST), Ids{nodeAndLayer->id});
    EXPECT_EQ(List(parent, LAYERIDLIST), Ids{first->id});
}

TEST_F(ObjectSubordinatorTest, ListenersHearInOrder)
{
    Recorder graphics{"graphics"};
    // The listener list owns the callback objects, but the callbacks only point to the Recorder,
    // which must outlive every call made through them.
    subordinator.GetAttachListeners().push_back(
        std::make_unique<FunctionCallback2Param<bool, uint32_t, uint32_t>>(&HearAttachment));
    // An empty entry must be passed over without ending the round, so the listener after it is
    // still heard.
    subordinator.GetAttachListeners().push_back(nullptr);
    subordinator.GetAttachListeners().push_back(
        std::make_unique<MethodCallback2Param<Recorder, bool, uint32_t, uint32_t>>(
            &graphics, &Recorder::Hear));
    subordinator.GetDetachListeners().push_back(
        std::make_unique<MethodCallback2Param<Recorder, bool, uint32_t, uint32_t>>(
            &graphics, &Recorder::Hear));

    const GameObjectPtr parent = MakeSubordinatable(u"cart");
    const GameObjectPtr child = MakeChild(u"wheel", "axle", nullptr, nullptr);
    const std::string ids = std::to_string(parent->id) + " " + std::to_string(child->id);
    // The first listener's true does not keep the second from being called, and the second's false
    // does not turn the result of Attach into a failure.
    ASSERT_TRUE(subordinator.Attach(parent->id, child->id));
    EXPECT_EQ(g_heard, (std::vector<std::string>{"function " + ids, "graphics " + ids}));
    // Emptied so that the next comparison sees the detach call alone. Detach listeners get the
    // parent id first too, although Detach itself is given only the child.
    g_heard.clear();
    EXPECT_TRUE(subordinator.Detach(child->id));
    EXPECT_EQ(g_heard, (std::vector<std::string>{"graphics " + ids}));
}

TEST_F(ObjectSubordinatorTest, UsersaveChildOnOtherParentIsWarnedAbout)
{
    struct Case
    {
        int parentUsersave; // -1 missing
        int childUsersave;
        bool warned;
    };
    // The warning needs a child with usersave set and a parent where it is missing or false. A
    // child without the variable counts as not saved, so the last row stays silent.
    const Case cases[] = {
        {-1, 1, true}, {0, 1, true}, {1, 1, false}, {0, 0, false}, {0, -1, false}};
    int index = 0;
    for (const Case& c : cases)
    {
        const GameObjectPtr parent = MakeSubordinatable(u"stable");
        const GameObjectPtr child = MakeChild(u"hay", "rack", nullptr, nullptr);
        // The warning names both objects as folder, backslash and record, so the folders are set
        // to fixed values here.
        parent->folderName = u"buildings";
        child->folderName = u"items";
        if (c.parentUsersave >= 0)
        {
            parent->AddVariable<bool>("usersave", c.parentUsersave == 1);
        }
        if (c.childUsersave >= 0)
        {
            child->AddVariable<bool>("usersave", c.childUsersave == 1);
        }
        // Capturing starts after the objects are made, and the whole list is compared below.
        // Attach may thus log nothing besides the expected warning.
        CapturedLog log;
        // The warning is advice only: the attachment goes through in every row.
        EXPECT_TRUE(subordinator.Attach(parent->id, child->id));
        const std::vector<std::string> expected{
            "usersave child items\\hay attached to non usersave object buildings\\stable. "
            "Danger of lost childs when leaving the location!"};
        EXPECT_EQ(log.debugs, c.warned ? expected : std::vector<std::string>{}) << index++;
    }
}

TEST_F(ObjectSubordinatorTest, DetachTakesTheFirstKindWithAList)
{
    const GameObjectPtr parent = MakeSubordinatable(u"cart", true);
    const GameObjectPtr limb = MakeChild(u"wheel", "axle", nullptr, nullptr);
    // Attached as node child and as layer, so it stands in two of the parent's lists when Detach
    // has to choose one.
    const GameObjectPtr both = MakeChild(u"rider", nullptr, "seat", "skin");
    ASSERT_TRUE(subordinator.Attach(parent->id, limb->id));
    ASSERT_TRUE(subordinator.Attach(parent->id, both->id));
    // Attach has marked this list as changed. Taking the mark here makes sure that the one found
    // below was set by Detach.
    parent->TakeChanged<Ids>(CHILDIDLIST);

    EXPECT_TRUE(subordinator.Detach(both->id));
    EXPECT_TRUE(List(parent, CHILDIDLIST).empty());
    EXPECT_EQ(List(parent, LAYERIDLIST), Ids{both->id}); // the node kind decided
    EXPECT_EQ(subordinator.GetParentId(both->id), 0u);
    EXPECT_TRUE(parent->IsChanged<Ids>(CHILDIDLIST));
    EXPECT_FALSE(subordinator.Detach(both->id)); // no parent any more

    // Listed nowhere under its kind: false, yet the parent id goes.
    const GameObjectPtr stray = MakeChild(u"bolt", "hub", nullptr, nullptr);
    stray->GetVariable<uint32_t>(PARENTID) = parent->id;
    // Takes any mark left by setting the parent id by hand, so the check after Detach sees only
    // what Detach marked.
    stray->TakeChanged<uint32_t>(PARENTID);
    EXPECT_FALSE(subordinator.Detach(stray->id));
    EXPECT_EQ(subordinator.GetParentId(stray->id), 0u);
    EXPECT_TRUE(stray->IsChanged<uint32_t>(PARENTID));
    // The stray's id was not in this list, and looking for it must not have cost the wheel its
    // place.
    EXPECT_EQ(List(parent, LIMBIDLIST), Ids{limb->id});

    // No kind with a list: nothing changes.
    const GameObjectPtr orphan = MakeChild(u"flag", nullptr, "mast", nullptr);
    // The parent does have a child list, but it is empty since the rider left, and that counts as
    // having none. So the parent id stays, unlike the stray's, whose limb list still held another
    // child.
    orphan->GetVariable<uint32_t>(PARENTID) = parent->id;
    EXPECT_FALSE(subordinator.Detach(orphan->id));
    EXPECT_EQ(subordinator.GetParentId(orphan->id), parent->id);

    EXPECT_TRUE(subordinator.Detach(limb->id));
    EXPECT_TRUE(List(parent, LIMBIDLIST).empty());
}

TEST_F(ObjectSubordinatorTest, NodeChildIsPlacedByTheParentsPlacement)
{
    FakeGraphics graphics;
    FakePlacement placement;
    // Both fakes must be in place before Attach, because attaching a node child already places it.
    subordinator.SetGraphics(&graphics);
    subordinator.SetPlacement(&placement);

    // The node in the model's own frame: 2 forward, 1 up, turned 0.5 about z.
    NiXform node;
    node.m_Translate = NiPoint3(2, 0, 1);
    const float c5 = std::cos(0.5f), s5 = std::sin(0.5f);
    // This has the same layout as rz below with t = 0.5, which is why the last check of this test
    // expects a heading of 0.5.
    node.m_Rotate = NiRotMatrix(c5, s5, 0, -s5, c5, 0, 0, 0, 1);
    // The false says that the transform is relative to the model, so the parent's placement still
    // has to be applied to it.
    graphics.nodes["seat"] = {node, false};

    const GameObjectPtr parent = MakeSubordinatable(u"cart");
    // Three different angles, none of them zero, so that turning about the axes in another order
    // or with a wrong sign gives a different matrix.
    const NiPoint3 r(0.2f, -0.3f, 1.1f);
    parent->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(10, 20, 30);
    parent->GetVariable<NiPoint3>(ROTATION) = r;
    const GameObjectPtr child = MakeChild(u"rider", nullptr, "seat", nullptr);
    ASSERT_TRUE(subordinator.Attach(parent->id, child->id));

    // M = Rz(r.z) Ry(r.y) Rx(r.x) with the engine's axis matrices.
    const auto rx = [](float t) {
        return NiRotMatrix(1, 0, 0, 0, std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t));
    };
    const auto ry = [](float t) {
        return NiRotMatrix(std::cos(t), 0, -std::sin(t), 0, 1, 0, std::sin(t), 0, std::cos(t));
    };
    const auto rz = [](float t) {
        return NiRotMatrix(std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1);
    };
    const NiRotMatrix m = rz(r.z) * ry(r.y) * rx(r.x);
    // The node's offset is turned by the parent's rotation first and then moved by the parent's
    // translation. Adding before turning would swing the parent's own position around the origin.
    const NiPoint3 expected = NiPoint3(10, 20, 30) + m * node.m_Translate;
    ASSERT_EQ(placement.positions.size(), 1u);
    EXPECT_NEAR(placement.positions[0].x, expected.x, 1e-4f);
    EXPECT_NEAR(placement.positions[0].y, expected.y, 1e-4f);
    EXPECT_NEAR(placement.positions[0].z, expected.z, 1e-4f);

    // The child's rotation gives back M times the node's rotation.
    const NiPoint3 angles = child->GetVariable<NiPoint3>(ROTATION);
    // The angles are turned back into a matrix and compared as such, because different sets of
    // angles can describe the same rotation. The tolerance is wider than for the position.
    const NiRotMatrix back = rz(angles.z) * ry(angles.y) * rx(angles.x);
    const NiRotMatrix wanted = m * node.m_Rotate;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            EXPECT_NEAR(back.GetEntry(i, j), wanted.GetEntry(i, j), 2e-3f) << i << j;
        }
    }
    ASSERT_EQ(placement.headings.size(), 1u);
    // The obstacle must get the very heading stored in the child, so this is compared without a
    // tolerance.
    EXPECT_EQ(placement.headings[0], angles.z);

    // Moving the parent moves the child along; a world node is taken as it is.
    graphics.nodes["seat"].world = true;
    // Places the child a second time without attaching it again. With the node now in world space
    // the parent's (10, 20, 30) must not be added: the child lands at (2, 0, 1), turned by the
    // node's 0.5 alone.
    subordinator.UpdateChildTransforms(parent);
    ASSERT_EQ(placement.positions.size(), 2u);
    EXPECT_EQ(placement.positions[1], node.m_Translate);
    EXPECT_NEAR(child->GetVariable<NiPoint3>(ROTATION).z, 0.5f, 2e-3f);
}

TEST_F(ObjectSubordinatorTest, ChildWithoutItsNodeStandsAtTheParent)
{
    // No fake is set in this test, so there is neither a node to find nor a placement to call, and
    // the child's variables must be written all the same.
    const GameObjectPtr parent = MakeSubordinatable(u"cart");
    parent->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(1, 2, 3);
    parent->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.1f, 0.2f, -0.5f);
    const GameObjectPtr child = MakeChild(u"rider", nullptr, "nowhere", nullptr);
    child->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.7f, 0.8f, 0.0f);
    ASSERT_TRUE(subordinator.Attach(parent->id, child->id));
    EXPECT_EQ(child->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(1, 2, 3));
    // The parent's heading, wrapped into [0, 2 pi); the child's own x and y stay.
    const NiPoint3 rotation = child->GetVariable<NiPoint3>(ROTATION);
    // A heading of -0.5 becomes about 5.783. Copying the parent's value as it is would leave it
    // negative and outside the range.
    EXPECT_FLOAT_EQ(rotation.z, -0.5f + 2 * 3.14159265f);
    EXPECT_EQ(rotation.x, 0.7f);
    EXPECT_EQ(rotation.y, 0.8f);
}

TEST_F(ObjectSubordinatorTest, MorphStateChildRedrawsTheParent)
{
    FakeGraphics graphics;
    subordinator.SetGraphics(&graphics);
    const GameObjectPtr parent = MakeSubordinatable(u"horse");
    parent->AddVariable<String>("morphstate", "");
    parent->AddVariable<STDvector<String>>("graphicarray", {"plain", "saddled"});
    parent->AddVariable<STDvector<String>>("graphiccast", {"horse.nif", "horse_saddled.nif"});
    parent->AddVariable<String>("cast", "horse.nif");
    // Tells the fake that the parent is on screen, so that there is something to redraw.
    graphics.drawn.insert(parent->id);
    const GameObjectPtr child = MakeChild(u"saddle", "back", nullptr, nullptr);
    // Has to be there before Attach, which reads it to put the parent into the state named;
    // saddled is one of the parent's graphicarray entries.
    child->AddVariable<String>("parentmorphstate", "saddled");
    ASSERT_TRUE(subordinator.Attach(parent->id, child->id));
    EXPECT_EQ(parent->GetVariable<String>(MORPHSTATE), "saddled");
    // The new state is in place, yet its changed mark is not left set once Attach has returned.
    EXPECT_FALSE(parent->IsChanged<String>(MORPHSTATE));
    const std::string id = std::to_string(parent->id);
    // The old graphic must go before the new one comes, and each happens once.
    EXPECT_EQ(graphics.calls, (std::vector<std::string>{"remove " + id, "add " + id}));
}

TEST_F(ObjectSubordinatorTest, QueriesAndSlots)
{
    const GameObjectPtr parent = MakeSubordinatable(u"visitor", true);
    // The four cover a node child, a limb, a layer with a texture set index and a layer without
    // one. Hat and cap both claim the head slot, so the search has to prefer one.
    const GameObjectPtr hat = MakeChild(u"hat", nullptr, "head", nullptr);
    const GameObjectPtr cap = MakeChild(u"cap", "head", nullptr, nullptr);
    const GameObjectPtr shirt = MakeChild(u"shirt", nullptr, nullptr, "body");
    const GameObjectPtr untyped = MakeChild(u"tattoo", nullptr, nullptr, "arm");
    hat->AddVariable<STDvector<String>>("parentslotlist", {"head"});
    cap->AddVariable<STDvector<String>>("parentslotlist", {"Head", "head"});
    shirt->AddVariable<STDvector<String>>("parentslotlist", {"body"});
    shirt->AddVariable<uint32_t>("texturesetindex", 1);
    untyped->AddVariable<STDvector<String>>("parentslotlist", {"arm"});
    for (const GameObjectPtr& child : {hat, cap, shirt, untyped})
    {
        ASSERT_TRUE(subordinator.Attach(parent->id, child->id));
    }
    SetFlags(cap, {"vehicle"});

    // The cap is found although the hat was attached first: limbs are looked at before node
    // children.
    EXPECT_EQ(subordinator.FindSubordinateInSlot(parent->id, "head"), cap->id);
    EXPECT_EQ(subordinator.FindSubordinateInSlot(parent->id, "body"), shirt->id);
    // The tattoo does list the arm slot. What sets it apart from the shirt, which is found, is the
    // missing texturesetindex.
    EXPECT_EQ(subordinator.FindSubordinateInSlot(parent->id, "arm"), 0u);
    EXPECT_EQ(subordinator.FindSubordinateInSlot(999, "head"), 0u);
    // The cap's node comes from sourcenodename and the hat's from parentnodename; the caller need
    // not know the kind.
    EXPECT_EQ(subordinator.GetAttachmentNodeName(cap->id), "head");
    EXPECT_EQ(subordinator.GetAttachmentNodeName(hat->id), "head");
    EXPECT_EQ(subordinator.GetAttachmentNodeName(shirt->id), "");
    EXPECT_EQ(subordinator.GetParentSlotList(cap->id), (STDvector<String>{"Head", "head"}));
    EXPECT_TRUE(subordinator.GetParentSlotList(999).empty());
    EXPECT_TRUE(subordinator.HasGraphicAttachment(shirt));
    EXPECT_FALSE(subordinator.HasGraphicAttachment(parent));

    const uint32_t hatId = hat->id;
    // Removing an object from the manager does not take its id out of the parent's lists, so the
    // hat is still among the ids collected below.
    GAMEOBJECTMANAGER().RemoveObject(hatId);
    // The extra id shows that the set is replaced, not added to: it must be gone after the first
    // call.
    IdSet ids{12345};
    EXPECT_TRUE(subordinator.CollectSubordinateIdsById(parent->id, ids));
    EXPECT_EQ(ids, (IdSet{hatId, cap->id, shirt->id, untyped->id}));
    // The flag can only be read from an object that still exists, so the vanished hat drops out
    // and the cap alone remains.
    EXPECT_TRUE(subordinator.CollectSubordinateIdsWithFlag(parent, VEHICLE, ids));
    EXPECT_EQ(ids, IdSet{cap->id});
    EXPECT_FALSE(subordinator.CollectSubordinateIdsById(999, ids));
    // The set is emptied for a missing parent as well, so no ids of an earlier call stay in it.
    EXPECT_TRUE(ids.empty());
}

TEST_F(ObjectSubordinatorTest, AttachmentNameRules)
{
    // flag is null for a parent that gets no flag; base is the name its attachments are expected
    // to start from.
    struct Case
    {
        const char16_t* parentRecord;
        const char* flag;
        const char16_t* base;
    };
    // A fence or rail ending in _f loses that ending, so fence_wood_f gives fence_wood. A fence
    // without it, or a gate, is cut back to just after the underscore, as gate_stone gives gate_.
    // A jamb loses its last two characters, jamb_oak giving jamb_o, while j is too short for that
    // and stays. Without a flag the name is used whole.
    const Case bases[] = {
        {u"fence_wood_f", "fence", u"fence_wood"},
        {u"fence_wood", "fence", u"fence_"},
        {u"rail_steel_f", "rail", u"rail_steel"},
        {u"gate_stone", "gate", u"gate_"},
        {u"jamb_oak", "jamb", u"jamb_o"},
        {u"j", "jamb", u"j"},
        {u"bench", nullptr, u"bench"},
    };
    for (const Case& c : bases)
    {
        const GameObjectPtr parent = Make(c.parentRecord);
        if (c.flag)
        {
            SetFlags(parent, {c.flag});
        }
        // The record name is narrowed character by character for the failure text, which works
        // because the names in the table are plain ASCII.
        EXPECT_TRUE(subordinator.GetFenceAttachmentBase(parent) == c.base) << std::string(
            c.parentRecord, c.parentRecord + std::char_traits<char16_t>::length(c.parentRecord));
    }

    // The object's name is compared in lower case but the name being tested is taken as it is, so
    // bench_cushion fits and Bench_cushion does not. The underscore belongs to the prefix, which
    // rules out benchcushion.
    const GameObjectPtr bench = Make(u"Bench");
    EXPECT_TRUE(subordinator.MatchesAttachmentPrefix(u"bench_cushion", bench));
    EXPECT_FALSE(subordinator.MatchesAttachmentPrefix(u"benchcushion", bench));
    EXPECT_FALSE(subordinator.MatchesAttachmentPrefix(u"Bench_cushion", bench));
    EXPECT_FALSE(subordinator.MatchesAttachmentPrefix(u"", bench));
    // A dot ends the name, and what stands before it is the prefix with no underscore added:
    // tent.big gives tent, which tentpole begins with.
    const GameObjectPtr dotted = Make(u"tent.big");
    EXPECT_TRUE(subordinator.MatchesAttachmentPrefix(u"tentpole", dotted));
    const GameObjectPtr cast = Make(u"kiosk");
    // This list takes the place of the object's own name. Any entry may match, here the second,
    // and kiosk_roof no longer does.
    cast->AddVariable<STDvector<String>>("attachmentcastreference", {"stall", "booth"});
    EXPECT_TRUE(subordinator.MatchesAttachmentPrefix(u"booth_roof", cast));
    EXPECT_FALSE(subordinator.MatchesAttachmentPrefix(u"kiosk_roof", cast));
}
