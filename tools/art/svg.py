"""Writes the small subset of SVG that Qt draws: shapes, groups, `use` and gradients."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def number(value):
    """The shortest text of a coordinate, to two decimals."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def element(name, *children, **attributes):
    """One element. In attribute names `_` stands for `-`, and `href` for `xlink:href`."""
    text = "<" + name
    for key, value in attributes.items():
        if value is not None:
            key = "xlink:href" if key == "href" else key.replace("_", "-")
            text += f' {key}="{number(value) if isinstance(value, float) else value}"'
    return f"{text}>{''.join(children)}</{name}>" if children else text + "/>"


def write(name, width, height, *children, reach=0):
    """Writes the picture `assets/<name>.svg`, which may reach beyond its width and height on every side."""
    path = ASSETS / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    box = " ".join(number(value) for value in (-reach, -reach, width + 2 * reach, height + 2 * reach))
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{box}">'
    path.write_text("\n".join([opening, *children, "</svg>\n"]), encoding="utf-8")
