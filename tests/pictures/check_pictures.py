#!/usr/bin/python3
"""Draws the README's pictures anew with scripts/pictures into a temporary folder and
checks every picture the README names: it is made, it is not blank, and it matches the
committed one in docs/pictures/ within a tolerance (the same size; few pixels that
differ clearly, a small mean difference), so the pictures cannot drift from the program.
Usage: check_pictures.py SOURCE_DIR PICTURES_PROGRAM"""
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageStat

# A pixel differs clearly when a channel moves by more than this.
CLEAR_DIFFERENCE = 48
# At most this share of the pixels may differ clearly, and the mean difference of a
# channel may not pass MEAN_DIFFERENCE.
CLEAR_SHARE = 0.01
MEAN_DIFFERENCE = 3.0


def named_pictures(readme):
    with open(readme, encoding="utf-8") as f:
        return sorted(set(re.findall(r"docs/pictures/([A-Za-z0-9_.-]+\.png)", f.read())))


def compare(made, committed):
    a, b = Image.open(made).convert("RGB"), Image.open(committed).convert("RGB")
    if a.size != b.size:
        return f"size {a.size} where the committed picture has {b.size}"
    if max(hi - lo for lo, hi in a.getextrema()) < 16:
        return "blank: one colour only"
    difference = ImageChops.difference(a, b)
    mean = max(ImageStat.Stat(difference).mean)
    clear = sum(1 for p in difference.getdata() if max(p) > CLEAR_DIFFERENCE) / (a.size[0] * a.size[1])
    if clear > CLEAR_SHARE or mean > MEAN_DIFFERENCE:
        return f"differs from the committed picture: {clear:.2%} of the pixels clearly, mean {mean:.2f}"
    return ""


def main(source, program):
    names = named_pictures(os.path.join(source, "README.md"))
    if not names:
        print("the README names no picture")
        return 1
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, VORLAN_PICTURES_PROGRAM=program)
        subprocess.run([os.path.join(source, "scripts", "pictures"), out], check=True, env=env)
        failed = 0
        for name in names:
            made, committed = os.path.join(out, name), os.path.join(source, "docs", "pictures", name)
            if not os.path.exists(made):
                problem = "not made"
            elif not os.path.exists(committed):
                problem = "not committed in docs/pictures/"
            else:
                problem = compare(made, committed)
            print(f"{name}: {problem or 'as committed'}")
            failed += bool(problem)
    print(f"{len(names) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
