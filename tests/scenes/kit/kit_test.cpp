/*
 * Builds one screen from the interface kit's parts and works it with scripted clicks and taps. The
 * tabs, the dropdown and the row buttons all report to the same Form, whose list of choices shows
 * which of them answered and in what order. The constructor loads the scene, so each test begins
 * with the screen already standing.
 */
#include "scenes/kit/kit.h"

#include <gmock/gmock.h>

#include "engine/graphics/graphics.h"
#include "playtest/screen_contents.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::ThrowsMessage;

struct Form : Behaviour {
  void Choose(int choice) { choices.push_back(choice); }

  std::vector<int> choices;
};

// A screen made of the kit, driven by script.
class KitTest : public GameTest {
 protected:
  KitTest() {
    // Loading runs Build, which fills the three references below, so they are usable as soon as a
    // test body starts.
    LoadTestScene("Kit", [this](Object& scene) { Build(scene); });
  }

  void Build(Object& scene) {
    form = scene.AddChild("Form").Add<Form>();
    const auto choose = Bind(*form, &Form::Choose);
    Canvas& canvas = AddCanvas(scene, "Canvas", {.order = 1000});
    Image& panel = AddPanel(canvas, "Panel", {0, 0, 680, 900});
    AddRibbon(canvas, "Title", {0, 560}, "<b>Kit</b>");
    AddTabRow(panel, "Tabs", {0, 400}, {.labels = {"One", "Two"}, .onSelect = choose});
    // Kept out of use so that a test can check that it is not listed among the pressable names.
    AddButton(panel, "Locked", {0, 300}, {.text = "No"}).interactable = false;
    DropdownOptions countries{.onChange = choose};
    for (int i = 0; i < 250; ++i) {
      countries.options.push_back({"Land " + std::to_string(i), FindSprite("Ui/gem")});
    }
    dropdown = AddDropdown(panel, "Country", {0, 200}, countries);
    ScrollView& list = AddScrollList(panel, "List", {0, -200, -80, 400});
    for (int i = 0; i < 30; ++i) {
      // Each button carries its own row number, so Row29 reports 29 although every button is named
      // "Go".
      AddButton(AddRow(list, "Row" + std::to_string(i), 100), "Go", {},
                {.icon = "Ui/play", .onClick = Bind(*form, &Form::Choose, i)});
    }
    backdrop = Hidden(AddBackdrop(canvas, "Backdrop")).object();
  }

  Ref<Form> form;
  Ref<Dropdown> dropdown;
  Ref<Object> backdrop;
};

TEST_F(KitTest, ClickScrollsToItsTargetAndFailsOnWhatIsMissingOrCovered) {
  // Row29 needs the list scrolled down, and Row2 then needs it scrolled back up.
  Play("click Tab1\nclick Row29/Go\nclick Row2/Go");
  EXPECT_THAT(form->choices, ElementsAre(1, 29, 2));
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Kit", "Two", "Land 0"}));
  EXPECT_EQ(std::ranges::count(PressableNames(), "Go"), 30);
  EXPECT_THAT(PressableNames(), Not(Contains("Locked")));
  EXPECT_THAT(graphics().sprites().missing(), ElementsAre());

  // The backdrop is still hidden, and a click on something not shown must fail. Once shown, it
  // covers everything, so no name is left to press.
  EXPECT_THROW(Play("click Backdrop"), ScriptError);
  backdrop->Show();
  EXPECT_THAT([&] { Play("click Row9/Go"); },
              ThrowsMessage<ScriptError>(HasSubstr("\"Canvas/Backdrop\" covers it")));
  EXPECT_THAT(PressableNames(), ElementsAre());
}

TEST_F(KitTest, ADropdownClosesOnAChoiceOnATapOutsideAndWithItsOwner) {
  Play("click Country\nclick Land 249");
  EXPECT_THAT(form->choices, ElementsAre(249));
  EXPECT_EQ(dropdown->captionText->text, "Land 249");
  EXPECT_FALSE(dropdown->isOpen());

  // It opens where it was left, so the middle row is near the end.
  Play("click Country\ntap 360 640");
  EXPECT_GT(dropdown->value(), 240);
  Play("click Country\ntap 10 10");
  EXPECT_FALSE(dropdown->isOpen());
  Play("click Country");
  dropdown->object().Hide();
  EXPECT_THAT(ShownTexts(), Not(Contains("Land 1")));
  // The two are 249 and the tap on the middle row; the tap outside and the hiding of the owner add
  // none.
  EXPECT_EQ(form->choices.size(), 2u);
}

}  // namespace
}  // namespace nivalune
