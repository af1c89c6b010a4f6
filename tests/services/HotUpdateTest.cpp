/*
 * Plays a one-node scene with the LoadDll component and judges it by one text, which reads "nihao"
 * once the library has run and keeps "before" when it has not. A test has to put its file in place
 * before it calls Run, since Run builds the game, steps it and tears it down again.
 */
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/SceneLoad.h"
#include "engine/widgets/Text.h"
#include "services/hot_update/LoadDll.h"
#include "support/OnlineTest.h"
#include "support/SharedAccountServer.h"

namespace {

namespace fs = std::filesystem;

class HotUpdate : public CleanLogTest {
protected:
    // Plays a scene that carries the loader, and gives what its text then says.
    std::string Run() {
        create_directory_symlink(shipped / "theme", assets.Path() / "theme");
        WriteWholeFile(assets.Path() / "Test.xml",
                       R"(<Node name="Canvas" component="LoadDll"><Text name="MYFrist" text="before"/></Node>)");
        Game game({.dataDir = data.Path(), .assetDir = assets.Path()});
        game.Own<ComponentRegistry>().Add<LoadDll>("LoadDll");
        SceneLoad::Now("Test");
        game.Step();
        game.Step();
        return game.Root().At<Text>("MYFrist").GetText();
    }

    // Must stay above library, whose path is built from assets while the members are initialised
    // in order.
    TemporaryFolder assets, data;
    const fs::path shipped = SharedAccountServer::Assets().parent_path();
    const fs::path library = assets.Path() / "HotUpdate.dll.bytes";
};

TEST_F(HotUpdate, TheShippedLibraryRuns) {
    copy_file(shipped / library.filename(), library);
    EXPECT_EQ(Run(), "nihao");
}

TEST_F(HotUpdate, ABadFileIsLoggedAndTheGameGoesOn) {
    WriteWholeFile(library, "not a library");
    EXPECT_EQ(Run(), "before");
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
}

TEST_F(HotUpdate, AFileInTheWritableFolderIsNeverLoaded) {
    // The same good library as in the first test, so only its folder can explain the unchanged
    // text.
    copy_file(shipped / library.filename(), data.Path() / library.filename());
    EXPECT_EQ(Run(), "before");
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
}

}  // namespace
