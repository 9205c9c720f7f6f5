#pragma once
// Writes the level "small.loc" through the program's XML writer: a flat
// meadow of 32 x 32 cells with a sandy pond in one corner under water, the
// master camera looking over the park, and the buildings and decorations
// of the object records. Objects store only what differs per placement
// (position, heading, the active flag); their records give the rest. A new
// park's economy comes with it: its start credits, no marketing, statistics
// at the first park level without months, and no messages.

#include "RideLayout.h"

#include "ai/collision/CollisionGroundMesh.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gameassets {

struct Placement
{
    const char* folder;
    const char* record;
    float x;
    float y;
    float heading;
    // "folder/record" of the placement whose object becomes this one's
    // first linked object (a staff member's post, a building's door); none
    // when null.
    const char* linked = nullptr;
};

class LevelWriter
{
public:
    static constexpr int32_t kVersion = 69;
    static constexpr int32_t kTiles = 2;
    static constexpr int32_t kCellsPerTileSide = 17;
    static constexpr float kCellSize = 2.0f;
    static constexpr int32_t kSide = (kCellsPerTileSide - 1) * kTiles + 1;
    static constexpr float kWorldSize = (kSide - 1) * kCellSize;
    static constexpr float kGroundHeight = 1.0f;
    static constexpr float kWaterLevel = 0.0f;
    static constexpr uint32_t kCameraId = 1;
    static constexpr int64_t kStartCredits = 50000;
    static constexpr int32_t kParkLevel = 1;
    // The statistics' values of a new park.
    static constexpr uint16_t kMaxParkLevel = 5;
    static constexpr uint32_t kMaxVisitors = 100;

    // The pond: a square of cells whose ground dips to its lowest point at the middle.
    static constexpr int32_t kPondFirst = 21;
    static constexpr int32_t kPondLast = 30;

    static const std::vector<Placement>& Placements()
    {
        static const std::vector<Placement> placements = {
            {"service", "gatehouse", 32.0f, 6.0f, 0.0f, "door/gatehouse"},
            {"service", "kiosk", 18.0f, 24.0f, 1.57f},
            {"service", "toilet", 14.0f, 42.0f, 1.57f},
            {"service", "infohut", 40.0f, 18.0f, 3.14f},
            {"decoration", "fountain", 32.0f, 32.0f, 0.0f},
            {"decoration", "bench", 27.0f, 30.0f, 1.57f},
            {"decoration", "bench", 37.0f, 34.0f, 4.71f},
            {"decoration", "lamppost", 28.0f, 36.0f, 0.0f},
            {"decoration", "lamppost", 36.0f, 28.0f, 0.0f},
            {"decoration", "flowerbed", 24.0f, 16.0f, 0.0f},
            {"decoration", "statue", 20.0f, 50.0f, 0.0f},
            {"decoration", "signpost", 32.0f, 12.0f, 0.0f},
            // Shops, facilities and decorations.
            {"service", "icecreamcart", 10.0f, 16.0f, 1.57f},
            {"service", "drinkstand", 24.0f, 24.0f, 1.57f},
            {"service", "juicebar", 48.0f, 12.0f, 3.14f},
            {"service", "souvenirshop", 48.0f, 24.0f, 3.14f},
            {"service", "toiletblock", 8.0f, 42.0f, 1.57f},
            {"door", "toiletblockdoor", 9.9f, 42.0f, 1.57f},
            {"decoration", "picnictable", 36.0f, 40.0f, 0.0f},
            {"decoration", "birdbath", 26.0f, 40.0f, 0.0f},
            {"decoration", "boulder", 8.0f, 56.0f, 0.4f},
            {"decoration", "woodenarch", 32.0f, 18.0f, 0.0f},
            // The people: the gate house's door through which the visitors
            // come in, litter for the garbage collector to pick up (before
            // the staff, who look around once when they come), and the staff
            // hut with its three staff members.
            {"door", "gatehouse", 32.0f, 9.0f, 1.57f, "service/gatehouse"},
            {"waste", "litter", 40.0f, 26.0f, 0.0f},
            {"waste", "litter", 44.0f, 22.0f, 1.0f},
            {"waste", "litter", 36.0f, 14.0f, 2.0f},
            {"waste", "litter", 46.0f, 30.0f, 3.0f},
            {"staffhome", "staffhut", 52.0f, 8.0f, 3.14f},
            {"staff", "mechanic", 48.0f, 12.0f, 1.57f, "staffhome/staffhut"},
            {"staff", "gardener", 50.0f, 13.0f, 1.57f, "staffhome/staffhut"},
            {"staff", "garbageman", 52.0f, 13.0f, 1.57f, "staffhome/staffhut"},
            // Animals and plants: an enclosure of goats and ponies with its
            // troughs east of the entrance, and flowers, trees and hedges.
            {"fence", "fencewood", 48.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 52.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 56.0f, 8.0f, 0.0f},
            {"fence", "fencewood", 48.0f, 20.0f, 0.0f},
            {"fence", "fencegate", 52.0f, 20.0f, 0.0f},
            {"fence", "fencewood", 56.0f, 20.0f, 0.0f},
            {"fence", "fencewood", 46.0f, 10.0f, 1.5708f},
            {"fence", "fencewood", 46.0f, 14.0f, 1.5708f},
            {"fence", "fencewood", 46.0f, 18.0f, 1.5708f},
            {"fence", "fencewood", 58.0f, 10.0f, 1.5708f},
            {"fence", "fencewood", 58.0f, 14.0f, 1.5708f},
            {"fence", "fencewood", 58.0f, 18.0f, 1.5708f},
            {"animaldevice", "watertrough", 50.0f, 11.0f, 0.0f},
            {"animaldevice", "feedtrough", 54.0f, 17.0f, 0.0f},
            {"animal", "goat", 50.0f, 16.0f, 0.0f},
            {"animal", "pony", 55.0f, 12.0f, 3.14f},
            {"plant", "rose", 22.0f, 20.0f, 0.0f},
            {"plant", "tulip", 26.0f, 20.0f, 0.0f},
            {"plant", "appletree", 8.0f, 20.0f, 0.0f},
            {"plant", "oak", 8.0f, 30.0f, 0.0f},
            {"plant", "boxhedge", 38.0f, 44.0f, 0.0f},
            {"plant", "privethedge", 34.0f, 50.0f, 0.0f},
        };
        return placements;
    }

