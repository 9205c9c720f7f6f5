#pragma once
// Writes a level file through the program's XML writer from the level's
// description: its ground (heights, surfaces, the water in it), the master
// camera looking over the park, and the placed objects. Each object is made
// from its record and the game's variable schema (see RecordFolder.h), so the
// level holds every variable the game reads back; a placement sets what
// differs per placement (position, heading, the active flag, links, goods).
// The record's own variables are not stored: the game takes them from the
// record. A new park's economy comes with it: its start credits, no
// marketing, statistics at the first park level without months, and no
// messages. The description is in metres; the file gets world units.

#include "LevelDescription.h"

#include "PlacedVariable.h"
#include "RideLayout.h"
#include "WorldUnits.h"

#include "ai/collision/CollisionGroundMesh.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace gameassets {

class LevelWriter
{
public:
    static constexpr int32_t kVersion = 69;
    static constexpr uint32_t kCameraId = 1;
    // The starter park's credits.
    static constexpr int64_t kStartCredits = 50000;
    static constexpr int32_t kParkLevel = 1;
    // The statistics' values of a new park.
    static constexpr uint16_t kMaxParkLevel = 5;
    static constexpr uint32_t kMaxVisitors = 100;

    // The objects of the starter park, beside its ways (see StarterPark in Levels.h).
    static const std::vector<Placement>& Placements()
    {
        static const std::vector<Placement> placements = {
            {"service", "gatehouse", 32.0f, 6.0f, 0.0f, "door/gatehouse"},
            {"service", "kiosk", 18.0f, 24.0f, 4.71f},
            {"service", "toilet", 14.0f, 42.0f, 0.0f},
            {"service", "infohut", 40.0f, 18.0f, 3.14f},
            {"decoration", "fountain", 32.0f, 32.0f, 0.0f},
            {"decoration", "bench", 27.0f, 30.0f, 1.57f},
            {"decoration", "bench", 37.0f, 34.0f, 4.71f},
            {"decoration", "lamppost", 28.0f, 36.0f, 0.0f},
            {"decoration", "lamppost", 36.0f, 28.0f, 0.0f},
            {"decoration", "flowerbed", 24.0f, 16.0f, 0.0f},
            {"decoration", "statue", 20.0f, 50.0f, 0.0f},
            {"decoration", "signpost", 28.0f, 12.0f, 0.0f},
            // Shops, facilities and decorations.
            {"service", "icecreamcart", 16.0f, 16.0f, 1.57f},
            {"service", "drinkstand", 24.0f, 24.0f, 1.57f},
            {"service", "juicebar", 70.0f, 40.0f, 3.14f},
            {"service", "souvenirshop", 48.0f, 24.0f, 3.14f},
            {"service", "toiletblock", 8.0f, 42.0f, 1.57f},
            {"decoration", "picnictable", 36.0f, 40.0f, 0.0f},
            {"decoration", "birdbath", 26.0f, 40.0f, 0.0f},
            {"decoration", "boulder", 8.0f, 56.0f, 0.4f},
            {"decoration", "woodenarch", 32.0f, 18.0f, 0.0f},
            // The people: the gate house's door through which the visitors
            // come in, litter for the garbage collector to pick up (before
            // the staff, who look around once when they come), and the staff
            // hut with its three staff members west of the fountain square:
            // a staff member notices what lies within 30 m of where it goes
            // and goes nowhere without work, so the hut stands within that
            // reach of the lamp posts, the flower bed and the litter.
            {"door", "gatehouse", 32.0f, 9.0f, 1.57f, "service/gatehouse"},
            {"waste", "litter", 40.0f, 26.0f, 0.0f},
            {"waste", "litter", 42.0f, 22.0f, 1.0f},
            {"waste", "litter", 36.0f, 14.0f, 2.0f},
            {"waste", "litter", 42.0f, 30.0f, 3.0f},
            {"staffhome", "staffhut", 18.0f, 34.0f, 3.14f},
            {"staff", "mechanic", 21.0f, 32.0f, 0.0f, "staffhome/staffhut"},
            {"staff", "gardener", 21.0f, 34.0f, 0.0f, "staffhome/staffhut"},
            {"staff", "garbageman", 21.0f, 36.0f, 0.0f, "staffhome/staffhut"},
            // Animals and plants: an enclosure of goats and ponies with its
            // troughs east of the entrance, and flowers, trees and hedges.
            {"fence", "fencewood", 68.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 72.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 76.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 68.0f, 20.0f, 0.0f},
            {"fence", "fencegate", 72.0f, 20.0f, 0.0f},
            {"fence", "fencewood", 76.0f, 20.0f, 0.0f},
            {"fence", "fencewood", 66.0f, 10.0f, 1.5708f},
            {"fence", "fencewood", 66.0f, 14.0f, 1.5708f},
            {"fence", "fencewood", 66.0f, 18.0f, 1.5708f},
            {"fence", "fencewood", 78.0f, 10.0f, 1.5708f},
            {"fence", "fencewood", 78.0f, 14.0f, 1.5708f},
            {"fence", "fencewood", 78.0f, 18.0f, 1.5708f},
            {"animaldevice", "watertrough", 70.0f, 11.0f, 0.0f},
            {"animaldevice", "feedtrough", 74.0f, 17.0f, 0.0f},
            {"animal", "goat", 70.0f, 16.0f, 0.0f},
            {"animal", "pony", 75.0f, 12.0f, 3.14f},
            {"plant", "rose", 22.0f, 20.0f, 0.0f},
            {"plant", "tulip", 26.0f, 20.0f, 0.0f},
            {"plant", "appletree", 14.0f, 30.0f, 0.0f},
            {"plant", "oak", 24.0f, 58.0f, 0.0f},
            {"plant", "boxhedge", 38.0f, 44.0f, 0.0f},
            {"plant", "privethedge", 34.0f, 50.0f, 0.0f},
        };
        return placements;
    }

