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
    engine::LoadResult<> Load(std::string_view jsonText) {
        nlohmann::json document;
        const nlohmann::json* rowsJson = nullptr;
        if (engine::LoadResult<> found = RowsOf(jsonText, document, rowsJson); !found) return found;

        std::vector<TRow> rows;
        rows.reserve(rowsJson->size());
        std::unordered_map<int, std::size_t> indexById;
        std::unordered_map<int, std::size_t> documentIndexById;  // for duplicate messages
        engine::LoadResult<> result;
        for (std::size_t i = 0; i < rowsJson->size(); ++i) {
            const nlohmann::json& rowJson = (*rowsJson)[i];
            engine::LoadContext context;
            context.file = RowLabel(i);
            if (!rowJson.is_object()) {
                context.Error("should be an object");
            } else {
                TRow row;
                engine::ReadFields(engine::DescribedFields<TRow>(), rowJson, row, context, "a " + Label() + " row");
                const int id = static_cast<int>(row.id);
                if (context.Ok()) {
                    if (auto [it, added] = documentIndexById.emplace(id, i); !added) {
                        context.Error(DuplicateIdProblem(id, it->second));
                    } else {
                        indexById.emplace(id, rows.size());
                        rows.push_back(std::move(row));
                    }
                }
            }
            result.errors.insert(result.errors.end(), context.errors.begin(), context.errors.end());
        }
        if (!result) return result;
        rows_ = std::move(rows);
        indexById_ = std::move(indexById);
        return result;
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
