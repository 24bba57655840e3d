"""Built and mineral decoration."""
from lib.kit import (CREAM, GOLD, RED, WOOD, at, both, box, cel, clip, dot, fade, oval, ramp, ring,
                     rounded, scallop, shape, sparkle, stroke, sym, tube)
from lib.scenery.ground import chain, cog, eye
from lib.scenery.theme import Piece, soft

GRANITE = ramp("eceaf4 bfbed4 9494b4 585878")
IRON = ramp("9aa0c4 666a92 484a70 26264a")
FIRE = ramp("fff6b0 ffb43c ff7a30 c8442c")
WARM = "#ffd98a"


def block(x, y, w, h, c, r=5, inside=""):
    return cel(rounded(x, y, w, h, r), soft(c), 2.4, (-min(w * .16, 9), -3), inside)


def slab(y, w, h, c, r=5, inside=""):
    """A centred block whose underside is at y."""
    return block(-w / 2, y - h, w, h, c, r, inside)


def post(x, top, c, width=8):
    return tube(f"M{x},2V{top}", c.base, soft(c).line, width, 2.4)


def flame(x, y, c=FIRE, s=1):
    d = "M0,0C-24,0 -22,-24 -12,-36Q-10,-28 -5,-27Q-8,-46 4,-58Q6,-42 15,-32C24,-18 20,0 0,0Z"
    return at(x, y, shape(d, fade(c.shade, c.base)), at(0, -1, shape(d, c.light), s=.55), s=s)


def arch_path(w, h, y=0):
    return f"M{-w / 2},{y}V{y - h + w / 2}a{w / 2} {w / 2} 0 0 1 {w} 0V{y}Z"


def roof(y, w, h, c):
    d = sym(f"M0,{y - h} L{w * .16},{y - h} Q{w * .3},{y - h * .3} {w / 2},{y - h * .34} "
            f"Q{w * .46},{y} {w * .34},{y} L0,{y}")
    return cel(d, soft(c), 2.4, (-5, -6))


def rock(c, cap=None):
    d = "M-66,6Q-72,-40 -40,-66Q-4,-88 28,-64Q52,-46 54,6Z"
    cover = shape("M-80,-100V-44Q-50,-30 -34,-50Q-10,-34 8,-54Q30,-40 60,-56V-100Z", cap) if cap \
        else ""
    return Piece(cel(d, soft(c), 2.4, (-12, -6), cover + stroke("M4,-34l-8,14 8,10", c.shade, 3),
                     rim=5)
                 + cel("M30,6Q30,-28 54,-28T78,6Z", soft(c), 2.4, (-7, -3)), 166, 84)


def fence(c=WOOD):
    rails = tube("M-92,-22H92M-92,-48H92", c.shade, soft(c).line, 8, 2.2)
    return Piece(rails + "".join(cel(f"M{x - 10},6V-60L{x},-72 {x + 10},-60V6Z", soft(c), 2.2,
                                     (-5, 0)) for x in (-72, -24, 24, 72)), 204, 78)


def signpost(c=WOOD):
    board = cel("M-42,-108H30L52,-86 30,-64H-42Z", soft(c), 2.4, rim=3)
    return Piece(post(0, -112, c._replace(base=c.shade)) + board
                 + stroke("M-26,-86H24M12,-96 24,-86 12,-76", "#fff7e8", 6), 116, 122)


def scarecrow():
    hat = cel("M-42,-148 0,-180 42,-148Q0,-138 -42,-148Z", soft(GOLD), 2.4)
    coat = cel("M-52,-116H52V-92H24L28,-52H-28L-24,-92H-52Z",
               soft(ramp("b8d8ff 6f9ee8 4f74c8 2c3f85")),
               2.4, inside=box(2, -82, 16, 16, 2, RED.light))
    face = (cel(ring(0, -134, 22), soft(CREAM), 2.4) + both(dot(8, -134, 2.6, CREAM.line))
            + stroke("M-6,-125q6,6 12,0", CREAM.line, 2.4))
    return Piece(post(0, -120, WOOD) + tube("M-64,-104H64", GOLD.base, soft(GOLD).line, 9, 2)
                 + coat + face + hat, 146, 186)


