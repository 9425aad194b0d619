/*
 * Plain records that travel as user data from the code that shows an entity to the entity's
 * OnShow. EntityExtension reads the two ids to find the asset, and GameEntity applies the
 * placement.
 */
#pragma once
// What an entity is shown with: its id, its type (the "Entity" table row) and its placement.
#include <cstdint>

#include "engine/math/Math.h"

namespace Kilnvale {

class EntityData {
public:
    EntityData(std::int32_t entityId, std::int32_t typeId) : m_Id(entityId), m_TypeId(typeId) {}
    // Being virtual, it also makes the type polymorphic, which the dynamic cast to EffectData in
    // Effect::OnShow needs.
    virtual ~EntityData() = default;

    std::int32_t Id() const { return m_Id; }
    std::int32_t TypeId() const { return m_TypeId; }
    // Applied as a local position, relative to the entity's parent.
    const engine::Vec3& Position() const { return m_Position; }
    void SetPosition(const engine::Vec3& p) { m_Position = p; }
    const engine::Quat& Rotation() const { return m_Rotation; }
    void SetRotation(const engine::Quat& q) { m_Rotation = q; }

private:
    std::int32_t m_Id;
    std::int32_t m_TypeId;
    engine::Vec3 m_Position{0.0f};
    engine::Quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class TeapotData : public EntityData {
public:
    using EntityData::EntityData;
};

// Adds nothing to the base; ShowClod and ShowClodTool both take it.
class PotteryItem : public EntityData {
public:
    using EntityData::EntityData;
};

class EffectData : public EntityData {
public:
    EffectData(std::int32_t entityId, std::int32_t typeId) : EntityData(entityId, typeId) {}
    float KeepTime() const { return m_KeepTime; }

private:
    // In seconds; the class offers no way to change it.
    float m_KeepTime = 3.0f;
};

}  // namespace Kilnvale
