#!/usr/bin/env python3
"""Writes the teapots of every design in content/designs/ and what they use: templates, part
meshes, materials, the teapot clips, each design's level in the step configuration and its row of
the entity table. The designs are the source of the teapot content; edit one (or add one) and run
the generators again (the pictures, body textures among them, are painted by the C++ tools; see
content/README.md):

    python3 tools/make_teapot_content.py && cmake --build --preset release --target pictures

A design (content/README.md describes the format) gives its body's stand-in profile, the bottom,
three lids, handles and spouts with their meshes, decorations and materials, the probe heights,
its textures, its level (bands, names, costs, prices, settlement materials) and its pictures.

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
import glob
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")

MAIN_POSITION = (0.001, -0.032, 0.034)
MAIN_SCALE = 0.2

LID_OFFSET_Y = 0.325
LID_SCALE_RATIO = 0.95
LID_RADIUS = 0.1  # every lid's flange reaches x = 0.1

OUTLINE_COLOR = [1.0, 0.78, 0.3, 1.0]
OUTLINE_WIDTH = 3.0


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
    if MESHES.get(name, doc) != doc:
        raise SystemExit(f"two designs make the mesh '{name}' differently")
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


def reed(name, ctrl, outward, nodes):
    """A reed: the tube swells a little at evenly spaced nodes."""
    pts = catmull_rom(ctrl, 6)
    n = len(pts)
    node_at = {round(k * (n - 1) / (nodes + 1)) for k in range(1, nodes + 1)}
    radii = [r * (1.18 if i in node_at else 1.0) for i, (_, _, r) in enumerate(pts)]
    return tube(name, [(0, up, outward * out) for out, up, _ in pts], radii, sides=12)


def lid_profile(dome, plug_depth=0.012):
    """A lid seated at y = 0: plug under the seat, flange out to LID_RADIUS, then the dome points
    (r, y) running inwards to the axis."""
    return [(0.0, -plug_depth), (0.058, -plug_depth), (0.06, -plug_depth * 0.5), (0.06, 0.0),
            (LID_RADIUS, 0.0)] + [tuple(p) for p in dome]


def design_mesh(name, spec):
    """A mesh as a design describes it: one of its shape keys and that shape's settings."""
    if "sideTube" in spec:
        return side_tube(name, spec["sideTube"], spec["outward"], spec.get("samples", 5), spec.get("sides", 14),
                         spec.get("x", 0.0))
    if "reed" in spec:
        return reed(name, spec["reed"], spec["outward"], spec["nodes"])
    if "lid" in spec:
        return lathe(name, lid_profile(spec["lid"], spec.get("plugDepth", 0.012)), spec.get("segments", 40))
    if "lathe" in spec:
        return lathe(name, [tuple(p) for p in spec["lathe"]], spec.get("segments", 40))
    if "tube" in spec:
        return tube(name, spec["tube"], spec["radii"], spec.get("sides", 14), spec.get("caps", True))
    if "sphere" in spec:
        return sphere(name, spec["sphere"], spec.get("rings", 12), spec.get("segments", 18))
    if "mesh" in spec:
        return mesh(name, spec["mesh"])
    raise SystemExit(f"mesh '{name}': no shape key (sideTube, reed, lid, lathe, tube, sphere, mesh)")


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
# Materials

# What every teapot shares: hole targets, a glowing ring to dig at, and the dug hole.
SHARED_MATERIALS = {
    "teapot_hole_marker": {"shader": "Lit", "floats": {"_Smoothness": 0.8},
                           "colors": {"_Color": [1.0, 0.76, 0.3, 1], "_EmissionColor": [0.3, 0.2, 0.05, 1]}},
    "teapot_hole": {"shader": "Transparent", "colors": {"_Color": [1, 1, 1, 1]}, "textures": {"_MainTex": "teapot/hole"}},
}


# ---------------------------------------------------------------------------------------------
# Shared geometry: seal decal, hole targets; each design's body stand-in and bottom

def outer_radius(profile, y):
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        if y0 <= y <= y1:
            return r0 + (r1 - r0) * (y - y0) / (y1 - y0)
    return profile[-1][0]


def shared_meshes():
    mesh("seal_decal", {"generator": "quad", "width": 0.11, "height": 0.11})
    # A glowing bead half sunk into the wall: it reads the same on a slanted wall as on an upright one.
    sphere("hole_marker", 0.45, rings=10, segments=16)
    mesh("hole_decal", {"generator": "quad", "width": 2.0, "height": 2.0})


def body(design):
    b = design["body"]
    outer = [tuple(p) for p in b["profile"]]
    inner = [(r - b["wall"], y) for r, y in reversed(outer)]
    name = lathe(b["mesh"], outer + inner, segments=40)
    return obj("hushen", renderer(name, b["material"]) + [{"type": "MeshCollider", "sharedMesh": name}])


