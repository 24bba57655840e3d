/*
 * Enters each drawable in the list of Graphics for as long as it exists.
 */
#include "engine/graphics/drawable.h"

#include "engine/graphics/graphics.h"

namespace nivalune {

Drawable::Drawable() { graphics().Add(*this); }

Drawable::~Drawable() { graphics().Remove(*this); }

bool Drawable::InView() const { return Graphics::Seen(*this, graphics().Views()); }

}  // namespace nivalune
