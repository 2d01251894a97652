/*
 * Supplies the English wording of a printed worksheet as one constant table, handed out by
 * reference through a single function. The general labels come first, then tables for the ten
 * items, the screens of items 5 to 10, the ink colours and the optional echo layer. The sentences
 * hold placeholders instead of results, so the measured and computed values have to be filled in
 * before a text is shown. Questions stand next to their answers, and both draw on the same
 * placeholder names, which keeps a sheet and its answer key in step.
 */
#include "text/worksheet_texts.h"

namespace orvelt {

// Designated initializers must follow the member order of SheetTexts, or this stops compiling. Two
// placeholder styles occur, positional %1 and named {gamma:4}; rewording must keep their spelling.
// Neighbouring literals join, so a lost comma silently merges two lines. A trailing true marks
// questions to answer beforehand. An ink number needs its item: 3 means axes in item 5 but clock 1
// in item 7. Some numbers are fixed in the prose, such as item 10's turn at 67.5: home ages 135,
// and with β = 0.6, γ = 1.25, the traveller 135/1.25 = 108.
const SheetTexts worksheetTextsEn{
    .decimalMark = '.',
    .title = "%1 %2: worksheet",
    .nameLine = "Name: ______________________________   Class: ____________   Date: ______________",
    .contents = "What was run",
    .run = "Item %1, %2: %3",
    .inputSeparator = ", ",
    .refused = "%1 (typed, and refused)",
    .leftAtPrompt = "the key script ended at this item's prompt",
    .stopped = "The key script ended early, in item %1, after %2 of its screens: the sheet shows what was on the "
               "screen until then.",
    .stoppedAtMenu = "The key script ended early, at the menu, after item %1.",
    .complete = "The run ended with the exit confirmed.",
    .predictions = "Before you start: the goal of each item, and what you expect",
    .goal = "Goal: %1",
    .scaleLine = "Scale: %1 mm a unit, along x and along ct alike",
    .barLabel = "50 mm when printed at full size",
    .screen = "Screen %1",
    .page = "Page %1",
    .questions = "Questions",
    .answers = "Answers, for the teacher",
    .answersOfRun = "Item %1, %2: %3",
    .items =
        {
            {1, "relativity geometrically revisited", {"text pages"}},
            {2, "Gedankenexperiment with sonar", {"text pages"}},
            {3, "space and time for space-time", {"text pages"}},
            {4, "hippo-thesis or horse's thoughts?", {"text pages"}},
            {5, "world lines: space and time", {"v/c = {beta:2}"},
             "the world line of a body shows its velocity: the farther it leans from the ct axis, the faster, and never flatter than light.",
             {"Now try β = {try beta:2}: where will the moving point stand at the top edge, and is its world line still steeper than light's?",
              "At x = β·150 with β = {try beta:2}; still steeper than light's, as for every |β| < 1."}},
            {6, "light clocks and simultaneity", {"v/c = {beta:2}"},
             "a clock that moves is found to run slow by the factor γ, and each frame finds the other's clock slow because they disagree on what happens at the same time.",
             {"Now try β = {try beta:2}: what will the ratio of the moving clock's tick to its own tick 2R be?",
              "At β = {try beta:2}, gamma is 1/√(1 − β²) = {try gamma:4}, and so is the ratio."}},
            {7, "length contraction and time dilatation", {"v/c = {beta:2}"},
             "a moving light clock ticks slower by γ, and its arm along the motion is shorter by 1/γ, just enough for both its rays to come back together.",
             {"Now try β = {try beta:2}: by what factor will clock 2's arm along the motion be shortened?",
              "By √(1 − β²) = 1/γ, gamma being {try gamma:4} there: the arm along the motion is γ times shorter than the upright one."}},
            {8, "the structure of space-time", {"v/c = {beta:2}"},
             "the units of a moving frame lie on the calibration hyperbolae, and each frame finds the other's rods short and clocks slow.",
             {"Now try β = {try beta:2}: where will the tip of the ct' unit lie, in units of the rest frame?",
              "At ct = γ·30 and x = β·γ·30, gamma being {try gamma:4} there: on the hyperbola, farther out than now."}},
            {9, "measuring ain't watching", {"v/c = {beta:2}", "proper length L = {length:1}", "trail {trail:0}"},
             "what an observer sees at one moment comes from the past light cone, not from the line of simultaneity, so watching a moving rod is not measuring it.",
             {"Now try β = {try beta:2}: will the rod look longer or shorter than now while it comes closer?",
              "Its measured length is L/γ, gamma being {try gamma:4} there; seen coming closer it is (L/γ)/(1 − |β|): the faster it comes, the longer it looks."}},
            {10, "twin paradox", {"v/c = {beta:2}"},
             "the twin who travels and turns back is the younger at the meeting, because only the traveller changes frames.",
             {"Now try β = {try beta:2}: how much younger will the traveller be at the meeting?",
              "The home twin ages 2·67.5 = 135 units, the traveller 135/γ, gamma being {try gamma:4} there."}},
        },
    .screens =
        {
            // Item 5
            {"world line at rest",
             "A point at rest keeps its place: its world line is the upright ct axis, and its mark on the space "
             "line at the bottom does not move.",
             {"The ct axis reaches ct = {ct top:0} at the top edge, {ct top mm} mm above the x axis on the paper."},
             {}},
            {"world line in motion",
             "A point moving with v/c = {beta:2} covers {beta:2} units of x for each unit of ct: its world line is "
             "the green line tilted away from the upright, the time axis ct' of a frame moving with it.",
             {"Slope of the world line, x per ct: β = {slope}",
              "At the top edge (ct = {ct top:0}) it stands at x = β·ct = {x at top:1}, {x at top mm} mm from the ct "
              "axis on the paper."},
             {}},
            {"world lines of light",
             "Light covers one unit of x for each unit of ct: its world lines are the diagonals x = ±ct. Compare the "
             "yellow diagonals with the green world line of the moving point.",
             {"At the top edge light stands at x = ±{light at top:0} ({light at top mm} mm from the ct axis), the "
              "moving point at x = {x at top:1} ({x at top mm} mm)."},
             {{"Before you press SPACE on the second screen: which world line will stand steeper on the paper, the "
               "moving point's or light's? Now measure at the top edge how far from the ct axis each one is.",
               "The moving point's: at the top edge it is {x at top mm} mm from the ct axis, light {light at top mm} "
               "mm; in the diagram's units {x at top:1} against {light at top:0}, a ratio of β = {slope}.", true},
              {"Explain why no world line of a body can lie flatter than the light lines.",
               "Flatter would mean more than one unit of x for each unit of ct: faster than light. Every velocity "
               "the program accepts here lies below 1 (|v/c| ≤ 0.9)."}}},

            // Item 6
            {"clock at rest",
             "A light clock at rest: two pulses leave the centre at ct = 0, turn at the return points x = ±Rc and "
             "meet again at the centre after one tick. The grey level line through the tick is the rest frame's "
             "line of simultaneity; it reaches the moving observer's world line (light green).",
             {"γ = 1/√(1 − β²) = {gamma:4}; 1/γ = {1/gamma:4}",
              "Half-length of the clock: Rc = R·√(1 − β²) = {Rc:2}",
              "Tick at rest: 2·Rc = {tick at rest:2} units of ct, {tick at rest mm} mm on the paper",
              "The moving observer at the tick, as drawn: x = {observer at tick:2}"},
             {{"Before you press SPACE on the first screen: which pulse is back at the centre first? Then measure "
               "the tick of the clock at rest on the sheet.",
               "Both come back together, after 2·Rc = {tick at rest:2} units of ct: {tick at rest mm} mm on the "
               "paper.", true}}},
            {"clock in motion",
             "The same kind of clock carried by the moving observer: in its own frame the pulses turn after R and "
             "meet after 2R. Drawn in the rest frame the tick lies higher, and the moving frame's line of "
             "simultaneity through it (slope β) meets the rest observer's world line (light cyan) lower down.",
             {"Own tick: 2R = {own tick:2}",
              "The tick by the formula: ct = 2R·γ = {textbook tick:2}; as drawn, the clock's centre in the last frame "
              "stands at ct = {tick in diagram:2} ({tick in diagram mm} mm above the x axis), one frame short of it",
              "The rest observer's world line ends at ct = {rest time at tick:2} ({rest time at tick mm} mm); the "
              "formula 2R/γ gives {textbook rest time:2}. The drawing stops one frame short of the tick's own "
              "time, so it may fall a little short."},
             {}},
            {"moving clock seen at rest",
             "The moving clock described in the rest frame: contracted to Rc on each side, it carries its return "
             "points along, so the rear pulse turns first and the front one later. Compare the two grey level "
             "lines through the return events.",
             {"First turn: ct = Rc/(1 + |β|) = {first turn:2} ({first turn mm} mm)",
              "Second turn: ct = Rc/(1 − |β|) = {second turn:2} ({second turn mm} mm)",
              "Tick of the moving clock: {moving tick:2} units of ct ({moving tick mm} mm) against its own tick 2R = "
              "{own tick:2}: ratio {tick ratio} = γ"},
             {{"On the screen of the moving clock seen at rest, measure the heights of the two turns. Which pulse "
               "turns first, and why?",
               "The rear pulse, because its return point comes towards it: first turn at ct = {first turn:2} "
               "({first turn mm} mm), second at ct = {second turn:2} ({second turn mm} mm)."},
              {"Measure the tick of the moving clock and compare it with its own tick 2R. What is their ratio, and "
               "how does it compare with gamma?",
               "{moving tick:2} units ({moving tick mm} mm) against 2R = {own tick:2}: the ratio is {tick ratio}, "
               "equal to γ = {gamma:4}."}}},
            {"rest clock seen moving",
             "The clock at rest described in the moving frame's time: there it moves with −β, so its other pulse "
             "turns first. Counted in the moving frame's time its tick is longer than its own.",
             {"First turn: t' = Rc/((1 + |β|)·γ) = {rest first turn:2}; second turn: t' = Rc/((1 − |β|)·γ) = "
              "{rest second turn:2}",
              "Its tick in the moving frame's time: {rest tick in moving time:2} against its own 2·Rc = "
              "{rest own tick:2}: ratio {rest tick ratio} = γ"},
             {}},
            {"simultaneity at rest",
             "The clock at rest over four ticks, each tick a diamond of the two pulses, crossed by the rest frame's "
             "lines of simultaneity at every half tick: every one of them is level.",
             {"Tick: 2R = {rest tick:2} units of ct ({rest tick mm} mm); the lines lie {half tick:2} units "
              "({half tick mm} mm) apart."},
             {}},
            {"simultaneity moving",
             "The moving clock with the moving frame's lines of simultaneity at every half tick: each runs with "
             "slope β through the clock's centre, from one return point's world line to the other.",
             {"Slope of the lines and of the x' axis: β = {slope}",
              "Tick of the moving clock in the diagram: Rc/(1 − β) + Rc/(1 + β) = {moving tick:2} ({moving tick mm} "
              "mm) against 2R = {rest tick:2}: ratio {tick ratio} = γ = {gamma:4}"},
             {}},
            {"mutual clocks at rest",
             "The moving clock crossed by the rest frame's level lines at every half tick of the clock at rest: in "
             "the rest frame's time the moving clock needs more than one tick of the clock at rest for one of its "
             "own.",
             {"Moving clock's tick: {moving tick:2} ({moving tick mm} mm); tick at rest 2R = {rest tick:2} "
              "({rest tick mm} mm); ratio {tick ratio} = γ"},
             {}},
            {"mutual clocks moving",
             "The clock at rest crossed by the moving frame's tilted lines at every half tick of the moving clock: "
             "on the ct axis they lie closer together than the clock's own half ticks.",
             {"The tilted lines cross the ct axis {lines apart:2} units apart ({lines apart mm} mm): R/γ",
              "Half tick of the clock at rest: R = {half tick:2}; ratio R/(R/γ) = γ = {gamma:4}"},
             {{"On the last screen each frame finds the other's clock slow. How can both be right?",
               "They disagree on which events happen at the same time: the moving frame's lines cross the ct axis "
               "{lines apart:2} apart (R/γ) instead of R = {half tick:2}. Each compares the other's clock against "
               "its own lines of simultaneity, and each finds the factor γ = {gamma:4}."}}},

            // Item 7
            {"time dilation",
             "Two upright light clocks as clock 1 sees them: clock 1 (cyan) at rest, clock 2 (green) moving to the "
             "right with v/c = {beta:2}. Clock 2's ray climbs only √(1 − β²) as fast, so its returns take longer "
             "in clock 1's time. The picture is the moment the animation was left.",
             {"γ = 1/√(1 − β²) = {gamma:4}",
              "Height of the clocks: {arm:0} units ({arm mm} mm); each frame ray 1 climbs {ray 1 step:3}, ray 2 "
              "2·√(1 − β²) = {ray 2 step:3}",
              "Counters when the animation was left: clock 1 {clock 1 shows:1}, clock 2 {clock 2 shows:1}, "
              "clock 2 by clock 1 {clock 2 by clock 1:1}",
              "Ratio of the counters as printed: {clock 2 by clock 1:1}/{clock 2 shows:1} = {counter ratio}",
              "The counters step only when a ray is back, and each return takes whole frames: clock 1's ray "
              "{frames of return 1:0} frames, clock 2's {frames of return 2:0}. Over many returns their ratio tends "
              "to {frames of return 2:0}/{frames of return 1:0} = {counter limit}, not to γ = {gamma:4}."},
             {{"Before you start the animation: whose ray will be back at the bottom first, clock 1's or clock 2's?",
               "Clock 1's: clock 2's ray climbs only 2·√(1 − β²) = {ray 2 step:3} a frame against {ray 1 step:3}.", true},
              {"Read on the picture clock 2's own time (the green counter) and clock 2's time by clock 1 (the "
               "counter below it). What is their ratio, and how does it compare with gamma?",
               "By clock 1 {clock 2 by clock 1:1} against clock 2's own {clock 2 shows:1}: ratio {counter ratio}, "
               "against γ = {gamma:4}. Over many returns the ratio tends to {counter limit}, not to γ: each return "
               "of a ray takes whole frames ({frames of return 2:0} against {frames of return 1:0})."},
              {"Clock 1 finds clock 2 slow. Clock 2, at rest in its own frame, looks back at clock 1. Which clock "
               "does it find slow, and why?",
               "Clock 1: for clock 2 it is clock 1 that moves, with −β, so clock 2 finds clock 1 slow by the same "
               "γ = {gamma:4}. Each frame finds the other's clock slow; item 6 shows how both can be right: they "
               "disagree on what happens at the same time."}}},
            {"length contraction",
             "Clock 2 now also has an arm along its motion, contracted to √(1 − β²) of clock 1's. Its two rays come "
             "back to the corner together: light along the short arm takes as long as along the upright one.",
             {"Arm of clock 1: {arm:0} units ({arm mm} mm); clock 2's arm along the motion: {contracted arm:2} "
              "units ({contracted arm mm} mm), 1/γ = {1/gamma:4} of it",
              "Counters when the animation was left: clock 1 {clock 1 shows:1}, clock 2 {clock 2 shows:1}, clock 2's "
              "upright ray by clock 1 {vertical by clock 1:1}, its ray along the motion by clock 1 "
              "{horizontal by clock 1:1}; ratio {counter ratio}, which tends to {counter limit} over many returns "
              "(each return takes whole frames), not to γ = {gamma:4}"},
             {{"Predict: will clock 2's ray along the motion come back before, after or together with its upright "
               "ray?",
               "Together: the arm along the motion is contracted to {contracted arm:2} = {arm:0}/γ, just enough "
               "for its light to need as long as along the upright arm.", true},
              {"Measure the two lying arms on the picture. What is their ratio?",
               "{contracted arm mm} mm against {arm mm} mm: 1/γ = {1/gamma:4}."}}},

            // Item 8
            {"light fabric",
             "Space-time woven of light lines alone: the diagonals at 45 degrees, the same for every observer. The "
             "light cone through the origin is drawn brighter.",
             {"The light lines lie {light lines apart:0} units apart along x ({light lines apart mm} mm)."},
             {}},
            {"rest fabric",
             "The rest frame's weave: the world lines of its points at rest (upright) and its lines of "
             "simultaneity (level).",
             {"The lines lie {lines apart:0} units apart ({lines apart mm} mm along x)."},
             {}},
            {"moving fabric",
             "The moving frame's weave over the dimmed rest weave: its world lines lean towards the light lines, "
             "parallel to ct', and its lines of simultaneity lean the other way, parallel to x', both with slope "
             "β.",
             {"Slope: β = {slope}; the lines are drawn {lines apart:0} units apart along the x axis."},
             {}},
            {"gauging sweep",
             "The unit vectors of the moving frame for every velocity from −0.9 to 0.9: their tips trace the two "
             "calibration hyperbolae, ct² − x² = 1 and x² − ct² = 1.",
             {"The unit: {unit:0} units of the diagram ({unit mm} mm along ct)."},
             {}},
            {"gauging units",
             "The units of both frames for v/c = {beta:2}: the rest units in white; the moving units along ct' and "
             "x' reach out to the hyperbolae, so on the paper they are longer.",
             {"γ = {gamma:4}",
              "Tip of the ct' unit: ct = γ·{unit:0} = {tip ct:2} ({tip ct mm} mm), x = β·γ·{unit:0} = {tip x:2} "
              "({tip x mm} mm)"},
             {{"Before you press SPACE on the units screen: will the moving frame's units look longer or shorter on "
               "the paper than the rest frame's?",
               "Longer: their tips lie on the hyperbolae. The ct' unit ends at ct = {tip ct:2}, x = {tip x:2}: along "
               "its own axis it is √(ct² + x²) = {tip length:2} units long on the paper against {unit:0} for the "
               "ct unit.", true}}},
            {"gauging rest point",
             "The world line of the rest frame's point x = 1: upright, through the end of the x unit.",
             {"x = 1 lies {x unit:0} units from the origin ({x unit mm} mm)."},
             {}},
            {"gauging moving point",
             "The world line of the moving point x' = 1: parallel to ct' through the tip of the x' unit. It crosses "
             "the x axis short of x = 1.",
             {"It crosses the x axis at x = {crossing:2} ({crossing mm} mm): 1/γ = {1/gamma:4} of the unit."},
             {}},
            {"gauging rest dilatation",
             "The rest frame's line of simultaneity through ct' = 1 meets the ct axis above ct = 1: one unit of the "
             "moving clock lasts γ units of rest time.",
             {"It meets the ct axis at γ·unit = {tip ct:2} ({tip ct mm} mm), {stretch:2} ({stretch mm} mm) above "
              "ct = 1; γ = {gamma:4}"},
             {}},
            {"gauging rest contraction",
             "The moving unit rod, measured at one moment of the rest frame, covers only 1/γ of the x unit.",
             {"Contracted unit: {contracted unit:2} ({contracted unit mm} mm), short of the unit by {shortfall:2} "
              "({shortfall mm} mm)"},
             {{"Measure the contracted unit on the x axis. What part of the rest unit is it?",
               "{contracted unit:2} of {x unit:0} ({contracted unit mm} mm of {x unit mm} mm): 1/γ = {1/gamma:4}."}}},
            {"gauging moving dilatation",
             "The moving frame's line of simultaneity through ct = 1 meets ct' at ct' = γ: for the moving frame the "
             "clock at rest is the slow one.",
             {"It meets ct' at ct = {dilated ct:2} ({dilated ct mm} mm above the x axis), γ = {gamma:4} units of ct'."},
             {}},
            {"gauging moving contraction",
             "The world line of x = 1 meets x' at 1/γ of the x' unit: the moving frame finds the rod at rest short.",
             {"1/γ = {1/gamma:4}; the meeting point lies at ct = {crossing ct:2} ({crossing ct mm} mm)."},
             {}},
            {"canonised rest",
             "Space-time on the rest frame's axes, with the calibration hyperbolae and the unit marks of both "
             "frames: the moving frame's marks sit where its axes cross the hyperbolae.",
             {"Unit R = {unit radius:2}; the tip of the moving time unit at ct = γ·R = {unit tip:2} ({unit tip mm} mm); "
              "γ = {gamma:4}"},
             {}},
            {"canonised moving",
             "The same space-time on the moving frame's axes: the mirror image of the first picture, the rest "
             "frame's axes now tilted with slope −β. Neither frame is preferred.",
             {"Slope of the rest frame's axes now: −β = {rest axes slope}; the unit tip as before, {unit tip:2}"},
             {{"Explain why item 8's last picture (space-time on the moving frame's axes) is the mirror image of the "
               "one before it (on the rest frame's axes).",
               "Neither frame is preferred: seen from the moving frame the rest frame moves with −β = {rest axes slope}, and "
               "the hyperbolae are the same for both frames."}}},

            // Item 9
            {"watch spaces at rest",
             "What the observer at rest sees at one moment: the past light cone (the events whose light reaches "
             "the observer now) against the line of simultaneity (the events that happen now). Watching looks into "
             "the past.",
             {},
             {}},
            {"watch spaces moving",
             "The same for the moving observer: the light cone stays the same, the line of simultaneity tilts.",
             {"Slope of the moving line of simultaneity: β = {slope}"},
             {{"Explain why watching an object differs from measuring it.",
               "Watching takes the events on the past light cone, measuring those on the line of simultaneity; for "
               "a moving observer that line tilts (slope {slope}), the light cone does not."}}},
            {"measure and watch",
             "A rod of proper length L passes the observer. Measured at one moment of the rest frame it is L/γ long "
             "(green); watched, by the light that reaches the observer at one moment, it looks longer while it "
             "comes closer and shorter while it moves away.",
             {"γ = {gamma:4}; L = {proper length:1}",
              "Measured: L/γ = {measured:2} ({measured mm} mm on the paper)",
              "Seen coming closer: (L/γ)/(1 − |β|) = {seen approaching:2} ({seen approaching mm} mm); seen moving "
              "away: (L/γ)/(1 + |β|) = {seen receding:2}",
              "Seen speeds: |β|/(1 − |β|) = {seen speed approaching:2} coming closer, |β|/(1 + |β|) = "
              "{seen speed receding:2} moving away, against |β| = {speed:2}",
              "A seen speed above 1 is faster than light, and yet nothing moves that fast: it is the speed of the "
              "image. The light from the rod's later places has a shorter way to go, so the pictures come in "
              "quicker than the rod moves."},
             {{"Before the rod passes: will it look longer or shorter than measured while it comes closer?",
               "Longer: {seen approaching:2} against {measured:2} measured, because the light from its far end "
               "left earlier, when the rod was farther away.", true},
              {"Measure the green, measured rod on the sheet and compare it with L/γ.",
               "{measured mm} mm on the paper: L/γ = {measured:2} units, with L = {proper length:1} and "
               "γ = {gamma:4}."}}},

            // Item 10
            {"twins home title",
             "The twin paradox, first from the standpoint of the twin who stays at home: one frame for the whole "
             "journey.",
             {"The turn comes at ct = {turn time:2} ({turn time mm} mm), at x = {turn x:2} ({turn x mm} mm)."},
             {}},
            {"twins home going away",
             "The traveller is about to leave with v/c = {beta:2}; the home twin's level lines of simultaneity "
             "will sweep up the diagram.",
             {"γ = {gamma:4}"},
             {}},
            {"twins home coming back",
             "The outbound leg is drawn: the traveller's world line reaches the turn.",
             {"The turn: ct = {turn time:2} ({turn time mm} mm), x = β·ct = {turn x:2} ({turn x mm} mm)"},
             {}},
            {"twins home arrived",
             "The twins meet again. The home twin has aged twice the time to the turn; the traveller, whose clock "
             "runs slow by 1/γ on both legs, less.",
             {"Home twin: 2·{turn time:2} = {home age:2}; traveller: 2·{turn time:2}/γ = {traveller age:2}; "
              "γ = {gamma:4}"},
             {{"Predict: which twin will be the younger when they meet?",
               "The traveller: {traveller age:2} against {home age:2} for the home twin (γ = {gamma:4}).", true}}},
            {"twins traveller title",
             "Now the traveller's standpoint: three frames, at rest, outbound and returning.",
             {},
             {}},
            {"twins departure",
             "At departure the traveller's axes will swing about the origin from upright to those of the outbound "
             "frame.",
             {"γ = {gamma:4}"},
             {}},
            {"twins traveller going away",
             "The traveller's line of simultaneity is tilted: on the outbound leg it climbs the home twin's world "
             "line slowly.",
             {},
             {}},
            {"twins turning about",
             "At the turn the traveller changes frames: the line of simultaneity through the turn will swing from "
             "slope β to slope −β.",
             {"The turn: ct = {turn time:2}, x = {turn x:2}"},
             {}},
            {"twins traveller coming back",
             "The swing at the turn has swept the line of simultaneity over a stretch of the home twin's time "
             "(magenta).",
             {},
             {}},
            {"twins arrival",
             "On the return leg the line of simultaneity again climbs slowly; at arrival the axes swing back to "
             "upright.",
             {},
             {}},
            {"twins lost home time",
             "The stretch of home time that the traveller's description skips at the turn, in magenta.",
             {"Drawn stretch: {drawn stretch:3} units of ct ({drawn stretch mm} mm), from ct = {home at turn:3} up",
              "Formula: 2·β²·{turn time:2} = {textbook stretch:3}. The drawn stretch is longer: the outbound present "
              "stops at the last whole unit of ct before the turn, while the swing ends at the turn itself."},
             {{"Measure the magenta stretch and compare it with 2·β² times the home time to the turn.",
               "Drawn {drawn stretch:3} ({drawn stretch mm} mm) against 2·β²·{turn time:2} = {textbook stretch:3}; "
               "the drawn one is longer because the outbound present stops at the last whole unit before the "
               "turn."},
              {"Explain where the traveller loses the home twin's time.",
               "At the turn: changing frames swings the line of simultaneity over about {textbook stretch:2} units "
               "of home time at once. On both legs each twin finds the other's clock slow by the same factor "
               "γ = {gamma:4}."}}},
        },
    .lightInk = "light",
    .inks =
        {
            {5, 2, "axes x and ct"},
            {5, 3, "axes x and ct"},
            {5, 7, "a line of simultaneity (one moment)"},
            {5, 14, "light"},
            {5, 15, "world line at rest"},
            {5, 10, "world line in motion"},
            {6, 14, "light"},
            {6, 8, "lines of simultaneity; the moving frame's axes"},
            {6, 3, "world line of the clock at rest"},
            {6, 11, "rest frame: axes, world line"},
            {6, 2, "moving observer: world line, space axis"},
            {6, 10, "moving frame: axes, world line"},
            {6, 7, "world lines of the mirrors"},
            {7, 14, "light"},
            {7, 3, "clock 1 (at rest): its path and axis"},
            {7, 2, "clock 2 (moving): its path and axis"},
            {8, 14, "light"},
            {8, 7, "the rest frame's weave (light lines on the first screen) and axes"},
            {8, 8, "the rest frame's weave, dimmed"},
            {8, 11, "rest frame: axes, world line"},
            {8, 15, "rest frame: axes, unit"},
            {8, 2, "moving frame: weave, axes, hyperbola"},
            {8, 10, "moving frame: axes, units"},
            {8, 3, "world line in motion"},
            {8, 13, "time dilation"},
            {9, 15, "light rays"},
            {9, 14, "light cone; observer and object at rest"},
            {9, 11, "axes of the rest frame"},
            {9, 3, "axes of the rest frame"},
            {9, 10, "moving frame: what is measured"},
            {9, 2, "measured lines; the rod's trail"},
            {9, 12, "line of simultaneity; what is seen"},
            {9, 7, "observer at rest; lines of simultaneity; light's trail"},
            {9, 6, "the watch's trail; the length seen"},
            {10, 10, "world line of the traveller"},
            {10, 2, "the traveller's axes and lines of simultaneity"},
            {10, 3, "the home twin's present and world line"},
            {10, 11, "the home twin's time"},
            {10, 13, "skipped stretch of home time"},
            {10, 8, "axes"},
            {10, 7, "x axis"},
        },
    .echoHeading = "With the echo layer (its light signals in dark yellow, numbers in units of the diagram):",
    .echoes =
        {
            {5,
             {"Pings every T from the ct axis, echoed by the moving point: radar time (t1+t2)/2, radar distance "
              "(t2−t1)/2, their ratio |β| = {beta:2}; k = √((1+|β|)/(1−|β|)); echoes every T/k² while it approaches, "
              "k²T once it recedes."},
             {{"Why is the interval between the echoes k² times the interval between the pings while the point "
               "recedes, and not k times?",
               "The factor k comes in twice: the receding point receives the pings every kT of its own time, and the "
               "echoes it sends back at that rate reach the ct axis stretched by k once more, every k·kT = k²T."}}},
            {6,
             {"The moving observer pings the far event at t1' and gets the echo at t2' (its own time): the event "
              "happens at radar time (t1'+t2')/2, simultaneous with the midpoint of ping and echo."},
             {{"Why is the far event simultaneous, for the moving observer, with the midpoint of ping and echo on "
               "its own world line?",
               "In its own frame the light takes as long out as back, so the reflection happened halfway: at "
               "(t1'+t2')/2. The line from the midpoint to the event has slope v/c = {beta:2}, the moving frame's "
               "line of simultaneity."}}},
            {8,
             {"From each unit event, light back to the rest observer's ct axis: t1 = U/k and t2 = U·k, so "
              "t1·t2 = U² for every event on the calibration hyperbola; the moving observer's radar times are "
              "each multiplied or divided by k."},
             {{"Why is the product t1·t2 of an event's two radar times the same for every unit event on the "
               "hyperbola?",
               "t1 = ct − x and t2 = ct + x, so t1·t2 = (ct)² − x², which is U² on the calibration hyperbola and "
               "the same for every observer: t1 = U/k and t2 = U·k give U²."}}},
            {10,
             {"Each twin flashes every P of its own time. The traveller receives the home flashes every kP going "
              "out and every P/k coming back; the home twin receives the traveller's every kP until the light of "
              "the turn arrives (ct = turnCt·(1+|β|)), then every P/k. Home ages 2·turnCt, the traveller 2·turnCt/γ."},
             {{"Why does the home twin receive the traveller's slow flashes (every kP) for longer than the "
               "traveller receives the home twin's?",
               "The traveller switches to the fast flashes at the turn, halfway through its journey; the home twin "
               "only when the light of the turn arrives, at ct = turnCt·(1+|β|), well after half the journey. "
               "Counting the flashes, both agree that the traveller aged less, by the factor 1/γ."}}},
        },
};

// Returns a reference to the namespace-scope table, so the call itself copies nothing and the
// result stays valid until static destruction at program exit. The caller gets read-only access
// and must not free it. There is no language argument: each call yields this same English table.
// If SheetTexts needs construction at run time, a static initializer in another source file could
// call this before the table is built, so call it from main onwards.
const SheetTexts& worksheetTexts() { return worksheetTextsEn; }

}  // namespace orvelt
