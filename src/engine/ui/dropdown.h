#pragma once

#include <string>

#include "engine/ui/button.h"

namespace nivalune {

class Image;
class ScrollView;
class Text;

// Shows one of its options, and on a click opens the list of them all over everything else.
class Dropdown : public Pressable {
 public:
  struct Option {
    std::string text;
    Sprite picture;
  };

  // The looks of the open list, which exists only while it is open.
  struct ListLook {
    // Fills a screen-sized object, and returns the view whose content takes the rows.
    std::function<ScrollView&(Object& list, int rowCount)> frame;
    std::function<void(Object& row, const Option& option, bool chosen)> row;
    float rowHeight = 80;
  };

  // When the value changes, by the player's choice or by SetValue.
  std::function<void(int index)> onChange;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  ListLook listLook;

  const std::vector<Option>& options() const { return options_; }
  // Goes back to the first option, calling no handler.
  void SetOptions(std::vector<Option> options);
  int value() const { return value_; }
  void SetValue(int index);

  bool isOpen() const { return list_; }
  void Close();

  void OnDisable() override { Close(); }

 private:
  void Click() override;
  void BuildList(Object& list);
  void ShowCaption();

  std::vector<Option> options_;
  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace nivalune
