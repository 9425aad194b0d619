#!/usr/bin/env python3
"""Writes the three teapot templates and what they use: part meshes, materials, body textures and
the teapot's clips. This script is the source of the teapot content; edit it and run it again:

    python3 tools/make_teapot_content.py && python3 tools/make_teapot_icons.py

Units. Everything under a template's root is in the wheel vessel's mesh units (outer radius 0.1,
wall 0.015, ten layers 0.02 high, so a body is 0.2 high before the vertical stretch of 0.8 to 1.2,
with radii from 0.05 to 0.2). The root stands in the teapot's main pose (the hole step's): scale
0.2 at (0.001, -0.032, 0.034), so the part fitting runs in the pose the player sees.

Fitting, as the teapot does it:
- Bottom and lids are scaled to the measured radii, so their meshes just have to reach x = radius
  at column 0. The bottom is a coin in its own xy plane (it is scaled in x and y), turned flat.
- A lid lands at body height - 0.325 + offsetY: with offsetY 0.325 its origin sits on the rim,
  so every lid is modelled with its seat (the flange's underside) at y = 0.
- Handles (+z side) and spouts (-z side) are shifted 1 world unit out, then cast back at the body
  from their "probe" along (probe.x, probe.y, -+5) in world space. In this pose the ray is almost
  level: it drops by about (world y of the probe) in mesh units on its way in, so the probes sit
  low enough that the hit stays below the lowest rim (0.16) and above the foot for every body.
"""
import json
import math
import os

from teapot_png import Raster, value_noise

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")

MAIN_POSITION = (0.001, -0.032, 0.034)
MAIN_SCALE = 0.2

# Probe heights (mesh units). The fitted heights come out about 0.005 (handle) and 0.016 (spout)
# lower, see the module notes.
HANDLE_PROBE_Y = 0.135
SPOUT_PROBE_Y = 0.08
LID_OFFSET_Y = 0.325
LID_SCALE_RATIO = 0.95
LID_RADIUS = 0.1  # every lid's flange reaches x = 0.1
BOTTOM_RADIUS = 0.1
BOTTOM_THICKNESS = 0.006

OUTLINE_COLOR = [1.0, 0.78, 0.3, 1.0]
OUTLINE_WIDTH = 3.0

# The template's stand-in body, a gently bellied throw (outer wall bottom to top).
PLACEHOLDER_OUTER = [(0.092, 0.0), (0.104, 0.02), (0.116, 0.05), (0.121, 0.085), (0.118, 0.12),
                     (0.108, 0.155), (0.099, 0.185), (0.097, 0.2)]
WALL = 0.015


def r5(v):
    return round(v, 5) + 0.0


def vec(*v):
    return [r5(x) for x in v]


# ---------------------------------------------------------------------------------------------
# Output

def dump(obj, indent=0):
    """JSON with short arrays of numbers kept on one line."""
    pad = " " * indent
    if isinstance(obj, dict):
        if not obj:
            return "{}"
        items = [f'{pad} "{k}": {dump(v, indent + 1).lstrip()}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list):
        if all(isinstance(x, (int, float)) for x in obj) or all(isinstance(x, str) for x in obj) and len(obj) <= 3:
            return "[" + ", ".join(json.dumps(x) for x in obj) + "]"
        if all(isinstance(x, list) and all(isinstance(y, (int, float)) for y in x) for x in obj):
            rows = [", ".join("[" + ", ".join(json.dumps(y) for y in x) + "]" for x in obj[i:i + 4])
                    for i in range(0, len(obj), 4)]
            return "[\n" + ",\n".join(pad + "  " + row for row in rows) + "\n" + pad + "]"
        items = [pad + " " + dump(v, indent + 1).lstrip() for v in obj]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(obj, ensure_ascii=False)


def write(rel, obj):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(obj) + "\n")


# ---------------------------------------------------------------------------------------------
# Curves and mesh documents

def catmull_rom(ctrl, samples=5):
    """A smooth curve through every control point (tuples of any size)."""
    out = []
    n = len(ctrl)
    for i in range(n - 1):
        p0, p1, p2, p3 = ctrl[max(i - 1, 0)], ctrl[i], ctrl[i + 1], ctrl[min(i + 2, n - 1)]
        for s in range(samples):
            t = s / samples
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                                    + (-a + 3 * b - 3 * c + d) * t ** 3) for a, b, c, d in zip(p0, p1, p2, p3)))
    out.append(tuple(ctrl[-1]))
    return out


MESHES = {}


def mesh(name, doc):
    MESHES[name] = doc
    return "teapot/" + name


def lathe(name, profile, segments=40):
    return mesh(name, {"generator": "lathe", "profile": [vec(r, y) for r, y in profile], "segments": segments})


def tube(name, points, radii, sides=14, caps=True):
    return mesh(name, {"generator": "tube", "path": [vec(*p) for p in points], "radii": [r5(r) for r in radii],
                       "sides": sides, "caps": caps})


def sphere(name, radius, rings=12, segments=18):
    return mesh(name, {"generator": "sphere", "radius": radius, "rings": rings, "segments": segments})


def side_tube(name, ctrl, outward, samples=5, sides=14, x=0.0):
    """A tube in the x = 0 plane from (out, up, radius) control points; `outward` is +1 for the
    handle side (+z) and -1 for the spout side (-z)."""
    pts = catmull_rom(ctrl, samples)
    return tube(name, [(x, up, outward * out) for out, up, _ in pts], [r for _, _, r in pts], sides)


