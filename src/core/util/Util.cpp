/*
 * Parses separated lists, puts pictures on nodes and logs failed checks, keeping no state between
 * calls.
 */
#include "core/util/Util.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/data/Record.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

std::vector<int> Util::ParseStringToIntList(std::string_view str) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(str, ',')) {
        // Skipped pieces leave no gap, so positions can shift: "3,x,5" gives 3 and 5.
        if (const auto number = ParseNumber<int>(piece)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> Util::ParseStringToIntList(std::string_view str, char split) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(str, split)) {
        const auto number = ParseNumber<int>(piece);
        // One bad piece, an empty one included, discards the whole list.
        if (!number) throw DataError(fmt::format(R"("{}" in "{}" is not an integer)", piece, str));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> Util::ParseStringToStringList(std::string_view str, char split) {
    const auto pieces = Split(str, split);
    // The result owns its strings, so it may outlive the text behind `str`.
    return {pieces.begin(), pieces.end()};
}

void Util::SetImage(Node* iconTran, std::string_view path, bool setNative) {
    if (!iconTran || path.empty()) return Log::Warning("SetImage iconTran is null or path is null");
    auto* image = iconTran->Get<Image>();
    // The size changes only once the picture is set, so a failed load keeps the old size too.
    if (image && image->SetPicture(path) && setNative) image->SetNativeSize();
}

void Util::Check(bool bIsCheck, std::string_view msg) {
    if (!bIsCheck) Log::Error("CHECK:{}", msg);
}
