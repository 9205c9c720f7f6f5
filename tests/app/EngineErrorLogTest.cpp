#include "app/EngineErrorLog.h"
#include "engine/main/stream/NiSceneStream.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

TEST(EngineErrorLog, EngineRefusalsArriveInTheLog)
{
    CapturedLog log;
    InstallEngineErrorLog();
    NiSceneStream stream;
    const char junk[] = "no scene here\n";
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));
    RemoveEngineErrorLog();
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));

    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(log.console, std::vector<std::string>{"<memory>: Not a NIF file"});
}
