"""Cherry crowns to run on. Borrowed by a level of another theme, for its treetops."""
from lib.kit import WHITE, cel, ramp, stroke, tube
from lib.scenery import ground, plants
from lib.scenery.theme import Piece, add_theme, soft

CROWN = ramp("ffd6e8 f9a8cc e584b8 8e3a74")
PETALS = ramp("ffffff ffe2ef ffbcda 8e3a74")
TREE_HEIGHT = 1000


def tree():
    """Hangs from its tip, a unit above the ledge, and is tall enough to reach the river."""
    bark, foot = soft(plants.BARK), TREE_HEIGHT
    limbs = tube("M0,400Q-70,360 -92,250M0,370Q70,340 96,250", bark.base, bark.line, 20, 2.4)
    grain = stroke("".join(f"M{x},{y}q5,34 0,70" for x, y in
                           ((-6, 340), (8, 450), (-10, 560), (6, 680), (-8, 800))), bark.shade, 3.5)
    trunk = cel(f"M-18,200Q-16,520 -36,{foot}H36Q16,520 18,200Z", bark, 2.4, (-10, 0), grain)
    clumps = ((0, 66, 66), (-84, 100, 60), (86, 102, 60), (0, 140, 70), (-58, 252, 54),
              (60, 256, 52), (-128, 186, 58), (128, 188, 58), (0, 238, 58))
    return Piece(limbs + trunk + "".join(plants.clump(*spot, plants.BLOSSOM) for spot in clumps),
                 410, foot, hangs=True)


def draw(sheet):
    add_theme(
        sheet, "grove", body=CROWN, fill=ground.billows(CROWN),
        top=ground.turf(PETALS, dots=CROWN.base, seed=4), specks=[ground.moss(PETALS)],
        tufts=[ground.flower(WHITE, plants.LEAF)], hangers=[ground.vine(CROWN, 2)],
        decor={"tree": tree()}, far={})
