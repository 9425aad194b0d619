#!/usr/bin/env python3
"""Renders the option icons of the teapot parts from the templates and their mesh documents into
content/textures/teapot/<design>_<part><index>.png (the icons TeapotConfig lists), for every
design in content/designs.

Handles and spouts are drawn from the side the selection camera sees them from (the +x side: the
body to the left of a handle, to the right of a spout); lids from that side too, a little to the front and above.
A small z-buffered rasterizer shades each part in its materials' colours, with a dark rim so that
the icon reads on any background. Run after make_teapot_content.py:

    python3 tools/make_teapot_icons.py
"""
import glob
import json
import math
import os

from teapot_png import Raster

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")
SIZE = 192
SUPERSAMPLE = 2

PARTS = ("hugaizi", "bashou", "huzui")


def designs():
    out = []
    for path in sorted(glob.glob(os.path.join(CONTENT, "designs", "*.json"))):
        with open(path, encoding="utf-8") as f:
            out.append(json.load(f))
    return out


DESIGNS = designs()
# Textured bodies tint white; the icon takes the colour the design gives for the texture instead.
ICON_COLOURS = {"teapot/" + name: t["iconColour"] for d in DESIGNS for name, t in d.get("textures", {}).items()}


def load(rel):
    with open(os.path.join(CONTENT, rel), encoding="utf-8") as f:
        return json.load(f)


# ---------------------------------------------------------------------------------------------
# The mesh generators, as the engine builds them (positions and triangles only).

def lathe(profile, segments=32, **_):
    verts, tris = [], []
    for r, y in profile:
        for c in range(segments + 1):
            a = 2 * math.pi * (c % segments) / segments
            verts.append((r * math.cos(a), y, r * math.sin(a)))
    row = segments + 1
    for i in range(len(profile) - 1):
        for c in range(segments):
            a, b = i * row + c, i * row + c + 1
            tris += [(a, b, a + row), (b, b + row, a + row)]
    return verts, tris


def sphere(radius=0.5, rings=16, segments=24, **_):
    profile = [(radius * math.cos(-math.pi / 2 + math.pi * j / rings), radius * math.sin(-math.pi / 2 + math.pi * j / rings))
               for j in range(rings + 1)]
    return lathe(profile, segments)


def norm(v):
    l = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / l for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def rotate_onto(v, a, b):
    """Rotates v by the smallest rotation taking unit a onto unit b (Rodrigues)."""
    axis = cross(a, b)
    s, c = math.sqrt(dot(axis, axis)), dot(a, b)
    if s < 1e-9:
        return v
    k = tuple(x / s for x in axis)
    kv = cross(k, v)
    kd = dot(k, v)
    return tuple(v[i] * c + kv[i] * s + k[i] * kd * (1 - c) for i in range(3))


def tube(path, radius=0.1, sides=12, radii=(), caps=True, **_):
    pts, rs = [], []
    for i, p in enumerate(path):
        if pts and tuple(p) == pts[-1]:
            continue
        pts.append(tuple(p))
        rs.append(radii[i] if len(radii) == len(path) else radius)
    n = len(pts)
    dirs = [norm(tuple(pts[i + 1][k] - pts[i][k] for k in range(3))) for i in range(n - 1)]
    tangents = []
    for i in range(n):
        t = [0.0, 0.0, 0.0]
        if i > 0:
            t = [t[k] + dirs[i - 1][k] for k in range(3)]
        if i + 1 < n:
            t = [t[k] + dirs[i][k] for k in range(3)]
        tangents.append(norm(t) if math.sqrt(dot(t, t)) > 1e-6 else dirs[i - 1])
    helper = (0.0, 1.0, 0.0) if abs(tangents[0][1]) < 0.9 else (1.0, 0.0, 0.0)
    normals = [norm(cross(tangents[0], helper))]
    for i in range(1, n):
        carried = rotate_onto(normals[-1], tangents[i - 1], tangents[i])
        d = dot(carried, tangents[i])
        normals.append(norm(tuple(carried[k] - tangents[i][k] * d for k in range(3))))
    verts, tris = [], []
    for i in range(n):
        b = cross(tangents[i], normals[i])
        for k in range(sides + 1):
            a = 2 * math.pi * (k % sides) / sides
            out = tuple(math.cos(a) * normals[i][j] + math.sin(a) * b[j] for j in range(3))
            verts.append(tuple(pts[i][j] + rs[i] * out[j] for j in range(3)))
    row = sides + 1
    for i in range(n - 1):
        for k in range(sides):
            tris += [(i * row + k, i * row + k + 1, (i + 1) * row + k), (i * row + k + 1, (i + 1) * row + k + 1, (i + 1) * row + k)]
    if caps:
        for i in (0, n - 1):
            centre = len(verts)
            verts.append(pts[i])
            for k in range(sides):
                tris.append((centre, i * row + k, i * row + k + 1))
    return verts, tris


