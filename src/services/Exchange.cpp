#include "services/Exchange.h"

#include "engine/net/HttpClient.h"

void LogReply(const HttpReply& reply, Secrecy secrecy) {
    Log::Info("responseCode:{}", reply.status);
    // A warning, because a server that is out of reach is no fault of the game's.
    if (!reply.error.empty()) Log::Warning("Error:{}", reply.error);
    if (secrecy == Secrecy::Open) Log::Info("{}", reply.body);
}
