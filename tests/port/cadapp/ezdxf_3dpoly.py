# Prints, for every POLYLINE of a drawing's model space, "3d" with its vertices'
# elevations or "2d", one line each.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("POLYLINE"):
    if e.is_3d_polyline:
        print("3d", [v.dxf.location.z for v in e.vertices])
    else:
        print("2d")