def stone_lantern(c=GRANITE, light=WARM):
    art = (slab(6, 62, 20, c) + slab(-14, 24, 52, c) + slab(-64, 58, 14, c) + slab(-78, 44, 36, c)
           + box(-12, -107, 22, 22, 5, light) + dot(0, -150, 8, c.base, soft(c).line, 2.4)
           + roof(-112, 96, 32, c))
    return Piece(art, 104, 162, light=(0, -96, 70, light))


def paper_lantern(c=RED):
    ribs = "".join(stroke(f"M-30,{y}q30,8 60,0", c.shade, 2) for y in (52, 64, 76, 88))
    art = (stroke("M0,-8V40", IRON.line, 3) + block(-13, 34, 26, 78, IRON, 3)
           + cel(ring(0, 73, 28, 32), soft(c), 2.4, inside=oval(-4, 70, 14, 20, c.light) + ribs))
    return Piece(art, 66, 118, sways=True, hangs=True, light=(0, 72, 80, WARM))


def lamp_post(c=IRON, light=WARM):
    art = (post(0, -170, c) + slab(6, 30, 26, c) + shape("M-12,-170 -19,-210H19L12,-170Z", light,
                                                         c.line, 3)
           + cel("M-26,-208 0,-230 26,-208Z", soft(c), 2.4))
    return Piece(art, 60, 236, light=(0, -190, 84, light))


def brazier(c, fire=FIRE):
    bowl = cel("M-40,-92H40Q36,-60 0,-60T-40,-92Z", soft(c), 2.4, (-6, -5))
    return Piece(flame(0, -84, fire, 1.15) + slab(6, 52, 18, c) + slab(-12, 20, 52, c) + bowl
                 + slab(-86, 88, 11, c), 96, 156, light=(0, -112, 104, fire.base))


def torch(fire=FIRE):
    art = (slab(-10, 26, 34, IRON) + flame(0, -62, fire, .8)
           + cel("M-5,0 -10,-56H10L5,0Z", soft(WOOD), 2.4) + slab(-52, 32, 13, IRON))
    return Piece(art, 44, 114, light=(0, -80, 110, fire.base))


def torii(c=RED, cap=IRON):
    legs = both(cel("M84,6 76,-270H100L112,6Z", soft(c), 2.4, (-7, 0)), block(80, -26, 36, 32, cap))
    lintel = "M-156,-304Q0,-280 156,-304L146,-278Q0,-262 -146,-278Z"
    return Piece(legs + slab(-206, 264, 22, c) + slab(-226, 26, 44, GOLD)
                 + at(0, 16, cel(lintel, soft(c), 2.4), s=1, sx=.92) + cel(lintel, soft(cap), 2.4),
                 324, 310)


def pillar(c, emblem="", broken=False):
    flutes = stroke("M-14,0V-300M4,0V-300", c.shade, 3)
    if broken:
        shaft = cel("M-30,-14V-130L-12,-150 0,-128 14,-138 30,-112V-14Z", soft(c), 2.4, (-9, 0),
                    flutes)
        return Piece(shaft + slab(6, 82, 24, c) + at(58, 0, slab(4, 34, 26, c), r=8), 164, 156)
    return Piece(slab(-14, 60, 330, c, 2, flutes) + slab(6, 84, 26, c) + slab(-334, 74, 26, c)
                 + slab(-358, 94, 26, c) + at(-2, -250, emblem), 102, 390)


