/*
 * Carries vectors, rotations and poses between the engine's types and Bullet's, without a change
 * of axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/Math.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// Quat takes w first and Bullet takes it last, so the parts are named one by one.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform PlaceAt(Vec3 position, Quat rotation = {1, 0, 0, 0}) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine::physics
