#!/usr/bin/python3
"""Makes the application icon from the game's own art: the classic teapot of the menu
(content/textures/ui/teapot_classic.png) on a cream disc in the colours of the menu's round
button (content/textures/ui/btn_round.png), drawn here at full size since that button is small. Writes

    desktop/icons/<N>x<N>/kilnvale.png    the desktop menu's sizes (hicolor)
    content/textures/app/icon.png         the window's own icon

Run from anywhere after either picture changes:

    /usr/bin/python3 tools/make_app_icons.py
"""
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
TEXTURES = os.path.join(ROOT, "content", "textures")
# Up to 256: the teapot picture has no more detail than that.
MENU_SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_SIZE = 128
MASTER = 1024


# The round button's colours: rim, fill at the top and at the bottom, shadow.
RIM = (224, 199, 172, 255)
FILL_TOP = (254, 250, 243)
FILL_BOTTOM = (244, 232, 216)
SHADOW = (89, 51, 31, 90)


def disc():
    icon = Image.new("RGBA", (MASTER, MASTER))
    inset = MASTER // 24
    box = (inset, inset, MASTER - inset, MASTER - inset)
    shadow = Image.new("RGBA", icon.size)
    ImageDraw.Draw(shadow).ellipse((box[0], box[1] + MASTER // 64, box[2], box[3] + MASTER // 64), fill=SHADOW)
    icon.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(MASTER // 80)))
    ImageDraw.Draw(icon).ellipse(box, fill=RIM)
    gradient = Image.linear_gradient("L").resize(icon.size)
    fill = Image.composite(Image.new("RGBA", icon.size, FILL_BOTTOM), Image.new("RGBA", icon.size, FILL_TOP), gradient)
    rim = MASTER // 28
    mask = Image.new("L", icon.size)
    ImageDraw.Draw(mask).ellipse((box[0] + rim, box[1] + rim, box[2] - rim, box[3] - rim), fill=255)
    icon.paste(fill, (0, 0), mask)
    return icon


def master():
    icon = disc()
    pot = Image.open(os.path.join(TEXTURES, "ui", "teapot_classic.png")).convert("RGBA")
    # The picture has empty margins around the teapot and its floor shadow; crop to what is
    # drawn so that it fills the disc.
    pot = pot.crop(pot.getbbox())
    # Wide rather than tall: the teapot's width sets its size, inside the rim.
    width = int(MASTER * 0.78)
    height = round(pot.height * width / pot.width)
    pot = pot.resize((width, height), Image.LANCZOS)
    # Slightly below the middle: the lid's knob needs more room than the flat base.
    icon.alpha_composite(pot, ((MASTER - width) // 2, (MASTER - height) // 2 + MASTER // 40))
    return icon


def save(image, size, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.resize((size, size), Image.LANCZOS).save(path, optimize=True)


def main():
    icon = master()
    for size in MENU_SIZES:
        save(icon, size, os.path.join(ROOT, "desktop", "icons", f"{size}x{size}", "kilnvale.png"))
    save(icon, WINDOW_SIZE, os.path.join(TEXTURES, "app", "icon.png"))


if __name__ == "__main__":
    main()