def gateway(c, emblem, dark="#3a2c58"):
    """A temple or castle door."""
    courses = stroke("".join(f"M-150,{y}H150" for y in range(-50, -300, -50)), c.shade, 3)
    return Piece(slab(6, 280, 306, c, 4, courses) + shape(arch_path(176, 244, 6), c.light,
                                                         soft(c).line, 2.4)
                 + shape(arch_path(140, 224, 6), fade(dark, c.line))
                 + slab(-290, 316, 30, c) + slab(-320, 220, 30, c) + slab(-350, 120, 26, c)
                 + at(0, -286, cel(ring(0, 0, 42), soft(c), 2.4, rim=4), at(0, 0, emblem, s=1.8)),
                 326, 382)


def banner(c, emblem, hangs=False):
    cloth = (cel("M-32,0H32V150L0,126 -32,150Z", soft(c), 2.4, (-7, 0),
                 stroke("M-24,0V136M24,0V136", GOLD.base, 3)) + at(0, 58, emblem)
             + tube("M-40,0H40", GOLD.base, soft(GOLD).line, 5, 2))
    if hangs:
        return Piece(cloth, 94, 156, sways=True, hangs=True)
    return Piece(post(0, -256, IRON, 6) + dot(0, -262, 8, GOLD.base, soft(GOLD).line, 2.2)
                 + at(0, -240, cloth), 94, 274, sways=True)


def bunting(*colours):
    flags = "".join(at(x, 40 - (x / 128) ** 2 * 40,
                       shape("M-14,0H14L0,32Z", colours[i % len(colours)]),
                       r=-x / 4.4) for i, x in enumerate(range(-102, 103, 34)))
    return Piece(stroke("M-128,0Q0,80 128,0", CREAM.shade, 3) + flags, 264, 78, sways=True,
                 hangs=True)


def statue(c, figure, height=230):
    """`figure` stands on (0, 0) and is put on a plinth."""
    return Piece(at(0, -46, figure) + slab(6, 124, 24, c) + slab(-18, 100, 30, c), 170, height)


def eye_idol(c, iris):
    head = "M-56,2Q-70,-80 -46,-140Q0,-172 46,-140Q70,-80 56,2Z"
    return (cel(head, soft(c), 2.4, (-11, -3), rim=5) + at(0, -92, eye(soft(c)), s=2.6)
            + dot(0, -92, 9, iris) + stroke("M-40,-126Q0,-146 40,-126M-22,-34H22", soft(c).line, 5))


def clock_face(c, r):
    ticks = "".join(at(0, 0, stroke(f"M0,{-r * .72}v{r * .1}", c.shade, r * .07), r=a)
                    for a in range(0, 360, 30))
    return (cel(ring(0, 0, r), soft(c), 2.4) + dot(0, 0, r * .82, CREAM.base) + ticks
            + stroke(f"M0,{-r * .52}V0L{r * .34},{r * .2}", c.line, r * .09))


def tall_clock(c, trim=GOLD):
    art = (slab(6, 92, 30, c) + slab(-24, 68, 170, c) + shape(arch_path(40, 130, -40), c.line)
           + stroke("M0,-168 6,-80", trim.base, 4) + dot(6, -74, 12, trim.base)
           + cel(arch_path(100, 112, -186), soft(c), 2.4, (-8, -3))
           + at(0, -244, clock_face(trim, 38)))
    return Piece(art, 110, 304)


def cogs(c):
    return Piece(at(-26, -56, cog(c, 52)) + at(58, -104, cog(c, 32), r=20), 204, 150)


def hourglass(c, sand=GOLD):
    glass = sym("M0,-150 L38,-150 Q40,-100 6,-80 Q40,-60 38,-12 L0,-12")
    grains = shape("M-40,-116H40L2,-78V-46L40,-20V0H-40V-20L-2,-46V-78Z", sand.base)
    return Piece(shape(glass, "#e6f6ff", opacity=.6) + clip(glass, grains)
                 + both(tube("M48,-10V-150", c.base, soft(c).line, 5, 2)) + slab(4, 116, 18, c)
                 + slab(-148, 116, 18, c), 126, 172, light=(0, -80, 100, sand.light))


