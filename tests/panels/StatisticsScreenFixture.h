#pragma once
// The fixture of the statistics screen: the status panel fixture over the
// game's own layers, records and texts, a recording Direct3D 9 renderer for
// the chart image, and month records loaded into the statistics service as
// a save's "monthdata" subtree.

#include "StatusPanelFixture.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "economy/Statistic.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "panels/statistics/GuiStatistics.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"
#include "support/ShippedRecords.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace paneltest {

class StatisticsScreenTest : public StatusPanelTest
{
protected:
    std::unique_ptr<ShippedRecords> records;
    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
    InstalledService<Statistic, &ParkServices::statistics> statistics;

    void SetUp() override
    {
        StatusPanelTest::SetUp();
        records = std::make_unique<ShippedRecords>();
        ASSERT_TRUE(records->IsLoaded());
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    void TearDown() override
    {
        Singleton<GuiStatistics>::Destroy();
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
        StatusPanelTest::TearDown();
        records.reset();
    }

    // One record a month from the month and year on; the last is the running month.
    static std::vector<MonthData> Months(size_t count, uint16_t month = 1, uint16_t year = 2012)
    {
        std::vector<MonthData> months(count);
        for (size_t i = 0; i < count; ++i)
        {
            const size_t at = month - 1u + i;
            months[i].month = static_cast<uint16_t>(at % 12 + 1);
            months[i].year = static_cast<uint16_t>(year + at / 12);
            months[i].visitors = static_cast<uint32_t>(10 * (i + 1));
        }
        return months;
    }
    // The records as the statistics service loads them from a save.
    void LoadMonths(const std::vector<MonthData>& months)
    {
        TempFolder folder;
        const WString path = folder.Wide("months.sav");
        {
            XMLDocument out;
            ASSERT_TRUE(out.Open(path, XMLDocument::kCreate));
            out.OpenTag("monthdata");
            out.Parameter("maxvisitors", uint32_t{0});
            out.Parameter("monthdatasize", static_cast<uint32_t>(months.size()));
            for (size_t i = 0; i < months.size(); ++i)
            {
                out.OpenTag(ToString(static_cast<uint32_t>(i)));
                WriteRecord(out, months[i]);
                out.CloseTag();
            }
            out.CloseTag();
            ASSERT_TRUE(out.Close());
        }
        XMLDocument in;
        ASSERT_TRUE(in.Open(path, XMLDocument::kRead));
        ASSERT_TRUE(statistics.Load(in, Statistic::kFirstSaveVersion));
        ASSERT_EQ(statistics.GetMonthCount(), months.size());
    }
    // The text with the line breaks of its box's word wrap as blanks.
    static std::string Text(const gui::Component* widget)
    {
        const auto* text = dynamic_cast<const gui::Text*>(widget);
        std::string shown = text ? platform::Utf16ToUtf8(text->GetText()) : "<no text>";
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        return shown;
    }
    static bool StartsInside(const gui::Component& cell, const gui::Component& row)
    {
        return cell.GetPixelX() >= row.GetPixelX() &&
               cell.GetPixelX() < row.GetPixelX() + row.GetPixelWidth() &&
               cell.GetPixelY() >= row.GetPixelY() &&
               cell.GetPixelY() + cell.GetPixelHeight() <= row.GetPixelY() + row.GetPixelHeight();
    }
    // The texts of a row in the list, in order: its label, then its values.
    static std::vector<std::string> RowTexts(const gui::Component* row)
    {
        std::vector<std::string> texts;
        if (const auto* container = dynamic_cast<const gui::Container*>(row))
        {
            bool covered = false;
            for (const gui::Component* child : container->GetChildren())
            {
                // What the row shows: a hidden cell reads as nothing, and so does one that
                // does not move with the row or starts outside it, which the list's clip hides,
                // or one a picture covers (a container draws its last child first).
                covered =
                    covered || (dynamic_cast<const gui::Picture*>(child) && child->IsVisible());
                if (dynamic_cast<const gui::Text*>(child) && child->IsVisible() && !covered &&
                    child->GetParent() == container && StartsInside(*child, *container))
                {
                    texts.push_back(Text(child));
                }
            }
        }
        return texts;
    }
    // The shown texts of a vector of cells, hidden ones left out.
    static std::vector<std::string> Shown(const std::vector<gui::Text*>& cells)
    {
        std::vector<std::string> texts;
        for (const gui::Text* cell : cells)
        {
            if (cell && cell->IsVisible())
            {
                texts.push_back(Text(cell));
            }
        }
        return texts;
    }

private:
    static void WriteAccounts(XMLDocument& out, const char* tag,
                              const std::map<String, int32_t>& accounts)
    {
        out.OpenTag(tag);
        out.Parameter("size", XMLUInt{static_cast<uint32_t>(accounts.size())});
        out.OpenTag("keys");
        uint32_t index = 0;
        for (const auto& entry : accounts)
        {
            out.Parameter(ToString(index++), entry.first);
        }
        out.CloseTag();
        out.OpenTag("values");
        index = 0;
        for (const auto& entry : accounts)
        {
            out.Parameter(ToString(index++), entry.second);
        }
        out.CloseTag();
        out.CloseTag();
    }
    static void WriteRecord(XMLDocument& out, const MonthData& record)
    {
        for (const char* name : {"animalsatisfaction", "visitorsatisfaction", "visitoradrenalin",
                                 "staffsatisfaction", "plantsatisfaction"})
        {
            out.Parameter(name, 0.5f);
        }
        const std::pair<const char*, uint32_t> counts[] = {
            {"visitors", record.visitors},
            {"staffs", record.staffs},
            {"rides", record.rides},
            {"entertainments", record.entertainments},
            {"services", record.services},
            {"plants", record.plants},
            {"decorations", record.decorations}};
        for (const auto& [name, count] : counts)
        {
            out.Parameter(name, count);
        }
        out.Parameter("parkvalue", record.parkValue);
        out.Parameter("parklevel", XMLInt{record.parkLevel});
        out.Parameter("parksellvalue", record.parkSellValue);
        out.Parameter("moneyaccount", record.moneyAccount);
        out.Parameter("totalincome", record.income);
        out.Parameter("totaloutgo", record.outgo);
        out.Parameter("monthcounter", record.monthCounter);
        out.Parameter("year", record.year);
        out.Parameter("month", record.month);
        WriteAccounts(out, "incomeaccounts", record.incomeByAccount);
        WriteAccounts(out, "outgoaccounts", record.outgoByAccount);
    }
};

} // namespace paneltest
