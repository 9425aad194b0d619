#pragma once
// The application's top-level state machine. The game hands over its procedures and the first
// one before the component starts; the procedures are owned here and released at the end.
#include <functional>
#include <memory>
#include <vector>

#include "framework/procedure/ProcedureManager.h"
#include "framework/runtime/FrameworkComponent.h"

namespace framework {

class ProcedureComponent : public FrameworkComponent {
public:
    // `start` starts the entrance procedure, e.g. [](ProcedureManager& m) { m.StartProcedure<ProcedureLaunch>(); }
    void Configure(std::vector<std::unique_ptr<ProcedureBase>> procedures,
                   std::function<void(ProcedureManager&)> start);
    ProcedureManager& Manager() { return manager_; }
    ProcedureBase* CurrentProcedure() const { return manager_.CurrentProcedure(); }
    template <class T>
    T* GetProcedure() const {
        return manager_.GetProcedure<T>();
    }
    void UpdateProcedures(float elapse, float realElapse) { manager_.Update(elapse, realElapse); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ProcedureManager manager_;
    std::vector<std::unique_ptr<ProcedureBase>> procedures_;
    std::function<void(ProcedureManager&)> start_;
};

}  // namespace framework
