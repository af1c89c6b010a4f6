#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Game.h"
#include "engine/data/Json.h"
#include "engine/storage/Preferences.h"

// Whole records as JSON in the preferences. Reading throws DataError for a text that does not fit the record, and for a
// null anywhere but where the writing puts one: a member whose value is lost is damage, not a member to start afresh.
struct DataProcess {
    template <class T>
    static std::optional<T> GetJson(std::string_view savePath) {
        const Preferences& prefs = Game::Current().Prefs();
        if (!prefs.HasKey(savePath)) return std::nullopt;
        return FromJson<T>(prefs.GetString(savePath), JsonReader::kAnySize, Nulls::OnlyForEmpty);
    }

    template <class T>
    static T GetNetJson(std::string_view text) {
        // Several times what the longest game leaves in a save.
        constexpr int kMostValues = 20000;
        return FromJson<T>(text, kMostValues, Nulls::OnlyForEmpty);
    }

    template <class T>
    static std::string TextOf(const T& record) {
        return ToJson(record, EmptyText::AsNull);
    }

    template <class T>
    static bool SaveJson(std::string_view savePath, const T& record) {
        return Game::Current().Prefs().SetString(savePath, TextOf(record));
    }
};
