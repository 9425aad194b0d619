#pragma once
// Repeatable value noise (no global random state), for grain, wear and chipped edges.
namespace paint {

// 0..1 from a lattice point and a seed.
float Hash(int x, int y, int seed);
// Smooth noise in 0..1 on a lattice of unit cells.
float Noise(float x, float y, int seed);
// A few octaves of noise, 0..1.
float Fbm(float x, float y, int seed);

}  // namespace paint
