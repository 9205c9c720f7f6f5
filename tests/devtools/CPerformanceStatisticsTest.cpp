/*
 * Runs the performance statistics against fake sources and checks the maxima, the video memory
 * figures and the text of the reports. A test sets fields of the fake, calls Update to take them
 * in, and then reads the getters or a report written to a temporary folder. Update and
 * DumpStatistics depend on a successful Initialize, while DumpMemory works without it. A video
 * memory answer has to be set before the Update that is to read it.
 */
#include "devtools/CPerformanceStatistics.h"
#include "FakePerformanceSources.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
class PerformanceStatisticsTest : public ::testing::Test
{
protected:
    PerformanceStatisticsTest() { statistics.SetSources(&sources); }

    // The resource manager reports textures of each kind and two vertex buffers.
    void AnswerVideoMemory(DWORD textures)
    {
        D3DDEVINFO_RESOURCEMANAGER info;
        info.stats[D3DRTYPE_TEXTURE].WorkingSet = textures;
        info.stats[D3DRTYPE_TEXTURE].WorkingSetBytes = textures * 1000;
        info.stats[D3DRTYPE_CUBETEXTURE].WorkingSet = 1;
        info.stats[D3DRTYPE_CUBETEXTURE].WorkingSetBytes = 500;
        info.stats[D3DRTYPE_VERTEXBUFFER].WorkingSet = 2;
        info.stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes = 64;
        info.stats[D3DRTYPE_SURFACE].WorkingSetBytes = 10;
        sources.device->SetResourceManagerAnswer(info);
    }

