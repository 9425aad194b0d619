#pragma once
// Position, rotation and scale of an object relative to its parent. The child list itself lives
// on GameObject (which owns its children); Transform gives the usual views onto it.
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform() = default;

    // Local
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    virtual void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

    // World
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees)); }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }

    // Point and direction mappings. TransformDirection uses rotation only; TransformVector also scale.
    Vec3 TransformPoint(const Vec3& p) const { return engine::TransformPoint(localToWorldMatrix(), p); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return engine::TransformPoint(worldToLocalMatrix(), p); }
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const { return engine::TransformDirection(localToWorldMatrix(), v); }
    Vec3 InverseTransformVector(const Vec3& v) const { return engine::TransformDirection(worldToLocalMatrix(), v); }

    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Translate(const Vec3& delta, Space space = Space::Self);

    // Hierarchy
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Relative path lookup: names separated by '/', one level per name, inactive objects included.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The path from the root, names joined by '/'.
    std::string PathFromRoot() const;

    bool IsRect() const { return isRect_; }

protected:
    bool isRect_ = false;
    void MarkDirty() const;

private:
    friend class GameObject;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    mutable Mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