    static bool Write(const LevelDescription& level, const std::string& hostPath)
    {
        XMLDocument document;
        if (!document.Open(WString(platform::FromHostPath(hostPath)), XMLDocument::kCreate))
        {
            return false;
        }
        const WString fileName = NarrowToWide(level.name + ".loc");
        const uint32_t lastId = FirstDoorId(level) + DoorCount(level) - 1;
        bool written = document.Parameter("game", String("qx1")) &&
                       document.Parameter("version", kVersion) &&
                       document.Parameter("levelname", fileName) &&
                       document.Parameter("timercount", uint32_t{0}) &&
                       document.Parameter("mastercamera", kCameraId) &&
                       WriteTerrain(document, level, lastId) && WriteObjects(document, level) &&
                       WriteEconomy(document, level.startCredits) && WriteStatistics(document) &&
                       WriteLocationSettings(document, fileName) &&
                       WriteGraphicSettings(document) && WriteEmptyList(document, "messagesystem");
        if (!written)
        {
            document.Discard();
            return false;
        }
        return document.Close();
    }

private:
    static bool WriteTerrain(XMLDocument& document, const LevelDescription& level, uint32_t lastId)
    {
        // In the order of LevelDescription::Surface.
        static const char16_t* const kSurfaces[] = {u"gras", u"sand", u"waypaved"};
        bool written = document.Parameter("aicount", int64_t{0}) &&
                       document.OpenTag("idxsurfacetable") &&
                       document.Parameter("numsurfacelabels", XMLUInt{std::size(kSurfaces)});
        for (uint32_t i = 0; i < std::size(kSurfaces); ++i)
        {
            written = written &&
                      document.Parameter("surface0" + std::to_string(i), WString(kSurfaces[i]));
        }
        const int32_t side = level.Side();
        written = written && document.CloseTag() && document.OpenTag("ground") &&
                  document.Parameter("numtiles", level.tiles) &&
                  document.Parameter("numcellspertileside", LevelDescription::kCellsPerTileSide) &&
                  document.Parameter("cellsize", WorldLength(LevelDescription::kCellSize)) &&
                  document.Parameter("numcells", side * side);
        if (!written)
        {
            return false;
        }
        // Heights are stored as fractions of the world size, so they need no
        // change of unit.
        const float worldSize = level.WorldSize();
        WriteCells<float>(document, side, "gh", [&level, worldSize](int32_t column, int32_t row) {
            return level.GroundHeight(static_cast<float>(column), static_cast<float>(row)) /
                   worldSize;
        });
        WriteCells<int32_t>(document, side, "st", [&level](int32_t column, int32_t row) {
            return static_cast<int32_t>(level.SurfaceAt(column, row));
        });
        WriteCells<float>(document, side, "sw", [](int32_t, int32_t) { return 0.0f; });
        WriteCells<float>(document, side, "ir", [&level](int32_t column, int32_t row) {
            return level.IrrigationAt(column, row);
        });
        WriteCells<uint32_t>(document, side, "sflgs", [](int32_t, int32_t) { return 0u; });
        WriteCells<float>(document, side, "dec", [](int32_t, int32_t) { return 0.0f; });
        return document.CloseTag() && document.Parameter("numcells", side * side) &&
               document.OpenTag("terrain") && document.Parameter("maxid", lastId) &&
               document.CloseTag() &&
               // 1 April 2012: a spring day.
               document.Parameter("date", uint32_t{2012u * 65536u + 4u * 256u + 1u});
    }

