#!/usr/bin/python3
"""Renders the model space of a DXF drawing to a PNG picture with ezdxf's drawing
add-on and matplotlib: white paper, the drawing's own colours, 1200 x 900 pixels.
Usage: dxf_picture.py DRAWING.dxf PICTURE.png"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from ezdxf.tools import fonts

# The drawings' texts are Chinese in fonts of a Chinese CAD installation (hzst.shx
# and the like): every text style is drawn with Debian's CJK font instead.
CJK_FONT = "wqy-microhei.ttc"
fonts.font_face_cache[CJK_FONT] = fonts.FontFace(ttf=CJK_FONT, family="WenQuanYi Micro Hei")


def main(drawing, picture):
    doc = ezdxf.readfile(drawing)
    msp = doc.modelspace()
    for style in doc.styles:
        style.dxf.font = CJK_FONT
        style.dxf.discard("bigfont")
    figure = plt.figure(figsize=(12, 9), dpi=100)
    axes = figure.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    layout = LayoutProperties.from_layout(msp)
    layout.set_colors("#ffffff")
    Frontend(context, MatplotlibBackend(axes)).draw_layout(msp, finalize=True, layout_properties=layout)
    figure.savefig(picture, dpi=100, facecolor="#ffffff")
    plt.close(figure)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
