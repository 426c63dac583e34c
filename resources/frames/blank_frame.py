# Draws blank_frame.dxf: an empty A3 landscape frame (sheet edge, drawing border with
# the binding margin on the left, a title block at the lower right) in the code page
# the CAD drawings use. Run with Debian's Python (ezdxf) in this folder; the build
# copies the file it wrote, it does not run this.
import ezdxf
doc = ezdxf.new("R2000", setup=False)
doc.encoding = "gbk"
doc.header["$INSUNITS"] = 4
doc.header["$LIMMIN"] = (0, 0)
doc.header["$LIMMAX"] = (420, 297)
doc.layers.add("图框", color=7)
doc.layers.add("标题栏", color=7)
msp = doc.modelspace()
def rect(x0, y0, x1, y1, layer, width=0):
    msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True,
                       dxfattribs={"layer": layer, "const_width": width})
rect(0, 0, 420, 297, "图框")
rect(25, 5, 415, 292, "图框", 0.7)
x0, x1, y0, y1 = 235, 415, 5, 45
rect(x0, y0, x1, y1, "标题栏", 0.5)
for y in (15, 25, 35):
    msp.add_line((x0, y), (x1, y), dxfattribs={"layer": "标题栏"})
for x in (255, 305, 325, 365, 385):
    msp.add_line((x, y0), (x, y1), dxfattribs={"layer": "标题栏"})
cells = [("图名", 235, 35), ("图号", 235, 25), ("比例", 235, 15), ("材料", 235, 5),
         ("设计", 305, 35), ("审核", 305, 25), ("日期", 305, 15), ("数量", 305, 5),
         ("单位", 365, 35), ("张数", 365, 25), ("版次", 365, 15), ("重量", 365, 5)]
for text, x, y in cells:
    msp.add_text(text, dxfattribs={"layer": "标题栏", "height": 3.5}).set_placement((x + 3, y + 3.25))
doc.saveas("blank_frame.dxf")
