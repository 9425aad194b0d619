#pragma once
// Every data table of the application, keyed by row type and name (most tables are unnamed:
// GetDataTable<DRSound>()).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/datatable/DataTable.h"

namespace framework {

class DataTableManager {
public:
    // Null, with an error logged, when a table of this row type and name exists.
    template <DataRow TRow>
    DataTable<TRow>* CreateDataTable(std::string_view name = {}) {
        if (Find(typeid(TRow), name) != nullptr) {
            ReportDuplicate(typeid(TRow), name);
            return nullptr;
        }
        auto table = std::make_unique<DataTable<TRow>>(std::string(name));
        DataTable<TRow>* created = table.get();
        tables_.push_back(std::move(table));
        return created;
    }

    // Creates the table and loads it; on any failure no table is kept.
    template <DataRow TRow>
    engine::LoadResult<> LoadDataTable(std::string_view jsonText, std::string_view name = {}) {
        if (Find(typeid(TRow), name) != nullptr)
            return engine::LoadResult<>::Failure(DuplicateMessage(typeid(TRow), name));
        auto table = std::make_unique<DataTable<TRow>>(std::string(name));
        engine::LoadResult<> result = table->Load(jsonText);
        if (result) tables_.push_back(std::move(table));
        return result;
    }

    template <DataRow TRow>
    DataTable<TRow>* GetDataTable(std::string_view name = {}) const {
        return static_cast<DataTable<TRow>*>(Find(typeid(TRow), name));
    }
    template <DataRow TRow>
    bool HasDataTable(std::string_view name = {}) const {
        return Find(typeid(TRow), name) != nullptr;
    }
    template <DataRow TRow>
    bool DestroyDataTable(std::string_view name = {}) {
        return Destroy(typeid(TRow), name);
    }

    int Count() const { return static_cast<int>(tables_.size()); }
    std::vector<DataTableBase*> GetAllDataTables() const;
    void DestroyAll() { tables_.clear(); }

private:
    DataTableBase* Find(std::type_index rowType, std::string_view name) const;
    bool Destroy(std::type_index rowType, std::string_view name);
    static std::string DuplicateMessage(std::type_index rowType, std::string_view name);
    static void ReportDuplicate(std::type_index rowType, std::string_view name);

    std::vector<std::unique_ptr<DataTableBase>> tables_;
};

}  // namespace framework
