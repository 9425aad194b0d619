#pragma once
// Where the wheel step's vessel stands and how big it is, so that a careful throw can fill the
// built-in probe outline. The probes trace a teapot body around a vertical axis at x = 2.668,
// z = 0, radius 0.088 .. 0.148, heights 0.076 .. 0.213. A probe counts when its outward ray meets a
// front face within 0.05 in x; rays cast outward from inside the hollow meet the INNER wall from
// its front (an outer wall, met from inside the clay, faces away), so the inner wall has to lie
// just outside the outline: 0 to 0.05 beyond each probe.
//
// Keep the vessel at world scale 1: the wall limits and a drag's band are world distances only at
// scale 1. With these numbers an untouched vessel (inner radius 0.085, inside every probe) scores
// 0, and one widening drag landing at y 0.145 fills the outline (100) after 45 to 70 frames of
// movement; every few frames of a drag move the percent. Nothing but the vessel may collide on the
// probe rays' way out (they run far to either side at z = 0, y 0.08 .. 0.4).
namespace Kilnvale::WheelLayout {

inline constexpr float kAxisX = 2.668f;  // world position of the wheel's axis (the vessel's origin)
inline constexpr float kAxisZ = 0.0f;
inline constexpr float kBaseY = 0.05f;  // world height of the wheel top the vessel stands on

// Pottery fields.
inline constexpr float kOuterRadius = 0.1f;
inline constexpr float kInnerRadius = 0.085f;  // wall 0.015; the inner wall may grow to 0.185
inline constexpr float kHeight = 0.02f;        // one layer; 10 layers stand 0.2 high, a drag spans +-0.1
inline constexpr int kLayer = 10;
inline constexpr float kDropRatio = 0.0015f;  // the widest move a frame, at the touch height

// The throw that fills the outline: land at this height and widen.
inline constexpr float kTargetTouchY = 0.145f;
inline constexpr int kTargetFramesMin = 45;
inline constexpr int kTargetFramesMax = 70;

}  // namespace Kilnvale::WheelLayout