    // The ground height of grid point (column, row) in world units.
    static float GroundHeight(int32_t column, int32_t row)
    {
        if (column < kPondFirst || column > kPondLast || row < kPondFirst || row > kPondLast)
        {
            return kGroundHeight;
        }
        const float middle = (kPondFirst + kPondLast) * 0.5f;
        const float half = (kPondLast - kPondFirst) * 0.5f;
        const float edge = std::max(std::fabs(column - middle), std::fabs(row - middle)) / half;
        return kGroundHeight - 2.5f * (1.0f - edge * edge);
    }

    static bool Write(const std::string& hostPath)
    {
        XMLDocument document;
        if (!document.Open(WString(platform::FromHostPath(hostPath)), XMLDocument::kCreate))
        {
            return false;
        }
        const std::vector<Placement>& placements = Placements();
        const uint32_t lastId =
            kCameraId + static_cast<uint32_t>(placements.size()) + RideLayout::kObjectCount;
        bool written =
            document.Parameter("game", String("qx1")) && document.Parameter("version", kVersion) &&
            document.Parameter("levelname", WString(u"small.loc")) &&
            document.Parameter("timercount", uint32_t{0}) &&
            document.Parameter("mastercamera", kCameraId) && WriteTerrain(document, lastId) &&
            WriteObjects(document) && WriteEconomy(document) && WriteStatistics(document) &&
            WriteLocationSettings(document) && WriteGraphicSettings(document) &&
            WriteEmptyList(document, "messagesystem");
        if (!written)
        {
            document.Discard();
            return false;
        }
        return document.Close();
    }

private:
    static bool WriteTerrain(XMLDocument& document, uint32_t lastId)
    {
        static const char16_t* const kSurfaces[] = {u"gras", u"sand"};
        bool written =
            document.Parameter("aicount", int64_t{0}) && document.OpenTag("idxsurfacetable") &&
            document.Parameter("numsurfacelabels", XMLUInt{2}) &&
            document.Parameter("surface00", WString(kSurfaces[0])) &&
            document.Parameter("surface01", WString(kSurfaces[1])) && document.CloseTag();
        written = written && document.OpenTag("ground") && document.Parameter("numtiles", kTiles) &&
                  document.Parameter("numcellspertileside", kCellsPerTileSide) &&
                  document.Parameter("cellsize", kCellSize) &&
                  document.Parameter("numcells", kSide * kSide);
        if (!written)
        {
            return false;
        }
        // Heights are stored as fractions of the world size.
        WriteCells<float>(document, "gh", [](int32_t column, int32_t row) {
            return GroundHeight(column, row) / kWorldSize;
        });
        WriteCells<int32_t>(document, "st", [](int32_t column, int32_t row) {
            return GroundHeight(column, row) < kGroundHeight ? 1 : 0;
        });
        WriteCells<float>(document, "sw", [](int32_t, int32_t) { return 0.0f; });
        WriteCells<float>(document, "ir", [](int32_t, int32_t) { return 0.5f; });
        WriteCells<uint32_t>(document, "sflgs", [](int32_t, int32_t) { return 0u; });
        WriteCells<float>(document, "dec", [](int32_t, int32_t) { return 0.0f; });
        return document.CloseTag() && document.Parameter("numcells", kSide * kSide) &&
               document.OpenTag("terrain") && document.Parameter("maxid", lastId) &&
               document.CloseTag() &&
               // 1 April 2012: a spring day.
               document.Parameter("date", uint32_t{2012u * 65536u + 4u * 256u + 1u});
    }

