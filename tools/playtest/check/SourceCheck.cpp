/*
 * Scans the text of a source file with regular expressions and compares what it names with the
 * tables and the assets. CheckSource runs three scans in turn, for formatted texts, resource paths
 * and audio clips, and each adds its own findings under the file's name. The paths are looked up
 * in the asset folder of Game::Current(), so a game must be running. StringLiterals shares the
 * matching helper but checks nothing and returns the literals to its caller.
 */
#include <map>
#include <regex>

#include "core/tables/Tables.h"
#include "engine/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/draw/Picture.h"
#include "playtest/check/Checks.h"

namespace {

using Match = std::match_results<std::string_view::const_iterator>;

// The matches hold iterators into `text`, so the characters behind it must outlive them.
std::vector<Match> Matches(std::string_view text, const std::regex& pattern) {
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    return {Iterator(text.begin(), text.end(), pattern), Iterator()};
}

// `rest` follows the first argument of a call.
int FurtherArguments(std::string_view rest) {
    // Counts the commas that stand outside any bracket, up to the bracket that closes the call.
    // For ", a, Max(b, c))" the comma within Max is at depth 1 and is passed over, the last
    // bracket takes the depth below 0, and the answer is 2.
    int depth = 0, commas = 0;
    for (const char c : rest) {
        if (c == '(' || c == '{' || c == '[') ++depth;
        if ((c == ')' || c == '}' || c == ']') && --depth < 0) break;
        if (c == ',' && depth == 0) ++commas;
    }
    return commas;
}

// Reading the tables has found a row for each text id that the code names; here each text that a file formats is
// given as many values as its placeholders take.
void CheckTexts(std::string_view name, std::string_view code, std::span<const NamedText> named, const Tables& tables,
                Findings& findings) {
    std::map<std::string_view, int> ids;
    for (const NamedText& text : named) {
        // Names belong to a file, so the same name in another file does not count.
        if (text.file == name) ids.emplace(text.name, text.id);
    }
    static const std::regex kFormatCall(R"(Format\(\s*TextOf\(text::(k\w+)\))");
    for (const Match& call : Matches(code, kFormatCall)) {
        const auto id = ids.find(call[1].str());
        const auto* row = id == ids.end() ? nullptr : tables.MultlingualEntity.Find(id->second);
        if (!row) continue;
        // The match ends just behind TextOf(...), so what follows is either the comma before the
        // first value or the bracket that closes Format.
        const int given = FurtherArguments({call[0].second, code.end()});
        // Asks for equality, so a value too many is reported as well as one too few.
        findings.Expect(PlaceholderCount(row->Chinese) == given, name, R"(text {} "{}" is given {} values)", row->Id,
                        row->Chinese, given);
    }
}

// A path may name a picture, or an XML file that the code names without its extension.
bool ResourceExists(const std::string& path) {
    return Picture::Load(path) || std::filesystem::exists(Game::Current().AssetDir() / (path + ".xml"));
}

// A path with a placeholder, or one that code goes on to extend, must at least begin some resource's path.
bool BeginsAResource(const std::string& start) {
    const std::filesystem::path prefix = Game::Current().AssetDir() / start;
    std::error_code missing;
    // Looks in one folder, not below it. "Icons/item_" searches Icons for an entry that begins so;
    // "Icons/" accepts any entry in it. A folder that does not exist sets the error code and gives
    // an empty walk, so the answer is false and nothing is thrown.
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), missing)) {
        if (entry.path().string().starts_with(prefix.string())) return true;
    }
    return false;
}

void CheckPaths(std::string_view name, std::string_view code, Findings& findings) {
    // The second group tells what ended the path: a placeholder, a quote followed by a plus, or a
    // bare quote. The plus must be tried before the bare quote, or an extended path would pass for
    // a whole one.
    static const std::regex kPath(R"re("((?:Art|Effect|Icons|Prefabs|scenes|theme)/[^"{]*)(\{|"\)?\s*\+|"))re");
    for (const Match& path : Matches(code, kPath)) {
        const bool isWhole = path[2] == "\"" && !path[1].str().ends_with('/');
        findings.Expect(isWhole ? ResourceExists(path[1]) : BeginsAResource(path[1]), name, "no resource {}",
                        path[1].str());
    }
}

void CheckClips(std::string_view name, std::string_view code, std::string_view sharedNames, Findings& findings) {
    // The argument is either a literal, in group 1, or a constant, in group 2, written behind
    // Config:: or beginning with k. A call with any other argument does not match and goes
    // unchecked.
    static const std::regex kPlayCall(R"re(Play(?:Effect|Music|MainMusic)\((?:"([^"]+)"|(?:Config::|(?=k))(\w+)))re");
    for (const Match& call : Matches(code, kPlayCall)) {
        std::string clip = call[1];
        if (call[2].matched) {
            const std::regex definition(fmt::format(R"re(\b{}(?:\[\])? = "([^"]+)")re", call[2].str()));
            // The last match wins, so the file's own definition comes second and overrides a
            // shared one of the same name. Without any definition the clip stays empty and is not
            // checked.
            for (const std::string_view source : {sharedNames, code}) {
                for (const Match& found : Matches(source, definition)) clip = found[1];
            }
        }
        if (!clip.empty()) findings.Expect(AudioClip::Load("Music/" + clip) != nullptr, name, "no clip {}", clip);
    }
}

}  // namespace

std::vector<std::string> StringLiterals(std::string_view code) {
    // Comments and character literals are matched so that a quote within them does not open a
    // string; they leave group 1 unmatched and are dropped below. Escapes stay as written, so a
    // line break remains a backslash and an n.
    static const std::regex kCommentOrLiteral(R"re(//[^\n]*|'\\?.'|"((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> literals;
    for (const Match& match : Matches(code, kCommentOrLiteral)) {
        if (match[1].matched) literals.push_back(match[1]);
    }
    return literals;
}

void CheckSource(std::string_view name, std::string_view code, std::string_view sharedNames,
                 std::span<const NamedText> named, const Tables& tables, Findings& findings) {
    CheckTexts(name, code, named, tables, findings);
    CheckPaths(name, code, findings);
    CheckClips(name, code, sharedNames, findings);
}
