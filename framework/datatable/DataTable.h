#pragma once
// Rows of one type by id, loaded from {"rows": [{"Id": 30001, ...}, ...]}. Loading checks every row
// and reports all problems at once; a table that fails to load keeps the rows it had. Row pointers
// stay valid until the next successful Load.
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/datatable/DataRow.h"
#include "framework/datatable/DataTableBase.h"

namespace framework {

template <DataRow TRow>
class DataTable final : public DataTableBase {
public:
    explicit DataTable(std::string name = {}) : DataTableBase(std::move(name), typeid(TRow)) {}

    // Replaces the rows with the document's. Errors name the table, the row index and the field,
    // one line per problem.
    LoadResult Load(std::string_view jsonText) {
        nlohmann::json document;
        const nlohmann::json* rowsJson = nullptr;
        if (LoadResult found = RowsOf(jsonText, document, rowsJson); !found) return found;

        std::vector<TRow> rows;
        rows.reserve(rowsJson->size());
        std::unordered_map<int, std::size_t> indexById;
        std::unordered_map<int, std::size_t> documentIndexById;  // for duplicate messages
        std::string errors;
        auto report = [&](const std::string& line) {
            if (!errors.empty()) errors += '\n';
            errors += line;
        };
        for (std::size_t i = 0; i < rowsJson->size(); ++i) {
            const nlohmann::json& rowJson = (*rowsJson)[i];
            if (!rowJson.is_object()) {
                report(RowError(i, "should be an object"));
                continue;
            }
            TRow row;
            engine::LoadContext context;
            context.file = RowLabel(i);
            engine::ReadFields(engine::DescribedFields<TRow>(), rowJson, row, context, "a " + Label() + " row");
            if (!context.Ok()) {
                for (const engine::ContentError& error : context.errors) report(error.ToString());
                continue;
            }
            const int id = static_cast<int>(row.id);
            if (auto [it, added] = documentIndexById.emplace(id, i); !added) {
                report(DuplicateIdError(i, id, it->second));
                continue;
            }
            indexById.emplace(id, rows.size());
            rows.push_back(std::move(row));
        }
        if (!errors.empty()) return LoadResult::Failure(std::move(errors));
        rows_ = std::move(rows);
        indexById_ = std::move(indexById);
        return LoadResult::Success();
    }

    const TRow* GetDataRow(int id) const {
        auto it = indexById_.find(id);
        return it == indexById_.end() ? nullptr : &rows_[it->second];
    }
    bool HasDataRow(int id) const { return indexById_.contains(id); }
    int Count() const override { return static_cast<int>(rows_.size()); }
    // In document order.
    std::vector<const TRow*> GetAllDataRows() const {
        std::vector<const TRow*> all;
        all.reserve(rows_.size());
        for (const TRow& row : rows_) all.push_back(&row);
        return all;
    }

    std::type_index RowType() const override { return typeid(TRow); }

private:
    std::vector<TRow> rows_;
    std::unordered_map<int, std::size_t> indexById_;
};

}  // namespace framework