    template <typename T, typename Value>
    static void WriteCells(XMLDocument& document, const char* name, Value value)
    {
        if (!document.OpenVector<T>(name))
        {
            return;
        }
        for (int32_t row = 0; row < kSide; ++row)
        {
            for (int32_t column = 0; column < kSide; ++column)
            {
                document.AddElement(T(value(column, row)));
            }
        }
    }

    static bool WriteObject(XMLDocument& document, uint32_t index, uint32_t id,
                            const GameObject& object)
    {
        return document.OpenTag(std::to_string(index)) && document.Parameter("id", id) &&
               document.Parameter("name", WideToNarrow(object.recordName)) &&
               document.Parameter("folder", WideToNarrow(object.folderName)) &&
               object.SaveVariables(document) && document.CloseTag();
    }

    static bool WriteObjects(XMLDocument& document)
    {
        if (!document.OpenTag("objects") || !GameObject::SaveObjectCounters(document))
        {
            return false;
        }
        // The master camera stands south of the park's middle, looking north
        // over it from above, low enough that the sky shows above the
        // panorama.
        GameObject camera(u"master", u"camera");
        camera.AddVariable<bool>("active", true);
        camera.AddVariable<bool>("camera", true);
        camera.AddVariable<NiPoint3>("translation", NiPoint3(kWorldSize / 2, 20.0f, kGroundHeight));
        camera.AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, -1.5708f));
        camera.AddVariable<NiPoint3>("offset", NiPoint3(-24.0f, 0.0f, 10.0f));
        camera.AddVariable<NiPoint3>("heading", NiPoint3(0.0f, -0.3f, 0.0f));
        bool written = WriteObject(document, 0, kCameraId, camera);
        // Each object stands on the ground mesh that the game builds for the
        // level, so that it blocks the way and actors find it.
        CollisionGroundMesh ground;
        if (!ground.SetSize(kTiles, kCellsPerTileSide, static_cast<int32_t>(kCellSize)) ||
            !ground.LoadLibrary())
        {
            return false;
        }
        ground.BuildMesh(kTiles, kCellsPerTileSide);
        uint32_t index = 1;
        for (const Placement& placement : Placements())
        {
            GameObject object(NarrowToWide(placement.record), NarrowToWide(placement.folder));
            object.AddVariable<bool>("active", true);
            object.AddVariable<NiPoint3>("translation",
                                         NiPoint3(placement.x, placement.y, kGroundHeight));
            object.AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, placement.heading));
            const cPosition position = ground.PositionForPointF(placement.x, placement.y);
            object.AddVariable<cPosition>("position", position);
            object.AddVariable<float>("fineposx", placement.x - static_cast<float>(position.x));
            object.AddVariable<float>("fineposy", placement.y - static_cast<float>(position.y));
            if (placement.linked)
            {
                object.AddVariable<STDvector<uint32_t>>("linkedobjects",
                                                        {IdOfPlacement(placement.linked)});
            }
            written = written && WriteObject(document, index, kCameraId + index, object);
            ++index;
        }
        // Rides: the park railway, its ids after the placements'.
        written =
            written && RideLayout::Write(kCameraId + index, kGroundHeight,
                                         [&](uint32_t id, const GameObject& object) {
                                             return WriteObject(document, index++, id, object);
                                         });
        ground.Release();
        return written && document.Parameter("size", static_cast<int32_t>(index)) &&
               document.Parameter("geneamount", uint32_t{0}) && document.CloseTag();
    }

    // The id of the first placement of "folder/record"; 0 when none is.
    static uint32_t IdOfPlacement(const std::string& linked)
    {
        const std::vector<Placement>& placements = Placements();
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
    static bool WriteEconomy(XMLDocument& document)
    {
        const auto writeTotals = [&document](const char* tag) {
            return document.OpenTag(tag) && document.Parameter("size", uint32_t{0}) &&
                   document.OpenVector<int32_t>("btag") && document.CloseTag();
        };
        return document.OpenTag("ecosim") && document.Parameter("deposit", kStartCredits) &&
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
    static bool WriteLocationSettings(XMLDocument& document)
    {
        return document.OpenTag("locationsettings") &&
               document.Parameter("locationsource", WString(u"small.loc")) &&
               document.Parameter("firststarted", false) &&
               document.Parameter("unlimitedcreditline", false) &&
               document.Parameter("unlockedfacilities", false) &&
               document.Parameter("lockedparklevel", false) &&
               document.Parameter("disposalenabled", true) && document.CloseTag();
    }

    static bool WriteGraphicSettings(XMLDocument& document)
    {
        return document.OpenTag("extarea") && document.Parameter("pantex", String("panorama")) &&
               document.Parameter("grtex", String("gras")) && document.CloseTag() &&
               document.Parameter("waterhl", kWaterLevel);
    }
};

} // namespace gameassets
