#pragma once
// The build-mode park with a path tool's build object: a small walking agent of
// the "visitor" collision kind that the path controllers move along the paths
// they find, and a large block that leaves no free place near its centre.

#include "BuildModeFixture.h"

#include "objects/Keywords.h"
#include "support/PathToolRecords.h"

class PathBuildFixture : public BuildModeFixture
{
protected:
    PathBuildFixture()
    {
        Record(u"pathtool", &PathToolVariables);
        Record(u"block", [](GameObject& o) {
            o.AddVariable<bool>("obstacle", true);
            o.AddVariable<bool>("groundfixed", true);
            o.AddVariable<String>("collisiontype", String("standard"));
            o.AddVariable<STDvector<String>>("collisioncontextadd",
                                             {String("visitor"), String("standard")});
            o.AddVariable<NiPoint3>("size", NiPoint3(700.0f, 700.0f, 50.0f));
        });
        SNAPSYSTEM().ClearTargets();
    }

    // The variables of a path tool's build object: a small walking agent.
    static void PathToolVariables(GameObject& o) { PathToolAgentVariables(o); }

    // The build object of a path tool of the record standing at (x, y), with its agent in the
    // collision system.
    static GameObjectPtr BuildObject(float x, float y, const char* tool = "waytool",
                                     const std::u16string& record = u"pathtool")
    {
        const GameObjectPtr object = Create(record, u"fixture", 0.0f, NiPoint3(x, y, 0.0f));
        EXPECT_TRUE(object);
        object->AddVariable<String>("buildtool", String(tool));
        EXPECT_TRUE(COLLISIONSYSTEM().AddObject(object));
        EXPECT_NE(object->agent, nullptr);
        return object;
    }

    // A block centred at (x, y) that covers 700 units to every side.
    static GameObjectPtr Block(float x, float y)
    {
        const GameObjectPtr block = Create(u"block", u"fixture", 0.0f, NiPoint3(x, y, 0.0f));
        EXPECT_TRUE(block);
        SetPoint(block, "dimension", NiPoint3(700.0f, 700.0f, 50.0f));
        EXPECT_TRUE(COLLISIONSYSTEM().AddObject(block));
        return block;
    }

    static cPosition TargetOf(const GameObjectPtr& object)
    {
        return object->GetVariable<cPosition>(TARGETPOS);
    }

    // The last point of the object's path; cell -1 without a path.
    static cPosition PathEnd(const GameObjectPtr& object)
    {
        const iPath* path = object->GetPath();
        return path && path->size() > 0 ? path->position(path->size() - 1) : cPosition{};
    }

    void CursorAt(float x, float y) { picks.ground = NiPoint3(x, y, 0.0f); }
};