    // Binary mode keeps the carriage returns of the reports, which the searches for "\r\n" need;
    // text mode on Windows would drop them. A file that cannot be opened gives an empty string.
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(folder.Host(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Declared before statistics, which is given a pointer to it. Members are destroyed in reverse
    // order, so the sources outlive their user.
    FakePerformanceSources sources;
    CPerformanceStatistics statistics;
    TempFolder folder;
    WString status;
};
} // namespace

TEST_F(PerformanceStatisticsTest, InitializeNeedsADeviceAndUpdateDoesNothingBefore)
{
    sources.withDevice = false;
    // Five objects are there to be counted, so a maximum of 0 shows that Update took nothing in,
    // not that there was nothing to take.
    sources.gameObjects = 5;
    EXPECT_FALSE(statistics.Initialize());
    statistics.Update(status);
    EXPECT_EQ(statistics.GetMaxima().gameObjects, 0u);
    statistics.DumpStatistics(folder.Wide("statistics.log"));
    EXPECT_FALSE(std::filesystem::exists(folder.Host("statistics.log")));
}

TEST_F(PerformanceStatisticsTest, MaximaOnlyGrowAndResetKeepsTheVideoMemory)
{
    ASSERT_TRUE(statistics.Initialize());
    AnswerVideoMemory(3);
    sources.gameObjects = 40;
    sources.graphic.triangles = 900;
    sources.graphic.textureMemory = 7;
    statistics.Update(status);
    EXPECT_EQ(status, u"frame info\nGameObjs(40) GraphicObjs(0) ");

    // The figures drop for the second update. The current texture count becomes 1 + 1 = 2, while
    // the maximum stays at 4.
    AnswerVideoMemory(1);
    sources.gameObjects = 10;
    sources.graphic.triangles = 100;
    statistics.Update(status);
    EXPECT_EQ(statistics.GetMaxima().gameObjects, 40u);
    EXPECT_EQ(statistics.GetMaxima().triangles, 900u);
    EXPECT_EQ(statistics.GetCurrentVideoMemory().textureCount, 2u);
    const VideoMemoryRecord& max = statistics.GetMaxVideoMemory();
    EXPECT_EQ(max.textureCount, 4u);
    EXPECT_EQ(max.textureBytes, 3500u);
    EXPECT_EQ(max.vertexBufferBytes, 64u);
    EXPECT_EQ(max.totalBytes, 3574u);

    // Reset zeroes the object maximum and passes the reset on to the AI and callback sources, but
    // the video memory maximum stays.
    statistics.Reset();
    EXPECT_EQ(statistics.GetMaxima().gameObjects, 0u);
    EXPECT_EQ(statistics.GetMaxVideoMemory().textureCount, 4u);
    EXPECT_EQ(sources.aiResets, 1);
    EXPECT_EQ(sources.callbackResets, 1);
    statistics.Update(status);
    // The maximum grows again from zero, so it takes the present 10 and not the former 40.
    EXPECT_EQ(statistics.GetMaxima().gameObjects, 10u);

    statistics.DumpStatistics(folder.Wide("statistics.log"));
    const std::string report = ReadFile("statistics.log");
    // The report gives the maximum of 4 textures, not the current 2.
    EXPECT_NE(report.find("\r\nMaxNumTex:              4\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nMaxNumGameObjs:         10\r\n"), std::string::npos);
}

TEST_F(PerformanceStatisticsTest, QueryThatNeverAnswersKeepsTheLastFiguresAndLogsOnce)
{
    CapturedLog log;
    ASSERT_TRUE(statistics.Initialize());
    AnswerVideoMemory(3);
    statistics.Update(status);
    // In Direct3D 9, S_FALSE from GetData means the result is not ready yet. A query that keeps
    // giving it must not hold Update forever. The new answer would make 9 + 1 = 10 textures, so a
    // count of 4 shows that the old record was kept.
    sources.device->GetLog().FailCall("GetData", S_FALSE);
    AnswerVideoMemory(9);
    statistics.Update(status);
    statistics.Update(status);
    EXPECT_EQ(statistics.GetCurrentVideoMemory().textureCount, 4u);
    // Two updates went without an answer, yet there is one error line, so a query that stays
    // silent does not fill the log frame after frame.
    EXPECT_EQ(log.errors.size(), 1u);

    // A lost device answers with an error at once: the same.
    sources.device->GetLog().FailCall("GetData", D3DERR_DEVICELOST);
    statistics.Update(status);
    EXPECT_EQ(statistics.GetMaxVideoMemory().textureCount, 4u);
}

TEST_F(PerformanceStatisticsTest, DeviceResetMakesTheQueryAnew)
{
    ASSERT_TRUE(statistics.Initialize());
    statistics.OnDeviceLost();
    AnswerVideoMemory(3);
    statistics.Update(status);
    // The answer is ready, but between loss and reset Update does not take it in, and the record
    // stays marked as not valid.
    EXPECT_FALSE(statistics.GetCurrentVideoMemory().valid);
    // The reset alone brings the figures back; Initialize is not called a second time.
    statistics.OnDeviceReset();
    statistics.Update(status);
    EXPECT_EQ(statistics.GetCurrentVideoMemory().textureCount, 4u);
}

TEST_F(PerformanceStatisticsTest, MemoryReportSumsTheSubsystemsInNameOrder)
{
    // There is no Initialize call here: unlike DumpStatistics, DumpMemory writes its file without
    // one.
    sources.gameObjects = 12;
    // The count under GRAPHIC_NONE comes out in the "Num Casts" line.
    sources.loaded = {{GRAPHIC_NONE, 9}, {GRAPHIC_NIF, 4}, {GRAPHIC_KFM, 2}, {GRAPHIC_DDS, 3}};
    // Sizes are cut to whole kB, not rounded: 1500 bytes print as 1 kB, and the two subsystems
    // together as 2 kB.
    sources.collisionBytes = 1500;
    sources.graphicSystemBytes = 1500;
    statistics.DumpMemory(folder.Wide("memory.log"));
    const std::string dash(70, '-');
    EXPECT_EQ(
        ReadFile("memory.log"),
        "\r\nCurrent memory usage:\r\n" + dash +
            "\r\nNum GameObjects   : 12\r\nNum GraphicObjects: 0\r\nNum Casts         : 9"
            "\r\n-> Num NIF        : 4\r\n-> Num KFM        : 2\r\n-> Num Tex (dds)  : 3\r\n" +
            dash +
            "\r\n\r\nAudioSystem:\r\n\t\t\t0 kB\r\nCellPartitionSystem:\r\n\t\t\t0 kB\r\n"
            "CollisionSystem:\r\n\t\t\t1 kB\r\nGameObjectManager:\r\n\t\t\t0 kB\r\n"
            "GraphicData:\r\n\t\t\t0 kB\r\nGraphicSystem:\r\n\t\t\t1 kB\r\n\r\n" +
            dash + "\r\n\r\nComplete:\t\t2 kB\r\n");
}

TEST_F(PerformanceStatisticsTest, StatisticsReportSections)
{
    // The profiler's timers are shared by the whole process, so those left by other tests could
    // show up in this report.
    Profiler::ClearTimers();
    Profiler::ResetProfiler();
    ASSERT_TRUE(statistics.Initialize());
    statistics.DumpStatistics(folder.Wide("empty.log"));
    std::string report = ReadFile("empty.log");
    const std::string equals(70, '=');
    const std::string start =
        "\r\n\r\n" + equals + "\r\nUpdateEventSys (# 0/Frame)\t\t0 / 0 ms\r\nUpdateTimer";
    // The opening is compared as a whole, the rest by searching for pieces, so text between those
    // pieces may change without failing the test.
    EXPECT_EQ(report.substr(0, start.size()), start);
    EXPECT_NE(report.find("list of loaded textures (0)"), std::string::npos);
    EXPECT_NE(report.find("\r\nSum of Textures:           0 kB\r\nframe info\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("\r\nApplication::Draw (Max/Avg):\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n\tGSys_DrawInternal:\r\n\t\t\t\t0 / 0 ms\r\n"), std::string::npos);
    EXPECT_NE(report.find("GuiDayChangeTime: Temp7:\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nEventSystem CallbackTimeLog (evtKeyPress):    list\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("\r\nother Profilers:\r\n---"), std::string::npos);

    // The first two numbers come out in reverse order: {2, 3, 2048} prints as "(  3|  2|" and its
    // 2048 bytes as 2kB.
    sources.graphic.textures[u"t\\cast\\a.dds"] = {2, 3, 2048};
    sources.graphic.textures[u"plain.dds"] = {1, 1, 1024};
    statistics.Update(status);
    statistics.DumpStatistics(folder.Wide("statistics.log"));
    report = ReadFile("statistics.log");
    EXPECT_NE(report.find("list of loaded textures (2)"), std::string::npos);
    // The name column is 67 characters wide: "..plain.dds" has 11 and gets 56 blanks,
    // "..\cast\a.dds" has 13 and gets 54. The leading "t" of the second path gives way to the
    // dots, while a name without a backslash is kept whole.
    EXPECT_NE(report.find("\r\n..plain.dds" + std::string(56, ' ') +
                          " (  1|  1| loaded:   1| size:     1kB )"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\r\n..\\cast\\a.dds" + std::string(54, ' ') +
                          " (  3|  2| loaded:   3| size:     2kB )"),
              std::string::npos);
    EXPECT_NE(report.find("\r\nSum of Textures:           3 kB"), std::string::npos);
}
