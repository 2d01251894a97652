/*
 * Holds the German words of the printed handout as one constant table and hands it out through an
 * accessor. Items, ink names and echo notes carry a menu number, and a screen carries an English
 * key that is not itself a translated text. A screen entry then has its explanation, its lines of
 * figures, and its questions paired with answers. Short frame lines use numbered slots such as %1;
 * explanations, figures and answers use named slots in braces. The table computes nothing: its
 * formulas are words, and the values beside them have to be supplied to match.
 */
#include "text/worksheet_texts.h"

namespace orvelt {

// Slots keep their names in any rewording; {beta:2} asks for two decimals, 0,60 with this decimal
// mark, and names ending in mm are lengths on paper. Numbers typed into sentences, such as 67,5,
// carry the comma by hand. The flag true marks questions to be answered before looking. For
// checking the formulas, take β = 0,6, so γ = 1,25: the twins age 135 and 108, and the turn skips
// 2·0,36·67,5 = 48,6 of home time. A rod of 100 measures 80, and looks 200 long approaching, 50
// receding. The clock counters tend to a ratio of whole frame counts, not to γ.
const SheetTexts worksheetTextsDe{
    .decimalMark = ',',
    .title = "%1 %2: Arbeitsblatt",
    .nameLine = "Name: ______________________________   Klasse: ____________   Datum: ______________",
    .contents = "Was bearbeitet wurde",
    .run = "Menüpunkt %1, %2: %3",
    .inputSeparator = ", ",
    .refused = "%1 (eingegeben und abgelehnt)",
    .leftAtPrompt = "das Tastenskript endete bei der Eingabe dieses Menüpunkts",
    .stopped = "Das Tastenskript endete zu früh, in Menüpunkt %1, nach %2 seiner Bildschirme: das Arbeitsblatt zeigt, "
               "was bis dahin auf dem Bildschirm stand.",
    .stoppedAtMenu = "Das Tastenskript endete zu früh, im Menü, nach Menüpunkt %1.",
    .complete = "Der Lauf endete mit dem bestätigten Programmende.",
    .predictions = "Bevor du beginnst: das Ziel jedes Menüpunkts und was du erwartest",
    .goal = "Ziel: %1",
    .scaleLine = "Maßstab: %1 mm je Einheit, längs x und längs ct gleich",
    .barLabel = "50 mm beim Druck in Originalgröße",
    .screen = "Bildschirm %1",
    .page = "Seite %1",
    .questions = "Fragen",
    .answers = "Antworten, für die Lehrkraft",
    .answersOfRun = "Menüpunkt %1, %2: %3",
    .items =
        {
            {1, "Relativität geometrisch betrachtet", {"Textseiten"}},
            {2, "Gedankenexperiment mit Sonar", {"Textseiten"}},
            {3, "aus Raum und Zeit wird Raumzeit", {"Textseiten"}},
            {4, "Hippo-These oder Pferdegedanke?", {"Textseiten"}},
            {5, "Weltlinien: Raum und Zeit", {"v/c = {beta:2}"},
             "Die Weltlinie eines Körpers zeigt seine Geschwindigkeit: je weiter sie sich von der ct-Achse wegneigt, desto schneller ist er, und flacher als das Licht liegt sie nie.",
             {"Probiere jetzt β = {try beta:2}: wo steht der bewegte Punkt am oberen Rand, und ist seine Weltlinie dann noch steiler als die des Lichts?",
              "Bei x = β·150 mit β = {try beta:2}; sie ist noch steiler als die des Lichts, wie bei jedem |β| < 1."}},
            {6, "Lichtuhren und Gleichzeitigkeit", {"v/c = {beta:2}"},
             "Eine bewegte Uhr geht um den Faktor γ langsamer, und jedes System stellt fest, dass die Uhr des anderen langsamer geht, weil beide uneins darüber sind, was gleichzeitig geschieht.",
             {"Probiere jetzt β = {try beta:2}: welches Verhältnis hat dann der Tick der bewegten Uhr zu ihrem eigenen Tick 2R?",
              "Bei β = {try beta:2} ist gamma = 1/√(1 − β²) = {try gamma:4}, und ebenso groß ist das Verhältnis."}},
            {7, "Längenkontraktion und Zeitdilatation", {"v/c = {beta:2}"},
             "Eine bewegte Lichtuhr tickt um den Faktor γ langsamer, und ihr Arm in Bewegungsrichtung ist auf das 1/γ-fache verkürzt, gerade so weit, dass ihre beiden Strahlen zugleich zurückkommen.",
             {"Probiere jetzt β = {try beta:2}: um welchen Faktor ist dann der Arm von Uhr 2 in Bewegungsrichtung verkürzt?",
              "Um √(1 − β²) = 1/γ, mit gamma = {try gamma:4}: der Arm in Bewegungsrichtung ist γ-mal kürzer als der aufrechte."}},
            {8, "die Struktur der Raumzeit", {"v/c = {beta:2}"},
             "Die Einheiten eines bewegten Systems liegen auf den Eichhyperbeln, und jedes System findet die Maßstäbe des anderen verkürzt und seine Uhren verlangsamt.",
             {"Probiere jetzt β = {try beta:2}: wo liegt dann die Spitze der ct'-Einheit, in Einheiten des Ruhesystems?",
              "Bei ct = γ·30 und x = β·γ·30, mit gamma = {try gamma:4}: auf der Hyperbel, weiter außen als jetzt."}},
            {9, "Messen ist nicht Sehen", {"v/c = {beta:2}", "Eigenlänge L = {length:1}", "Spur {trail:0}"},
             "Was ein Beobachter in einem Augenblick sieht, kommt vom Lichtkegel in die Vergangenheit, nicht von der Linie der Gleichzeitigkeit: einen bewegten Stab anzusehen heißt nicht, ihn zu messen.",
             {"Probiere jetzt β = {try beta:2}: wirkt der Stab beim Nähern dann länger oder kürzer als jetzt?",
              "Seine gemessene Länge ist L/γ, mit gamma = {try gamma:4}; beim Nähern gesehen ist er (L/γ)/(1 − |β|) lang: je schneller er kommt, desto länger wirkt er."}},
            {10, "Zwillingsparadoxon", {"v/c = {beta:2}"},
             "Der Zwilling, der reist und umkehrt, ist beim Wiedersehen der jüngere, weil nur der Reisende das System wechselt.",
             {"Probiere jetzt β = {try beta:2}: um wie viel jünger ist der Reisende dann beim Wiedersehen?",
              "Der Daheimgebliebene altert um 2·67,5 = 135 Einheiten, der Reisende um 135/γ, mit gamma = {try gamma:4}."}},
        },
    .screens =
        {
            // Menüpunkt 5
            {"world line at rest",
             "Ein ruhender Punkt bleibt an seinem Ort: seine Weltlinie ist die senkrechte ct-Achse, und seine Marke "
             "auf der Raumlinie unten bewegt sich nicht.",
             {"Die ct-Achse reicht am oberen Rand bis ct = {ct top:0}, auf dem Papier {ct top mm} mm über der "
              "x-Achse."},
             {}},
            {"world line in motion",
             "Ein Punkt mit v/c = {beta:2} legt je Einheit ct {beta:2} Einheiten x zurück: seine Weltlinie ist die "
             "grüne, gegen die Senkrechte geneigte Linie, die Zeitachse ct' eines mitbewegten Systems.",
             {"Steigung der Weltlinie, x je ct: β = {slope}",
              "Am oberen Rand (ct = {ct top:0}) steht der Punkt bei x = β·ct = {x at top:1}, auf dem Papier "
              "{x at top mm} mm von der ct-Achse."},
             {}},
            {"world lines of light",
             "Licht legt je Einheit ct eine Einheit x zurück: seine Weltlinien sind die Diagonalen x = ±ct. "
             "Vergleiche die gelben Diagonalen mit der grünen Weltlinie des bewegten Punkts.",
             {"Am oberen Rand steht das Licht bei x = ±{light at top:0} ({light at top mm} mm von der ct-Achse), der "
              "bewegte Punkt bei x = {x at top:1} ({x at top mm} mm)."},
             {{"Bevor du beim zweiten Bildschirm die LEERTASTE drückst: welche Weltlinie steht auf dem Papier "
               "steiler, die des bewegten Punkts oder die des Lichts? Miss dann am oberen Rand, wie weit jede von "
               "der ct-Achse entfernt ist.",
               "Die des bewegten Punkts: am oberen Rand liegt sie {x at top mm} mm von der ct-Achse, das Licht "
               "{light at top mm} mm; in den Einheiten des Diagramms {x at top:1} gegen {light at top:0}, ein "
               "Verhältnis β = {slope}.", true},
              {"Erkläre, warum keine Weltlinie eines Körpers flacher liegen kann als die Lichtlinien.",
               "Flacher hieße: mehr als eine Einheit x je Einheit ct, schneller als das Licht. Jede Geschwindigkeit, "
               "die das Programm hier annimmt, liegt unter 1 (|v/c| ≤ 0,9)."}}},

            // Menüpunkt 6
            {"clock at rest",
             "Eine ruhende Lichtuhr: zwei Pulse verlassen die Mitte bei ct = 0, kehren an den Umkehrpunkten "
             "x = ±Rc um und treffen sich nach einem Tick wieder in der Mitte. Die graue waagerechte Linie durch den "
             "Tick ist die Linie der Gleichzeitigkeit des Ruhesystems; sie reicht bis zur Weltlinie des bewegten "
             "Beobachters (hellgrün).",
             {"γ = 1/√(1 − β²) = {gamma:4}; 1/γ = {1/gamma:4}",
              "Halbe Länge der Uhr: Rc = R·√(1 − β²) = {Rc:2}",
              "Tick in Ruhe: 2·Rc = {tick at rest:2} Einheiten ct, {tick at rest mm} mm auf dem Papier",
              "Der bewegte Beobachter beim Tick, wie gezeichnet: x = {observer at tick:2}"},
             {{"Bevor du beim ersten Bildschirm die LEERTASTE drückst: welcher Puls ist zuerst wieder in der Mitte? "
               "Miss danach den Tick der ruhenden Uhr auf dem Arbeitsblatt.",
               "Beide kommen zugleich zurück, nach 2·Rc = {tick at rest:2} Einheiten ct: {tick at rest mm} mm auf "
               "dem Papier.", true}}},
            {"clock in motion",
             "Eine solche Uhr, vom bewegten Beobachter mitgeführt: in ihrem eigenen System kehren die Pulse nach R "
             "um und treffen sich nach 2R. Im Ruhesystem gezeichnet liegt der Tick höher, und die Linie der "
             "Gleichzeitigkeit des bewegten Systems durch ihn (Steigung β) trifft die Weltlinie des ruhenden "
             "Beobachters (hellcyan) weiter unten.",
             {"Eigener Tick: 2R = {own tick:2}",
              "Der Tick nach der Formel: ct = 2R·γ = {textbook tick:2}; gezeichnet steht die Mitte der Uhr im letzten "
              "Bild bei ct = {tick in diagram:2} ({tick in diagram mm} mm über der x-Achse), ein Bild vor dem Tick",
              "Die Weltlinie des ruhenden Beobachters endet bei ct = {rest time at tick:2} ({rest time at tick mm} "
              "mm); die Formel 2R/γ ergibt {textbook rest time:2}. Die Zeichnung hält ein Bild vor der Eigenzeit des "
              "Ticks an und kann daher etwas kürzer ausfallen."},
             {}},
            {"moving clock seen at rest",
             "Die bewegte Uhr im Ruhesystem beschrieben: auf Rc je Seite verkürzt, nimmt sie ihre Umkehrpunkte mit, "
             "sodass der hintere Puls zuerst umkehrt und der vordere später. Vergleiche die beiden grauen "
             "waagerechten Linien durch die Umkehrmomente.",
             {"Erste Umkehr: ct = Rc/(1 + |β|) = {first turn:2} ({first turn mm} mm)",
              "Zweite Umkehr: ct = Rc/(1 − |β|) = {second turn:2} ({second turn mm} mm)",
              "Tick der bewegten Uhr: {moving tick:2} Einheiten ct ({moving tick mm} mm) gegen ihren eigenen Tick "
              "2R = {own tick:2}: Verhältnis {tick ratio} = γ"},
             {{"Miss auf dem Bildschirm der bewegten Uhr im Ruhesystem die Höhe der beiden Umkehrmomente. Welcher "
               "Puls kehrt zuerst um, und warum?",
               "Der hintere, weil sein Umkehrpunkt ihm entgegenkommt: erste Umkehr bei ct = {first turn:2} "
               "({first turn mm} mm), zweite bei ct = {second turn:2} ({second turn mm} mm)."},
              {"Miss den Tick der bewegten Uhr und vergleiche ihn mit ihrem eigenen Tick 2R. Wie groß ist das "
               "Verhältnis, und wie hängt es mit gamma zusammen?",
               "{moving tick:2} Einheiten ({moving tick mm} mm) gegen 2R = {own tick:2}: das Verhältnis ist "
               "{tick ratio}, gleich γ = {gamma:4}."}}},
            {"rest clock seen moving",
             "Die ruhende Uhr in der Zeit des bewegten Systems beschrieben: dort bewegt sie sich mit −β, sodass ihr "
             "anderer Puls zuerst umkehrt. In der Zeit des bewegten Systems gezählt ist ihr Tick länger als ihr "
             "eigener.",
             {"Erste Umkehr: t' = Rc/((1 + |β|)·γ) = {rest first turn:2}; zweite Umkehr: t' = Rc/((1 − |β|)·γ) = "
              "{rest second turn:2}",
              "Ihr Tick in der Zeit des bewegten Systems: {rest tick in moving time:2} gegen ihr eigenes 2·Rc = "
              "{rest own tick:2}: Verhältnis {rest tick ratio} = γ"},
             {}},
            {"simultaneity at rest",
             "Die ruhende Uhr über vier Ticks, jeder Tick eine Raute aus den beiden Pulsen, geschnitten von den "
             "Linien der Gleichzeitigkeit des Ruhesystems bei jedem halben Tick: sie liegen alle waagerecht.",
             {"Tick: 2R = {rest tick:2} Einheiten ct ({rest tick mm} mm); die Linien liegen {half tick:2} Einheiten "
              "({half tick mm} mm) auseinander."},
             {}},
            {"simultaneity moving",
             "Die bewegte Uhr mit den Linien der Gleichzeitigkeit des bewegten Systems bei jedem halben Tick: jede "
             "läuft mit Steigung β durch die Mitte der Uhr, von der Weltlinie des einen Umkehrpunkts zu der des "
             "anderen.",
             {"Steigung der Linien und der x'-Achse: β = {slope}",
              "Tick der bewegten Uhr im Diagramm: Rc/(1 − β) + Rc/(1 + β) = {moving tick:2} ({moving tick mm} "
              "mm) gegen 2R = {rest tick:2}: Verhältnis {tick ratio} = γ = {gamma:4}"},
             {}},
            {"mutual clocks at rest",
             "Die bewegte Uhr, geschnitten von den waagerechten Linien des Ruhesystems bei jedem halben Tick der "
             "ruhenden Uhr: in der Zeit des Ruhesystems braucht die bewegte Uhr für einen eigenen Tick mehr als "
             "einen Tick der ruhenden Uhr.",
             {"Tick der bewegten Uhr: {moving tick:2} ({moving tick mm} mm); Tick in Ruhe 2R = {rest tick:2} "
              "({rest tick mm} mm); Verhältnis {tick ratio} = γ"},
             {}},
            {"mutual clocks moving",
             "Die ruhende Uhr, geschnitten von den schrägen Linien des bewegten Systems bei jedem halben Tick der "
             "bewegten Uhr: auf der ct-Achse liegen sie dichter beieinander als die eigenen halben Ticks der Uhr.",
             {"Die schrägen Linien schneiden die ct-Achse {lines apart:2} Einheiten auseinander ({lines apart mm} "
              "mm): R/γ",
              "Halber Tick der ruhenden Uhr: R = {half tick:2}; Verhältnis R/(R/γ) = γ = {gamma:4}"},
             {{"Auf dem letzten Bildschirm findet jedes System die Uhr des anderen langsamer. Wie können beide "
               "recht haben?",
               "Sie sind uneins darüber, was gleichzeitig geschieht: die Linien des bewegten Systems schneiden die "
               "ct-Achse {lines apart:2} auseinander (R/γ) statt R = {half tick:2}. Jedes vergleicht die Uhr des "
               "anderen mit seinen eigenen Linien der Gleichzeitigkeit, und jedes findet den Faktor γ = {gamma:4}."}}},

            // Menüpunkt 7
            {"time dilation",
             "Zwei aufrechte Lichtuhren, wie Uhr 1 sie sieht: Uhr 1 (cyan) in Ruhe, Uhr 2 (grün) mit "
             "v/c = {beta:2} nach rechts. Der Strahl von Uhr 2 steigt nur √(1 − β²) so schnell, also dauern seine "
             "Umläufe in der Zeit von Uhr 1 länger. Das Bild zeigt den Moment, in dem die Animation verlassen "
             "wurde.",
             {"γ = 1/√(1 − β²) = {gamma:4}",
              "Höhe der Uhren: {arm:0} Einheiten ({arm mm} mm); je Bild steigt Strahl 1 um {ray 1 step:3}, "
              "Strahl 2 um 2·√(1 − β²) = {ray 2 step:3}",
              "Zähler beim Verlassen der Animation: Uhr 1 {clock 1 shows:1}, Uhr 2 {clock 2 shows:1}, Uhr 2 "
              "laut Uhr 1 {clock 2 by clock 1:1}",
              "Verhältnis der Zähler, wie sie dastehen: {clock 2 by clock 1:1}/{clock 2 shows:1} = {counter ratio}",
              "Die Zähler springen nur, wenn ein Strahl zurück ist, und jede Umlaufzeit ist eine ganze Zahl von "
              "Bildern: beim Strahl von Uhr 1 {frames of return 1:0} Bilder, bei dem von Uhr 2 {frames of return 2:0}. "
              "Über viele Umläufe strebt ihr Verhältnis daher gegen {frames of return 2:0}/{frames of return 1:0} = "
              "{counter limit}, nicht gegen γ = {gamma:4}."},
             {{"Bevor du die Animation startest: wessen Strahl ist zuerst wieder unten, der von Uhr 1 oder der von "
               "Uhr 2?",
               "Der von Uhr 1: der Strahl von Uhr 2 steigt je Bild nur um 2·√(1 − β²) = {ray 2 step:3} gegen "
               "{ray 1 step:3}.", true},
              {"Lies auf dem Bild die Eigenzeit von Uhr 2 ab (der grüne Zähler) und die Zeit von Uhr 2 laut Uhr 1 "
               "(der Zähler darunter). Wie groß ist ihr Verhältnis, und wie hängt es mit gamma zusammen?",
               "Laut Uhr 1 {clock 2 by clock 1:1} gegen die Eigenzeit {clock 2 shows:1} von Uhr 2: Verhältnis "
               "{counter ratio}, gegen γ = {gamma:4}. Über viele Umläufe strebt das Verhältnis gegen {counter limit}, "
               "nicht gegen γ: jede Umlaufzeit eines Strahls ist eine ganze Zahl von Bildern ({frames of return 2:0} "
               "gegen {frames of return 1:0})."},
              {"Uhr 1 stellt fest, dass Uhr 2 langsamer geht. Uhr 2, in ihrem eigenen System in Ruhe, blickt zurück "
               "auf Uhr 1. Welche Uhr geht für sie langsamer, und warum?",
               "Uhr 1: für Uhr 2 ist es Uhr 1, die sich bewegt, mit −β; also geht für Uhr 2 die Uhr 1 um denselben "
               "Faktor γ = {gamma:4} langsamer. Jedes System stellt fest, dass die Uhr des anderen langsamer geht; "
               "Menüpunkt 6 zeigt, wie beide recht haben können: sie sind uneins darüber, was gleichzeitig "
               "geschieht."}}},
            {"length contraction",
             "Uhr 2 hat jetzt auch einen Arm in Bewegungsrichtung, verkürzt auf √(1 − β²) des Arms von Uhr 1. "
             "Ihre beiden Strahlen kommen zugleich in der Ecke an: Licht braucht längs des kurzen Arms ebenso lange "
             "wie längs des aufrechten.",
             {"Arm von Uhr 1: {arm:0} Einheiten ({arm mm} mm); Arm von Uhr 2 in Bewegungsrichtung: "
              "{contracted arm:2} Einheiten ({contracted arm mm} mm), 1/γ = {1/gamma:4} davon",
              "Zähler beim Verlassen der Animation: Uhr 1 {clock 1 shows:1}, Uhr 2 {clock 2 shows:1}, der aufrechte "
              "Strahl von Uhr 2 laut Uhr 1 {vertical by clock 1:1}, ihr Strahl längs der Bewegung laut Uhr 1 "
              "{horizontal by clock 1:1}; Verhältnis {counter ratio}, das über viele Umläufe gegen {counter limit} "
              "strebt (jede Umlaufzeit ist eine ganze Zahl von Bildern), nicht gegen γ = {gamma:4}"},
             {{"Sag voraus: kommt der Strahl von Uhr 2 längs der Bewegungsrichtung früher, später oder zugleich mit "
               "ihrem aufrechten Strahl zurück?",
               "Zugleich: der Arm längs der Bewegung ist auf {contracted arm:2} = {arm:0}/γ verkürzt, genau so viel, "
               "dass sein Licht ebenso lange braucht wie längs des aufrechten Arms.", true},
              {"Miss die beiden waagerechten Arme auf dem Bild. Wie ist ihr Verhältnis?",
               "{contracted arm mm} mm gegen {arm mm} mm: 1/γ = {1/gamma:4}."}}},

            // Menüpunkt 8
            {"light fabric",
             "Raumzeit, allein aus Lichtlinien gewebt: die Diagonalen unter 45°, für jeden Beobachter "
             "dieselben. Der Lichtkegel durch den Ursprung ist heller gezeichnet.",
             {"Die Lichtlinien liegen längs x {light lines apart:0} Einheiten auseinander ({light lines apart mm} "
              "mm)."},
             {}},
            {"rest fabric",
             "Das Gewebe des Ruhesystems: die Weltlinien seiner ruhenden Punkte (senkrecht) und seine Linien der "
             "Gleichzeitigkeit (waagerecht).",
             {"Die Linien liegen {lines apart:0} Einheiten auseinander ({lines apart mm} mm längs x)."},
             {}},
            {"moving fabric",
             "Das Gewebe des bewegten Systems über dem gedimmten Ruhegewebe: seine Weltlinien neigen sich zu den "
             "Lichtlinien hin, parallel zu ct', und seine Linien der Gleichzeitigkeit zur anderen Seite, parallel "
             "zu x', beide mit Steigung β.",
             {"Steigung: β = {slope}; die Linien sind längs der x-Achse {lines apart:0} Einheiten auseinander "
              "gezeichnet."},
             {}},
            {"gauging sweep",
             "Die Einheitsvektoren des bewegten Systems für jede Geschwindigkeit von −0,9 bis 0,9: ihre Spitzen "
             "beschreiben die beiden Eichhyperbeln, ct² − x² = 1 und x² − ct² = 1.",
             {"Die Einheit: {unit:0} Einheiten des Diagramms ({unit mm} mm längs ct)."},
             {}},
            {"gauging units",
             "Die Einheiten beider Systeme für v/c = {beta:2}: die Ruhe-Einheiten in Weiß; die bewegten Einheiten "
             "längs ct' und x' reichen bis zu den Hyperbeln und sind auf dem Papier daher länger.",
             {"γ = {gamma:4}",
              "Spitze der ct'-Einheit: ct = γ·{unit:0} = {tip ct:2} ({tip ct mm} mm), x = β·γ·{unit:0} = {tip x:2} "
              "({tip x mm} mm)"},
             {{"Bevor du beim Bildschirm mit den Einheiten die LEERTASTE drückst: sehen die Einheiten des bewegten "
               "Systems auf dem Papier länger oder kürzer aus als die des Ruhesystems?",
               "Länger: ihre Spitzen liegen auf den Hyperbeln. Die ct'-Einheit endet bei ct = {tip ct:2}, "
               "x = {tip x:2}: längs ihrer eigenen Achse ist sie auf dem Papier √(ct² + x²) = {tip length:2} "
               "Einheiten lang, gegen {unit:0} für die ct-Einheit.", true}}},
            {"gauging rest point",
             "Die Weltlinie des Punkts x = 1 des Ruhesystems: senkrecht, durch das Ende der x-Einheit.",
             {"x = 1 liegt {x unit:0} Einheiten vom Ursprung ({x unit mm} mm)."},
             {}},
            {"gauging moving point",
             "Die Weltlinie des bewegten Punkts x' = 1: parallel zu ct' durch die Spitze der x'-Einheit. Sie "
             "schneidet die x-Achse vor x = 1.",
             {"Sie schneidet die x-Achse bei x = {crossing:2} ({crossing mm} mm): 1/γ = {1/gamma:4} der Einheit."},
             {}},
            {"gauging rest dilatation",
             "Die Linie der Gleichzeitigkeit des Ruhesystems durch ct' = 1 trifft die ct-Achse über ct = 1: eine "
             "Einheit der bewegten Uhr dauert γ Einheiten Ruhezeit.",
             {"Sie trifft die ct-Achse bei γ·Einheit = {tip ct:2} ({tip ct mm} mm), {stretch:2} ({stretch mm} mm) "
              "über ct = 1; γ = {gamma:4}"},
             {}},
            {"gauging rest contraction",
             "Der bewegte Einheitsstab, in einem Augenblick des Ruhesystems gemessen, deckt nur 1/γ der x-Einheit "
             "ab.",
             {"Verkürzte Einheit: {contracted unit:2} ({contracted unit mm} mm), {shortfall:2} ({shortfall mm} mm) "
              "kürzer als die Einheit"},
             {{"Miss die verkürzte Einheit auf der x-Achse. Welcher Teil der Ruhe-Einheit ist sie?",
               "{contracted unit:2} von {x unit:0} ({contracted unit mm} mm von {x unit mm} mm): 1/γ = {1/gamma:4}."}}},
            {"gauging moving dilatation",
             "Die Linie der Gleichzeitigkeit des bewegten Systems durch ct = 1 trifft ct' bei ct' = γ: für das "
             "bewegte System ist die ruhende Uhr die langsame.",
             {"Sie trifft ct' bei ct = {dilated ct:2} ({dilated ct mm} mm über der x-Achse), γ = {gamma:4} Einheiten "
              "ct'."},
             {}},
            {"gauging moving contraction",
             "Die Weltlinie von x = 1 trifft x' bei 1/γ der x'-Einheit: das bewegte System findet den ruhenden Stab "
             "verkürzt.",
             {"1/γ = {1/gamma:4}; der Schnittpunkt liegt bei ct = {crossing ct:2} ({crossing ct mm} mm)."},
             {}},
            {"canonised rest",
             "Raumzeit auf den Achsen des Ruhesystems, mit den Eichhyperbeln und den Einheitsmarken beider "
             "Systeme: die Marken des bewegten Systems stehen dort, wo seine Achsen die Hyperbeln schneiden.",
             {"Einheit R = {unit radius:2}; die Spitze der bewegten Zeiteinheit bei ct = γ·R = {unit tip:2} "
              "({unit tip mm} mm); γ = {gamma:4}"},
             {}},
            {"canonised moving",
             "Dieselbe Raumzeit auf den Achsen des bewegten Systems: das Spiegelbild des ersten Bilds, mit den "
             "Achsen des Ruhesystems jetzt schräg mit Steigung −β. Keines der beiden Systeme ist bevorzugt.",
             {"Steigung der Achsen des Ruhesystems jetzt: −β = {rest axes slope}; die Spitze der Einheit wie zuvor, "
              "{unit tip:2}"},
             {{"Erkläre, warum das letzte Bild von Menüpunkt 8 (die Raumzeit auf den Achsen des bewegten Systems) "
               "das Spiegelbild des Bilds davor ist (auf den Achsen des Ruhesystems).",
               "Kein System ist bevorzugt: vom bewegten System aus gesehen bewegt sich das Ruhesystem mit "
               "−β = {rest axes slope}, und die Hyperbeln sind für beide Systeme dieselben."}}},

            // Menüpunkt 9
            {"watch spaces at rest",
             "Was der ruhende Beobachter in einem Augenblick sieht: den Lichtkegel in die Vergangenheit (die "
             "Ereignisse, deren Licht den Beobachter jetzt erreicht) gegenüber der Linie der Gleichzeitigkeit (was "
             "jetzt geschieht). Sehen ist Zurückblicken in der Zeit.",
             {},
             {}},
            {"watch spaces moving",
             "Dasselbe für den bewegten Beobachter: der Lichtkegel bleibt derselbe, die Linie der Gleichzeitigkeit "
             "neigt sich.",
             {"Steigung der bewegten Linie der Gleichzeitigkeit: β = {slope}"},
             {{"Erkläre, warum das Sehen eines Objekts etwas anderes ist als sein Messen.",
               "Sehen nimmt die Ereignisse auf dem Lichtkegel in die Vergangenheit, Messen die auf der Linie der "
               "Gleichzeitigkeit; für einen bewegten Beobachter neigt sich diese Linie (Steigung {slope}), der "
               "Lichtkegel nicht."}}},
            {"measure and watch",
             "Ein Stab mit der Eigenlänge L zieht am Beobachter vorbei. In einem Augenblick des Ruhesystems gemessen "
             "ist er L/γ lang (grün); gesehen, mit dem Licht, das den Beobachter in einem Augenblick erreicht, "
             "wirkt er länger, solange er sich nähert, und kürzer, solange er sich entfernt.",
             {"γ = {gamma:4}; L = {proper length:1}",
              "Gemessen: L/γ = {measured:2} ({measured mm} mm auf dem Papier)",
              "Gesehen beim Nähern: (L/γ)/(1 − |β|) = {seen approaching:2} ({seen approaching mm} mm); gesehen "
              "beim Entfernen: (L/γ)/(1 + |β|) = {seen receding:2}",
              "Gesehene Geschwindigkeiten: |β|/(1 − |β|) = {seen speed approaching:2} beim Nähern, |β|/(1 + |β|) = "
              "{seen speed receding:2} beim Entfernen, gegen |β| = {speed:2}",
              "Eine gesehene Geschwindigkeit über 1 ist schneller als das Licht, und doch bewegt sich nichts so "
              "schnell: es ist die Geschwindigkeit des Bilds. Das Licht von den späteren Orten des Stabs hat einen "
              "kürzeren Weg, daher treffen die Bilder schneller ein, als sich der Stab bewegt."},
             {{"Bevor der Stab vorbeizieht: wirkt er beim Nähern länger oder kürzer als gemessen?",
               "Länger: {seen approaching:2} gegen {measured:2} gemessen, weil das Licht seines fernen Endes früher "
               "aufbrach, als der Stab weiter entfernt war.", true},
              {"Miss den grünen, gemessenen Stab auf dem Arbeitsblatt und vergleiche ihn mit L/γ.",
               "{measured mm} mm auf dem Papier: L/γ = {measured:2} Einheiten, mit L = {proper length:1} und "
               "γ = {gamma:4}."}}},

            // Menüpunkt 10
            {"twins home title",
             "Das Zwillingsparadoxon, zuerst vom Zwilling aus, der daheimbleibt: ein System für die ganze Reise.",
             {"Die Umkehr kommt bei ct = {turn time:2} ({turn time mm} mm), bei x = {turn x:2} ({turn x mm} mm)."},
             {}},
            {"twins home going away",
             "Der Reisende bricht gleich mit v/c = {beta:2} auf; die waagerechten Linien der Gleichzeitigkeit des "
             "Daheimgebliebenen steigen bald durch das Diagramm nach oben.",
             {"γ = {gamma:4}"},
             {}},
            {"twins home coming back",
             "Die Hinreise ist gezeichnet: die Weltlinie des Reisenden erreicht den Umkehrpunkt.",
             {"Die Umkehr: ct = {turn time:2} ({turn time mm} mm), x = β·ct = {turn x:2} ({turn x mm} mm)"},
             {}},
            {"twins home arrived",
             "Die Zwillinge treffen sich wieder. Der Daheimgebliebene ist um das Doppelte der Zeit bis zur Umkehr "
             "gealtert; der Reisende, dessen Uhr auf beiden Strecken nur 1/γ so schnell geht, um weniger.",
             {"Daheimgebliebener: 2·{turn time:2} = {home age:2}; Reisender: 2·{turn time:2}/γ = {traveller age:2}; "
              "γ = {gamma:4}"},
             {{"Sag voraus: wer von beiden ist jünger, wenn sie sich wiedersehen?",
               "Der Reisende: {traveller age:2} gegen {home age:2} beim Daheimgebliebenen (γ = {gamma:4}).", true}}},
            {"twins traveller title",
             "Jetzt der Standpunkt des Reisenden: drei Systeme, in Ruhe, auf der Hinreise und auf der Rückreise.",
             {},
             {}},
            {"twins departure",
             "Bei der Abreise klappen die Achsen des Reisenden um den Ursprung von senkrecht zu denen des Systems der "
             "Hinreise.",
             {"γ = {gamma:4}"},
             {}},
            {"twins traveller going away",
             "Die Linie der Gleichzeitigkeit des Reisenden ist geneigt: auf der Hinreise steigt sie langsam an der "
             "Weltlinie des Daheimgebliebenen hinauf.",
             {},
             {}},
            {"twins turning about",
             "Bei der Umkehr wechselt der Reisende das System: die Linie der Gleichzeitigkeit durch den Umkehrpunkt "
             "kippt gleich von der Steigung β zur Steigung −β.",
             {"Die Umkehr: ct = {turn time:2}, x = {turn x:2}"},
             {}},
            {"twins traveller coming back",
             "Das Kippen bei der Umkehr hat die Linie der Gleichzeitigkeit über ein Stück der Zeit des "
             "Daheimgebliebenen gefegt (magenta).",
             {},
             {}},
            {"twins arrival",
             "Auf der Rückreise steigt die Linie der Gleichzeitigkeit wieder langsam; bei der Ankunft klappen die "
             "Achsen zurück in die Senkrechte.",
             {},
             {}},
            {"twins lost home time",
             "Das Stück Zeit des Daheimgebliebenen, das die Beschreibung des Reisenden bei der Umkehr überspringt, "
             "in Magenta.",
             {"Gezeichnetes Stück: {drawn stretch:3} Einheiten ct ({drawn stretch mm} mm), ab ct = {home at turn:3}",
              "Formel: 2·β²·{turn time:2} = {textbook stretch:3}. Das gezeichnete Stück ist länger: die Gegenwart "
              "der Hinreise hält bei der letzten ganzen Einheit ct vor der Umkehr an, das Kippen endet am "
              "Umkehrpunkt selbst."},
             {{"Miss das magentafarbene Stück und vergleiche es mit 2·β² mal der Zeit des Daheimgebliebenen bis zur "
               "Umkehr.",
               "Gezeichnet {drawn stretch:3} ({drawn stretch mm} mm) gegen 2·β²·{turn time:2} = {textbook stretch:3}; "
               "das gezeichnete ist länger, weil die Gegenwart der Hinreise bei der letzten ganzen Einheit vor der "
               "Umkehr anhält."},
              {"Erkläre, wo der Reisende Zeit des Daheimgebliebenen verliert.",
               "Bei der Umkehr: der Wechsel des Systems kippt die Linie der Gleichzeitigkeit auf einmal über etwa "
               "{textbook stretch:2} Einheiten Heimatzeit. Auf beiden Strecken findet jeder die Uhr des anderen "
               "langsamer, um denselben Faktor γ = {gamma:4}."}}},
        },
    .lightInk = "Licht",
    .inks =
        {
            {5, 2, "Achsen x und ct"},
            {5, 3, "Achsen x und ct"},
            {5, 7, "eine Gleichzeitigkeitslinie (ein Zeitpunkt)"},
            {5, 14, "Licht"},
            {5, 15, "Weltlinie in Ruhe"},
            {5, 10, "Weltlinie in Bewegung"},
            {6, 14, "Licht"},
            {6, 8, "Gleichzeitigkeitslinien; Achsen des bewegten Systems"},
            {6, 3, "Weltlinie der ruhenden Uhr"},
            {6, 11, "Ruhesystem: Achsen, Weltlinie"},
            {6, 2, "bewegter Beobachter: Weltlinie, Raumachse"},
            {6, 10, "bewegtes System: Achsen, Weltlinie"},
            {6, 7, "Weltlinien der Spiegel"},
            {7, 14, "Licht"},
            {7, 3, "Uhr 1 (in Ruhe): Bahn und Achse"},
            {7, 2, "Uhr 2 (bewegt): Bahn und Achse"},
            {8, 14, "Licht"},
            {8, 7, "Gewebe (auf dem ersten Bild Lichtlinien) und Achsen des Ruhesystems"},
            {8, 8, "Gewebe des Ruhesystems, gedämpft"},
            {8, 11, "Ruhesystem: Achsen, Weltlinie"},
            {8, 15, "Ruhesystem: Achsen, Einheit"},
            {8, 2, "bewegtes System: Gewebe, Achsen, Hyperbel"},
            {8, 10, "bewegtes System: Achsen, Einheiten"},
            {8, 3, "Weltlinie in Bewegung"},
            {8, 13, "Zeitdilatation"},
            {9, 15, "Lichtstrahlen"},
            {9, 14, "Lichtkegel; Beobachter und Gegenstand in Ruhe"},
            {9, 11, "Achsen des Ruhesystems"},
            {9, 3, "Achsen des Ruhesystems"},
            {9, 10, "bewegtes System: was gemessen wird"},
            {9, 2, "gemessene Linien; Spur des Stabs"},
            {9, 12, "Gleichzeitigkeitslinie; was gesehen wird"},
            {9, 7, "Beobachter in Ruhe; Gleichzeitigkeitslinien; Spur des Lichts"},
            {9, 6, "Spur der Uhr; die gesehene Länge"},
            {10, 10, "Weltlinie des Reisenden"},
            {10, 2, "Achsen und Gleichzeitigkeitslinien des Reisenden"},
            {10, 3, "Gegenwart und Weltlinie des Daheimgebliebenen"},
            {10, 11, "Zeit des Daheimgebliebenen"},
            {10, 13, "übersprungenes Stück der Zeit zu Hause"},
            {10, 8, "Achsen"},
            {10, 7, "x-Achse"},
        },
    .echoHeading = "Mit der Echoebene (Lichtsignale dunkelgelb, Zahlen in Einheiten des Diagramms):",
    .echoes =
        {
            {5,
             {"Pings alle T von der ct-Achse, vom bewegten Punkt zurückgeworfen: Radarzeit (t1+t2)/2, "
              "Radarabstand (t2−t1)/2, ihr Verhältnis |β| = {beta:2}; k = √((1+|β|)/(1−|β|)); Echos alle T/k², "
              "solange er sich nähert, alle k²T, sobald er sich entfernt."},
             {{"Begründen Sie: Warum ist der Abstand der Echos k²-mal so groß wie der Abstand der Pings, solange "
               "sich der Punkt entfernt, und nicht k-mal?",
               "Der Faktor k tritt zweimal auf: Der sich entfernende Punkt empfängt die Pings alle kT seiner "
               "Eigenzeit, und die Echos, die er in diesem Takt zurückschickt, kommen an der ct-Achse noch einmal "
               "um k gestreckt an, also alle k·kT = k²T."}}},
            {6,
             {"Der bewegte Beobachter sendet zur Zeit t1' einen Ping zum fernen Ereignis und empfängt das Echo zur "
              "Zeit t2' (seine Eigenzeit): Das Ereignis findet zur Radarzeit (t1'+t2')/2 statt, gleichzeitig mit der "
              "Mitte zwischen Ping und Echo."},
             {{"Begründen Sie, warum das ferne Ereignis für den bewegten Beobachter gleichzeitig mit der Mitte "
               "zwischen Ping und Echo auf seiner Weltlinie ist.",
               "In seinem eigenen System braucht das Licht hin so lange wie zurück, die Reflexion geschah also in "
               "der Mitte: bei (t1'+t2')/2. Die Linie von der Mitte zum Ereignis hat die Steigung v/c = {beta:2}; "
               "sie ist die Gleichzeitigkeitslinie des bewegten Systems."}}},
            {8,
             {"Von jedem Einheitsereignis Licht zurück zur ct-Achse des ruhenden Beobachters: t1 = U/k und "
              "t2 = U·k, also t1·t2 = U² für jedes Ereignis auf der Eichhyperbel; die Radarzeiten des bewegten "
              "Beobachters sind jeweils mit k multipliziert oder durch k geteilt."},
             {{"Zeigen Sie, dass das Produkt t1·t2 der beiden Radarzeiten für jedes Einheitsereignis auf der "
               "Hyperbel gleich ist.",
               "t1 = ct − x und t2 = ct + x, also t1·t2 = (ct)² − x²: Auf der Eichhyperbel ist das U², für jeden "
               "Beobachter gleich; t1 = U/k und t2 = U·k ergeben U²."}}},
            {10,
             {"Jeder Zwilling blitzt alle P seiner Eigenzeit. Der Reisende empfängt die Blitze von zu Hause auf "
              "dem Hinweg alle kP, auf dem Rückweg alle P/k; der Daheimgebliebene empfängt die des Reisenden alle "
              "kP, bis das Licht der Umkehr ankommt (ct = turnCt·(1+|β|)), danach alle P/k. Zu Hause vergehen "
              "2·turnCt, beim Reisenden 2·turnCt/γ."},
             {{"Erklären Sie, warum der Daheimgebliebene die langsamen Blitze (alle kP) des Reisenden länger "
               "empfängt als der Reisende die des Daheimgebliebenen.",
               "Der Reisende wechselt an der Umkehr, nach der Hälfte seiner Reise, zu den schnellen Blitzen; der "
               "Daheimgebliebene erst, wenn das Licht der Umkehr ankommt, bei ct = turnCt·(1+|β|), deutlich nach "
               "der Hälfte der Reise. Nach den gezählten Blitzen sind sich beide einig: Der Reisende ist um den "
               "Faktor 1/γ weniger gealtert."}}},
        },
};

// Makes the German table the sheet's words in use for the program this file is linked into. The
// choice is made at link time, not by a setting: the function takes no language, and a program may
// hold just one definition of it, so another edition's definition cannot be linked beside this
// one. The result is a reference to a constant with static storage, so nothing is copied, callers
// cannot change the words, and the reference needs no owner and stays valid while the program
// runs.
const SheetTexts& worksheetTexts() { return worksheetTextsDe; }

}  // namespace orvelt
