#pragma once
// Set-up of the tests that write and read park files: the fixture records of
// the game tests with the game's variables, an empty park, a captured log and
// a temporary folder for the files.

#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

class ParkFileFixture : public ::testing::Test
{
protected:
    ParkFileFixture()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(&AddGameVariables);
    }
    ~ParkFileFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(nullptr);
    }

    static bool AddGameVariables(GameObject& object)
    {
        AppGameObject::AddApplicationVariables(&object);
        return true;
    }

    static GameObjectPtr Make(const char16_t* record, const char16_t* folder)
    {
        return GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    }

    WString Folder() const { return NarrowToWide(temp.Path().string()); }
    WString PathOf(const std::string& name) const
    {
        return NarrowToWide((temp.Path() / name).string());
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(temp.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::string& text) const { temp.Write(name, text); }
    bool HasDebug(const std::string& text) const
    {
        return std::find(log.debugs.begin(), log.debugs.end(), text) != log.debugs.end();
    }

    CapturedLog log;
    TempFolder temp;
};