def box(size=(1, 1, 1), **_):
    hx, hy, hz = (abs(s) / 2 for s in size)
    verts = [(x * hx, y * hy, z * hz) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    return verts, [t for a, b, c, d in faces for t in ((a, b, c), (a, c, d))]


def quad(width=1, height=1, **_):
    w, h = width / 2, height / 2
    return [(-w, -h, 0), (w, -h, 0), (w, h, 0), (-w, h, 0)], [(0, 1, 2), (0, 2, 3)]


GENERATORS = {"lathe": lathe, "sphere": sphere, "tube": tube, "box": box, "quad": quad,
              "disc": lambda radius=0.5, segments=32, **_: lathe([(0, 0), (radius, 0)], segments)}


def mesh_geometry(name):
    doc = load(f"meshes/{name}.json")
    params = {k: v for k, v in doc.items() if k != "generator"}
    return GENERATORS[doc["generator"]](**params)


# ---------------------------------------------------------------------------------------------
# Transforms (Euler degrees applied z, then x, then y; +x rotation turns +z towards -y).

def euler(v, deg):
    x, y, z = v
    az, ax, ay = (math.radians(d) for d in (deg[2], deg[0], deg[1]))
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


def make_transform(t):
    pos = t.get("position", [0, 0, 0])
    rot = t.get("rotation", [0, 0, 0])
    scale = t.get("scale", [1, 1, 1])
    return lambda v: tuple(a + b for a, b in zip(euler(tuple(v[i] * scale[i] for i in range(3)), rot), pos))


def color_of(material):
    doc = load(f"materials/{material}.json")
    c = doc.get("colors", {}).get("_Color", [0.8, 0.8, 0.8, 1])
    if "_MainTex" in doc.get("textures", {}) and c[:3] == [1, 1, 1]:
        c = average_texture_colour(doc["textures"]["_MainTex"])
    return c[:3]


def average_texture_colour(name):
    return ICON_COLOURS.get(name, [0.7, 0.6, 0.5])


def gather(o, chain, out, top=True):
    """Triangles of `o` and its descendants in the part's frame (the part's own transform left out)."""
    transforms = chain if top else chain + [make_transform(o.get("transform", {}))]
    comps = {c["type"]: c for c in o.get("components", [])}
    if "MeshFilter" in comps and comps.get("MeshRenderer", {}).get("material"):
        verts, tris = mesh_geometry(comps["MeshFilter"]["sharedMesh"])
        for f in reversed(transforms):
            verts = [f(v) for v in verts]
        out.append((verts, tris, color_of(comps["MeshRenderer"]["material"])))
    for child in o.get("children", []):
        if child["name"] != "probe":
            gather(child, transforms, out, top=False)


# ---------------------------------------------------------------------------------------------
# Drawing

def view_basis(part):
    if part == "hugaizi":  # from the selection camera's side, a little to the front and above
        yaw, pitch = math.radians(-70), math.radians(28)
    else:  # from +x, looking along -x
        yaw, pitch = math.radians(-90), math.radians(6)
    forward = (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))
    right = norm(cross((0, 1, 0), forward))
    up = cross(forward, right)
    return right, up, forward


