// Feeds arbitrary bytes as a save game to the economy's four subtrees
// ("ecosim", "messagesystem", "marketinglist", "monthdata"): whatever they
// read is written out again, and the written file must load and write the
// same way.
#include "FuzzSupport.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "core/LanguageImpl.h"
#include "core/Singleton.h"
#include "core/xml/XMLDocument.h"
#include "economy/EcoSimImpl.h"
#include "economy/MessageSystem.h"
#include "economy/Statistic.h"
#include "economy/market/MarketingSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/online/LocationSection.h"

#include <cstdint>
#include <cstdlib>

namespace {
// True only when the file opens, all four sections write and the close succeeds; a false result
// makes the caller abort.
bool EconomyFuzzSave(const WString& path)
{
    XMLDocument out;
    if (!out.Open(path, XMLDocument::kCreate))
    {
        return false;
    }
    // The chain stops at the first section that fails, so the sections after it are not written.
    const bool written =
        PARKSERVICES().economySection->Save(out) && PARKSERVICES().messageSection->Save(out) &&
        PARKSERVICES().marketingSection->Save(out) && PARKSERVICES().statisticsSection->Save(out);
    // Close comes first in the condition so that the file is closed even when a section failed to
    // write.
    return out.Close() && written;
}

// Reports nothing back: when the document does not open, as with bytes that are not XML, no
// section is touched and the economy keeps the state it had.
void EconomyFuzzLoad(const WString& path)
{
    XMLDocument in;
    if (in.Open(path, XMLDocument::kRead))
    {
        PARKSERVICES().economySection->Load(in, 0);
        PARKSERVICES().messageSection->Load(in, 0);
        PARKSERVICES().marketingSection->Load(in, 0);
        PARKSERVICES().statisticsSection->Load(in, Statistic::kFirstSaveVersion);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, ParkServices, LanguageImpl, AITime, CDateImpl,
                           GameObjectManager, EcoSimImpl, MarketingSystem>();
    // Runs for the first input only; later inputs reuse the same records, slots and service
    // objects.
    static const bool records = [] {
        const fuzzing::InputPath root("records");
        // Gives the type of each key that "ecosim.ini" uses below.
        root.Write("accounttypelist = string_vector\naccountlimitlist = long_vector\n"
                   "accountdelimitlist = long_vector\ninterestrate = float\n",
                   "datatypes.ini");
        root.Write("accounttypelist = construction, shop\naccountlimitlist = -100, 0\n"
                   "accountdelimitlist = 100, 0\ninterestrate = 0.1\n",
                   "ecosim.ini");
        // Installed as the program does: the bank's, the messages' and the statistics' slots
        // and save sections.
        EcoSimImpl& bank = Singleton<EcoSimImpl>::Instance();
        PARKSERVICES().ecoSim = &bank;
        PARKSERVICES().economySection = &bank;
        MarketingSystem& marketing = Singleton<MarketingSystem>::Instance();
        PARKSERVICES().marketing = &marketing;
        PARKSERVICES().marketingSection = &marketing;
        // Static because the slots keep plain addresses that are used long after this lambda has
        // returned.
        static MessageSystem messages;
        PARKSERVICES().messages = &messages;
        PARKSERVICES().messageSection = &messages;
        static Statistic statistics;
        PARKSERVICES().statistics = &statistics;
        PARKSERVICES().statisticsSection = &statistics;
        // The data service has to come up first; if it fails, the bank's Init is skipped and the
        // result is false.
        return fuzzing::InitDataService(root.Path(), &GameObject::MakeRecordObject) && bank.Init();
    }();
    if (!records)
    {
        std::abort(); // the economy's record must be there for the subtree to mean anything
    }
    const fuzzing::InputPath folder("park");
    folder.Write(data, size, "input.sav");
    EconomyFuzzLoad(folder.Wide() + u"/input.sav");
    // This save must succeed even for input that was rejected, since the sections then still hold
    // a state to write.
    if (!EconomyFuzzSave(folder.Wide() + u"/again.sav"))
    {
        std::abort();
    }
    // Loads into the same service objects, on top of what the first load left there.
    EconomyFuzzLoad(folder.Wide() + u"/again.sav");
    if (!EconomyFuzzSave(folder.Wide() + u"/third.sav"))
    {
        std::abort();
    }
    return 0;
}