    template <typename T, typename Value>
    static void WriteCells(XMLDocument& document, int32_t side, const char* name, Value value)
    {
        if (!document.OpenVector<T>(name))
        {
            return;
        }
        for (int32_t row = 0; row < side; ++row)
        {
            for (int32_t column = 0; column < side; ++column)
            {
                document.AddElement(T(value(column, row)));
            }
        }
    }

    // The fees of the goods a stall of the levels sells, in the order of its
    // record's provideitemlist: a new park's friendly prices, at most two
    // thirds of the items' highest fees, which visitors of a fairly content
    // park pay without calling them overpriced. A level's objects
    // are loaded as a saved park's, without the build mode's opening of the
    // goods, so the level says which are on sale, as a park a player built
    // would: all of them.
    struct StallGoods
    {
        const char* record;
        std::vector<int32_t> fees;
    };

    static const std::vector<StallGoods>& Stalls()
    {
        static const std::vector<StallGoods> stalls = {
            {"service/kiosk", {3, 2}},        {"service/drinkstand", {2, 2}},
            {"service/icecreamcart", {2, 2}}, {"service/juicebar", {3, 1}},
            {"service/souvenirshop", {2, 4}}, {"service/infohut", {1}},
        };
        return stalls;
    }

    // A stall's goods on sale at their fees.
    static void AddGoods(GameObject& object, const Placement& placement)
    {
        const std::string record = std::string(placement.folder) + "/" + placement.record;
        for (const StallGoods& stall : Stalls())
        {
            if (record == stall.record)
            {
                const size_t count = stall.fees.size();
                SetPlacedVariable<STDvector<bool>>(object, "provideitemopenlist",
                                                   STDvector<bool>(count, true));
                SetPlacedVariable<STDvector<int32_t>>(
                    object, "provideitemfeelist",
                    STDvector<int32_t>(stall.fees.begin(), stall.fees.end()));
            }
        }
    }

    // The shops whose door the level puts up on their front, as building them
    // in the park would: the shop, its door's record and how far the door's
    // middle lies from the shop's, in metres: the front wall of the shop's
    // model and half the door's length. The front is the side the model
    // draws a door on.
    struct ShopEntrance
    {
        const char* record;
        const char16_t* door;
        float frontDistance;
    };