def render(meshes, part, path):
    right, up, forward = view_basis(part)
    light = norm((-0.5, 0.8, -0.45))
    # Handles and spouts run on into the body; the icon cuts them at the body's surface (z = 0).
    side = {"bashou": 1.0, "huzui": -1.0}.get(part, 0.0)
    keep = (lambda v: side * v[2] + 0.002) if side else (lambda v: 1.0)
    projected = []
    for verts, tris, colour in meshes:
        pv = [(dot(v, right), dot(v, up), dot(v, forward)) for v in verts]
        projected.append((pv, verts, tris, colour))
    xs = [p[0] for pv, verts, _, _ in projected for p, v in zip(pv, verts) if keep(v) >= 0.0]
    ys = [p[1] for pv, verts, _, _ in projected for p, v in zip(pv, verts) if keep(v) >= 0.0]
    n = SIZE * SUPERSAMPLE
    span = max(max(xs) - min(xs), max(ys) - min(ys))
    scale = n * 0.78 / span
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    depth = [math.inf] * (n * n)
    colour_buf = [None] * (n * n)
    for pv, verts, tris, colour in projected:
        sp = [((p[0] - cx) * scale + n / 2, n / 2 - (p[1] - cy) * scale, p[2], keep(v)) for p, v in zip(pv, verts)]
        for a, b, c in tris:
            normal = cross(tuple(verts[b][i] - verts[a][i] for i in range(3)), tuple(verts[c][i] - verts[a][i] for i in range(3)))
            if dot(normal, normal) < 1e-20:
                continue
            normal = norm(normal)
            if dot(normal, forward) > 0:  # seen from behind: light it as its front
                normal = tuple(-x for x in normal)
            lambert = max(0.0, dot(normal, light))
            rim = 1.0 - abs(dot(normal, forward))
            shade = 0.42 + 0.68 * lambert - 0.12 * rim
            fill = tuple(min(1.0, ch * shade) for ch in colour)
            rasterize(sp[a], sp[b], sp[c], fill, depth, colour_buf, n)
    out = Raster(SIZE, SIZE)
    rim = dilate([c is not None for c in colour_buf], n, 3 * SUPERSAMPLE // 2)
    for y in range(SIZE):
        for x in range(SIZE):
            acc, k = [0.0, 0.0, 0.0], 0
            edge = 0
            for dy in range(SUPERSAMPLE):
                for dx in range(SUPERSAMPLE):
                    i = (y * SUPERSAMPLE + dy) * n + x * SUPERSAMPLE + dx
                    if colour_buf[i] is not None:
                        acc = [acc[j] + colour_buf[i][j] for j in range(3)]
                        k += 1
                    elif rim[i]:
                        edge += 1
            total = SUPERSAMPLE * SUPERSAMPLE
            if k:
                rgb = [c / k for c in acc]
                out.set(x, y, rgb + [k / total])
                if edge:
                    out.blend(x, y, (0.16, 0.1, 0.07, 1.0), edge / total)
            elif edge:
                out.set(x, y, [0.16, 0.1, 0.07, 0.85 * edge / total])
    out.save(path)


def dilate(mask, n, r):
    """Square dilation of a coverage mask by r pixels (two separable passes)."""
    rows = [False] * (n * n)
    for y in range(n):
        run = mask[y * n:(y + 1) * n]
        for x in range(n):
            if any(run[max(0, x - r):x + r + 1]):
                rows[y * n + x] = True
    out = [False] * (n * n)
    for x in range(n):
        col = rows[x::n]
        for y in range(n):
            if any(col[max(0, y - r):y + r + 1]):
                out[y * n + x] = True
    return out


def rasterize(a, b, c, fill, depth, colour_buf, n):
    x0, x1 = max(0, int(min(a[0], b[0], c[0]))), min(n - 1, int(max(a[0], b[0], c[0])) + 1)
    y0, y1 = max(0, int(min(a[1], b[1], c[1]))), min(n - 1, int(max(a[1], b[1], c[1])) + 1)
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    if abs(area) < 1e-12:
        return
    for y in range(y0, y1 + 1):
        py = y + 0.5
        for x in range(x0, x1 + 1):
            px = x + 0.5
            w0 = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / area
            w1 = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / area
            w2 = 1.0 - w0 - w1
            if w0 < 0 or w1 < 0 or w2 < 0:
                continue
            if w0 * a[3] + w1 * b[3] + w2 * c[3] < 0.0:
                continue
            z = w0 * a[2] + w1 * b[2] + w2 * c[2]
            i = y * n + x
            if z < depth[i]:
                depth[i] = z
                colour_buf[i] = fill


def main():
    out_dir = os.path.join(CONTENT, "textures", "teapot")
    os.makedirs(out_dir, exist_ok=True)
    count = 0
    for design in DESIGNS:
        theme = design["name"]
        root = load(f"templates/Entities/{design['template']}.json")["root"]
        children = {c["name"]: c for c in root["children"]}
        for part in PARTS:
            for i in range(3):
                o = children.get(part if i == 0 else f"{part}{i}")
                if o is None:
                    continue
                meshes = []
                gather(o, [], meshes)
                render(meshes, part, os.path.join(out_dir, f"{theme}_{part}{i}.png"))
                count += 1
    print(f"wrote {count} icons")


if __name__ == "__main__":
    main()