def urn(c, band=GOLD):
    d = sym("M0,-96 L26,-96 Q12,-82 24,-72 Q58,-44 22,4 L0,4")
    return Piece(cel(d, soft(c), 2.4, (-8, -2), stroke("M-50,-44l10,-9 10,9 10,-9 10,9 10,-9 10,9 "
                                                       "10,-9 10,9 10,-9", band.base, 5)), 92, 102)


def obelisk(c, emblem, light=None):
    marks = stroke("M-10,-60h18M-8,-84l7,-10 7,10M-10,-118h18M-1,-134v-16", c.shade, 4)
    shaft = cel("M-34,-14 -24,-260 0,-300 24,-260 34,-14Z", soft(c), 2.4, (-12, 0), marks)
    return Piece(shaft + slab(6, 92, 24, c) + at(-2, -206, emblem), 102, 306,
                 light=light and (0, -206, 80, light))


def crystals(c):
    shard = cel("M-16,6 -20,-84 0,-116 20,-84 16,6Z", soft(c), 2.4, (-11, 0),
                shape("M-20,-84 0,-116 -6,-80 -8,6H-16Z", c.light))
    return Piece(at(-26, 2, shard, r=-26, s=.68) + at(28, 2, shard, r=24, s=.78) + shard
                 + sparkle(26, -104, 10), 150, 124, light=(0, -56, 120, c.base))


def stalagmites(c, hangs=False):
    cone = cel("M-34,8Q-16,-70 -7,-150Q0,-164 7,-150Q16,-70 34,8Z", soft(c), 2.4, (-11, 0),
               stroke("M-24,-50q20,10 44,0M-16,-100q14,7 30,0", c.shade, 3))
    art = at(-42, 0, cone, s=.6) + at(40, 0, cone, s=.75) + cone
    return Piece(at(0, 0, art, s=-1) if hangs else art, 140, 164, hangs=hangs)


def window(c, pane, bars=False):
    d = arch_path(84, 140, -12)
    lattice = stroke("M-21,0V-160M0,0V-160M21,0V-160" if bars
                     else "M0,0V-160M-44,-64H44M-44,-108H44",
                     IRON.shade if bars else c.shade, 5)
    return Piece(cel(arch_path(108, 156, -8), soft(c), 2.4) + shape(d, pane) + clip(d, lattice)
                 + slab(2, 124, 16, c), 132, 170, light=(0, -80, 110, "#fff3d0"))


def cell_bars(c=IRON):
    bars = "".join(post(x, -240, c, 7) for x in range(-96, 97, 32))
    return Piece(bars + slab(-232, 220, 16, c) + slab(-110, 220, 12, c) + slab(6, 220, 14, c)
                 + block(24, -132, 40, 48, c) + dot(43, -110, 6, c.line), 230, 254)


def shackles(c=IRON):
    art = at(-20, 0, chain(c, 11).art, tube(ring(0, 162, 14), c.base, c.line, 5, 2)) + at(
        22, 0, chain(c, 7).art)
    return Piece(art, 84, 186, sways=True, hangs=True)


def barrel(c=WOOD):
    d = "M-32,4Q-46,-42 -32,-88H32Q46,-42 32,4Z"
    return Piece(cel(d, soft(c), 2.4, (-9, 0), stroke("M-14,4Q-20,-42 -14,-88M12,4Q18,-42 12,-88",
                                                      c.shade, 2.5)
                     + stroke("M-44,-18H44M-44,-66H44", IRON.base, 7)), 88, 94)


def battlement(c):
    d = "M-128,6V-96H-88V-64H-56V-96H-16V-64H16V-96H56V-64H88V-96H128V6Z"
    return Piece(cel(d, soft(c), 2.4, (-6, 0),
                     stroke("M-128,-32H128M-72,-32V-64M0,-32V-64M72,-32V-64"
                                                      "M-36,-32V6M36,-32V6", c.shade, 3)), 264, 102)


