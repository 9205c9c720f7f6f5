#pragma once
// Objects with chosen variables in the object manager, the need codes and a
// text database whose texts name their keys ("[global]costs"), for the object
// information panels' contents.

#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "gui/LayoutTestSupport.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "support/FakeParkServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace objectinfotest {

// Every key the contents look up, as "section<TAB>key"; each text is "section:key".
constexpr const char* kKeys[] = {
    "global\tcosts",
    "global\tcosts_per_cell",
    "global\tsalary",
    "global\tvalue",
    "global\tmaintenance",
    "global\tfilllevel",
    "global\tyear",
    "global\tyears",
    "global\tmonth",
    "global\tmonths",
    "global\tday",
    "global\tdays",
    "global\tage",
    "global\tdisease",
    "global\tyes",
    "global\tMonth",
    "global\tBefore",
    "global\tincome",
    "global\tprofit",
    "global\tCurrent",
    "global\tTotal",
    "global\tvisitor",
    "global\tunknown",
    "global\tvelocityunit",
    "global\taccelerationunit",
    "global\tmaxmountedvelocity",
    "global\tmountedvelocity",
    "global\tmaxmountedacceleration",
    "global\tdecay",
    "global\trailtracklength",
    "global\tlengthunit",
    "objectinfo\tsatwork",
    "objectinfo\trapture",
    "objectinfo\tsatisfaction",
    "objectinfo\tattractiveness",
    "groundsurface\tgras",
    "disease\tnone",
    "need\trest",
    "localmessage\tbuildonground",
    "localmessage\twatertoodeep",
    "localmessage\tbuildrailhelp",
    "localmessage\tbuildobjectrotatehelp",
};

class ObjectInfoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NeedCodes::_Initialize();
        NeedCodes::Build();
        std::string rows = "folder\tlabel\ttextual\n";
        for (const char* key : kKeys)
        {
            std::string line = key;
            const size_t tab = line.find('\t');
            rows += line + "\t" + line.substr(0, tab) + ":" + line.substr(tab + 1) + "\n";
        }
        // The collider's text carries the placeholder its name fills.
        rows += "localmessage\tbuildcollider\tblocked by <value>\n";
        data.Write("texts/en.txt", guitest::Utf16File(rows));
        ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("texts")}, false));
        GLOBALDATE().SetTicksPerDay(100);
    }
    void TearDown() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<CDateImpl>::Destroy();
        Singleton<LanguageImpl>::Destroy();
        NeedCodes::Release();
    }

    // A registered object whose variables the setup adds.
    GameObjectPtr Make(const std::function<void(GameObject&)>& setup,
                       const WString& folder = u"buildings")
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folder, u"thing", 0);
        setup(*object);
        return object;
    }

    FakeParkServices fakes;
    TempFolder data;
};

} // namespace objectinfotest
