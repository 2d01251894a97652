#pragma once
// The words of a printed handout of a run, as data: each edition fills one of these (text/), the
// headless runner lays it out. Lines may hold blanks {name} that the handout fills with the value
// the screen published under that name: {name} to three decimals, {name:N} to N decimals, and
// {name mm} the length <name> as measured on the paper, in millimetres, at the paper's one scale.
// The questions may also name {try beta}, a velocity to try next, and {try gamma}, its gamma.
#include <string_view>
#include <vector>

namespace orvelt {

// A question and its answer for the inputs in effect (filled from all of the run's values).
struct SheetQuestion {
  std::string_view question;
  std::string_view answer;
  bool predict = false;  // asked before the pictures, on the first page
};

// What the handout says of one kind of screen, found by the name the item publishes for it.
struct SheetScreenTexts {
  std::string_view screen;
  std::string_view about;                 // one to three sentences: what it shows, where to look
  std::vector<std::string_view> values;   // the values it is built from, each with its formula
  std::vector<SheetQuestion> questions;   // asked after the run's screens, in their order
};

// What the handout says of an item's screen shown with its echo layer: the layer's formulas, then
// the rows the layer printed, and questions asked once for the run.
struct SheetEchoTexts {
  int item;
  std::vector<std::string_view> formulas;
  std::vector<SheetQuestion> questions;
};

struct SheetItemTexts {
  int item;
  std::string_view title;
  std::vector<std::string_view> inputs;   // each input of a run with its blank, in the order asked
  std::string_view goal = {};             // one sentence: what a student learns from the item
  SheetQuestion extension = {};           // a question that takes the item further: "now try ..."
};

// What one ink of an item's diagrams stands for, in the legend under each picture.
struct SheetInkTexts {
  int item;
  int ink;                // palette index
  std::string_view what;  // "light", "the rest frame's axes", ...
};

struct SheetTexts {
  char decimalMark;                // '.' or ','
  std::string_view title;          // %1 the program's name, %2 its version
  std::string_view nameLine;       // the line for the student's name, class and date
  std::string_view contents;       // the heading of the title block's list of runs
  std::string_view run;            // %1 the item's number, %2 its title, %3 the run's inputs
  std::string_view inputSeparator;  // between two inputs of a run
  std::string_view refused;        // %1 an input as typed, that the item refused
  std::string_view leftAtPrompt;   // after a run's inputs: the key script ended at its prompt
  std::string_view stopped;        // the key script ended early: %1 the item, %2 the screens shown of it
  std::string_view stoppedAtMenu;  // the key script ended early at the menu: %1 the item before, or 0
  std::string_view complete;       // the run ended at the menu, as it should
  std::string_view predictions;    // the heading of the first page's goals and predictions
  std::string_view goal;           // %1 an item's goal
  std::string_view scaleLine;      // under a picture: %1 millimetres a unit on both axes
  std::string_view barLabel;       // beside the check bar
  std::string_view screen;         // a screen's heading: %1 its number in the run
  std::string_view page;           // an essay page's heading: %1 its number
  std::string_view questions;      // the heading of a run's questions
  std::string_view answers;        // the heading of the answer key
  std::string_view answersOfRun;   // %1 the item, %2 its title, %3 the run's inputs
  std::vector<SheetItemTexts> items;
  std::vector<SheetScreenTexts> screens;
  std::string_view lightInk = {};        // the legend's word for light, where an item names it not
  std::vector<SheetInkTexts> inks = {};  // the legend: each item's inks
  std::string_view echoHeading = {};  // above the rows the echo layer printed
  std::vector<SheetEchoTexts> echoes = {};
};

}  // namespace orvelt
