#pragma once

#include <cstddef>
#include <string_view>

#include "engine/data/Record.h"

// Takes the first name off a list such as "Id, Name, Price".
constexpr std::string_view TakeFieldName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    const size_t next = names.find_first_not_of(", ", comma);
    names = next == names.npos ? std::string_view() : names.substr(next);
    return name;
}

// Calls `visit(name, field)` for each field of a RECORD, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    record.VisitFields(
        [&]([[maybe_unused]] std::string_view names, auto&... fields) { (visit(TakeFieldName(names), fields), ...); });
}