def bottom(design):
    b = design["bottom"]
    # The bottom: a coin along its own z, so that its radius lies in the x and y it is scaled in.
    name = tube(b["mesh"], [(0, 0, -b["thickness"]), (0, 0, 0)], [b["radius"], b["radius"]], sides=48)
    s = 0.95 * design["body"]["profile"][0][0] / b["radius"]
    # Turned so that its local z is the body's up: the coin hangs just under the lowest ring and the
    # seal decal faces down (and, with the teapot upside down for the seal, up and the right way round).
    decal = obj("yinzhang1", [{"type": "MeshFilter", "sharedMesh": "teapot/seal_decal"},
                              {"type": "MeshRenderer", "material": None, "dropShadow": False}],
                position=(0, 0, -b["thickness"] - 0.0012), active=False)
    return obj("hudi", renderer(name, b["material"]), [decal], rotation=(-90, 0, 0), scale=(s, s, 1))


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

def decorations(design, variant):
    out = []
    for d in variant.get("decorations", []):
        name = design_mesh(d["mesh"], design["meshes"][d["mesh"]])
        out.append(obj(d["name"], renderer(name, d["material"], shadow=False), position=d.get("position"),
                       rotation=d.get("rotation"), scale=d.get("scale")))
    return out


def handle(design, name, index, mesh_name, material, extra):
    y = design["handleProbeY"]
    return obj(name, [teapot_part()] + renderer(mesh_name, material), [obj("probe")] + extra,
               position=(0, y, outer_radius(design["body"]["profile"], y)), active=index == 0)


def spout(design, name, index, mesh_name, material, extra):
    y = design["spoutProbeY"]
    return obj(name, [teapot_part()] + renderer(mesh_name, material), [obj("probe")] + extra,
               position=(0, y, -outer_radius(design["body"]["profile"], y)), active=index == 0)


def lid(design, name, index, mesh_name, material, extra):
    rim_radius, rim_height = design["body"]["profile"][-1]
    k = rim_radius / LID_RADIUS * LID_SCALE_RATIO
    return obj(name, [teapot_part(LID_OFFSET_Y)] + renderer(mesh_name, material), extra,
               position=(0, rim_height, 0), scale=(k, k, k), active=index == 0)


def variant_name(part, index):
    return part if index == 0 else f"{part}{index}"


# ---------------------------------------------------------------------------------------------
# Templates, levels and clips

CLIPS = ["teapot/step4start01", "teapot/step5start01", "teapot/StepSealEnd"]
PARTS = (("hugaizi", lid, "lids"), ("bashou", handle, "handles"), ("huzui", spout, "spouts"))


def template(design):
    children = [body(design), bottom(design), holes()]
    for part, build, key in PARTS:
        variants = design[key]
        if len(variants) != 3:
            raise SystemExit(f"design '{design['name']}': {key} need three variants, not {len(variants)}")
        for i, v in enumerate(variants):
            mesh_name = design_mesh(v["mesh"], design["meshes"][v["mesh"]])
            children.append(build(design, variant_name(part, i), i, mesh_name, v["material"], decorations(design, v)))
    icons = lambda part: [f"teapot/{design['name']}_{part}{i}" for i in range(3)]
    root_name = design["template"]
    root = obj(root_name, [{"type": "Animation", "playAutomatically": False, "clips": CLIPS},
                           {"type": "TeapotConfig", "textureHugai": icons("hugaizi"), "textureHuzui": icons("huzui"),
                            "textureHuba": icons("bashou")}],
               children, position=MAIN_POSITION, scale=(MAIN_SCALE,) * 3)
    write(f"templates/Entities/{root_name}.json", {"name": root_name, "root": root})


def levels(designs):
    """Each design's level, in level order, into the step configuration; the other settings stay."""
    path = os.path.join(CONTENT, "templates", "Entities", "Step.json")
    with open(path, encoding="utf-8") as f:
        step = json.load(f)
    manager = next(c for c in step["root"]["components"] if c["type"] == "StepManager")
    manager["configData"] = [dict({"teapotType": d["entityType"], "menuName": d["menuName"],
                                   "menuPicture": "ui/" + d["pictures"]["menu"]["picture"]}, **d["level"]) for d in designs]
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(step, indent=1, ensure_ascii=False))


def entity_rows(designs):
    """One row of the entity table per design; the table's other rows stay."""
    path = os.path.join(CONTENT, "tables", "Entity.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["rows"]
    ours = {d["entityType"]: d["template"] for d in designs}
    rows = [r for r in rows if r["Id"] not in ours] + [{"Id": i, "AssetName": a} for i, a in sorted(ours.items())]
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"rows": [\n' + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]}\n")


def load_designs():
    designs = []
    for path in sorted(glob.glob(os.path.join(CONTENT, "designs", "*.json"))):
        with open(path, encoding="utf-8") as f:
            designs.append(json.load(f))
    designs.sort(key=lambda d: d["levelIndex"])
    if [d["levelIndex"] for d in designs] != list(range(len(designs))):
        raise SystemExit("the designs' levelIndex values must run 0, 1, 2, ... without gaps")
    return designs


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
    designs = load_designs()
    shared_meshes()
    materials = dict(SHARED_MATERIALS)
    for design in designs:
        template(design)
        materials.update(design.get("materials", {}))
    for name, doc in MESHES.items():
        write(f"meshes/teapot/{name}.json", doc)
    for name, doc in materials.items():
        write(f"materials/{name}.json", doc)
    levels(designs)
    entity_rows(designs)
    clips()
    print(f"wrote {len(designs)} designs: templates, levels, {len(MESHES)} meshes, {len(materials)} materials, 3 clips")


if __name__ == "__main__":
    main()
