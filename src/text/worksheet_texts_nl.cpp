/*
 * Supplies the Dutch wording of a printed worksheet as one constant table, which the accessor at
 * the end hands out by reference. The table holds no logic: numbers enter through markers in the
 * text, either positional such as %1 or named such as {gamma:4}, so a sentence can be reworded
 * freely as long as its markers survive unchanged. Entries are tied to the program by part number
 * (5 to 10 have screens) and, within the screens, by English names that are keys rather than
 * wording and stay untranslated. Questions sit beside their answers, so both draw on the same
 * named values.
 */
#include "text/worksheet_texts.h"

namespace orvelt {

// Designated initialisers must follow the member order of SheetTexts. Adjacent literals join
// without a separator, so the space ending each piece matters. A question closing with true is a
// prediction, asked before its screen is seen. Parts 1 to 4 give no goal or try-out question,
// leaving those members at their defaults. Some figures are typed by hand with a decimal comma,
// matching decimalMark, and must agree with the drawn values: part 10's 2·67,5 = 135, for example,
// gives the traveller 135/1,25 = 108 at β = 0,6. An ink label belongs to its part and number
// together, since one number is labelled differently elsewhere.
const SheetTexts worksheetTextsNl{
    .decimalMark = ',',
    .title = "%1 %2: werkblad",
    .nameLine = "Naam: ______________________________   Klas: ____________   Datum: ______________",
    .contents = "Wat er gedaan is",
    .run = "Onderdeel %1, %2: %3",
    .inputSeparator = ", ",
    .refused = "%1 (ingetypt en geweigerd)",
    .leftAtPrompt = "het toetsenscript hield op bij de vraag van dit onderdeel",
    .stopped = "Het toetsenscript hield te vroeg op, in onderdeel %1, na %2 van zijn schermen: het werkblad toont wat "
               "er tot dan op het scherm stond.",
    .stoppedAtMenu = "Het toetsenscript hield te vroeg op, bij het menu, na onderdeel %1.",
    .complete = "Het programma is volledig doorlopen en daarna afgesloten.",
    .predictions = "Voor je begint: het doel van elk onderdeel, en wat je verwacht",
    .goal = "Doel: %1",
    .scaleLine = "Schaal: %1 mm per eenheid, langs x en langs ct gelijk",
    .barLabel = "50 mm als het op ware grootte is afgedrukt",
    .screen = "Scherm %1",
    .page = "Pagina %1",
    .questions = "Vragen",
    .answers = "Antwoorden, voor de docent",
    .answersOfRun = "Onderdeel %1, %2: %3",
    .items =
        {
            {1, "de relativiteit meetkundig herbekeken", {"tekstpagina's"}},
            {2, "gedachtenexperiment met sonar", {"tekstpagina's"}},
            {3, "ruimte en tijd voor ruimtetijd", {"tekstpagina's"}},
            {4, "hippothese of paardegedacht?", {"tekstpagina's"}},
            {5, "wereldlijnen: ruimte en tijd", {"v/c = {beta:2}"},
             "de wereldlijn van een voorwerp toont zijn snelheid: hoe verder hij van de ct-as afhelt, hoe sneller, en nooit platter dan licht.",
             {"Probeer nu β = {try beta:2}: waar staat het bewegende punt aan de bovenrand, en is zijn wereldlijn nog steiler dan die van het licht?",
              "Op x = β·150 met β = {try beta:2}; nog steeds steiler dan die van het licht, zoals bij elke |β| < 1."}},
            {6, "lichtklokken en gelijktijdigheid", {"v/c = {beta:2}"},
             "een bewegende klok loopt een factor γ langzamer, en elk stelsel vindt de klok van het andere traag omdat ze het oneens zijn over wat gelijktijdig gebeurt.",
             {"Probeer nu β = {try beta:2}: wat wordt de verhouding van de tik van de bewegende klok tot zijn eigen tik 2R?",
              "Bij β = {try beta:2} is gamma 1/√(1 − β²) = {try gamma:4}, en de verhouding ook."}},
            {7, "lengtecontractie en tijddilatatie", {"v/c = {beta:2}"},
             "een bewegende lichtklok tikt een factor γ trager, en zijn arm langs de beweging is 1/γ korter, precies genoeg om beide stralen samen terug te laten komen.",
             {"Probeer nu β = {try beta:2}: met welke factor wordt de arm van klok 2 langs de beweging verkort?",
              "Met √(1 − β²) = 1/γ, waar gamma {try gamma:4} is: de arm langs de beweging is γ keer korter dan de rechtopstaande."}},
            {8, "de structuur van de ruimtetijd", {"v/c = {beta:2}"},
             "de eenheden van een bewegend stelsel liggen op de ijkhyperbolen, en elk stelsel vindt de staven van het andere kort en de klokken traag.",
             {"Probeer nu β = {try beta:2}: waar ligt de punt van de ct'-eenheid, in eenheden van het stelsel in rust?",
              "Op ct = γ·30 en x = β·γ·30, waar gamma {try gamma:4} is: op de hyperbool, verder weg dan nu."}},
            {9, "meten en kijken", {"v/c = {beta:2}", "eigenlengte L = {length:1}", "spoor {trail:0}"},
             "wat een waarnemer op één moment ziet, komt van de lichtkegel uit het verleden en niet van de lijn van gelijktijdigheid: kijken naar een bewegende staaf is hem niet meten.",
             {"Probeer nu β = {try beta:2}: lijkt de staaf bij het naderen langer of korter dan nu?",
              "Zijn gemeten lengte is L/γ, waar gamma {try gamma:4} is; bij naderen gezien is hij (L/γ)/(1 − |β|): hoe sneller hij komt, hoe langer hij lijkt."}},
            {10, "tweelingparadox", {"v/c = {beta:2}"},
             "de tweeling die reist en omkeert, is bij het weerzien de jongste, omdat alleen de reiziger van stelsel wisselt.",
             {"Probeer nu β = {try beta:2}: hoeveel jonger is de reiziger bij het weerzien?",
              "De thuisblijver wordt 2·67,5 = 135 eenheden ouder, de reiziger 135/γ, waar gamma {try gamma:4} is."}},
        },
    .screens =
        {
            // Onderdeel 5
            {"world line at rest",
             "Een punt in rust blijft op zijn plaats: zijn wereldlijn is de rechtopstaande ct-as, en zijn merkteken "
             "op de ruimtelijn onderaan beweegt niet.",
             {"De ct-as reikt tot ct = {ct top:0} aan de bovenrand, {ct top mm} mm boven de x-as op het papier."},
             {}},
            {"world line in motion",
             "Een punt met v/c = {beta:2} legt {beta:2} eenheden x af per eenheid ct: zijn wereldlijn is de groene "
             "lijn die uit het lood helt, de tijdas ct' van een stelsel dat met het punt meebeweegt.",
             {"Helling van de wereldlijn, x per ct: β = {slope}",
              "Aan de bovenrand (ct = {ct top:0}) staat het punt op x = β·ct = {x at top:1}, {x at top mm} mm van de "
              "ct-as op het papier."},
             {}},
            {"world lines of light",
             "Licht legt één eenheid x af per eenheid ct: zijn wereldlijnen zijn de diagonalen x = ±ct. Vergelijk de "
             "gele diagonalen met de groene wereldlijn van het bewegende punt.",
             {"Aan de bovenrand staat het licht op x = ±{light at top:0} ({light at top mm} mm van de ct-as), het "
              "bewegende punt op x = {x at top:1} ({x at top mm} mm)."},
             {{"Voor je op SPATIE drukt bij het tweede scherm: welke wereldlijn staat steiler op het papier, die van "
               "het bewegende punt of die van het licht? Meet nu aan de bovenrand hoe ver elk van de ct-as ligt.",
               "Die van het bewegende punt: aan de bovenrand ligt die {x at top mm} mm van de ct-as, het licht "
               "{light at top mm} mm; in de eenheden van het diagram {x at top:1} tegen {light at top:0}, een "
               "verhouding β = {slope}.", true},
              {"Leg uit waarom geen wereldlijn van een voorwerp platter kan liggen dan de lichtlijnen.",
               "Platter zou betekenen: meer dan één eenheid x per eenheid ct, sneller dan het licht. Elke snelheid "
               "die het programma hier aanneemt ligt onder 1 (|v/c| ≤ 0,9)."}}},

            // Onderdeel 6
            {"clock at rest",
             "Een lichtklok in rust: twee pulsen verlaten het midden op ct = 0, keren bij de terugkeerpunten x = ±Rc en "
             "zijn na één tik samen terug in het midden. De grijze horizontale lijn door de tik is de lijn van "
             "gelijktijdigheid van het stelsel in rust; hij reikt tot de wereldlijn van de bewegende waarnemer "
             "(lichtgroen).",
             {"γ = 1/√(1 − β²) = {gamma:4}; 1/γ = {1/gamma:4}",
              "Halve lengte van de klok: Rc = R·√(1 − β²) = {Rc:2}",
              "Tik in rust: 2·Rc = {tick at rest:2} eenheden ct, {tick at rest mm} mm op het papier",
              "De bewegende waarnemer bij de tik, zoals getekend: x = {observer at tick:2}"},
             {{"Voor je op SPATIE drukt bij het eerste scherm: welke puls is het eerst terug in het midden? Meet "
               "daarna de tik van de klok in rust op het werkblad.",
               "Ze komen samen terug, na 2·Rc = {tick at rest:2} eenheden ct: {tick at rest mm} mm op het papier.", true}}},
            {"clock in motion",
             "Zo'n klok meegedragen door de bewegende waarnemer: in zijn eigen stelsel keren de pulsen na R en zijn "
             "ze na 2R terug. In het stelsel in rust getekend ligt de tik hoger, en de lijn van gelijktijdigheid van het "
             "bewegende stelsel door de tik (helling β) treft de wereldlijn van de waarnemer in rust (lichtcyaan) "
             "lager.",
             {"Eigen tik: 2R = {own tick:2}",
              "De tik volgens de formule: ct = 2R·γ = {textbook tick:2}; zoals getekend staat het midden van de klok "
              "in het laatste beeld op ct = {tick in diagram:2} ({tick in diagram mm} mm boven de x-as), één beeld "
              "eronder",
              "De wereldlijn van de waarnemer in rust eindigt op ct = {rest time at tick:2} ({rest time at tick mm} "
              "mm); de formule 2R/γ geeft {textbook rest time:2}. De tekening stopt één beeld voor de eigen tijd van "
              "de tik en kan dus iets korter uitvallen."},
             {}},
            {"moving clock seen at rest",
             "De bewegende klok beschreven in het stelsel in rust: verkort tot Rc aan elke kant neemt hij zijn terugkeerpunten "
             "mee, zodat de achterste puls eerst keert en de voorste later. Vergelijk de twee grijze horizontale "
             "lijnen door de keermomenten.",
             {"Eerste terugkeer: ct = Rc/(1 + |β|) = {first turn:2} ({first turn mm} mm)",
              "Tweede terugkeer: ct = Rc/(1 − |β|) = {second turn:2} ({second turn mm} mm)",
              "Tik van de bewegende klok: {moving tick:2} eenheden ct ({moving tick mm} mm) tegen zijn eigen tik "
              "2R = {own tick:2}: verhouding {tick ratio} = γ"},
             {{"Meet op het scherm van de bewegende klok gezien in rust de hoogte van de twee keermomenten. Welke "
               "puls keert eerst, en waarom?",
               "De achterste, omdat zijn terugkeerpunt hem tegemoet komt: eerste terugkeer op ct = {first turn:2} "
               "({first turn mm} mm), tweede op ct = {second turn:2} ({second turn mm} mm)."},
              {"Meet de tik van de bewegende klok en vergelijk hem met zijn eigen tik 2R. Wat is de verhouding, en "
               "hoe verhoudt die zich tot gamma?",
               "{moving tick:2} eenheden ({moving tick mm} mm) tegen 2R = {own tick:2}: de verhouding is "
               "{tick ratio}, gelijk aan γ = {gamma:4}."}}},
            {"rest clock seen moving",
             "De klok in rust beschreven in de tijd van het bewegende stelsel: daar beweegt hij met −β, zodat zijn "
             "andere puls eerst keert. Geteld in de tijd van het bewegende stelsel is zijn tik langer dan zijn "
             "eigen tik.",
             {"Eerste terugkeer: t' = Rc/((1 + |β|)·γ) = {rest first turn:2}; tweede terugkeer: t' = Rc/((1 − |β|)·γ) = "
              "{rest second turn:2}",
              "Zijn tik in de tijd van het bewegende stelsel: {rest tick in moving time:2} tegen zijn eigen 2·Rc = "
              "{rest own tick:2}: verhouding {rest tick ratio} = γ"},
             {}},
            {"simultaneity at rest",
             "De klok in rust over vier tikken, elke tik een ruit van de twee pulsen, doorsneden door de lijnen van "
             "gelijktijdigheid van het stelsel in rust bij elke halve tik: ze liggen allemaal horizontaal.",
             {"Tik: 2R = {rest tick:2} eenheden ct ({rest tick mm} mm); de lijnen liggen {half tick:2} eenheden "
              "({half tick mm} mm) uit elkaar."},
             {}},
            {"simultaneity moving",
             "De bewegende klok met de lijnen van gelijktijdigheid van het bewegende stelsel bij elke halve tik: elk "
             "loopt met helling β door het midden van de klok, van de wereldlijn van het ene terugkeerpunt naar die van "
             "het andere.",
             {"Helling van de lijnen en van de x'-as: β = {slope}",
              "Tik van de bewegende klok in het diagram: Rc/(1 − β) + Rc/(1 + β) = {moving tick:2} ({moving tick mm} "
              "mm) tegen 2R = {rest tick:2}: verhouding {tick ratio} = γ = {gamma:4}"},
             {}},
            {"mutual clocks at rest",
             "De bewegende klok doorsneden door de horizontale lijnen van het stelsel in rust bij elke halve tik van de "
             "klok in rust: in de tijd van het stelsel in rust heeft de bewegende klok meer dan één tik van de klok in "
             "rust nodig voor één eigen tik.",
             {"Tik van de bewegende klok: {moving tick:2} ({moving tick mm} mm); tik in rust 2R = {rest tick:2} "
              "({rest tick mm} mm); verhouding {tick ratio} = γ"},
             {}},
            {"mutual clocks moving",
             "De klok in rust doorsneden door de schuine lijnen van het bewegende stelsel bij elke halve tik van de "
             "bewegende klok: op de ct-as liggen ze dichter bij elkaar dan de eigen halve tikken van de klok.",
             {"De schuine lijnen snijden de ct-as {lines apart:2} eenheden uit elkaar ({lines apart mm} mm): R/γ",
              "Halve tik van de klok in rust: R = {half tick:2}; verhouding R/(R/γ) = γ = {gamma:4}"},
             {{"Op het laatste scherm vindt elk stelsel de klok van het andere traag. Hoe kunnen ze allebei gelijk "
               "hebben?",
               "Ze verschillen van mening over wat gelijktijdig gebeurt: de lijnen van het bewegende stelsel snijden "
               "de ct-as {lines apart:2} uit elkaar (R/γ) in plaats van R = {half tick:2}. Elk vergelijkt de klok "
               "van het andere met zijn eigen lijnen van gelijktijdigheid, en elk vindt de factor γ = {gamma:4}."}}},

            // Onderdeel 7
            {"time dilation",
             "Twee rechtopstaande lichtklokken zoals klok 1 ze ziet: klok 1 (cyaan) in rust, klok 2 (groen) met "
             "v/c = {beta:2} naar rechts. De straal van klok 2 klimt maar √(1 − β²) zo snel, dus duurt elke "
             "terugkeer van zijn straal langer in de tijd van klok 1. Het beeld is het moment waarop de animatie werd verlaten.",
             {"γ = 1/√(1 − β²) = {gamma:4}",
              "Hoogte van de klokken: {arm:0} eenheden ({arm mm} mm); per beeld klimt straal 1 {ray 1 step:3}, "
              "straal 2 2·√(1 − β²) = {ray 2 step:3}",
              "Tellers toen de animatie werd verlaten: klok 1 {clock 1 shows:1}, klok 2 {clock 2 shows:1}, klok 2 "
              "volgens klok 1 {clock 2 by clock 1:1}",
              "Verhouding van de tellers zoals ze er staan: {clock 2 by clock 1:1}/{clock 2 shows:1} = {counter ratio}",
              "De tellers springen alleen als een straal terug is, en elke terugkeer duurt een geheel aantal beelden: "
              "bij de straal van klok 1 {frames of return 1:0} beelden, bij die van klok 2 {frames of return 2:0}. Na "
              "veel terugkeren nadert hun verhouding dus {frames of return 2:0}/{frames of return 1:0} = "
              "{counter limit}, niet γ = {gamma:4}."},
             {{"Voor je de animatie start: wiens straal is het eerst terug onderaan, die van klok 1 of van klok 2?",
               "Die van klok 1: de straal van klok 2 klimt maar 2·√(1 − β²) = {ray 2 step:3} per beeld tegen "
               "{ray 1 step:3}.", true},
              {"Lees op het beeld de eigen tijd van klok 2 af (de groene teller) en de tijd van klok 2 volgens klok 1 "
               "(de teller eronder). Wat is hun verhouding, en hoe verhoudt die zich tot gamma?",
               "Volgens klok 1 {clock 2 by clock 1:1} tegen de eigen {clock 2 shows:1} van klok 2: verhouding "
               "{counter ratio}, tegen γ = {gamma:4}. Na veel terugkeren nadert de verhouding {counter limit}, niet γ: "
               "elke terugkeer van een straal duurt een geheel aantal beelden ({frames of return 2:0} tegen "
               "{frames of return 1:0})."},
              {"Klok 1 vindt klok 2 traag. Klok 2, in rust in zijn eigen stelsel, kijkt terug naar klok 1. Welke "
               "klok vindt hij traag, en waarom?",
               "Klok 1: voor klok 2 is het klok 1 die beweegt, met −β, dus vindt klok 2 klok 1 traag met dezelfde "
               "γ = {gamma:4}. Elk stelsel vindt de klok van het andere traag; onderdeel 6 laat zien hoe ze allebei "
               "gelijk kunnen hebben: ze zijn het oneens over wat gelijktijdig gebeurt."}}},
            {"length contraction",
             "Klok 2 heeft nu ook een arm in de bewegingsrichting, verkort tot √(1 − β²) van die van klok 1. Zijn "
             "twee stralen komen samen terug in de hoek: licht langs de korte arm doet er even lang over als langs "
             "de rechtopstaande.",
             {"Arm van klok 1: {arm:0} eenheden ({arm mm} mm); arm van klok 2 in de bewegingsrichting: "
              "{contracted arm:2} eenheden ({contracted arm mm} mm), 1/γ = {1/gamma:4} ervan",
              "Tellers toen de animatie werd verlaten: klok 1 {clock 1 shows:1}, klok 2 {clock 2 shows:1}, de "
              "rechtopstaande straal van klok 2 volgens klok 1 {vertical by clock 1:1}, zijn straal langs de beweging "
              "volgens klok 1 {horizontal by clock 1:1}; verhouding {counter ratio}, die na veel terugkeren "
              "{counter limit} nadert (elke terugkeer duurt een geheel aantal beelden), niet γ = {gamma:4}"},
             {{"Voorspel: komt de straal van klok 2 langs de bewegingsrichting eerder, later of tegelijk terug met "
               "zijn rechtopstaande straal?",
               "Tegelijk: de arm langs de beweging is verkort tot {contracted arm:2} = {arm:0}/γ, precies genoeg om "
               "zijn licht even lang te laten doen als langs de rechtopstaande arm.", true},
              {"Meet de twee liggende armen op het beeld. Wat is hun verhouding?",
               "{contracted arm mm} mm tegen {arm mm} mm: 1/γ = {1/gamma:4}."}}},

            // Onderdeel 8
            {"light fabric",
             "Ruimtetijd geweven uit alleen lichtlijnen: de diagonalen onder 45 graden, voor elke waarnemer "
             "dezelfde. De lichtkegel door de oorsprong is helderder getekend.",
             {"De lichtlijnen liggen {light lines apart:0} eenheden uit elkaar langs x ({light lines apart mm} mm)."},
             {}},
            {"rest fabric",
             "Het weefsel van het stelsel in rust: de wereldlijnen van zijn punten in rust (rechtop) en zijn lijnen van "
             "gelijktijdigheid (horizontaal).",
             {"De lijnen liggen {lines apart:0} eenheden uit elkaar ({lines apart mm} mm langs x)."},
             {}},
            {"moving fabric",
             "Het weefsel van het bewegende stelsel over het gedimde rustweefsel: zijn wereldlijnen hellen naar de "
             "lichtlijnen toe, evenwijdig aan ct', en zijn lijnen van gelijktijdigheid de andere kant op, "
             "evenwijdig aan x', beide met helling β.",
             {"Helling: β = {slope}; de lijnen zijn {lines apart:0} eenheden uit elkaar getekend langs de x-as."},
             {}},
            {"gauging sweep",
             "De eenheidsvectoren van het bewegende stelsel voor elke snelheid van −0,9 tot 0,9: hun punten "
             "beschrijven de twee ijkhyperbolen, ct² − x² = 1 en x² − ct² = 1.",
             {"De eenheid: {unit:0} eenheden van het diagram ({unit mm} mm langs ct)."},
             {}},
            {"gauging units",
             "De eenheden van beide stelsels voor v/c = {beta:2}: de rusteenheden in wit; de bewegende eenheden "
             "langs ct' en x' reiken tot de hyperbolen en zijn op het papier dus langer.",
             {"γ = {gamma:4}",
              "Punt van de ct'-eenheid: ct = γ·{unit:0} = {tip ct:2} ({tip ct mm} mm), x = β·γ·{unit:0} = {tip x:2} "
              "({tip x mm} mm)"},
             {{"Voor je op SPATIE drukt bij het scherm met de eenheden: zien de eenheden van het bewegende stelsel "
               "er op het papier langer of korter uit dan die van het stelsel in rust?",
               "Langer: hun punten liggen op de hyperbolen. De ct'-eenheid eindigt op ct = {tip ct:2}, x = {tip x:2}: "
               "langs zijn eigen as is hij op het papier √(ct² + x²) = {tip length:2} eenheden lang, tegen {unit:0} "
               "voor de ct-eenheid.", true}}},
            {"gauging rest point",
             "De wereldlijn van het punt x = 1 van het stelsel in rust: rechtop, door het eind van de x-eenheid.",
             {"x = 1 ligt {x unit:0} eenheden van de oorsprong ({x unit mm} mm)."},
             {}},
            {"gauging moving point",
             "De wereldlijn van het bewegende punt x' = 1: evenwijdig aan ct' door de punt van de x'-eenheid. Hij "
             "snijdt de x-as voor x = 1.",
             {"Hij snijdt de x-as op x = {crossing:2} ({crossing mm} mm): 1/γ = {1/gamma:4} van de eenheid."},
             {}},
            {"gauging rest dilatation",
             "De lijn van gelijktijdigheid van het stelsel in rust door ct' = 1 treft de ct-as boven ct = 1: één eenheid "
             "van de bewegende klok duurt γ eenheden rusttijd.",
             {"Hij treft de ct-as op γ·eenheid = {tip ct:2} ({tip ct mm} mm), {stretch:2} ({stretch mm} mm) boven "
              "ct = 1; γ = {gamma:4}"},
             {}},
            {"gauging rest contraction",
             "De bewegende eenheidsstaaf, gemeten op één moment van het stelsel in rust, beslaat maar 1/γ van de "
             "x-eenheid.",
             {"Verkorte eenheid: {contracted unit:2} ({contracted unit mm} mm), {shortfall:2} ({shortfall mm} mm) "
              "korter dan de eenheid"},
             {{"Meet de verkorte eenheid op de x-as. Welk deel van de rusteenheid is het?",
               "{contracted unit:2} van {x unit:0} ({contracted unit mm} mm van {x unit mm} mm): 1/γ = {1/gamma:4}."}}},
            {"gauging moving dilatation",
             "De lijn van gelijktijdigheid van het bewegende stelsel door ct = 1 treft ct' op ct' = γ: voor het "
             "bewegende stelsel is de klok in rust de trage.",
             {"Hij treft ct' op ct = {dilated ct:2} ({dilated ct mm} mm boven de x-as), γ = {gamma:4} eenheden ct'."},
             {}},
            {"gauging moving contraction",
             "De wereldlijn van x = 1 treft x' op 1/γ van de x'-eenheid: het bewegende stelsel vindt de staaf in "
             "rust kort.",
             {"1/γ = {1/gamma:4}; het snijpunt ligt op ct = {crossing ct:2} ({crossing ct mm} mm)."},
             {}},
            {"canonised rest",
             "Ruimtetijd op de assen van het stelsel in rust, met de ijkhyperbolen en de eenheidsmerken van beide "
             "stelsels: de merken van het bewegende stelsel staan waar zijn assen de hyperbolen snijden.",
             {"Eenheid R = {unit radius:2}; de punt van de bewegende tijdeenheid op ct = γ·R = {unit tip:2} ({unit tip mm} "
              "mm); γ = {gamma:4}"},
             {}},
            {"canonised moving",
             "Dezelfde ruimtetijd op de assen van het bewegende stelsel: het spiegelbeeld van het eerste beeld, met "
             "de assen van het stelsel in rust nu scheef met helling −β. Geen van beide stelsels heeft de voorkeur.",
             {"Helling van de assen van het stelsel in rust nu: −β = {rest axes slope}; de punt van de eenheid als voorheen, "
              "{unit tip:2}"},
             {{"Leg uit waarom het laatste beeld van onderdeel 8 (de ruimtetijd op de assen van het bewegende "
               "stelsel) het spiegelbeeld is van het beeld ervoor (op de assen van het stelsel in rust).",
               "Geen stelsel heeft de voorkeur: gezien vanuit het bewegende stelsel beweegt het stelsel in rust met "
               "−β = {rest axes slope}, en de hyperbolen zijn voor beide stelsels dezelfde."}}},

            // Onderdeel 9
            {"watch spaces at rest",
             "Wat de waarnemer in rust op één moment ziet: de lichtkegel naar het verleden (de gebeurtenissen "
             "waarvan het licht de waarnemer nu bereikt) tegenover de lijn van gelijktijdigheid (wat nu gebeurt). "
             "Kijken is terugkijken in de tijd.",
             {},
             {}},
            {"watch spaces moving",
             "Hetzelfde voor de bewegende waarnemer: de lichtkegel blijft dezelfde, de lijn van gelijktijdigheid "
             "helt.",
             {"Helling van de bewegende lijn van gelijktijdigheid: β = {slope}"},
             {{"Leg uit waarom kijken naar een voorwerp iets anders is dan het meten.",
               "Kijken neemt de gebeurtenissen op de lichtkegel naar het verleden, meten die op de lijn van "
               "gelijktijdigheid; voor een bewegende waarnemer helt die lijn (helling {slope}), de lichtkegel "
               "niet."}}},
            {"measure and watch",
             "Een staaf met eigenlengte L passeert de waarnemer. Gemeten op één moment van het stelsel in rust is hij "
             "L/γ lang (groen); bekeken, met het licht dat de waarnemer op één moment bereikt, lijkt hij langer "
             "terwijl hij nadert en korter terwijl hij zich verwijdert.",
             {"γ = {gamma:4}; L = {proper length:1}",
              "Gemeten: L/γ = {measured:2} ({measured mm} mm op het papier)",
              "Gezien bij naderen: (L/γ)/(1 − |β|) = {seen approaching:2} ({seen approaching mm} mm); gezien bij "
              "verwijderen: (L/γ)/(1 + |β|) = {seen receding:2}",
              "Geziene snelheden: |β|/(1 − |β|) = {seen speed approaching:2} bij naderen, |β|/(1 + |β|) = "
              "{seen speed receding:2} bij verwijderen, tegen |β| = {speed:2}",
              "Een geziene snelheid boven 1 is sneller dan het licht, en toch beweegt niets zo snel: het is de "
              "snelheid van het beeld. Het licht van de latere plaatsen van de staaf heeft een kortere weg af te "
              "leggen, dus komen de beelden sneller binnen dan de staaf beweegt."},
             {{"Voor de staaf passeert: lijkt hij bij het naderen langer of korter dan gemeten?",
               "Langer: {seen approaching:2} tegen {measured:2} gemeten, omdat het licht van zijn verre eind eerder "
               "vertrok, toen de staaf verder weg was.", true},
              {"Meet de groene, gemeten staaf op het werkblad en vergelijk hem met L/γ.",
               "{measured mm} mm op het papier: L/γ = {measured:2} eenheden, met L = {proper length:1} en "
               "γ = {gamma:4}."}}},

            // Onderdeel 10
            {"twins home title",
             "De tweelingparadox, eerst vanuit de tweelingbroer die thuisblijft: één stelsel voor de hele reis.",
             {"Het keerpunt komt op ct = {turn time:2} ({turn time mm} mm), op x = {turn x:2} ({turn x mm} mm)."},
             {}},
            {"twins home going away",
             "De reiziger staat op het punt te vertrekken met v/c = {beta:2}; de horizontale lijnen van "
             "gelijktijdigheid van de thuisblijver schuiven straks omhoog door het diagram.",
             {"γ = {gamma:4}"},
             {}},
            {"twins home coming back",
             "De heenreis is getekend: de wereldlijn van de reiziger bereikt het keerpunt.",
             {"Het keerpunt: ct = {turn time:2} ({turn time mm} mm), x = β·ct = {turn x:2} ({turn x mm} mm)"},
             {}},
            {"twins home arrived",
             "De tweeling ontmoet elkaar weer. De thuisblijver is tweemaal de tijd tot het keerpunt ouder geworden; "
             "de reiziger, wiens klok op beide reisdelen 1/γ zo snel loopt, minder.",
             {"Thuisblijver: 2·{turn time:2} = {home age:2}; reiziger: 2·{turn time:2}/γ = {traveller age:2}; "
              "γ = {gamma:4}"},
             {{"Voorspel: wie van de twee is het jongst als ze elkaar weer zien?",
               "De reiziger: {traveller age:2} tegen {home age:2} voor de thuisblijver (γ = {gamma:4}).", true}}},
            {"twins traveller title",
             "Nu het standpunt van de reiziger: drie stelsels, in rust, op de heenreis en op de terugreis.",
             {},
             {}},
            {"twins departure",
             "Bij vertrek zwaaien de assen van de reiziger om de oorsprong van rechtop naar die van het stelsel van "
             "de heenreis.",
             {"γ = {gamma:4}"},
             {}},
            {"twins traveller going away",
             "De lijn van gelijktijdigheid van de reiziger helt: op de heenreis klimt hij langzaam langs de "
             "wereldlijn van de thuisblijver.",
             {},
             {}},
            {"twins turning about",
             "Bij het keerpunt wisselt de reiziger van stelsel: de lijn van gelijktijdigheid door het keerpunt "
             "zwaait straks van helling β naar helling −β.",
             {"Het keerpunt: ct = {turn time:2}, x = {turn x:2}"},
             {}},
            {"twins traveller coming back",
             "Het zwaaien bij het keerpunt heeft de lijn van gelijktijdigheid over een stuk van de tijd van de "
             "thuisblijver geveegd (magenta).",
             {},
             {}},
            {"twins arrival",
             "Op de terugreis klimt de lijn van gelijktijdigheid weer langzaam; bij aankomst zwaaien de assen terug "
             "naar rechtop.",
             {},
             {}},
            {"twins lost home time",
             "Het stuk tijd van de thuisblijver dat de beschrijving van de reiziger bij het keerpunt overslaat, in "
             "magenta.",
             {"Getekend stuk: {drawn stretch:3} eenheden ct ({drawn stretch mm} mm), vanaf ct = {home at turn:3}",
              "Formule: 2·β²·{turn time:2} = {textbook stretch:3}. Het getekende stuk is langer: het heden van de "
              "heenreis stopt bij de laatste hele eenheid ct voor het keerpunt, het zwaaien eindigt bij het "
              "keerpunt zelf."},
             {{"Meet het magenta stuk en vergelijk het met 2·β² maal de tijd van de thuisblijver tot het keerpunt.",
               "Getekend {drawn stretch:3} ({drawn stretch mm} mm) tegen 2·β²·{turn time:2} = {textbook stretch:3}; "
               "het getekende is langer omdat het heden van de heenreis stopt bij de laatste hele eenheid voor het "
               "keerpunt."},
              {"Leg uit waar de reiziger de tijd van de thuisblijver kwijtraakt.",
               "Bij het keerpunt: de wissel van stelsel zwaait de lijn van gelijktijdigheid in één keer over "
               "ongeveer {textbook stretch:2} eenheden thuistijd. Op beide reisdelen vindt elk de klok van de ander "
               "traag met dezelfde factor γ = {gamma:4}."}}},
        },
    .lightInk = "licht",
    .inks =
        {
            {5, 2, "assen x en ct"},
            {5, 3, "assen x en ct"},
            {5, 7, "een lijn van gelijktijdigheid (één moment)"},
            {5, 14, "licht"},
            {5, 15, "wereldlijn in rust"},
            {5, 10, "wereldlijn in beweging"},
            {6, 14, "licht"},
            {6, 8, "lijnen van gelijktijdigheid; assen van het bewegende stelsel"},
            {6, 3, "wereldlijn van de klok in rust"},
            {6, 11, "stelsel in rust: assen, wereldlijn"},
            {6, 2, "bewegende waarnemer: wereldlijn, ruimte-as"},
            {6, 10, "bewegend stelsel: assen, wereldlijn"},
            {6, 7, "wereldlijnen van de spiegels"},
            {7, 14, "licht"},
            {7, 3, "klok 1 (in rust): baan en as"},
            {7, 2, "klok 2 (bewegend): baan en as"},
            {8, 14, "licht"},
            {8, 7, "weefsel (op het eerste scherm lichtlijnen) en assen van het stelsel in rust"},
            {8, 8, "gedimd weefsel van het stelsel in rust"},
            {8, 11, "stelsel in rust: assen, wereldlijn"},
            {8, 15, "stelsel in rust: assen, eenheid"},
            {8, 2, "bewegend stelsel: weefsel, assen, hyperbool"},
            {8, 10, "bewegend stelsel: assen, eenheden"},
            {8, 3, "wereldlijn in beweging"},
            {8, 13, "tijddilatatie"},
            {9, 15, "lichtstralen"},
            {9, 14, "lichtkegel; waarnemer en voorwerp in rust"},
            {9, 11, "assen van het stelsel in rust"},
            {9, 3, "assen van het stelsel in rust"},
            {9, 10, "bewegend stelsel: wat gemeten wordt"},
            {9, 2, "gemeten lijnen; spoor van de staaf"},
            {9, 12, "lijn van gelijktijdigheid; wat gezien wordt"},
            {9, 7, "waarnemer in rust; lijnen van gelijktijdigheid; spoor van het licht"},
            {9, 6, "spoor van het horloge; de geziene lengte"},
            {10, 10, "wereldlijn van de reiziger"},
            {10, 2, "assen en lijnen van gelijktijdigheid van de reiziger"},
            {10, 3, "heden en wereldlijn van de thuisblijver"},
            {10, 11, "tijd van de thuisblijver"},
            {10, 13, "overgeslagen stuk thuistijd"},
            {10, 8, "assen"},
            {10, 7, "x-as"},
        },
    .echoHeading = "Met de echolaag (de lichtsignalen donkergeel, getallen in eenheden van het diagram):",
    .echoes =
        {
            {5,
             {"Pings elke T vanaf de ct-as, teruggekaatst door het bewegende punt: radartijd (t1+t2)/2, "
              "radarafstand (t2−t1)/2, hun verhouding |β| = {beta:2}; k = √((1+|β|)/(1−|β|)); echo's elke T/k² "
              "zolang het nadert, k²T zodra het zich verwijdert."},
             {{"Waarom is de tijd tussen de echo's k² keer de tijd tussen de pings zolang het punt zich verwijdert, "
               "en niet k keer?",
               "De factor k komt twee keer voor: het punt dat zich verwijdert ontvangt de pings elke kT van zijn "
               "eigen tijd, en de echo's die het in dat tempo terugstuurt komen nog eens k keer zo ver uit elkaar "
               "aan op de ct-as: elke k·kT = k²T."}}},
            {6,
             {"De bewegende waarnemer pingt de verre gebeurtenis op t1' en krijgt de echo op t2' (zijn eigen tijd): "
              "de gebeurtenis vindt plaats op radartijd (t1'+t2')/2, gelijktijdig met het midden van ping en echo."},
             {{"Waarom is de verre gebeurtenis voor de bewegende waarnemer gelijktijdig met het midden van ping en "
               "echo op zijn eigen wereldlijn?",
               "In zijn eigen stelsel doet het licht er heen even lang over als terug, dus de weerkaatsing gebeurde "
               "halverwege: op (t1'+t2')/2. De lijn van het midden naar de gebeurtenis heeft helling v/c = {beta:2}, "
               "de lijn van gelijktijdigheid van het bewegende stelsel."}}},
            {8,
             {"Van elke eenheidsgebeurtenis licht terug naar de ct-as van de waarnemer in rust: t1 = U/k en "
              "t2 = U·k, dus t1·t2 = U² voor elke gebeurtenis op de ijkhyperbool; de radartijden van de bewegende "
              "waarnemer zijn elk met k vermenigvuldigd of erdoor gedeeld."},
             {{"Waarom is het product t1·t2 van de twee radartijden voor elke eenheidsgebeurtenis op de hyperbool "
               "hetzelfde?",
               "t1 = ct − x en t2 = ct + x, dus t1·t2 = (ct)² − x²: op de ijkhyperbool is dat U², voor elke "
               "waarnemer gelijk; t1 = U/k en t2 = U·k geven U²."}}},
            {10,
             {"Elke tweeling flitst elke P van zijn eigen tijd. De reiziger ontvangt de flitsen van thuis elke kP "
              "op de heenweg en elke P/k op de terugweg; de thuisblijver ontvangt die van de reiziger elke kP tot "
              "het licht van het keerpunt aankomt (ct = turnCt·(1+|β|)), daarna elke P/k. Thuis wordt 2·turnCt ouder, "
              "de reiziger 2·turnCt/γ."},
             {{"Waarom ontvangt de thuisblijver de trage flitsen (elke kP) van de reiziger langer dan de reiziger "
               "die van de thuisblijver?",
               "De reiziger gaat bij het keerpunt, halverwege zijn reis, over op de snelle flitsen; de thuisblijver "
               "pas als het licht van het keerpunt aankomt, op ct = turnCt·(1+|β|), ruim na de helft van de reis. "
               "Met de getelde flitsen zijn beiden het eens: de reiziger werd minder oud, met de factor 1/γ."}}},
        },
};

// Returns the table itself, not a copy, so the caller owns nothing and must not free it; the
// reference stays good until static objects are destroyed at program exit. The function takes no
// language argument and does no lookup, so each call yields the same Dutch object, and the choice
// of language is settled by which definition of this function is linked in. A second definition
// with the same signature in this namespace would clash at link time. Callers get the texts with
// their markers still unfilled, and being const the table cannot be filled in place: substitution
// has to build a new string.
const SheetTexts& worksheetTexts() { return worksheetTextsNl; }

}  // namespace orvelt
