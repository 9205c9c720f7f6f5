/*
 * Fills the economy slots of the shared park context and registers the start-up steps that prepare
 * these services. Some objects come from the singleton registry, others are passed in by the
 * caller. The bank, marketing, messages and statistics each fill two slots, a working one and a
 * section one, and both must point to the same object.
 */
#include "economy/EconomyInstaller.h"

#include "app/Application.h"
#include "app/services/ServiceInstaller.h"
#include "controllers/AppAI.h"
#include "core/Singleton.h"
#include "economy/EcoSimImpl.h"
#include "economy/MessageSystem.h"
#include "economy/NoticeSystem.h"
#include "economy/Statistic.h"
#include "economy/WayManager.h"
#include "economy/items/Inventory.h"
#include "economy/market/Kontor.h"
#include "economy/market/MarketService.h"
#include "economy/market/MarketingSystem.h"
#include "economy/market/MarketplaceController.h"
#include "park/ParkServices.h"

void EconomyInstaller::Install(const Application& application, MessageSystem& messages,
                               Statistic& statistics, AppAI& appAI)
{
    ParkServices& park = PARKSERVICES();
    // The bank is reached through its slot alone; the registry still orders its destruction.
    EcoSimImpl& bank = Singleton<EcoSimImpl>::Instance();
    park.ecoSim = &bank;
    park.economySection = &bank;
    MarketingSystem& marketing = Singleton<MarketingSystem>::Instance();
    park.marketing = &marketing;
    park.marketingSection = &marketing;
    park.messageSection = &messages;
    park.inventory = &Singleton<Inventory>::Instance();
    park.kontor = &Singleton<Kontor>::Instance();
    park.statistics = &statistics;
    park.statisticsSection = &statistics;
    park.messages = &messages;
    park.ways = &Singleton<WayManager>::Instance();
    park.market = &Singleton<MarketService>::Instance();
    // Controllers of the kind "market" are made through this factory.
    appAI.SetControllerFactory("market", &MarketplaceController::Create);
    // The steps capture their objects by reference, so the application and the statistics must
    // outlive the last call of these functions.
    ServiceInstaller::Install(
        "GAMEPRESTART",
        [&application] {
            NOTICESYSTEM().Initialize(application.m_initPathList);
            return true;
        },
        nullptr);
    ServiceInstaller::Install(
        "ECOSIM", [&bank] { return bank.Init(); }, nullptr);
    ServiceInstaller::Install(
        "STATISTIC", [&statistics] { return statistics.Initialize(); }, nullptr);
    // Clear gives no result, so the step itself reports success.
    ServiceInstaller::Install(
        "MARKETINGSYSTEM",
        [&marketing] {
            marketing.Clear();
            return true;
        },
        nullptr);
}