def turret(c, tiles, pane=WARM):
    courses = stroke("".join(f"M-70,{y}H70" for y in range(-40, -300, -44)), c.shade, 3)
    cone = cel("M-86,-300Q-30,-360 0,-450Q30,-360 86,-300Q0,-284 -86,-300Z", soft(tiles), 2.4,
               (-16, -4))
    flag = stroke("M0,-446V-492", IRON.base, 4) + shape("M2,-492 44,-480 2,-466Z", RED.base)
    return Piece(slab(6, 116, 286, c, 3, courses) + slab(-268, 140, 32, c) + flag + cone
                 + shape(arch_path(32, 58, -170), pane, soft(c).line, 3), 184, 498,
                 light=(0, -198, 64, pane))


def cottage(walls, tiles):
    frame = stroke("M-100,-60H100M-34,0V-110M34,0V-110", WOOD.shade, 5)
    thatch = cel("M-134,-96 -78,-196H78L134,-96Q0,-80 -134,-96Z", soft(tiles), 2.4, (-12, -9),
                 stroke("M-70,-120l14,-44M-20,-116l4,-40M36,-118l-6,-44", tiles.light, 4))
    return Piece(slab(6, 200, 116, walls, 3, frame) + box(-24, -74, 48, 78, 4, WOOD.line)
                 + both(box(50, -50, 32, 28, 3, "#bfe8ff", WOOD.shade, 3)) + thatch
                 + slab(-190, 172, 16, WOOD), 278, 212)


def water_wheel(c=WOOD):
    spokes = "".join(at(0, 0, tube("M-96,0H96", c.shade, soft(c).line, 7, 2),
                        both(block(84, -13, 24, 26, c, 3)), r=a) for a in range(10, 190, 36))
    return Piece(at(0, -104, spokes, tube(ring(0, 0, 80), c.base, soft(c).line, 12, 2.4),
                    cel(ring(0, 0, 17), soft(c), 2.4)), 228, 218)


def boat(c=WOOD, sail=CREAM):
    hull = cel("M-96,-46Q0,-30 100,-52Q80,4 50,4H-56Q-86,0 -96,-46Z", soft(c), 2.4, (0, -9),
               stroke("M-96,-30Q0,-14 100,-36", RED.base, 6))
    cloth = (cel("M8,-56Q22,-130 8,-200Q70,-140 84,-62Z", soft(sail), 2.4, (-9, -3))
             + cel("M-8,-56V-170Q-44,-110 -70,-56Z", soft(sail), 2.4))
    return Piece(post(0, -204, c, 5) + cloth + hull, 210, 212)


def parasol(c):
    d = "M-96,-140Q-70,-204 0,-204T96,-140Q72,-152 52,-138Q26,-152 0,-138Q-26,-152 -52,-138" \
        "Q-72,-152 -96,-140Z"
    stripes = shape("M0,-206Q-44,-186 -52,-130H0ZM0,-206Q44,-186 52,-130H110Q80,-210 0,-206Z",
                    "#fff")
    return Piece(at(0, 0, post(0, -206, CREAM, 4), cel(d, soft(c), 2.4, inside=stripes), r=-9),
                 250, 218)


def wreath(leaf, petal):
    """A heart of flowers on a post, open so that nobody takes it for an extra life."""
    d = "M0,-70C-120,-140 -74,-236 0,-182C74,-236 120,-140 0,-70Z"
    flowers = both("".join(dot(x, y, 12, petal.base) + dot(x, y, 4.5, CREAM.light) for x, y in (
        (0, -70), (32, -92), (60, -121), (73, -157), (60, -190), (28, -195), (0, -182))))
    return Piece(post(0, -72, WOOD, 5) + tube(d, leaf.base, soft(leaf).line, 17, 2.4) + flowers,
                 184, 216)


