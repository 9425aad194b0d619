/*
 * Looks up row fields and words the problems for the reading templates in the header.
 */
#include "framework/datatable/RowReader.h"

#include <fmt/format.h>

namespace framework {

// Empty error text means success, so text left from an earlier row would make every read be
// skipped and Ok() return false.
RowReader::RowReader(const nlohmann::json& row, std::string& error) : row_(row), error_(error) { error_.clear(); }

const nlohmann::json* RowReader::Field(std::string_view field) const {
    auto it = row_.find(field);
    return it == row_.end() ? nullptr : &*it;
}

void RowReader::Fail(std::string_view field, std::string_view problem) {
    error_ = fmt::format("field '{}' {}", field, problem);
}

void RowReader::FailKind(std::string_view field, const char* wanted, const nlohmann::json& value) {
    error_ = fmt::format("field '{}' {}", field, JsonScalarProblem(value, wanted));
}

}  // namespace framework