    static const ShopEntrance* EntranceOf(const Placement& placement)
    {
        static const ShopEntrance kEntrances[] = {
            {"service/kiosk", u"shopdoor", 1.8f},
            {"service/souvenirshop", u"shopdoor", 1.7f},
            {"service/infohut", u"shopdoor", 1.8f},
            {"service/toilet", u"shopdoor", 1.55f},
            {"service/toiletblock", u"toiletblockdoor", 1.6f},
        };
        const std::string record = std::string(placement.folder) + "/" + placement.record;
        for (const ShopEntrance& entrance : kEntrances)
        {
            if (record == entrance.record)
            {
                return &entrance;
            }
        }
        return nullptr;
    }

    // The railway station's door in its back wall (the model's +y side, so
    // its distance from the middle counts against the front).
    static constexpr ShopEntrance kRailStationEntrance = {"ride/railstation", u"shopdoor", -1.2f};

    static Placement RailStation()
    {
        return {"ride", "railstation", RideLayout::kRailStationX, RideLayout::kRailStationY,
                RideLayout::kRailStationHeading};
    }

    // The shops' doors and, with the rides, the railway station's.
    static uint32_t DoorCount(const LevelDescription& level)
    {
        return static_cast<uint32_t>(std::count_if(
                   level.placements.begin(), level.placements.end(),
                   [](const Placement& placement) { return EntranceOf(placement); })) +
               (level.rides ? 1 : 0);
    }

    // The doors follow the placements and the rides.
    static uint32_t FirstDoorId(const LevelDescription& level)
    {
        return kCameraId + 1 + static_cast<uint32_t>(level.placements.size()) +
               (level.rides ? RideLayout::kObjectCount : 0);
    }

    // An active object standing on the ground at (x, y) metres, found on the
    // ground mesh the game builds for the level, so that it blocks the way and
    // actors find it.
    static void StandOnGround(GameObject& object, const LevelDescription& level,
                              const CollisionGroundMesh& ground, float x, float y, float heading)
    {
        SetPlacedVariable<bool>(object, "active", true);
        const NiPoint3 at = WorldPoint(NiPoint3(x, y, level.GroundHeightAt(x, y)));
        SetPlacedVariable<NiPoint3>(object, "translation", at);
        SetPlacedVariable<NiPoint3>(object, "rotation", NiPoint3(0.0f, 0.0f, heading));
        const cPosition position = ground.PositionForPointF(at.x, at.y);
        SetPlacedVariable<cPosition>(object, "position", position);
        SetPlacedVariable<float>(object, "fineposx", at.x - static_cast<float>(position.x));
        SetPlacedVariable<float>(object, "fineposy", at.y - static_cast<float>(position.y));
    }

    // The shop's door on its front wall, linked back to the shop. The model's
    // front is its -y side, which the heading h turns to (-sin h, -cos h); a
    // door is passed through along its own x, so it is turned a quarter
    // further than the shop.
    static GameObject ShopDoor(const Placement& shop, const ShopEntrance& entrance, uint32_t shopId,
                               const LevelDescription& level, const CollisionGroundMesh& ground)
    {
        GameObject door(entrance.door, u"door");
        StandOnGround(door, level, ground, shop.x - entrance.frontDistance * std::sin(shop.heading),
                      shop.y - entrance.frontDistance * std::cos(shop.heading),
                      shop.heading + 0.5f * std::numbers::pi_v<float>);
        SetPlacedVariable<STDvector<uint32_t>>(door, "linkedobjects", {shopId});
        SetPlacedVariable<STDvector<bool>>(door, "linkeddirections", {true});
        return door;
    }

    static bool WriteObject(XMLDocument& document, uint32_t index, uint32_t id,
                            const GameObject& object)
    {
        return document.OpenTag(std::to_string(index)) && document.Parameter("id", id) &&
               document.Parameter("name", WideToNarrow(object.recordName)) &&
               document.Parameter("folder", WideToNarrow(object.folderName)) &&
               object.SaveVariables(document) && document.CloseTag();
    }

