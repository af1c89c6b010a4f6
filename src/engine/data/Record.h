#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Lists a record's stored fields in their stored order. JSON (engine/data/Json.h) and CSV (engine/data/Csv.h) both
// come from this one list.
//
//     struct Stack {
//         int Id = 0;
//         std::string Note;
//         RECORD(Id, Note)
//     };
#define RECORD(...)                                     \
    template <class Visit>                              \
    void VisitFields(Visit&& visit) {                   \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                   \
    template <class Visit>                              \
    void VisitFields(Visit&& visit) const {             \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

// Text that does not fit its record. The message says where, and what was found there. What it quotes may hold a NUL
// byte, where the message, a C string, would end for everyone who reads it: a NUL is written out as \x00 instead, as
// the log writes the other controls.
class DataError : public std::runtime_error {
public:
    explicit DataError(std::string_view message) : std::runtime_error(WithNulsWrittenOut(message)) {}

private:
    static std::string WithNulsWrittenOut(std::string_view message) {
        std::string text;
        for (const char letter : message) letter == '\0' ? text += "\\x00" : text += letter;
        return text;
    }
};
