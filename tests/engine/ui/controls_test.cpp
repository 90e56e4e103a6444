/*
 * Drives buttons, toggles, sliders, lists and the keyboard focus with simulated touches and keys,
 * and checks what they report. Show builds a canvas whose root carries ControlNotes, and callbacks
 * in the scene text name its methods. These append words to one string, which Notes returns and
 * empties, so an expectation covers just what happened since the previous Notes call. The middle
 * of the screen is {640, 360}, and y counts upwards.
 */
#include "engine/ui/button.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class ControlNotes final : public Component {
 public:
  // Callbacks in the scene text, such as ControlNotes.Note(A), are found by the names given here.
  static void Describe(Type<ControlNotes>& type) {
    type.Method("Note", &ControlNotes::Note).Method("NoteToggle", &ControlNotes::NoteToggle);
  }

  void Note(const std::string& word) { notes += word + " "; }
  void NoteToggle(Ref<Toggle> toggle) { Note(toggle->Object().Name() + (toggle->IsOn() ? "+" : "-")); }

  std::string notes;
};

class ControlsTest : public UiTest {
 protected:
  void Show(const std::string& children) {
    Types::Register<ControlNotes>();
    Load("C: {components: {Canvas: {}, ControlNotes: {}}, children: {" + children + "}}");
    Frames(3);
  }

  /// A square button that notes its name when clicked.
  static std::string Square(const std::string& name, const std::string& at, const std::string& more = "") {
    // The name is both the object's name and the word noted. What is in more lands inside the
    // button's braces, so it can add button settings only.
    return name + ": {rect: {size: 100, at: " + at + "}, button: {onClick: ControlNotes.Note(" + name + "), " + more +
           "}},";
  }

  /// Shows three of its six rows at a time.
  static std::string List() {
    std::string rows;
    // Every row is given the position 0, since the Column layout stacks them: six rows of 100 in a
    // window of 300 leave 300 to scroll.
    for (const char* name : {"R1", "R2", "R3", "R4", "R5", "R6"}) rows += Square(name, "0");
    return "List: {rect: {size: 300}, components: {ScrollView: {content: Rows}}, children: {Rows: {"
           "rect: {anchor: FillTop}, layout: {kind: Column, fit: true}, children: {" +
           rows + "}}}}";
  }

  static std::string Notes() { return std::exchange(ComponentAt<ControlNotes>("C").notes, {}); }
  static std::string Focused() { return Ui::Selected() ? Ui::Selected()->Object().Name() : "none"; }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerComesUpOverIt) {
  Show(Square("A", "0", "onPress: ControlNotes.Note(down), onRelease: ControlNotes.Note(up)"));
  Tap("C/A");
  EXPECT_EQ(Notes(), "down up A ");

  // The square spans x from 590 to 690, so a finger lifted at 900 releases it without a click.
  Finger(TouchPhase::Began, {640, 360});
  Finger(TouchPhase::Ended, {900, 360});
  EXPECT_EQ(Notes(), "down up ");

  Finger(TouchPhase::Began, {640, 360});
  // Hidden while held, the button still reports its release, so what onPress began gets ended, but
  // it does not click.
  At("C/A").SetActive(false);
  Finger(TouchPhase::Ended, {640, 360});
  EXPECT_EQ(Notes(), "down up ");
}

TEST_F(ControlsTest, CoveredDisabledAndFadingControlsTakeNoInput) {
  Show("Group: {alpha: 1, children: {" + Square("A", "0") + "}}, Art: {image: {fill: '#FFFFFF'}}," +
       "Cover: {active: false, image: {blocks: true}, components: {Canvas: {order: 1}}}");
  At("C/Cover").SetActive(true);
  Frames(1);
  EXPECT_TRUE(Ui::PressableControls().empty());
  Tap("C/Group/A");
  At("C/Cover").SetActive(false);

  ComponentAt<Button>("C/Group/A").SetInteractable(false);
  Tap("C/Group/A");
  ComponentAt<Button>("C/Group/A").SetInteractable(true);

  auto& group = ComponentAt<OpacityGroup>("C/Group");
  // The fade lasts half a second, so the tap after one frame falls within it. After Pass(1) a tap
  // works at alpha 0.5: it is the fading that blocks input, not the translucency.
  Tweens::Value(group, 1.f, 0.5f, 0.5f, [&](float alpha) { group.SetAlpha(alpha); });
  Frames(1);
  Tap("C/Group/A");
  EXPECT_EQ(Notes(), "");

  Pass(1);
  Tap("C/Group/A");
  EXPECT_EQ(Notes(), "A ");
}

TEST_F(ControlsTest, NamedKeysHoldButtonsWhileTheyAreUncovered) {
  Show(R"(L: {rect: {size: 100, anchor: Left}, button: {keys: [Left], navigable: false,
              onPress: ControlNotes.Note(left), onRelease: ControlNotes.Note(stop)}},
          R: {rect: {size: 100, anchor: Right}, button: {keys: [Right], navigable: false,
              onPress: ControlNotes.Note(right), onRelease: ControlNotes.Note(stop)}},
          Cover: {active: false, image: {blocks: true}})");
  SetKey(Key::Left, true);
  SetKey(Key::Right, true);
  SetKey(Key::Left, false);
  EXPECT_EQ(Notes(), "left right stop ");

  // Right is still held here. Covering its button ends the hold with a stop, and uncovering it
  // starts the hold again without any new key event.
  At("C/Cover").SetActive(true);
  Frames(2);
  EXPECT_EQ(Notes(), "stop ");
  At("C/Cover").SetActive(false);
  Frames(2);
  EXPECT_EQ(Notes(), "right ");
}

