"""The colours of hair, skin and cloth, by the names that the cast table uses."""
from lib.kit import (BLUE, CREAM, GOLD, GREEN, GREY, NAVY, ORANGE, PINK, RED, STONE, TEAL, VIOLET,
                     WHITE, WOOD, ramp)


def _ramps(**texts):
    return {name: ramp(text) for name, text in texts.items()}


HAIR = _ramps(
    blue="a5e4ff 3f9bff 2c62dc 1b2670", blonde="fffbd0 ffdc5e f2a838 8a4a1c",
    silver="ffffff e9e4fb ada0dc 43307c", pink="ffe6f0 ff9fc6 ea68a5 86285f",
    cocoa="a8705f 63393a 452434 261222", ink="8d8fd6 41406f 2b2850 17132f",
    ginger="ffd9a0 ff9140 e05f2e 742a1c", lilac="f3e4ff c3a0fa 936ce0 462a85",
    brown="eec08e b5744a 8a4c3b 48231f", plum="d58bc9 87418f 5e2b73 2f1440",
    auburn="e89a72 a5493a 7a2e38 42172a", red="ffb5a8 f4505c c42c55 661538",
    mint="effff0 8fe8ae 4cbd96 1d5f55", teal="a4f5ee 24b5bd 177f9c 103f5c",
    peach="fff2df ffbf9b f58e7c 8a3c44", black="8a7f9e 3b3247 272033 140f1f",
    honey="ffeab8 e8b064 c27f42 683618", sky="f2fcff a9dcff 72a9ee 2f4a96",
    moss="cdeb9a 6aa84f 3f7a48 1c4030", rose="ffc0dc f2609f c23a84 651a52",
    ash="f1ebe6 b9a9a6 8c7a86 443450", flax="ffffff fff0c2 e8c58c 84582f",
    indigo="a9b4ff 5560d6 3a3ba0 1d1a58")
SKIN = _ramps(
    pale="ffffff fff3f0 f0cdd8 84486a", fair="fff6ec ffe9d8 fbc2b0 94484a",
    peach="ffeeda ffdab8 f2b193 8c4438", olive="ffe6c8 f6cda2 e0a680 824430",
    tan="fadab0 e8b080 d08b66 77392c", brown="dfa878 c98a5c a96748 55271f",
    deep="c08458 a66a45 854b38 40191a", ebony="b47c5a 966042 774436 341418",
    steel="ffffff e6eefb b4c3e6 414c85")
CLOTH = dict(
    red=RED, gold=GOLD, pink=PINK, blue=BLUE, green=GREEN, teal=TEAL, violet=VIOLET, navy=NAVY,
    orange=ORANGE, white=WHITE, cream=CREAM, grey=GREY, slate=STONE, sand=WOOD,
    **_ramps(brown="d9a070 a8663f 80452f 46221a", wine="f0607a b82e58 861c48 40123a",
             pine="8fd694 3c9a64 287252 143c34", sky="ffffff b5e4ff 82b9f0 2f4a96",
             lilac="f6ecff d5bcff a98ce8 4d3290"))
