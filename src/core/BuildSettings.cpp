/*
 * Reads the settings from JSON and checks the values that have a fixed form. Check reports a wrong
 * value as a DataError that starts with its path, so one handler in Load can put the file's name
 * before it.
 */
#include "core/BuildSettings.h"

#include <optional>

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/data/Json.h"

namespace {

void CheckUrl(std::string_view name, const std::string& url) {
    if (url.empty() || url.starts_with("http://") || url.starts_with("https://")) return;
    throw DataError(fmt::format("/{}: expected an http or https URL", name));
}

void Check(const BuildSettings& settings) {
    CheckUrl("account_url", settings.account_url);
    CheckUrl("maker_url", settings.maker_url);
    CheckUrl("maker_resource_url", settings.maker_resource_url);
    const std::string& login = settings.stand_ins.store_login;
    if (login != "accept" && login != "cancel" && login != "fail") {
        throw DataError(fmt::format("/stand_ins/store_login: expected accept, cancel or fail, found \"{}\"", login));
    }
}

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    try {
        auto settings = FromJson<BuildSettings>(*text);
        Check(settings);
        return settings;
    } catch (const DataError& error) {
        // The parser goes on to quote the text it stumbled over, which may be a key.
        const std::string_view problem = error.what();
        // Without the marker, find returns npos and substr keeps the whole message.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), problem.substr(0, problem.find("; last read"))));
    }
}