def lighthouse(c=RED):
    bands = "".join(shape(f"M-70,{y}l140,-26v-48l-140,26Z", c.base) for y in (-30, -130, -230))
    return Piece(cel("M-56,6 -34,-300H34L56,6Z", soft(CREAM), 2.4, (-14, 0), bands)
                 + box(-24, -350, 48, 44, 4, WARM, soft(IRON).line, 3) + slab(-296, 96, 16, IRON)
                 + cel("M-36,-348Q0,-400 36,-348Z", soft(c), 2.4)
                 + shape(arch_path(28, 48, 4), IRON.shade), 122, 380, light=(0, -328, 110, WARM))


def coral(c):
    d = "M0,2V-50M0,-24Q-34,-28 -34,-70M0,-40Q30,-44 32,-88M0,-50Q-6,-76 -4,-100M-32,-50 -54,-60" \
        "M26,-56 52,-58"
    return Piece(tube(d, c.base, soft(c).line, 13, 2.2)
                 + stroke(d, c.light, 3.5, stroke_dasharray="1 15"), 130, 112)


def cairn(c):
    return Piece("".join(cel(ring(x, y, r, r * .48), soft(c), 2.4, rim=3) for x, y, r in
                         ((0, -13, 42), (3, -44, 32), (-3, -68, 23), (1, -85, 14))), 92, 96)


def monolith(c, rune):
    d = "M-40,6 -50,-70 -36,-168 -14,-214 22,-190 30,-128 48,-84 38,6Z"
    return Piece(cel(d, soft(c), 2.4, (-12, -3), rim=5)
                 + stroke("M6,-164 -16,-118H10L-12,-70", rune, 7), 108, 220,
                 light=(-2, -118, 76, rune))


def fountain(c, water="#9ff0ff"):
    jets = both(stroke("M0,-110Q6,-190 40,-170T70,-44", water, 8, opacity=.85),
                stroke("M0,-110Q6,-190 40,-170T70,-44", "#fff", 3, stroke_dasharray="10 18"))
    bowl = cel("M-46,-112H46Q38,-84 0,-84T-46,-112Z", soft(c), 2.4)
    return Piece(jets + slab(-30, 22, 60, c) + bowl + slab(6, 180, 40, c) + slab(-30, 198, 14, c),
                 208, 184, light=(0, -110, 120, "#e0ffff"))


def balloon(c):
    d = sym("M0,-250 C100,-250 96,-140 22,-76 L0,-76")
    gores = oval(0, -165, 44, 96, CREAM.base) + oval(0, -165, 16, 96, c.base)
    return Piece(both(stroke("M20,-78 16,-34", WOOD.line, 2.5)) + slab(0, 46, 36, WOOD)
                 + cel(d, soft(c), 2.4, (-12, -6), gores), 164, 256, sways=True)


def pinwheel(c):
    vanes = "".join(at(0, 0, cel("M0,0V-52Q34,-38 22,-10Z", soft(k), 2.2), r=i * 90 + 20)
                    for i, k in enumerate((c, CREAM, c, CREAM)))
    return Piece(post(0, -140, CREAM, 5) + at(0, -144, vanes, dot(0, 0, 6, GOLD.base)), 116, 202,
                 sways=True)


def puff(c):
    art = "".join(cel(scallop(x, y, r, r * .66, 9), c, 0, (-5, -10))
                  for x, y, r in ((-64, -22, 48), (66, -20, 44), (0, -42, 66)))
    return Piece(clip("M-140,8V-120H140V8Z", art), 250, 102)


def treasure():
    heap = cel("M-80,6Q-40,-50 0,-54T80,6Z", soft(GOLD._replace(base="#e8b85a")), 2.4, (-8, -3),
               "".join(stroke(f"M{x},{y}q7,5 14,0", GOLD.shade, 2.5) for x, y in
                       ((-46, -10), (-20, -30), (-8, -8), (14, -26), (34, -8))))
    return Piece(at(44, -12, at(0, 0, urn(GRANITE).art, s=.6), r=24) + heap + sparkle(-24, -52, 10),
                 200, 84)
