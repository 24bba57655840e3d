"""Cherry crowns to run on. Borrowed by a level of another theme, for its treetops."""
from lib.kit import WHITE, cel, ramp, stroke, tube
from lib.scenery import ground, plants
from lib.scenery.theme import Piece, add_theme, soft

CROWN = ramp("ffd6e8 f9a8cc e584b8 8e3a74")
PETALS = ramp("ffffff ffe2ef ffbcda 8e3a74")
TRUNK_LENGTH = 860


def tree():
    """Hangs from the middle of a crown, and is long enough to reach the river from any height."""
    bark, foot = soft(plants.BARK), TRUNK_LENGTH
    limbs = tube("M0,300Q-70,260 -92,150M0,270Q70,240 96,150", bark.base, bark.line, 20, 2.4)
    grain = stroke("".join(f"M{x},{y}q5,34 0,70" for x, y in
                           ((-6, 240), (8, 350), (-10, 450), (6, 560), (-8, 680))), bark.shade, 3.5)
    trunk = cel(f"M-18,100Q-16,420 -36,{foot}H36Q16,420 18,100Z", bark, 2.4, (-10, 0), grain)
    clumps = ((-58, 142, 54), (60, 146, 52), (-132, 84, 56), (132, 86, 56), (0, 128, 58))
    return Piece(limbs + trunk + "".join(plants.clump(*spot, plants.BLOSSOM) for spot in clumps),
                 410, foot, hangs=True)


def draw(sheet):
    add_theme(
        sheet, "grove", body=CROWN, fill=ground.billows(CROWN),
        top=ground.turf(PETALS, dots=CROWN.base, seed=4), specks=[ground.moss(PETALS)],
        tufts=[ground.flower(WHITE, plants.LEAF)], hangers=[ground.vine(CROWN, 2)],
        decor={"tree": tree()}, far={})
