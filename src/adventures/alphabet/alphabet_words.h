#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivalune {

// A word that pays its item once, when all of its letters have been found.
struct WordPrize {
  std::string_view word;
  int item;
  std::string_view name;
};

// Pays and saves the words that have not paid yet, and returns them.
std::vector<WordPrize> CheckForSpelledWords();
// For a new letter, by how many were found before it.
std::string_view PraiseFor(int letter, int foundBefore);
// "Ichika saw a [R]ainbow."
std::string FoundByLine(int letter);

}  // namespace nivalune
