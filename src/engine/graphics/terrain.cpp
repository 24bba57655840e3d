/*
 * Collects pieces into chunks of up to 32 and draws them in the order added. Each chunk keeps a
 * rectangle around all its pieces, so Draw can pass over a whole chunk with one test before it
 * tests the pieces singly.
 */
#include "engine/graphics/terrain.h"

#include "engine/graphics/painter.h"

namespace nivalune {
namespace {

constexpr std::size_t kPiecesPerChunk = 32;

}  // namespace

void Terrain::Add(Sprite sprite, const Rect& rect, Color tint, bool flipX) {
  // No picture, no piece: DrawPiece reads the uv of a mirrored sprite without asking whether there
  // is one.
  if (sprite) Append({flipX ? Piece::Kind::kMirrored : Piece::Kind::kPicture, sprite, rect, tint});
}

void Terrain::Place(Sprite sprite, Vec2 point, float scale, Color tint, bool flipX) {
  // The negative scale mirrors the rectangle about the pivot. A picture reaching from -0.5 to 1.5
  // then covers -1.5 to 0.5; Add flips what is inside it.
  const Affine placing{{flipX ? -scale : scale, 0}, {0, scale}, point};
  Add(sprite, placing.Bounds(sprite.AroundPivot(sprite.WorldSize())), tint, flipX);
}

void Terrain::AddTiled(Sprite sprite, const Rect& rect, const Rect& tile, Color tint) {
  Append({Piece::Kind::kTiled, sprite, rect, tint, tile});
}

void Terrain::AddFill(const Rect& rect, Color fill) {
  Append({Piece::Kind::kFill, {}, rect, fill});
}

void Terrain::Append(const Piece& piece) {
  if (chunks_.empty() || chunks_.back().pieces.size() == kPiecesPerChunk) {
    // The bounds start from the first piece, not from an empty rectangle at zero, which would
    // stretch them to the origin.
    chunks_.push_back({piece.rect, {}});
  }
  Chunk& chunk = chunks_.back();
  chunk.bounds = chunk.bounds.Joined(piece.rect);
  chunk.pieces.push_back(piece);
}

void Terrain::Draw(Painter& painter, const Affine&) {
  for (const Chunk& chunk : chunks_) {
    if (!painter.Sees(chunk.bounds)) continue;
    for (const Piece& piece : chunk.pieces) {
      if (painter.Sees(piece.rect)) DrawPiece(painter, piece);
    }
  }
}

void Terrain::DrawPiece(Painter& painter, const Piece& piece) const {
  const Paint paint{color * piece.tint};
  switch (piece.kind) {
    case Piece::Kind::kPicture:
      return painter.DrawSprite(piece.sprite, piece.rect, paint);
    case Piece::Kind::kMirrored: {
      Quad quad{piece.rect, piece.sprite->uv};
      std::swap(quad.uv.min.x, quad.uv.max.x);
      return painter.DrawQuads(piece.sprite->texture, {&quad, 1}, paint);
    }
    case Piece::Kind::kTiled:
      return painter.DrawTiled(piece.sprite, piece.rect, piece.tile, paint);
    case Piece::Kind::kFill:
      return painter.FillRect(piece.rect, paint);
  }
}

}  // namespace nivalune
