/*
 * Decides how much of a server's reply reaches the log. LogReply writes the status and any error,
 * but the body only for an open exchange, and then through Loggable. That puts a note in place of
 * a text in which HoldsSecret finds a telling word or a key of the build.
 */
#include "services/Exchange.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/BuildSettings.h"
#include "engine/Game.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr std::array kSecretWords{"token", "secret", "id_card", "idcard", "true_name", "key\"", "key="};

bool HoldsSecret(std::string_view text) {
    std::string lowerCase(text);
    for (char& letter : lowerCase) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto isNamed = [&](const char* word) { return lowerCase.find(word) != std::string::npos; };
    // Words are sought in the lower-case copy, keys in the text as it stands. An empty key is
    // skipped because find would match it in every text.
    const auto isQuoted = [&](const std::string& key) { return !key.empty() && text.find(key) != text.npos; };
    const auto& settings = Game::Current().Own<BuildSettings>();
    return std::ranges::any_of(kSecretWords, isNamed) || isQuoted(settings.maker_key) ||
           isQuoted(settings.store_client_token);
}

}  // namespace

std::string_view Loggable(std::string_view text) {
    return HoldsSecret(text) ? "(left out, because it may hold a secret)" : text;
}

void LogReply(const HttpReply& reply, Secrecy secrecy) {
    Log::Info("responseCode:{}", reply.status);
    // A warning, because a server that is out of reach is no fault of the game's.
    if (!reply.error.empty()) Log::Warning("Error:{}", reply.error);
    if (secrecy == Secrecy::Open) Log::Info("{}", Loggable(reply.body));
}
