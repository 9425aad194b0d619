#pragma once
// Repeatable value noise (no global random state), for grain, wear and chipped edges.
namespace paint {

// 0..1 from a lattice point and a seed.
float Hash(int x, int y, int seed);
// Smooth noise in 0..1 on a lattice of unit cells; with `periodX` above 0 it repeats every
// periodX cells in x (textures that wrap round a body).
float Noise(float x, float y, int seed, int periodX = 0);
// A few octaves of noise, 0..1.
float Fbm(float x, float y, int seed);

}  // namespace paint
