#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

// Three tables spell it ID.
template <class Row>
concept HasLowerCaseId = requires(Row row) {
    row.Id;
};

template <class Row>
int IdOf(const Row& row) {
    if constexpr (HasLowerCaseId<Row>) {
        return row.Id;
    } else {
        return row.ID;
    }
}

template <class Row>
struct Table {
    std::string_view name;  // of its file, without ".csv"
    std::vector<Row> Sheet1;

    // The first row that `matches`, or null.
    template <class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : Sheet1) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    template <class Predicate>
    std::vector<const Row*> Where(Predicate matches) const {
        std::vector<const Row*> rows;
        for (const Row& row : Sheet1) {
            if (matches(row)) rows.push_back(&row);
        }
        return rows;
    }
};

[[noreturn]] void ThrowMissingRow(std::string_view table, int id);

template <class Row>
class RowIndex {
public:
    RowIndex() = default;
    explicit RowIndex(std::string_view table) : table_(table) {}

    // Throws DataError when there is no such row.
    const Row& At(int id) const {
        const Row* row = Find(id);
        if (!row) ThrowMissingRow(table_, id);
        return *row;
    }
    const Row* Find(int id) const {
        const auto found = rows_.find(id);
        return found == rows_.end() ? nullptr : static_cast<const Row*>(found->second);
    }
    std::string_view TableName() const { return table_; }
    bool Contains(int id) const { return rows_.contains(id); }

    // False when the id is taken.
    bool Add(int id, const Row& row) { return rows_.emplace(id, &row).second; }

private:
    std::string_view table_;
    std::unordered_map<int, const void*> rows_;  // one map type for all tables: most files include this header
};
