#pragma once
// Shared pieces of the park data tests: the fixture records, a need table with
// a few needs of the real table, and bare objects to give kinds by hand.

#include "ai/codes/NeedTableView.h"
#include "core/records/DataImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Named codes with their list flag and initial satisfaction as the game's need
// table has them; every other code is nameless.
class FakeNeedTable : public NeedTableView
{
public:
    FakeNeedTable()
    {
        const HashKey bare = HashKeyCache::LookupOrAdd("need");
        m_keys.assign(kLastCode + 1, bare);
        for (const auto& [code, need] : Needs())
        {
            m_keys[code] = HashKeyCache::LookupOrAdd("need" + need.name);
        }
    }

    std::string_view Name(int32_t code) const override
    {
        const auto found = Needs().find(code);
        return found == Needs().end() ? std::string_view() : found->second.name;
    }
    HashKey NeedKey(int32_t code) const override { return m_keys[code]; }
    float InitialSatisfaction(int32_t code) const override
    {
        const auto found = Needs().find(code);
        return found == Needs().end() ? 0.0f : found->second.initial;
    }
    bool IsListNeed(int32_t code) const override
    {
        const auto found = Needs().find(code);
        return found != Needs().end() && found->second.list;
    }

private:
    struct Need
    {
        std::string name;
        bool list;
        float initial;
    };
    static const std::map<int32_t, Need>& Needs()
    {
        static const std::map<int32_t, Need> needs = {
            {2, {"jump", true, 0.5f}},      {8, {"play", true, 0.75f}},
            {11, {"preen", false, 0.6f}},   {17, {"forage", true, 0.5f}},
            {18, {"fruit", true, 0.5f}},    {35, {"toilet", true, 0.85f}},
            {36, {"eat", true, 0.85f}},     {37, {"drink", true, 0.85f}},
            {39, {"ride", true, 0.75f}},    {41, {"stroke", true, 1.0f}},
            {54, {"milk", true, 0.5f}},     {55, {"seagras", true, 0.5f}},
            {68, {"sweetie", true, 0.85f}}, {425, {"emergency", false, 0.0f}}};
        return needs;
    }

    std::vector<HashKey> m_keys;
};

// An object of a record that does not exist: it has no variables until the
// test adds the record's parameters by hand.
inline GameObjectPtr MakeBareObject()
{
    return GameObjectPtr(NewGameObject(u"bare", u"none"));
}