    static bool WriteObjects(XMLDocument& document, const LevelDescription& level)
    {
        if (!document.OpenTag("objects") || !GameObject::SaveObjectCounters(document))
        {
            return false;
        }
        // The master camera stands south of its point, looking north over it
        // from above, low enough that the sky shows above the panorama.
        GameObject camera(u"master", u"camera");
        SetPlacedVariable<bool>(camera, "active", true);
        SetPlacedVariable<bool>(camera, "camera", true);
        SetPlacedVariable<NiPoint3>(
            camera, "translation",
            WorldPoint(NiPoint3(level.cameraX, level.cameraY,
                                level.GroundHeightAt(level.cameraX, level.cameraY))));
        SetPlacedVariable<NiPoint3>(camera, "rotation", NiPoint3(0.0f, 0.0f, -1.5708f));
        SetPlacedVariable<NiPoint3>(camera, "offset", WorldPoint(NiPoint3(-24.0f, 0.0f, 10.0f)));
        SetPlacedVariable<NiPoint3>(camera, "heading", NiPoint3(0.0f, -0.3f, 0.0f));
        bool written = WriteObject(document, 0, kCameraId, camera);
        CollisionGroundMesh ground;
        if (!ground.SetSize(level.tiles, LevelDescription::kCellsPerTileSide,
                            static_cast<int32_t>(WorldLength(LevelDescription::kCellSize))) ||
            !ground.LoadLibrary())
        {
            return false;
        }
        ground.BuildMesh(level.tiles, LevelDescription::kCellsPerTileSide);
        uint32_t index = 1;
        // The shops given a door, with their ids; the doors follow the rides in this order.
        std::vector<std::pair<const Placement*, uint32_t>> shopsWithDoors;
        uint32_t doorId = FirstDoorId(level);
        for (const Placement& placement : level.placements)
        {
            GameObject object(NarrowToWide(placement.record), NarrowToWide(placement.folder));
            StandOnGround(object, level, ground, placement.x, placement.y, placement.heading);
            AddGoods(object, placement);
            STDvector<uint32_t> links;
            if (placement.linked)
            {
                links.push_back(IdOfPlacement(level, placement.linked));
            }
            if (EntranceOf(placement))
            {
                // The door is the shop's back neighbour, as placing the shop links them.
                links.push_back(doorId++);
                SetPlacedVariable<STDvector<bool>>(object, "linkeddirections",
                                                   STDvector<bool>(links.size(), false));
                shopsWithDoors.emplace_back(&placement, kCameraId + index);
            }
            if (!links.empty())
            {
                SetPlacedVariable<STDvector<uint32_t>>(object, "linkedobjects", links);
            }
            written = written && WriteObject(document, index, kCameraId + index, object);
            ++index;
        }
        // Rides: the park railway, its ids after the placements'; its
        // station's door comes last of the doors.
        const uint32_t stationId = kCameraId + index + RideLayout::kRailStationIndex;
        written =
            written && (!level.rides ||
                        RideLayout::Write(kCameraId + index, LevelDescription::kMeadowHeight,
                                          doorId, [&](uint32_t id, const GameObject& object) {
                                              return WriteObject(document, index++, id, object);
                                          }));
        for (const auto& [shop, shopId] : shopsWithDoors)
        {
            const GameObject door = ShopDoor(*shop, *EntranceOf(*shop), shopId, level, ground);
            written = written && WriteObject(document, index, kCameraId + index, door);
            ++index;
        }
        if (level.rides)
        {
            const GameObject door =
                ShopDoor(RailStation(), kRailStationEntrance, stationId, level, ground);
            written = written && WriteObject(document, index, kCameraId + index, door);
            ++index;
        }
        ground.Release();
        return written && document.Parameter("size", static_cast<int32_t>(index)) &&
               document.Parameter("geneamount", uint32_t{0}) && document.CloseTag();
    }

    // The id of the first placement of "folder/record"; 0 when none is.
    static uint32_t IdOfPlacement(const LevelDescription& level, const std::string& linked)
    {
        const std::vector<Placement>& placements = level.placements;
        for (size_t i = 0; i < placements.size(); ++i)
        {
            if (std::string(placements[i].folder) + "/" + placements[i].record == linked)
            {
                return kCameraId + 1 + static_cast<uint32_t>(i);
            }
        }
        return 0;
    }

