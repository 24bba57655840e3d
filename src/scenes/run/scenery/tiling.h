#pragma once

#include "engine/graphics/painter.h"

namespace nivalune {

// Sources are in a picture's pixels from its bottom left.
inline Rect WholeOf(Sprite sprite) { return {{}, sprite.PixelSize()}; }

// Stretches a part of the picture over `rect`.
void DrawCut(Painter& painter, Sprite sprite, const Rect& source, const Rect& rect,
             Color color = kWhite);
// Fills what can be seen of `area` with copies of the part, on the grid of which `tile` is a cell.
void DrawRepeated(Painter& painter, Sprite sprite, const Rect& source, const Rect& area,
                  const Rect& tile, Color color = kWhite);
// Draws the picture at its own size with its pivot on `at`, its top `lean` of its height aside.
void DrawLeaning(Painter& painter, Sprite sprite, Vec2 at, float lean, const Paint& paint = {});

// How far the wind leans a plant or a flag just now. Neighbours move nearly together.
float WindLean(Vec2 at, float height);

}  // namespace nivalune
