#pragma once
// The part of a data table that does not depend on its row type: name, shape checks of the
// document, and error messages "Data table 'Sound' rows[3], field 'AssetName': is missing".
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/LoadResult.h"

namespace framework {

class DataTableBase {
public:
    virtual ~DataTableBase();
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    // The name it is kept under in a DataTableManager; may be empty.
    const std::string& Name() const { return name_; }
    // The name in messages: Name(), or the row type ("DRSound") for an unnamed table.
    const std::string& Label() const { return label_; }

    virtual std::type_index RowType() const = 0;
    virtual int Count() const = 0;

protected:
    DataTableBase(std::string name, std::type_index rowType);

    // Finds the "rows" array of a document; the error when there is none.
    engine::LoadResult<> RowsOf(std::string_view jsonText, nlohmann::json& document, const nlohmann::json*& rows) const;
    // "Data table 'Sound' rows[3]", where the messages about one row begin.
    std::string RowLabel(std::size_t index) const;
    static std::string DuplicateIdProblem(int id, std::size_t firstIndex);

private:
    std::string name_;
    std::string label_;
};

}  // namespace framework
