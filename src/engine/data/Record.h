#pragma once

#include <stdexcept>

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

// Text that does not fit its record. The message says where, and what was found there.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
