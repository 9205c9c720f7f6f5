#pragma once
// The path-tool park with the records of a fence: the build object "paling"
// (posts every 200 along its path), its posts "paling_j", its walls "paling_f"
// (each with a "plank" child) and a gate; the fence tools and the pie menu are
// recording fakes, and an undo record is open as in build mode.

#include "PathBuildFixture.h"

#include "buildmode/controllers/CFenceBuildController.h"
#include "objects/GameObjectManager.h"
#include "objects/links/ObjectLinks.h"

#include <vector>

class FenceBuildFixture : public PathBuildFixture
{
protected:
    static constexpr int32_t kPostPrice = 20;
    static constexpr int32_t kWallPrice = 30;

    FenceBuildFixture()
    {
        DATA().AddDataType<float>("deepness");
        Record(u"paling", [](GameObject& o) {
            PathToolVariables(o);
            o.AddVariable<float>("steplength", 50.0f);
            o.AddVariable<float>("maxdistance", 200.0f);
            o.AddVariable<float>("maxangle", 10.0f);
        });
        Record(u"paling_j", [](GameObject& o) {
            PieceVariables(o, NiPoint3(10.0f, 10.0f, 60.0f), kPostPrice);
            o.AddVariable<bool>("jamb", true);
        });
        Record(u"paling_f", [](GameObject& o) {
            PieceVariables(o, NiPoint3(100.0f, 5.0f, 40.0f), kWallPrice);
            o.AddVariable<bool>("fence", true);
            o.AddVariable<String>("defaultchild", String("fixture\\plank"));
            o.AddVariable<STDvector<uint32_t>>("childidlist", {});
        });
        Record(u"plank", [](GameObject& o) {
            o.AddVariable<NiPoint3>("size", NiPoint3(5.0f, 5.0f, 5.0f));
            o.AddVariable<uint32_t>("parentid", 0u);
        });
        Record(u"gate", [](GameObject& o) {
            PieceVariables(o, NiPoint3(40.0f, 40.0f, 60.0f), 0);
            o.AddVariable<bool>("gate", true);
        });
        BuildModeServices& services = BUILDMODESERVICES();
        services.fenceTools = &fenceTools;
        services.pieMenu = &pieMenu;
        undo.BeginRecord();
    }

    // A standing piece of the "standard" collision kind, which the paling's walking
    // agent does not meet; its half extents are half its size.
    static void PieceVariables(GameObject& o, const NiPoint3& size, int32_t price)
    {
        PathPieceVariables(o, size);
        o.AddVariable<int32_t>("price", price);
        o.AddVariable<int32_t>("sellvalue", price / 2);
    }

    // Starts a stroke of the controller at (300, 400) and moves the cursor to (x, y).
    GameObjectPtr StrokeTo(CFenceBuildController& controller, float x, float y,
                           const char* tool = "fencetool", const std::u16string& record = u"paling")
    {
        const GameObjectPtr object = BuildObject(300.0f, 400.0f, tool, record);
        CursorAt(300.0f, 400.0f);
        EXPECT_TRUE(controller.StartStroke(object));
        EXPECT_TRUE(controller.IsActive());
        CursorAt(x, y);
        EXPECT_TRUE(controller.MoveStroke(object));
        return object;
    }

    static NiPoint3 TranslationOf(uint32_t id)
    {
        const GameObjectPtr object = Find(id);
        EXPECT_TRUE(object);
        return object ? object->GetVariable<NiPoint3>(TRANSLATION) : NiPoint3();
    }

    static std::vector<uint32_t> LinksOf(uint32_t id)
    {
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < GetLinkedObjectCountById(id); ++i)
        {
            ids.push_back(GetLinkedObjectIdById(id, i));
        }
        return ids;
    }

    FakeBuildFenceTools fenceTools;
    FakeBuildPieMenu pieMenu;
};