def spiral(centre, start_angle, turns, rho0, rho1, r0, r1, steps=28):
    """(out, up, radius) points of a flat spiral in the side plane."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = start_angle + 2 * math.pi * turns * t
        rho = rho0 + (rho1 - rho0) * t
        pts.append((centre[0] + rho * math.cos(a), centre[1] + rho * math.sin(a), r0 + (r1 - r0) * t))
    return pts


def lid_profile(dome, plug_depth=0.012):
    """A lid seated at y = 0: plug under the seat, flange out to LID_RADIUS, then the dome points
    (r, y) running inwards to the axis."""
    return [(0.0, -plug_depth), (0.058, -plug_depth), (0.06, -plug_depth * 0.5), (0.06, 0.0),
            (LID_RADIUS, 0.0)] + dome


# ---------------------------------------------------------------------------------------------
# Scene objects

def obj(name, components=(), children=(), position=None, rotation=None, scale=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    t = {}
    if position is not None:
        t["position"] = vec(*position)
    if rotation is not None:
        t["rotation"] = vec(*rotation)
    if scale is not None:
        t["scale"] = vec(*scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def renderer(mesh_name, material, shadow=True):
    comps = [{"type": "MeshFilter", "sharedMesh": mesh_name}, {"type": "MeshRenderer", "material": material}]
    if not shadow:
        comps[1]["dropShadow"] = False
    return comps


def deco(name, mesh_name, material, position=(0, 0, 0), rotation=None, scale=None):
    return obj(name, renderer(mesh_name, material, shadow=False), position=position, rotation=rotation, scale=scale)


def teapot_part(offset_y=0.0, scale_ratio=LID_SCALE_RATIO):
    return {"type": "TeapotPart", "outlineColor": OUTLINE_COLOR, "outlineWidth": OUTLINE_WIDTH,
            "offsetY": offset_y, "scaleRatio": scale_ratio}


# ---------------------------------------------------------------------------------------------
# Materials and body textures

MATERIALS = {
    "teapot_zisha": {"shader": "Lit", "floats": {"_Smoothness": 0.3}, "colors": {"_Color": [0.52, 0.28, 0.22, 1]},
                     "textures": {"_MainTex": "clay_grain"}},
    "teapot_zisha_dark": {"shader": "Lit", "floats": {"_Smoothness": 0.4}, "colors": {"_Color": [0.34, 0.17, 0.14, 1]},
                          "textures": {"_MainTex": "clay_grain"}},
    "teapot_xigua_body": {"shader": "Lit", "floats": {"_Smoothness": 0.6}, "colors": {"_Color": [1, 1, 1, 1]},
                          "textures": {"_MainTex": "teapot/xigua_stripes"}},
    "teapot_xigua_vine": {"shader": "Lit", "floats": {"_Smoothness": 0.5}, "colors": {"_Color": [0.30, 0.55, 0.19, 1]}},
    "teapot_xigua_stem": {"shader": "Lit", "floats": {"_Smoothness": 0.4}, "colors": {"_Color": [0.47, 0.42, 0.2, 1]}},
    "teapot_xigua_stem_dark": {"shader": "Lit", "floats": {"_Smoothness": 0.45},
                               "colors": {"_Color": [0.27, 0.24, 0.12, 1]}},
    "teapot_xigua_pith": {"shader": "Lit", "floats": {"_Smoothness": 0.5}, "colors": {"_Color": [0.9, 0.93, 0.74, 1]}},
    "teapot_xigua_bottom": {"shader": "Lit", "floats": {"_Smoothness": 0.5}, "colors": {"_Color": [0.2, 0.4, 0.18, 1]}},
    "teapot_qingwa_body": {"shader": "Lit", "floats": {"_Smoothness": 0.65}, "colors": {"_Color": [1, 1, 1, 1]},
                           "textures": {"_MainTex": "teapot/qingwa_skin"}},
    "teapot_qingwa_skin": {"shader": "Lit", "floats": {"_Smoothness": 0.65}, "colors": {"_Color": [0.45, 0.66, 0.27, 1]}},
    "teapot_qingwa_belly": {"shader": "Lit", "floats": {"_Smoothness": 0.55}, "colors": {"_Color": [0.86, 0.87, 0.6, 1]}},
    "teapot_qingwa_dark": {"shader": "Lit", "floats": {"_Smoothness": 0.5}, "colors": {"_Color": [0.18, 0.3, 0.12, 1]}},
    "teapot_qingwa_pupil": {"shader": "Lit", "floats": {"_Smoothness": 0.9}, "colors": {"_Color": [0.05, 0.05, 0.04, 1]}},
    "teapot_qingwa_reed": {"shader": "Lit", "floats": {"_Smoothness": 0.4}, "colors": {"_Color": [0.56, 0.6, 0.3, 1]}},
    # Hole targets: a glowing ring to dig at, and the dug hole.
    "teapot_hole_marker": {"shader": "Lit", "floats": {"_Smoothness": 0.8},
                           "colors": {"_Color": [1.0, 0.76, 0.3, 1], "_EmissionColor": [0.3, 0.2, 0.05, 1]}},
    "teapot_hole": {"shader": "Transparent", "colors": {"_Color": [1, 1, 1, 1]}, "textures": {"_MainTex": "teapot/hole"}},
}


def xigua_stripes():
    """Meridian stripes of a watermelon: u runs round the body, so stripes vary with x."""
    w, h = 256, 128
    img = Raster(w, h)
    light, dark = (0.42, 0.66, 0.3), (0.09, 0.3, 0.11)
    stripes = 12
    for y in range(h):
        for x in range(w):
            u, v = (x + 0.5) / w, (y + 0.5) / h
            wobble = 0.022 * math.sin(v * math.pi * 5.0 + 1.3) + 0.012 * math.sin(v * math.pi * 11.0)
            wobble += 0.01 * (value_noise(u * 32, v * 8, 32, 7) - 0.5)
            phase = (u + wobble) * stripes
            d = abs(phase - round(phase))  # 0 at a stripe's centre line, 0.5 between
            width = 0.2 + 0.05 * math.sin(v * math.pi * 7.0 + round(phase))
            t = max(0.0, min(1.0, (width - d) / 0.04 + 0.5))
            speck = 0.9 + 0.2 * value_noise(u * 64, v * 32, 64, 3)
            img.set(x, y, [min(1.0, (light[i] * (1 - t) + dark[i] * t) * speck) for i in range(3)] + [1.0])
    img.save(os.path.join(CONTENT, "textures", "teapot", "xigua_stripes.png"))


def qingwa_skin():
    """Frog green with darker blotches, a pond band with a lily near the foot (top row is the rim)."""
    w, h = 256, 128
    img = Raster(w, h)
    green, spot, band = (0.47, 0.68, 0.28), (0.25, 0.45, 0.16), (0.31, 0.52, 0.24)
    lilies = [(0.12, 0.2), (0.45, 0.26), (0.78, 0.19)]
    for y in range(h):
        for x in range(w):
            u, v = (x + 0.5) / w, 1.0 - (y + 0.5) / h  # v = 0 at the foot
            n = value_noise(u * 18, v * 9, 18, 11)
            c = green
            if n > 0.68:
                c = spot
            wave = 0.3 + 0.035 * math.sin(u * math.pi * 2 * 5) + 0.015 * math.sin(u * math.pi * 2 * 13 + 1.0)
            if v < wave:
                c = band
                if v > wave - 0.02:
                    c = tuple(ch * 0.85 for ch in band)
            for lu, lv in lilies:
                du = min(abs(u - lu), 1 - abs(u - lu)) * 2.0  # the texture spans twice the height
                if (du * du + (v - lv) ** 2) < 0.05 ** 2:
                    c = (0.92, 0.58, 0.7)
            shade = 0.93 + 0.12 * value_noise(u * 70, v * 35, 70, 5)
            img.set(x, y, [min(1.0, ch * shade) for ch in c] + [1.0])
    img.save(os.path.join(CONTENT, "textures", "teapot", "qingwa_skin.png"))


def hole_texture():
    """A dug hole: dark in the middle, a lighter crushed-clay lip, soft outer edge."""
    n = 64
    img = Raster(n, n)
    for y in range(n):
        for x in range(n):
            dx, dy = (x + 0.5) / n * 2 - 1, (y + 0.5) / n * 2 - 1
            d = math.hypot(dx, dy)
            if d > 1.0:
                continue
            if d < 0.7:
                k = d / 0.7
                c = (0.08 + 0.1 * k, 0.05 + 0.06 * k, 0.04 + 0.04 * k)
                a = 1.0
            else:
                k = (d - 0.7) / 0.3
                c = (0.42, 0.3, 0.22)
                a = max(0.0, 1.0 - k * k)
            img.set(x, y, [c[0], c[1], c[2], a])
    img.save(os.path.join(CONTENT, "textures", "teapot", "hole.png"))


# ---------------------------------------------------------------------------------------------
# Shared geometry: body stand-in, bottom, seal decal, hole targets

def outer_radius(y):
    pts = PLACEHOLDER_OUTER
    for (r0, y0), (r1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return r0 + (r1 - r0) * (y - y0) / (y1 - y0)
    return pts[-1][0]


def shared_meshes():
    outer = PLACEHOLDER_OUTER
    inner = [(r - WALL, y) for r, y in reversed(outer)]
    lathe("body_placeholder", outer + inner, segments=40)
    # The bottom: a coin along its own z, so that its radius lies in the x and y it is scaled in.
    tube("bottom", [(0, 0, -BOTTOM_THICKNESS), (0, 0, 0)], [BOTTOM_RADIUS, BOTTOM_RADIUS], sides=48)
    mesh("seal_decal", {"generator": "quad", "width": 0.11, "height": 0.11})
    # A glowing bead half sunk into the wall: it reads the same on a slanted wall as on an upright one.
    sphere("hole_marker", 0.45, rings=10, segments=16)
    mesh("hole_decal", {"generator": "quad", "width": 2.0, "height": 2.0})


def bottom(material):
    s = 0.95 * PLACEHOLDER_OUTER[0][0] / BOTTOM_RADIUS
    # Turned so that its local z is the body's up: the coin hangs just under the lowest ring and the
    # seal decal faces down (and, with the teapot upside down for the seal, up and the right way round).
    decal = obj("yinzhang1", [{"type": "MeshFilter", "sharedMesh": "teapot/seal_decal"},
                              {"type": "MeshRenderer", "material": None, "dropShadow": False}],
                position=(0, 0, -BOTTOM_THICKNESS - 0.0012), active=False)
    return obj("hudi", renderer("teapot/bottom", material), [decal], rotation=(-90, 0, 0), scale=(s, s, 1))


# Hole targets: (child name, angle from -z towards +x in degrees, height). All three face the
# hole step's camera in front of the teapot (the spout's right where the spout goes), far enough
# apart that their touch circles barely meet on the narrowest body.
HOLES = [("huzuiHole", 0.0, 0.06), ("bashouHole", 30.0, 0.095), ("hugaiziHole", -30.0, 0.125)]
HOLE_START_RADIUS = 0.26   # outside the widest body (0.2)
HOLE_WORLD_SIZE = 0.01     # touch radius in world units; also the marker's scale
DECAL_CONTAINER_SCALE = 1.0 / MAIN_SCALE  # makes a hole's local scale its world scale


def hole(name, angle_deg, height):
    a = math.radians(angle_deg)
    outward = (math.sin(a), 0.0, -math.cos(a))
    origin = [HOLE_START_RADIUS * outward[0], height, HOLE_START_RADIUS * outward[2]]
    world = [MAIN_POSITION[i] + MAIN_SCALE * origin[i] for i in range(3)]
    # The placement ray's direction is the target's world position itself: put the target at the
    # point whose coordinates are the inward level direction.
    target_world = [-outward[0], 0.0, -outward[2]]
    d = [target_world[i] - world[i] for i in range(3)]
    # Into the hole's frame: it is yawed by -angle (local +z points into the body), world scale
    # HOLE_WORLD_SIZE.
    local = [(d[0] * math.cos(a) + d[2] * math.sin(a)) / HOLE_WORLD_SIZE, d[1] / HOLE_WORLD_SIZE,
             (-d[0] * math.sin(a) + d[2] * math.cos(a)) / HOLE_WORLD_SIZE]
    # The dug hole stands a little proud of the wall, so that a slanted wall does not swallow it.
    dong = obj("dong", renderer("teapot/hole_decal", "teapot_hole", shadow=False), position=(0, 0, -0.25),
               scale=(0.45, 0.45, 1))
    target = obj("target", position=local)
    return obj(name, [{"type": "Hole"}] + renderer("teapot/hole_marker", "teapot_hole_marker", shadow=False),
               [dong, target], position=[c / DECAL_CONTAINER_SCALE for c in origin],
               rotation=(0, -angle_deg, 0), scale=(HOLE_WORLD_SIZE,) * 3)


def holes():
    return obj("decal", children=[hole(*h) for h in HOLES], scale=(DECAL_CONTAINER_SCALE,) * 3, active=False)


# ---------------------------------------------------------------------------------------------
# Parts. A handle or spout's origin is its probe: the point on the tube's centre line where it
# meets the body. Each part's tube runs on into the body a little, so slanted walls still swallow
# its ends.

def handle(name, index, mesh_name, material, extra=()):
    y = HANDLE_PROBE_Y
    return obj(name, [teapot_part()] + renderer(mesh_name, material), [obj("probe")] + list(extra),
               position=(0, y, outer_radius(y)), active=index == 0)


def spout(name, index, mesh_name, material, extra=()):
    y = SPOUT_PROBE_Y
    return obj(name, [teapot_part()] + renderer(mesh_name, material), [obj("probe")] + list(extra),
               position=(0, y, -outer_radius(y)), active=index == 0)


def lid(name, index, mesh_name, material, extra=()):
    k = PLACEHOLDER_OUTER[-1][0] / LID_RADIUS * LID_SCALE_RATIO
    return obj(name, [teapot_part(LID_OFFSET_Y)] + renderer(mesh_name, material), list(extra),
               position=(0, PLACEHOLDER_OUTER[-1][1], 0), scale=(k, k, k), active=index == 0)


def variant_name(part, index):
    return part if index == 0 else f"{part}{index}"


# --- Classic: Yixing purple clay ------------------------------------------------------------

def classic():
    clay, dark = "teapot_zisha", "teapot_zisha_dark"
    handles = [
        # Ear handle: out from the shoulder, round and back in low on the belly.
        (side_tube("classic_bashou", [(-0.02, 0.004, 0.011), (0, 0, 0.011), (0.025, 0.001, 0.0105), (0.048, -0.007, 0.01),
                                      (0.066, -0.025, 0.0095), (0.073, -0.047, 0.0095), (0.068, -0.068, 0.0095),
                                      (0.054, -0.083, 0.01), (0.033, -0.091, 0.0105), (0.01, -0.092, 0.011),
                                      (-0.015, -0.091, 0.011), (-0.08, -0.09, 0.011)], +1), clay, []),
        # Tall D handle.
        (side_tube("classic_bashou1", [(-0.02, 0.003, 0.009), (0, 0, 0.009), (0.035, 0.0, 0.009), (0.057, -0.008, 0.0085),
                                       (0.066, -0.03, 0.0085), (0.066, -0.07, 0.0085), (0.058, -0.09, 0.0085),
                                       (0.035, -0.1, 0.009), (0.005, -0.1, 0.009), (-0.08, -0.1, 0.009)], +1), clay, []),
        # Handle with a flicked thumb rest on top.
        (side_tube("classic_bashou2", [(-0.02, 0.0, 0.011), (0, 0, 0.011), (0.03, -0.003, 0.0105), (0.058, -0.02, 0.01),
                                       (0.07, -0.048, 0.0095), (0.064, -0.074, 0.0095), (0.045, -0.09, 0.01),
                                       (0.015, -0.095, 0.011), (-0.08, -0.093, 0.011)], +1), clay,
         [deco("thumbRest", side_tube("classic_bashou2_rest", [(0.02, 0.0, 0.009), (0.034, 0.009, 0.007),
                                                              (0.046, 0.02, 0.005), (0.054, 0.029, 0.0035)], +1),
               dark)]),
    ]
    spouts = [
        # Straight spout with a flared root.
        (side_tube("classic_huzui", [(-0.022, -0.008, 0.028), (0, 0, 0.027), (0.02, 0.016, 0.021), (0.05, 0.045, 0.016),
                                     (0.08, 0.075, 0.012), (0.1, 0.097, 0.0095)], -1), clay, []),
        # Swan neck.
        (side_tube("classic_huzui1", [(-0.022, -0.006, 0.028), (0, 0, 0.026), (0.03, 0.01, 0.02), (0.055, 0.035, 0.016),
                                      (0.066, 0.07, 0.013), (0.076, 0.1, 0.011), (0.095, 0.12, 0.01),
                                      (0.112, 0.125, 0.0095)], -1), clay, []),
        # Short stub.
        (side_tube("classic_huzui2", [(-0.022, -0.005, 0.03), (0, 0, 0.028), (0.04, 0.024, 0.02), (0.066, 0.05, 0.0145),
                                      (0.078, 0.064, 0.0135)], -1), clay, []),
    ]
    lids = [
        (lathe("classic_hugaizi", lid_profile([(0.1, 0.006), (0.096, 0.011), (0.085, 0.018), (0.065, 0.026),
                                               (0.04, 0.031), (0.022, 0.033), (0.016, 0.036), (0.016, 0.04),
                                               (0.022, 0.044), (0.026, 0.05), (0.024, 0.057), (0.016, 0.062),
                                               (0.006, 0.064), (0.0, 0.0645)])), clay, []),
        (lathe("classic_hugaizi1", lid_profile([(0.1, 0.007), (0.094, 0.012), (0.06, 0.016), (0.03, 0.018),
                                                (0.0, 0.019)])), clay,
         [deco("pearl", sphere("classic_pearl", 0.021), dark, position=(0, 0.036, 0))]),
        (lathe("classic_hugaizi2", lid_profile([(0.1, 0.005), (0.095, 0.012), (0.083, 0.026), (0.066, 0.04),
                                                (0.045, 0.05), (0.022, 0.055), (0.0, 0.056)])), clay,
         [deco("bridge", tube("classic_bridge", [(0, 0.05 + 0.024 * math.sin(a * math.pi / 10), -0.024 * math.cos(a * math.pi / 10))
                                                  for a in range(11)], [0.0065] * 11), dark)]),
    ]
    return "Teapot", "classic", clay, clay, handles, spouts, lids


# --- Watermelon -----------------------------------------------------------------------------

def leaf(name, material, position, rotation, length=0.045, width=0.022, flat=False):
    """A leaf: a squashed sphere, lying in the side plane (seen whole from the side) unless flat."""
    scale = (width, 0.0045, length) if flat else (0.0045, width, length)
    return deco(name, sphere("leaf", 1.0, rings=10, segments=16), material, position=position, rotation=rotation,
                scale=scale)


def xigua():
    vine, rind, red, seed = "teapot_xigua_vine", "glaze_xigua_rind", "glaze_xigua_red", "glaze_xigua_seed"
    stem, stem_dark, pith = "teapot_xigua_stem", "teapot_xigua_stem_dark", "teapot_xigua_pith"
    tendril = spiral((0.066, 0.03), math.radians(-120), 1.35, 0.028, 0.007, 0.0045, 0.0022)
    handles = [
        # A vine: out, round and back in, with a tendril curling above.
        (side_tube("xigua_bashou", [(-0.02, 0.004, 0.009), (0, 0, 0.0095), (0.028, 0.003, 0.009), (0.052, -0.008, 0.0085),
                                    (0.068, -0.028, 0.008), (0.072, -0.05, 0.008), (0.064, -0.07, 0.0085),
                                    (0.046, -0.084, 0.009), (0.02, -0.09, 0.0095), (-0.08, -0.09, 0.0095)], +1),
         vine, [deco("tendril", side_tube("xigua_tendril", tendril, +1, samples=1, sides=8), vine)]),
        # A leafy vine handle.
        (side_tube("xigua_bashou1", [(-0.02, 0.003, 0.01), (0, 0, 0.01), (0.03, 0.004, 0.0095), (0.06, -0.012, 0.009),
                                     (0.074, -0.04, 0.009), (0.068, -0.066, 0.009), (0.048, -0.085, 0.0095),
                                     (0.018, -0.092, 0.01), (-0.08, -0.09, 0.01)], +1), vine,
         [leaf("leaf", "teapot_xigua_vine", (0, 0.012, 0.028), (-25, 0, 0)),
          leaf("leaf2", "glaze_xigua_rind", (0.008, 0.004, 0.046), (-10, 25, 15), 0.032, 0.016)]),
        # A thick crescent of rind.
        (side_tube("xigua_bashou2", [(-0.022, 0.004, 0.009), (0, 0, 0.01), (0.03, 0.0, 0.013), (0.058, -0.015, 0.016),
                                     (0.072, -0.045, 0.018), (0.064, -0.073, 0.016), (0.042, -0.089, 0.013),
                                     (0.015, -0.093, 0.01), (-0.08, -0.092, 0.009)], +1), rind,
         [deco("pith", side_tube("xigua_bashou2_pith", [(0.03, -0.008, 0.004), (0.055, -0.022, 0.005),
                                                        (0.062, -0.045, 0.006), (0.055, -0.068, 0.005),
                                                        (0.036, -0.082, 0.004)], +1, sides=8), pith)]),
    ]
    spouts = [
        # A stalk with a node.
        (side_tube("xigua_huzui", [(-0.02, -0.006, 0.024), (0, 0, 0.023), (0.025, 0.012, 0.018), (0.05, 0.035, 0.015),
                                   (0.063, 0.058, 0.0165), (0.074, 0.082, 0.013), (0.09, 0.104, 0.011),
                                   (0.106, 0.114, 0.012)], -1), stem,
         [leaf("leaf", "teapot_xigua_vine", (0, 0.028, -0.032), (35, 0, 0), 0.03, 0.016)]),
        # A slender vine.
        (side_tube("xigua_huzui1", [(-0.02, -0.005, 0.02), (0, 0, 0.019), (0.03, 0.006, 0.014), (0.055, 0.025, 0.011),
                                    (0.063, 0.055, 0.01), (0.072, 0.082, 0.009), (0.092, 0.1, 0.0085),
                                    (0.11, 0.104, 0.0085)], -1), vine,
         [deco("tendril", side_tube("xigua_huzui1_tendril",
                                    spiral((0.062, 0.02), math.radians(200), 1.2, 0.018, 0.005, 0.0035, 0.0018), -1,
                                    samples=1, sides=8), vine)]),
        # A dark knotty stalk.
        (side_tube("xigua_huzui2", [(-0.022, -0.006, 0.028), (0, 0, 0.026), (0.03, 0.02, 0.02), (0.045, 0.035, 0.022),
                                    (0.065, 0.06, 0.016), (0.085, 0.085, 0.013), (0.096, 0.096, 0.014)], -1),
         stem_dark, []),
    ]
    seeds = [deco(f"seed{i}", sphere("seed", 1.0, rings=8, segments=12), seed,
                  position=(0.052 * math.cos(i * math.pi / 3.5), 0.0185, 0.052 * math.sin(i * math.pi / 3.5)),
                  rotation=(0, -math.degrees(i * math.pi / 3.5), 0), scale=(0.009, 0.003, 0.0055)) for i in range(7)]
    slice_seeds = [deco(f"knobSeed{i}", sphere("seed", 1.0, rings=8, segments=12), seed,
                        position=(side * 0.0072, 0.03 + 0.006 * j, 0.01 * (j - 0.5) * (1 if i % 2 else -1)),
                        scale=(0.0012, 0.0035, 0.0022))
                   for i, (side, j) in enumerate([(1, 0), (1, 1), (-1, 0), (-1, 1)])]
    lids = [
        # A striped dome with a stalk on top.
        (lathe("xigua_hugaizi", lid_profile([(0.1, 0.006), (0.094, 0.016), (0.08, 0.03), (0.06, 0.041),
                                             (0.035, 0.048), (0.0, 0.05)]), segments=48), "teapot_xigua_body",
         [deco("stalk", tube("xigua_stalk", [(0, 0.044, 0), (0.002, 0.06, 0), (0.008, 0.072, 0.002), (0.019, 0.078, 0.005)],
                             [0.0085, 0.0075, 0.0065, 0.0055]), stem)]),
        # A rind-green lid with a leaf for a knob.
        (lathe("xigua_hugaizi1", lid_profile([(0.1, 0.006), (0.092, 0.014), (0.07, 0.024), (0.04, 0.03),
                                              (0.0, 0.032)])), rind,
         [leaf("leaf", "teapot_xigua_vine", (0.012, 0.036, 0), (0, 30, -18), 0.05, 0.025, flat=True),
          deco("stalk", tube("xigua_leaf_stalk", [(0, 0.028, 0), (0.0, 0.042, 0), (-0.006, 0.05, 0)],
                             [0.006, 0.005, 0.004]), stem)]),
        # A slice: red flesh with seeds, a pale and a green ring round it, a wedge for a knob.
        (lathe("xigua_hugaizi2", lid_profile([(0.1, 0.004), (0.094, 0.009), (0.08, 0.014), (0.05, 0.018),
                                              (0.0, 0.019)]), segments=48), red,
         [deco("rind", lathe("xigua_slice_rind", [(0.1005, -0.001), (0.1015, 0.006), (0.099, 0.011), (0.093, 0.0135),
                                                  (0.088, 0.0125)], segments=48), rind),
          deco("pith", lathe("xigua_slice_pith", [(0.0885, 0.0111), (0.0875, 0.0128), (0.083, 0.0138),
                                                  (0.078, 0.0136)], segments=48), pith),
          deco("knobRind", tube("xigua_knob_rind", [(-0.006, 0.018, 0), (0.006, 0.018, 0)], [0.032, 0.032], sides=24), rind),
          deco("knobFlesh", tube("xigua_knob_flesh", [(-0.0068, 0.018, 0), (0.0068, 0.018, 0)], [0.027, 0.027],
                                 sides=24), red)] + seeds + slice_seeds),
    ]
    return "TeapotXigua", "xigua", "teapot_xigua_body", "teapot_xigua_bottom", handles, spouts, lids


# --- Frog -----------------------------------------------------------------------------------

def reed(name, ctrl, outward, nodes):
    """A reed: the tube swells a little at evenly spaced nodes."""
    pts = catmull_rom(ctrl, 6)
    n = len(pts)
    node_at = {round(k * (n - 1) / (nodes + 1)) for k in range(1, nodes + 1)}
    radii = [r * (1.18 if i in node_at else 1.0) for i, (_, _, r) in enumerate(pts)]
    return tube(name, [(0, up, outward * out) for out, up, _ in pts], radii, sides=12)


def qingwa():
    skin, dark, belly = "teapot_qingwa_skin", "teapot_qingwa_dark", "teapot_qingwa_belly"
    leafm, lily, eye, pupil = "glaze_qingwa_leaf", "glaze_qingwa_lily", "glaze_qingwa_eye", "teapot_qingwa_pupil"
    reedm = "teapot_qingwa_reed"
    toes = []
    for i, (x, up) in enumerate([(-0.016, -0.078), (0.0, -0.09), (0.016, -0.1)]):
        toes.append(deco(f"toe{i}", tube(f"qingwa_toe{i}", [(0, -0.086, 0.028), (x * 0.6, (up - 0.086) * 0.5, 0.012),
                                                            (x, up, -0.004)], [0.0055, 0.0045, 0.004], sides=8), skin))
        toes.append(deco(f"toePad{i}", sphere("toe_pad", 0.0062, rings=8, segments=10), belly, position=(x, up, -0.004)))
    handles = [
        # A lily stem with a bud.
        (side_tube("qingwa_bashou", [(-0.02, 0.004, 0.009), (0, 0, 0.009), (0.03, 0.006, 0.0085), (0.058, -0.008, 0.008),
                                     (0.072, -0.036, 0.008), (0.066, -0.064, 0.0085), (0.045, -0.083, 0.009),
                                     (0.015, -0.09, 0.0095), (-0.08, -0.089, 0.0095)], +1), skin,
         [deco("bud", lathe("qingwa_bud", [(0.0, 0.0), (0.008, 0.004), (0.011, 0.012), (0.009, 0.021), (0.004, 0.028),
                                          (0.0, 0.031)], segments=16), lily, position=(0, 0.003, 0.052),
               rotation=(25, 0, 0)),
          deco("budStem", side_tube("qingwa_bud_stem", [(0.04, -0.0015, 0.0035), (0.05, 0.003, 0.003)], +1, sides=6),
               skin)]),
        # A frog's hind leg: thigh from the shoulder, knee out, shin back to a webbed foot.
        (side_tube("qingwa_bashou1", [(-0.022, 0.004, 0.02), (0, 0, 0.02), (0.03, -0.004, 0.019), (0.058, -0.018, 0.0155),
                                      (0.075, -0.036, 0.012), (0.069, -0.053, 0.0085), (0.052, -0.068, 0.007),
                                      (0.034, -0.08, 0.0065), (0.028, -0.086, 0.0068), (0.0, -0.088, 0.006),
                                      (-0.07, -0.088, 0.006)], +1), skin,
         [deco("knee", sphere("qingwa_knee", 0.0135), skin, position=(0, -0.037, 0.073))] + toes),
        # A reed.
        (reed("qingwa_bashou2", [(-0.02, 0.003, 0.0085), (0, 0, 0.0085), (0.035, 0.0, 0.0085), (0.06, -0.012, 0.0085),
                                 (0.068, -0.045, 0.0085), (0.06, -0.08, 0.0085), (0.035, -0.095, 0.0085),
                                 (0.0, -0.097, 0.0085), (-0.08, -0.096, 0.0085)], +1, 5), reedm, []),
    ]
    spouts = [
        # A plain green stem.
        (side_tube("qingwa_huzui", [(-0.022, -0.007, 0.026), (0, 0, 0.025), (0.03, 0.018, 0.019), (0.058, 0.048, 0.015),
                                    (0.078, 0.08, 0.012), (0.092, 0.104, 0.0105)], -1), skin, []),
        # A lily stem that opens into a flower at the tip.
        (side_tube("qingwa_huzui1", [(-0.022, -0.006, 0.022), (0, 0, 0.021), (0.03, 0.02, 0.016), (0.055, 0.045, 0.013),
                                     (0.074, 0.07, 0.012), (0.086, 0.085, 0.0135), (0.095, 0.096, 0.02),
                                     (0.102, 0.104, 0.03), (0.106, 0.108, 0.034)], -1), lily,
         [leaf("sepal", skin, (0, 0.068, -0.082), (-15, 0, 0), 0.024, 0.011),
          leaf("sepal2", skin, (0, 0.08, -0.07), (-75, 0, 0), 0.022, 0.01)]),
        # A reed spout.
        (reed("qingwa_huzui2", [(-0.022, -0.006, 0.022), (0, 0, 0.02), (0.04, 0.035, 0.016), (0.08, 0.075, 0.013),
                                (0.096, 0.092, 0.0125)], -1, 3), reedm, []),
    ]
    veins = [deco(f"vein{i}", mesh("vein", {"generator": "box", "size": [0.075, 0.0024, 0.003]}), dark,
                  position=(0.045 * math.cos(i * math.pi / 3), 0.0135, 0.045 * math.sin(i * math.pi / 3)),
                  rotation=(0, -math.degrees(i * math.pi / 3), 0)) for i in range(6)]
    smile = [(0.082 * math.cos(a) + 0.004, 0.024 - 0.006 * math.cos(a * 1.4), 0.055 * math.sin(a))
             for a in [math.radians(d) for d in range(-48, 49, 8)]]
    lids = [
        # A lily pad with a dew drop.
        (lathe("qingwa_hugaizi", lid_profile([(0.102, 0.004), (0.1, 0.008), (0.07, 0.012), (0.03, 0.014),
                                              (0.0, 0.0145)], plug_depth=0.01), segments=48), leafm,
         veins + [deco("dew", sphere("qingwa_dew", 0.014), lily, position=(0.0, 0.022, 0.0), scale=(1, 1.35, 1))]),
        # A frog's head with big eyes and a smile, looking out at the +x side, where the selection
        # camera stands.
        (lathe("qingwa_hugaizi1", lid_profile([(0.1, 0.008), (0.096, 0.02), (0.085, 0.035), (0.065, 0.048),
                                               (0.04, 0.055), (0.0, 0.058)]), segments=48), skin,
         [deco("eyeL", sphere("qingwa_eye", 0.025), eye, position=(0.03, 0.05, 0.037)),
          deco("eyeR", sphere("qingwa_eye", 0.025), eye, position=(0.03, 0.05, -0.037)),
          deco("pupilL", sphere("qingwa_pupil", 0.0125), pupil, position=(0.051, 0.054, 0.039), scale=(0.6, 1.25, 1)),
          deco("pupilR", sphere("qingwa_pupil", 0.0125), pupil, position=(0.051, 0.054, -0.039), scale=(0.6, 1.25, 1)),
          deco("smile", tube("qingwa_smile", smile, [0.0032] * len(smile), sides=6), dark),
          deco("cheekL", sphere("qingwa_cheek", 0.01), lily, position=(0.066, 0.026, 0.062), scale=(0.5, 0.6, 1)),
          deco("cheekR", sphere("qingwa_cheek", 0.01), lily, position=(0.066, 0.026, -0.062), scale=(0.5, 0.6, 1))]),
        # A lotus bud.
        (lathe("qingwa_hugaizi2", lid_profile([(0.1, 0.006), (0.094, 0.015), (0.075, 0.027), (0.045, 0.036),
                                               (0.0, 0.039)]), segments=48), leafm,
         [deco("bud", lathe("qingwa_lotus", [(0.0, 0.0), (0.022, 0.008), (0.027, 0.02), (0.022, 0.036), (0.011, 0.05),
                                            (0.0, 0.058)], segments=24), lily, position=(0, 0.03, 0))] +
         [deco(f"sepal{i}", sphere("leaf", 1.0, rings=10, segments=16), skin,
               position=(0.02 * math.cos(i * 2.094), 0.036, 0.02 * math.sin(i * 2.094)),
               rotation=(0, -math.degrees(i * 2.094) + 90, 30), scale=(0.012, 0.004, 0.026)) for i in range(3)]),
    ]
    return "TeapotQingwa", "qingwa", "teapot_qingwa_body", "teapot_qingwa_belly", handles, spouts, lids


# ---------------------------------------------------------------------------------------------
# Templates and clips

CLIPS = ["teapot/step4start01", "teapot/step5start01", "teapot/StepSealEnd"]


def template(design):
    root_name, key, body_material, bottom_material, handles, spouts, lids = design
    children = [obj("hushen", renderer("teapot/body_placeholder", body_material) +
                    [{"type": "MeshCollider", "sharedMesh": "teapot/body_placeholder"}]),
                bottom(bottom_material), holes()]
    for part, build, variants in (("hugaizi", lid, lids), ("bashou", handle, handles), ("huzui", spout, spouts)):
        for i, (mesh_name, material, extra) in enumerate(variants):
            children.append(build(variant_name(part, i), i, mesh_name, material, extra))
    icons = lambda part: [f"teapot/{key}_{part}{i}" for i in range(3)]
    root = obj(root_name, [{"type": "Animation", "playAutomatically": False, "clips": CLIPS},
                           {"type": "TeapotConfig", "textureHugai": icons("hugaizi"), "textureHuzui": icons("huzui"),
                            "textureHuba": icons("bashou")}],
               children, position=MAIN_POSITION, scale=(MAIN_SCALE,) * 3)
    write(f"templates/Entities/{root_name}.json", {"name": root_name, "root": root})


def clip(name, length, curves):
    write(f"clips/teapot/{name}.json", {"name": name, "length": length, "wrapMode": "Once", "curves": [
        {"path": "", "property": prop, "interpolation": "Smooth", "keys": [vec(*k) for k in keys]}
        for prop, keys in curves]})


def clips():
    x, y, z = MAIN_POSITION
    # The selection begins: a little hop and one turn on the spot, back in the main pose.
    clip("step4start01", 1.2, [
        ("localPosition", [(0, x, y, z), (0.35, x, y + 0.008, z), (0.9, x, y + 0.004, z), (1.2, x, y, z)]),
        ("localEulerAngles", [(0, 0, 0, 0), (1.2, 0, 360, 0)])])
    # The seal: lift, tip over towards the camera and hold the bottom up to the stamp. The bottom
    # face is the root's origin, so it ends at (x, SEAL_Y, z) whatever the thrown height.
    seal_y = 0.03
    clip("step5start01", 1.6, [
        ("localPosition", [(0, x, y, z), (0.5, x, y + 0.05, z), (1.6, x, seal_y, z)]),
        ("localEulerAngles", [(0, 0, 0, 0), (0.5, 30, 0, 0), (1.6, 180, 0, 0)])])
    # Sealed: turn upright again and carry it off, up and away towards the kiln.
    clip("StepSealEnd", 3.5, [
        ("localPosition", [(0, x, seal_y, z), (1.0, x, seal_y + 0.03, z + 0.05), (3.5, x + 0.35, 0.12, z + 1.6)]),
        ("localEulerAngles", [(0, 180, 0, 0), (1.0, 360, 0, 0), (3.5, 360, 40, 0)])])


def main():
    os.makedirs(os.path.join(CONTENT, "textures", "teapot"), exist_ok=True)
    shared_meshes()
    designs = [classic(), xigua(), qingwa()]
    for design in designs:
        template(design)
    for name, doc in MESHES.items():
        write(f"meshes/teapot/{name}.json", doc)
    for name, doc in MATERIALS.items():
        write(f"materials/{name}.json", doc)
    clips()
    xigua_stripes()
    qingwa_skin()
    hole_texture()
    print(f"wrote 3 templates, {len(MESHES)} meshes, {len(MATERIALS)} materials, 3 clips, 3 textures")


if __name__ == "__main__":
    main()
