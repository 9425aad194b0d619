/*
 * Takes table text as far as its "rows" array and words the messages that name a table or row.
 * RowsOf parses, checks the outer object, then the array, stopping at the first problem; the typed
 * table reads the rows themselves.
 */
#include "framework/datatable/DataTableBase.h"

#include <fmt/format.h>

#include "framework/core/JsonScalar.h"
#include "framework/core/JsonText.h"
#include "framework/core/TypeName.h"

namespace framework {

// label_ is built from name_, which must therefore stay declared before it.
DataTableBase::DataTableBase(std::string name, std::type_index rowType)
    : name_(std::move(name)), label_(name_.empty() ? UnqualifiedTypeName(rowType) : name_) {}

DataTableBase::~DataTableBase() = default;

engine::LoadResult<> DataTableBase::RowsOf(std::string_view jsonText, nlohmann::json& document,
                                           const nlohmann::json*& rows) const {
    rows = nullptr;
    if (engine::LoadResult<> parsed = ParseJsonText(jsonText, document); !parsed) {
        return engine::LoadResult<>::Failure(fmt::format("Data table '{}': {}", label_, parsed.ErrorText()));
    }
    if (!document.is_object()) {
        return engine::LoadResult<>::Failure(
            fmt::format("Data table '{}': expected an object with \"rows\", got {}", label_, JsonKindName(document)));
    }
    auto it = document.find("rows");
    if (it == document.end() || !it->is_array()) {
        return engine::LoadResult<>::Failure(fmt::format("Data table '{}': \"rows\" should be an array", label_));
    }
    // Points into `document`, so the caller must keep that alive and unchanged while reading rows.
    rows = &*it;
    return engine::LoadResult<>::Success();
}

std::string DataTableBase::RowLabel(std::size_t index) const {
    return fmt::format("Data table '{}' rows[{}]", label_, index);
}

// `firstIndex` is a document position: Id 7 in rows[0] and rows[2] gives "duplicate Id 7 (also
// rows[0])".
std::string DataTableBase::DuplicateIdProblem(int id, std::size_t firstIndex) {
    return fmt::format("duplicate Id {} (also rows[{}])", id, firstIndex);
}

}  // namespace framework
