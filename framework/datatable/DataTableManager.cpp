/*
 * Looks up, removes and lists tables of mixed row types through their common base. Find is the
 * single place that matches a row type and name, and the typed templates in the header rely on it
 * both to refuse duplicates and to cast the result.
 */
#include "framework/datatable/DataTableManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace framework {

// The row type must match exactly, since GetDataTable casts the result to DataTable<TRow>
// unchecked. An empty name finds only the unnamed table, not just any table of that type.
DataTableBase* DataTableManager::Find(std::type_index rowType, std::string_view name) const {
    for (const auto& table : tables_) {
        if (table->RowType() == rowType && table->Name() == name) return table.get();
    }
    return nullptr;
}

bool DataTableManager::Destroy(std::type_index rowType, std::string_view name) {
    DataTableBase* table = Find(rowType, name);
    if (table == nullptr) return false;
    // Erasing the owning pointer deletes the table, so pointers to it or its rows dangle
    // afterwards.
    std::erase_if(tables_, [&](const auto& owned) { return owned.get() == table; });
    return true;
}

std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
    std::vector<DataTableBase*> all;
    all.reserve(tables_.size());
    for (const auto& table : tables_) all.push_back(table.get());
    return all;
}

// Shared by the failure LoadDataTable returns and the error CreateDataTable logs.
std::string DataTableManager::DuplicateMessage(std::type_index rowType, std::string_view name) {
    return fmt::format("Data table of '{}' named '{}' already exists.", UnqualifiedTypeName(rowType), name);
}

void DataTableManager::ReportDuplicate(std::type_index rowType, std::string_view name) {
    engine::Log::Error(DuplicateMessage(rowType, name));
}

}  // namespace framework
