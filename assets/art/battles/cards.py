"""The 52 faces, named in order of strength, and the back."""
from lib.playing_cards import HEIGHT, WIDTH, back, face


def draw(sheet):
    sheet.add("CardTable/cardBack", WIDTH, HEIGHT, back(), origin="centre", scale=1.4)
    for card in range(52):
        sheet.add(f"Cards/{card:02}", WIDTH, HEIGHT, face(card), origin="centre", scale=1.4)