    // A list tag that holds nothing: its "size" 0.
    static bool WriteEmptyList(XMLDocument& document, const char* tag)
    {
        return document.OpenTag(tag) && document.Parameter("size", uint32_t{0}) &&
               document.CloseTag();
    }

    // The economy reads its account types from its data record: the level names
    // none, so every account starts at 0 and none is blocked.
    static bool WriteEconomy(XMLDocument& document, int64_t startCredits)
    {
        const auto writeTotals = [&document](const char* tag) {
            return document.OpenTag(tag) && document.Parameter("size", uint32_t{0}) &&
                   document.OpenVector<int32_t>("btag") && document.CloseTag();
        };
        return document.OpenTag("ecosim") && document.Parameter("deposit", startCredits) &&
               WriteEmptyList(document, "accounttypelist") && writeTotals("incomeaccountlist") &&
               writeTotals("outgoaccountlist") && document.OpenTag("blockedaccountlist") &&
               document.Parameter("size", uint32_t{0}) &&
               WriteEmptyList(document, "blockedaccount") && document.CloseTag() &&
               document.CloseTag() && WriteMarketing(document);
    }

    // Word of mouth brings the visitors of a park without a campaign.
    static bool WriteMarketing(XMLDocument& document)
    {
        return document.OpenTag("marketinglist") && document.Parameter("size", uint32_t{1}) &&
               document.Parameter("0", WString(u"wordofmouth")) && document.CloseTag();
    }

    // A park that has not lived a month yet: no month records, so the park
    // level is the one of "monthdata" itself.
    static bool WriteStatistics(XMLDocument& document)
    {
        bool written = document.OpenTag("monthdata");
        for (const char* satisfaction :
             {"animalsatisfaction", "visitorsatisfaction", "visitoradrenalin", "staffsatisfaction",
              "plantsatisfaction"})
        {
            written = written && document.Parameter(satisfaction, 0.0f);
        }
        written = written && document.Parameter("parkvalue", 0.0) &&
                  document.Parameter("parklevel", XMLInt{kParkLevel}) &&
                  document.Parameter("maxparklevel", kMaxParkLevel) &&
                  document.Parameter("parksellvalue", 0.0);
        for (const char* count : {"numvisitors", "numstaffs", "numrides", "numentertainments",
                                  "numservices", "numplants", "numdecorations"})
        {
            written = written && document.Parameter(count, XMLUInt{0});
        }
        return written && document.Parameter("maxvisitors", kMaxVisitors) &&
               document.Parameter("monthdatasize", uint32_t{0}) && document.CloseTag();
    }

    // A level's settings name it as its own source; starting the level for a
    // player writes the chosen start options into this tag of the copy.
    static bool WriteLocationSettings(XMLDocument& document, const WString& fileName)
    {
        return document.OpenTag("locationsettings") &&
               document.Parameter("locationsource", fileName) &&
               document.Parameter("firststarted", false) &&
               document.Parameter("unlimitedcreditline", false) &&
               document.Parameter("unlockedfacilities", false) &&
               document.Parameter("lockedparklevel", false) &&
               document.Parameter("disposalenabled", true) && document.CloseTag();
    }

    // A clear day's sky, packed as 0xAARRGGBB: pale blue at the horizon,
    // deep blue at the zenith (without them the sky keeps its evening red).
    static constexpr uint32_t kSkyHorizon = 0xFFA8C8E8;
    static constexpr uint32_t kSkyZenith = 0xFF3A6EC0;

    static bool WriteGraphicSettings(XMLDocument& document)
    {
        return document.OpenTag("extarea") && document.Parameter("pantex", String("panorama")) &&
               document.Parameter("grtex", String("gras")) &&
               document.Parameter("skyhorizoncolor", kSkyHorizon) &&
               document.Parameter("skyzenithcolor", kSkyZenith) && document.CloseTag() &&
               document.Parameter("waterhl", LevelDescription::kWaterLevel);
    }
};

} // namespace gameassets
