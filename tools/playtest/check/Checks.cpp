/*
 * Goes through the running game's tables, layouts and source code and gathers what is wrong with
 * them in one Findings. Text from all three ends up in CheckGlyphs, which asks the game's fonts
 * for each character beyond ASCII. The game must have started first, because the checks use its
 * loaded data, fonts and layouts.
 */
#include "playtest/check/Checks.h"

#include <fstream>
#include <set>
#include <sstream>

#include "core/tables/DataManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/data/Fields.h"
#include "engine/draw/Fonts.h"
#include "engine/layout/Instantiate.h"
#include "engine/layout/Layouts.h"

namespace fs = std::filesystem;

namespace {

// The sorted set keeps findings in the same order whatever order the disk lists files in.
// Extensions include the dot. A missing folder throws, and the callers here do not catch it.
std::set<fs::path> FilesIn(const fs::path& folder, const std::set<fs::path>& extensions) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (extensions.contains(entry.path().extension())) files.insert(entry.path());
    }
    return files;
}

// A file that cannot be opened gives empty text, just as an empty file does.
std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void CheckGlyphs(std::string_view where, std::string_view text, Findings& findings) {
    const Fonts& fonts = Game::Current().Own<Fonts>();
    std::u32string missing = DecodeUtf8(text);
    // What remains is the characters to report, so one finding covers the whole text.
    std::erase_if(missing, [&](char32_t character) { return character < 0x80 || fonts.Has(character); });
    findings.Expect(missing.empty(), where, "no font has {}", EncodeUtf8(missing));
}

void CheckTableGlyphs(Findings& findings) {
    Data().ForEachTable([&](const auto& table, const auto& /*index*/) {
        for (const auto& row : table.Sheet1) {
            ForEachField(row, [&]<class Cell>(std::string_view column, const Cell& cell) {
                // Columns of other types are skipped at compile time.
                if constexpr (std::is_same_v<Cell, std::string>) {
                    CheckGlyphs(fmt::format("{}.csv, row {}, {}", table.name, IdOf(row), column), cell, findings);
                }
            });
        }
    });
}

void CheckElement(const Element& element, Findings& findings) {
    if (const std::string* text = element.Find("text")) CheckGlyphs(element.where, *text, findings);
    if (const std::string* id = element.Find("nID")) {
        // An nID that is not a number is looked up as 0.
        findings.Expect(Data().MultlingualEntity.Contains(ParseNumber<int>(*id).value_or(0)), element.where,
                        "text {} has no row", *id);
    }
    for (const Element& child : element.children) CheckElement(child, findings);
}

// The scenes were built and bound when the game started; templates are built only on demand, so each is tried here.
void CheckLayouts(Findings& findings) {
    Game& game = Game::Current();
    // Templates need a parent to be built under; destroying this one at the end removes them all
    // together.
    Node& workbench = game.Root().AddChild("Workbench");
    for (const fs::path& file : FilesIn(game.AssetDir(), {".xml"})) {
        // Layouts go by their path without extension: "scenes/Main.xml" becomes "scenes/Main".
        const std::string path = file.lexically_relative(game.AssetDir()).replace_extension().string();
        if (path.starts_with("theme/")) continue;
        try {
            CheckElement(game.Own<Layouts>().Document(path), findings);
            // Scenes still had their texts checked above.
            if (!path.starts_with("scenes/")) InstantiateHidden(path, workbench);
        } catch (const FatalError& error) {
            // Caught per file, so one broken layout does not keep the rest from being checked.
            findings.Expect(false, path, "{}", error.what());
        }
    }
    workbench.Destroy();
}

void CheckSources(const fs::path& sourceDir, Findings& findings) {
    const std::string sharedNames = Contents(sourceDir / "core/tables/Config.h");
    for (const fs::path& file : FilesIn(sourceDir, {".h", ".cpp"})) {
        const std::string name = file.lexically_relative(sourceDir).string();
        // Engine sources are exempt from both the source check and the glyph check.
        if (name.starts_with("engine/")) continue;
        const std::string code = Contents(file);
        CheckSource(name, code, sharedNames, NamedTexts(), Data(), findings);
        for (const std::string& literal : StringLiterals(code)) CheckGlyphs(name, literal, findings);
    }
}

}  // namespace

void CheckTables(const std::filesystem::path& folder, Findings& findings) {
    try {
        // Loads into a separate object, leaving the tables that the game is using untouched. The
        // first DataError ends the load, so a folder yields at most one problem here.
        Tables tables;
        tables.SetEntity(folder);
        // Counted by hand, as no Expect runs when the load succeeds.
        ++findings.checks;
    } catch (const DataError& error) {
        findings.Expect(false, folder.filename().string(), "{}", error.what());
    }
}

Findings CheckEverything() {
    Findings findings;
    CheckTables(Game::Current().AssetDir() / "tables", findings);
    // CheckReach waits for tables that loaded without a problem; the checks after it run either
    // way.
    if (findings.problems.empty()) CheckReach(Data(), findings);
    CheckTableGlyphs(findings);
    CheckLayouts(findings);
    CheckSources(GAME_SOURCE_DIR, findings);
    return findings;
}