TEST_F(ControlsTest, GroupedTogglesExcludeEachOtherAndTellOfEveryChange) {
  Show(R"(G: {components: {ToggleGroup: {}}, children: {
            A: {rect: {size: 100, anchor: Left}, toggle: {isOn: true, onChange: ControlNotes.NoteToggle}},
            B: {rect: {size: 100, anchor: Right}, toggle: {onChange: ControlNotes.NoteToggle}}}})");
  // The first tap turns A off before B on. The second finds B on already and changes nothing, so a
  // tap cannot leave the group without a choice.
  Tap("C/G/B");
  Tap("C/G/B");
  EXPECT_EQ(Notes(), "A- B+ ");
  ComponentAt<Toggle>("C/G/A").SetOn(true);
  EXPECT_EQ(Notes(), "B- A+ ");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndTheKeys) {
  Show("S: {rect: {size: [400, 40]}, slider: {max: 10, fill: Fill}, children: {Fill: {rect: {anchor: Fill}}}}");
  // The slider spans x from 440 to 840, so 540 is a quarter of the way: 0.25 * 10 = 2.5.
  Finger(TouchPhase::Began, {540, 360});
  EXPECT_FLOAT_EQ(ComponentAt<Slider>("C/S").Value(), 2.5f);
  // The finger keeps its hold on the slider after leaving it, and the value stops at 10. The two
  // keys then take off 1 between them, and the fill is 9 / 10 of 400, or 360.
  Finger(TouchPhase::Moved, {2000, 0});
  Finger(TouchPhase::Ended, {2000, 0});
  Press(Key::Down);
  Press(Key::Left);
  EXPECT_FLOAT_EQ(ComponentAt<Slider>("C/S").Value(), 9);
  EXPECT_FLOAT_EQ(BoundsOf("C/S/Fill").Size().x, 360);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndClipsItsRows) {
  Show(List());
  // R4 starts just below the window, where it is clipped, so this tap must note nothing.
  Tap("C/List/Rows/R4");
  // The finger lands on R3 and climbs by 440, more than the 300 there is to scroll. R3 is not
  // clicked, and the offset comes to rest at its limit, with R6 in view.
  Finger(TouchPhase::Began, {640, 260});
  Finger(TouchPhase::Moved, {640, 290});
  Finger(TouchPhase::Moved, {640, 700});
  Finger(TouchPhase::Ended, {640, 700});
  Pass(1);
  EXPECT_EQ(ComponentAt<ScrollView>("C/List").Offset(), 300);
  Tap("C/List/Rows/R6");
  EXPECT_EQ(Notes(), "R6 ");
}

TEST_F(ControlsTest, TheFocusMovesToNeighboursAndStaysInsideAPopup) {
  Show(Square("A", "[-200, 0]") + Square("B", "0", "firstFocus: true") + Square("Below", "[-180, -200]") +
       "Popup: {active: false, image: {blocks: true}, children: {" + Square("Ok", "[300, 0]") + "}}");
  // The first press only brings up the focus, on the firstFocus button. The second moves it to A,
  // the third finds nothing further left, and Down accepts Below although it is 20 to the side.
  for (const auto& [key, expected] :
       {std::pair{Key::Left, "B"}, {Key::Left, "A"}, {Key::Left, "A"}, {Key::Down, "Below"}}) {
    Press(key);
    EXPECT_EQ(Focused(), expected);
  }
  At("C/Popup").SetActive(true);
  Frames(2);
  Press(Key::Left);
  Press(Key::Submit);
  EXPECT_EQ(Notes(), "Ok ");
}

TEST_F(ControlsTest, TheFocusGoesOnToAMainButtonThatComesIntoUseLateUnlessThePlayerHasUsedItsStandIn) {
  Show(Square("Close", "[-200, 200]") + Square("Other", "[-200, 0]") +
       Square("Main", "[200, 0]", "firstFocus: true, interactable: false"));
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Close");
  // Close was only standing in for Main, and the player has done nothing with it since, so Main
  // takes the focus over.
  ComponentAt<Button>("C/Main").SetInteractable(true);
  Frames(2);
  EXPECT_EQ(Focused(), "Main");

  ComponentAt<Button>("C/Main").SetInteractable(false);
  Frames(2);
  EXPECT_EQ(Focused(), "Other");
  // This move is the player's own choice, so the focus stays on Close when Main comes back.
  Press(Key::Up);
  EXPECT_EQ(Focused(), "Close");
  ComponentAt<Button>("C/Main").SetInteractable(true);
  Frames(2);
  EXPECT_EQ(Focused(), "Close");
}

TEST_F(ControlsTest, AStandInThatThePlayerPressesKeepsTheFocus) {
  // Paging with an arrow button that opens the main one must not hand the next press to it.
  Show(Square("Previous", "[-200, 200]") + Square("Main", "[200, 0]", "firstFocus: true, interactable: false"));
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Previous");
  Press(Key::Submit);
  ComponentAt<Button>("C/Main").SetInteractable(true);
  Frames(2);
  Press(Key::Submit);
  EXPECT_EQ(Notes(), "Previous Previous ");
}

TEST_F(ControlsTest, TheFocusScrollsAListAndKeepsItsPlaceWhenARowIsDestroyed) {
  Show(List());
  // One press shows the focus on R1 and four move it to R5, which starts outside the window, so
  // the list has to scroll for it to be pressable.
  for (int i = 0; i < 5; ++i) Press(Key::Down);
  EXPECT_EQ(Focused(), "R5");
  EXPECT_TRUE(Ui::CanPress(*Ui::Selected()));

  At("C/List/Rows/R5").Destroy();
  Frames(3);
  EXPECT_TRUE(Focused() == "R4" || Focused() == "R6") << Focused();
}

}  // namespace
}  // namespace engine
