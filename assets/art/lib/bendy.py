"""Soft shapes for things that move: curved limbs, and ribbons for hair, scarves and flames."""
import math

from lib.kit import at, cel, stroke


def wave(phase, lag=0.0):
    """A sine that goes round once as phase runs from 0 to 1."""
    return math.sin(2 * math.pi * (phase - lag))


def swell(phase, lag=0.0):
    """The same wave, starting at its crest."""
    return wave(phase + .25, lag)


def step(point, angle, length):
    """Walk from a point; 0 degrees is straight down and 90 is to the right."""
    turn = math.radians(angle)
    return point[0] + length * math.sin(turn), point[1] + length * math.cos(turn)


def heading(start, end):
    return math.degrees(math.atan2(end[0] - start[0], end[1] - start[1]))


def xy(point):
    return f"{point[0]:.1f},{point[1]:.1f}"


def limb(root, tip, length, side):
    """A limb's path and the heading at its tip. Slack bows it to one side; it may also stretch."""
    slack = math.sqrt(max(length ** 2 - math.dist(root, tip) ** 2, 0))
    middle = (root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2
    joint = step(middle, heading(root, tip) + 90 * side, slack * .72)
    return f"M{xy(root)}Q{xy(joint)} {xy(tip)}", heading(joint, tip)


def smooth(points):
    """Curve commands from the first point through all the others."""
    padded = [points[0], *points, points[-1]]
    path = ""
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6
        arrive = c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6
        path += f"C{xy(leave)} {xy(arrive)} {xy(c)}"
    return path


class Ribbon:
    """A band from the origin that follows one heading, and has one half width, at each joint."""

    def __init__(self, headings, widths, length):
        self.headings, self.widths = headings, widths
        self.spine = [(0, 0)]
        for before, after in zip(headings, headings[1:]):
            self.spine.append(step(self.spine[-1], (before + after) / 2,
                                   length / (len(headings) - 1)))

    def edge(self, across):
        """The line along the ribbon at `across`, from -1 on one side to 1 on the other."""
        return [step(point, angle + 90, width * across)
                for point, angle, width in zip(self.spine, self.headings, self.widths)]

    def strand(self, across, first=0, last=None):
        points = self.edge(across)[first:last]
        return f"M{xy(points[0])}{smooth(points)}"

    def outline(self, notch=0):
        """The closed shape; a notch cuts a swallowtail into its end."""
        back = self.edge(-1)[::-1]
        cut = step(self.spine[-1], self.headings[-1], -notch)
        return f"{self.strand(1)}L{xy(cut)} {xy(back[0])}{smooth(back)}Z"


def flowing(start, end, phase, flutter, joints=6):
    """Headings that bend from start to end, with a wave travelling towards the tip."""
    start = min(start, end) if start < 0 else start
    shares = [i / (joints - 1) for i in range(joints)]
    return [start + (end - start) * min(1, share * 2) + flutter * share * wave(phase, share * .9)
            for share in shares]


def lock_of_hair(headings, widths, length, colour, line_width=4.5):
    """A tail of hair, with a stray wisp splitting from its tip."""
    def curled(turns):
        return [angle + turn for angle, turn in zip(headings, turns)]

    main = Ribbon(curled((0, 0, 8, 12, -4, -46)), widths, length)
    wisp = Ribbon(curled((0, 6, 22, 34, 26, -6)), [width * .8 for width in widths], length * .88)
    strands = (stroke(main.strand(.25, 2), colour.shade, 3)
               + stroke(main.strand(-.5, 1, 3), colour.light, 5, opacity=.8))
    return at(0, 0, cel(wisp.outline(), colour._replace(base=colour.shade), line_width),
              cel(main.outline(), colour, line_width, (-3, -6), strands))
