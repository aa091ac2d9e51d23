/*
 * Three colliders that differ in the `Shape` they hand out. Their setters go through
 * `Collider::Change`, which ignores an equal value and otherwise reshapes, so writing a field
 * directly would leave a live collider's simulation unaware. `LocalShape` is built from the fields
 * on each call.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

    Shape LocalShape() const override { return {.kind = Shape::Kind::box, .size = size}; }

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

    Shape LocalShape() const override { return {.kind = Shape::Kind::sphere, .radius = radius}; }

private:
    float radius = 0.5F;
};

// Left open to inheritance, as `CharacterController` builds on it.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }

    /// The axis of its object that it lies along.
    Axis Along() const { return along; }
    void SetAlong(Axis value) { Change(along, value); }

    // Holds neither the center nor the object's scale; whoever places the shape applies both.
    Shape LocalShape() const override {
        return {.kind = Shape::Kind::capsule, .radius = radius, .height = height, .axis = along};
    }

private:
    float radius = 0.5F;
    // Includes the round ends: with radius 0.5, the straight part is 2 - 2 * 0.5 = 1.
    float height = 2.0F;
    Axis along = Axis::y;
};

}  // namespace engine
