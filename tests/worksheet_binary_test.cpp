// A teacher's worksheet from the command line: the PDF as the poppler tools read it, in both
// editions, its pictures in print colours, and the failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/output/worksheet_colours.h"
#include "support/child_process.h"
#include "support/png_reader.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;

// The raw literal keeps each backslash, so the program receives a backslash and an n as two
// characters and decodes them itself. The eight blanks between the velocity and the last two line
// ends dismiss one diagram each.
const std::string kItem6 = R"(6\n0.5\n        \n\n)";  // eight diagrams, then the exit

class Worksheet : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-worksheet"};
  // Initialised from scratch_, so it has to stay declared after it: members are built in the order
  // of declaration.
  fs::path dir_ = scratch_.path();

  ChildRun run(const std::string& program, const std::vector<std::string>& args) {
    return RunChild(program, args, CleanEnvironment(dir_ / "home"));
  }
  ChildRun tool(const std::string& name, const std::vector<std::string>& args) { return run("/usr/bin/" + name, args); }
  // The text of the sheet, every run of blanks and line breaks one blank.
  std::string text(const fs::path& pdf) {
    const ChildRun r = tool("pdftotext", {pdf.string(), "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string flat;
    for (char c : r.out) {
      const bool blank = c == ' ' || c == '\n' || c == '\f';
      if (!blank) flat += c;
      else if (!flat.empty() && flat.back() != ' ') flat += ' ';
    }
    return flat;
  }
  // The rows of a tool's table below its two heading lines.
  static std::vector<std::string> tableRows(const std::string& out) {
    std::vector<std::string> rows;
    std::istringstream lines(out);
    int n = 0;
    for (std::string line; std::getline(lines, line);)
      if (++n > 2 && !line.empty()) rows.push_back(line);
    return rows;
  }
  // The diagrams printed: each has its check bar, "50 mm when printed at full size".
  std::size_t diagrams(const fs::path& pdf, int first = 0, int last = 0) {
    std::vector<std::string> args;
    if (first > 0) args = {"-f", std::to_string(first), "-l", std::to_string(last)};
    args.push_back(pdf.string());
    args.emplace_back("-");
    const std::string out = tool("pdftotext", args).out;
    std::size_t n = 0;
    for (std::size_t at = out.find("50 mm when"); at != std::string::npos; at = out.find("50 mm when", at + 1)) ++n;
    return n;
  }
  std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename() != "home") names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(Worksheet, ItemSixMakesAReadablePdfWithOnePicturePerDiagramAndEveryFontEmbedded) {
  // Each diagram is drawn as lines, its text cells as small pictures of the screen's pixels: a
  // row of cells 16 pixels high, at the diagram's one scale.
  const fs::path pdf = dir_ / "six.pdf";
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", kItem6, "--worksheet", pdf.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(folderNames(), std::vector<std::string>{"six.pdf"});  // no temporary file left

  const ChildRun info = tool("pdfinfo", {pdf.string()});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info.out;

  const ChildRun images = tool("pdfimages", {"-list", pdf.string()});
  const std::vector<std::string> rows = tableRows(images.out);
  EXPECT_EQ(diagrams(pdf), 8u);
  EXPECT_FALSE(rows.empty()) << images.out;
  for (const std::string& row : rows) {
    std::istringstream fields(row);
    std::string page, num, type, width, height, color, comp, bpc, enc, interp, object, id, xppi, yppi;
    fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object >> id >> xppi >> yppi;
    EXPECT_EQ(height, "16") << row;
    EXPECT_EQ(std::stoi(width) % 8, 0) << row;
    EXPECT_EQ(interp, "no") << row;
    // One scale on both axes: the standard window has 639 pixels for 2.6*150 units of x and 479
    // for 300 of ct, so a printed pixel is that much wider than high, 0.21 mm a unit either way.
    const double mmPerUnitX = 25.4 / std::stod(xppi) * 639 / 390, mmPerUnitY = 25.4 / std::stod(yppi) * 479 / 300;
    EXPECT_NEAR(mmPerUnitX, 0.21, 0.002) << row;
    EXPECT_NEAR(mmPerUnitY, 0.21, 0.002) << row;
  }

  const ChildRun fonts = tool("pdffonts", {pdf.string()});
  const std::vector<std::string> fontRows = tableRows(fonts.out);
  ASSERT_FALSE(fontRows.empty()) << fonts.out;
  for (const std::string& row : fontRows) EXPECT_NE(row.find(" yes yes "), std::string::npos) << row;

  const std::string sheet = text(pdf);
  EXPECT_NE(sheet.find("Item 6, light clocks and simultaneity: v/c = 0.50"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("γ = 1/√(1 − β²) = 1.1547"), std::string::npos);
  EXPECT_NE(sheet.find("Questions"), std::string::npos);
  const std::size_t answers = sheet.rfind("Answers");
  ASSERT_NE(answers, std::string::npos);
  // The answer key comes last, with the numbers of this run.
  EXPECT_NE(sheet.find("equal to γ = 1.1547", answers), std::string::npos) << sheet.substr(answers);
  EXPECT_NE(sheet.find("The run ended with the exit confirmed."), std::string::npos);
}

TEST_F(Worksheet, TheDutchSheetSpeaksDutchAndWritesDecimalCommas) {
  const fs::path pdf = dir_ / "zes.pdf";
  const ChildRun r = run(ORVELTNL_PATH, {"--headless", "--keys", kItem6, "--worksheet", pdf.string(), "--paper", "letter"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(tool("pdfinfo", {pdf.string()}).out.find("612 x 792 pts (letter)"), std::string::npos);
  const std::string sheet = text(pdf);
  EXPECT_NE(sheet.find("Onderdeel 6, lichtklokken en gelijktijdigheid: v/c = 0,50"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("γ = 1/√(1 − β²) = 1,1547"), std::string::npos);
  const std::size_t answers = sheet.rfind("Antwoorden");
  ASSERT_NE(answers, std::string::npos);
  EXPECT_NE(sheet.find("gelijk aan γ = 1,1547", answers), std::string::npos);
  EXPECT_EQ(sheet.find("Answers"), std::string::npos);
  EXPECT_EQ(sheet.find("1.1547"), std::string::npos);
}

TEST_F(Worksheet, SeveralItemsMakeOneSheetWithEachPartInOrderAndTheDumpsStayAsTheyWere) {
  const std::string keys = R"(5\n-0.3\n   10\n0.7\n           8\n0.2\n             \n\n)";
  const fs::path pdf = dir_ / "three.pdf";
  const ChildRun plain = run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--dump", (dir_ / "plain").string()});
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--dump", (dir_ / "with").string(),
                                         "--worksheet", pdf.string()});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(r.status, 0) << r.err;
  for (const auto& entry : fs::directory_iterator(dir_ / "plain"))
    EXPECT_EQ(slurp(entry.path()), slurp(dir_ / "with" / entry.path().filename())) << entry.path().filename();
  const std::string sheet = text(pdf);
  const std::size_t five = sheet.find("Item 5, world lines: space and time: v/c = -0.30 Screen 1");
  const std::size_t ten = sheet.find("Item 10, twin paradox: v/c = 0.70 Screen 1");
  const std::size_t eight = sheet.find("Item 8, the structure of space-time: v/c = 0.20 Screen 1");
  const std::size_t answers = sheet.rfind("Answers");
  EXPECT_NE(five, std::string::npos) << sheet;
  EXPECT_LT(five, ten);
  EXPECT_LT(ten, eight);
  EXPECT_LT(eight, answers);
  // Item 10's four screens that show only a caption are printed as their words alone.
  EXPECT_EQ(diagrams(pdf), 3u + 7u + 13u);
  // The same run makes the same bytes.
  const fs::path again = dir_ / "again.pdf";
  run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--worksheet", again.string()});
  EXPECT_EQ(slurp(pdf), slurp(again));
}

// The text on a printed diagram is the screen's, pixel for pixel, in the print colours: the first
// run of printed cells is the caption at the top left.
TEST_F(Worksheet, ThePrintedPictureIsTheScreenInPrintColours) {
  const fs::path pdf = dir_ / "one.pdf";
  ASSERT_EQ(run(ORVELTEN_PATH, {"--headless", "--keys", R"(6\n0.5\n \e)", "--worksheet", pdf.string(), "--dump",
                                (dir_ / "dump").string()})
                .status,
            3);
  ASSERT_EQ(tool("pdfimages", {"-f", "1", "-l", "9", pdf.string(), (dir_ / "img").string()}).status, 0);
  const std::string ppm = slurp(dir_ / "img-000.ppm");
  const std::size_t blank = ppm.find(' ', 3);
  ASSERT_EQ(ppm.substr(0, 3), "P6\n");
  const int width = std::stoi(ppm.substr(3, blank - 3));
  const std::string header = "P6\n" + std::to_string(width) + " 16\n255\n";
  ASSERT_EQ(ppm.substr(0, header.size()), header);
  ASSERT_GT(width, 8 * 10);  // the caption
  const std::vector<int> screen = ReadDumpPng((dir_ / "dump" / "0003.png").string());
  ASSERT_EQ(screen.size(), 640u * 480u);
  ASSERT_EQ(ppm.size(), header.size() + static_cast<std::size_t>(width) * 16 * 3);
  int mismatches = 0, inked = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(ppm.data() + header.size() + 3 * (y * width + x));
      const std::uint32_t printed = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
      const int ink = screen[static_cast<std::size_t>(y * 640 + x)];
      inked += ink != 0;
      mismatches += printed != kPrintPalette[static_cast<std::size_t>(ink)];
    }
  EXPECT_GT(inked, 100);
  EXPECT_EQ(mismatches, 0);
}

TEST_F(Worksheet, AKeyScriptThatRunsOutStillWritesAWholeSheetThatSaysWhere) {
  const fs::path pdf = dir_ / "short.pdf";
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", R"(6\n0.5\n  )", "--worksheet", pdf.string()});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), r.err.empty() ? 0 : 1) << r.err;
  EXPECT_EQ(folderNames(), std::vector<std::string>{"short.pdf"});
  EXPECT_EQ(tool("pdfinfo", {pdf.string()}).status, 0);
  const std::string sheet = text(pdf);
  EXPECT_NE(sheet.find("The key script ended early, in item 6, after 3 of its screens"), std::string::npos) << sheet;
  EXPECT_EQ(diagrams(pdf), 3u);
}

// One rule for the sheet's and the answers' paths, before anything runs: a folder, a missing
// folder, a link as the last part, and anything that is not a regular file are refused, and left
// as they were.
TEST_F(Worksheet, APathThatCannotBeWrittenIsRefusedBeforeTheRunInOneLine) {
  fs::create_directories(dir_ / "folder.pdf");
  { std::ofstream(dir_ / "notes.txt") << "mine"; }
  fs::create_symlink(dir_ / "notes.txt", dir_ / "link.pdf");
  fs::create_symlink(dir_ / "nowhere", dir_ / "dangling.pdf");
  ASSERT_EQ(mkfifo((dir_ / "fifo.pdf").c_str(), 0600), 0);
  std::vector<fs::path> bad = {dir_ / "missing" / "sheet.pdf", dir_ / "folder.pdf", dir_ / "link.pdf",
                               dir_ / "dangling.pdf", dir_ / "fifo.pdf"};
  // A device of our own (as /dev/null is one), where the test may make one.
  if (mknod((dir_ / "device.pdf").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) bad.push_back(dir_ / "device.pdf");
  for (const fs::path& path : bad) {
    for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH}) {
      for (const char* option : {"--worksheet", "--answers", "--sheet-drawing"}) {
        std::vector<std::string> args = {"--headless", "--keys", kItem6, "--dump", (dir_ / "dump").string(), option,
                                         path.string()};
        if (std::string(option) != "--worksheet") args.insert(args.end(), {"--worksheet", (dir_ / "s.pdf").string()});
        const ChildRun r = run(program, args);
        EXPECT_EQ(r.status, 2) << path << " " << option;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "dump")) << "the run began";
        EXPECT_FALSE(fs::exists(dir_ / "s.pdf"));
      }
    }
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder.pdf"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.pdf"));
  EXPECT_EQ(slurp(dir_ / "notes.txt"), "mine");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "dangling.pdf")));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo.pdf"));
  if (fs::exists(dir_ / "device.pdf")) {
    EXPECT_TRUE(fs::is_character_file(dir_ / "device.pdf"));
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--worksheet", "a.pdf"}, {"--headless", "--paper", "a4"},
        {"--headless", "--answers", "a.pdf"}, {"--headless", "--sheet-drawing", "a.txt"},
        {"--headless", "--worksheet", "a.pdf", "--paper", "a3"}}) {
    const ChildRun r = run(ORVELTEN_PATH, args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A write that fails (here the file-size limit, with its signal ignored) stops the run with the
// reason; the earlier sheet at the name stays, and no temporary is left.
TEST_F(Worksheet, AWriteThatFailsSaysWhyAndKeepsTheEarlierSheet) {
  { std::ofstream(dir_ / "sheet.pdf") << "earlier"; }
  ChildSettings limited;
  limited.fileSizeLimit = 20 * 1024;
  for (const std::string& answers : {std::string(), std::string("key.pdf")}) {
    std::vector<std::string> args = {"--headless", "--keys", kItem6, "--worksheet", (dir_ / "sheet.pdf").string()};
    if (!answers.empty()) args.insert(args.end(), {"--answers", (dir_ / answers).string()});
    const ChildRun r = RunChild(ORVELTEN_PATH, args, CleanEnvironment(dir_ / "home"), std::nullopt, limited);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "orvelten: cannot write " + (dir_ / "sheet.pdf").string() + ": File too large\n");
    EXPECT_EQ(slurp(dir_ / "sheet.pdf"), "earlier");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"sheet.pdf"});
  }
}

// With --answers the key goes to a file of its own, for the teacher; the students' sheet has none.
TEST_F(Worksheet, TheAnswersCanBeKeptFromTheStudents) {
  const fs::path pdf = dir_ / "sheet.pdf", key = dir_ / "key.pdf";
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", kItem6, "--worksheet", pdf.string(), "--answers",
                                         key.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string sheet = text(pdf), answers = text(key);
  EXPECT_NE(sheet.find("Questions"), std::string::npos);
  EXPECT_EQ(sheet.find("Answers"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("equal to γ = 1.1547"), std::string::npos);
  EXPECT_NE(answers.find("Answers"), std::string::npos) << answers;
  EXPECT_NE(answers.find("equal to γ = 1.1547"), std::string::npos) << answers;
  EXPECT_EQ(tableRows(tool("pdfimages", {"-list", key.string()}).out).size(), 0u);
  // An essay asks nothing: no answers part at all.
  const ChildRun essay = run(ORVELTEN_PATH, {"--headless", "--keys", R"(1
          

)", "--worksheet", pdf.string()});
  ASSERT_EQ(essay.status, 0) << essay.err;
  EXPECT_EQ(text(pdf).find("Answers"), std::string::npos);
}

// A refused velocity or length is printed as typed, with the refusal; a run left at its prompt
// says so; no blank of a template ever reaches the page, and a part with no answers is not printed.
TEST_F(Worksheet, RefusedInputsAndPromptsLeftAreSaidInWordsAndNoBlankIsLeft) {
  struct Case {
    std::string keys;
    std::string english, dutch;
    bool asks = false;  // the screens it showed ask questions
  };
  const std::vector<Case> cases = {
      {R"(9\n0.47\n  -10\n\n)", "v/c = 0.47, proper length L = -10.0 (typed, and refused)",
       "v/c = 0,47, eigenlengte L = -10,0 (ingetypt en geweigerd)", true},
      {R"(7\n-0.62\n0\n0\n\n)", "Item 7, length contraction and time dilatation: v/c = -0.62 (typed, and refused)",
       "v/c = -0,62 (ingetypt en geweigerd)"},
      {R"(6\n0.05\n0\n\n)", "v/c = 0.05 (typed, and refused)", "v/c = 0,05 (ingetypt en geweigerd)"},
      {R"(9\n0.47\n  )", "v/c = 0.47, the key script ended at this item's prompt",
       "v/c = 0,47, het toetsenscript hield op bij de vraag van dit onderdeel", true},
      {R"(1\n          \n\n)", "Item 1, relativity geometrically revisited: text pages", "tekstpagina's"},
  };
  for (const Case& c : cases) {
    for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH}) {
      const fs::path pdf = dir_ / "refused.pdf";
      const ChildRun r = run(program, {"--headless", "--keys", c.keys, "--worksheet", pdf.string()});
      ASSERT_TRUE(r.status == 0 || r.status == 3) << c.keys << r.err;
      const std::string sheet = text(pdf);
      const bool english = std::string(program) == ORVELTEN_PATH;
      EXPECT_NE(sheet.find(english ? c.english : c.dutch), std::string::npos) << c.keys << "\n" << sheet;
      EXPECT_EQ(sheet.find_first_of("{}"), std::string::npos) << c.keys << "\n" << sheet;
      EXPECT_EQ(sheet.find(english ? "Answers" : "Antwoorden") != std::string::npos, c.asks) << c.keys << "\n" << sheet;
    }
  }
}

// A worksheet in few pages: page 1 asks for name, class and date, gives each item's goal and its
// predictions before any picture; then the observations, several diagrams a page; the answers
// apart. At beta = 0.5, without the answers: item 6 and item 10 at most 5 pages each, items 5 to
// 10 in one sheet at most 24, on A4 and letter alike.
TEST_F(Worksheet, AWorksheetInFewPagesWithThePredictionsFirst) {
  struct Case {
    std::string keys;
    int most;
  };
  const std::vector<Case> cases = {
      {kItem6, 5},
      {R"(10\n0.5\n           \n\n)", 5},
      {R"(5\n0.5\n   6\n0.5\n        7\n0.5\n{frames 300} 0\n0.5\n{frames 300} 0\n8\n0.5\n             9\n0.5\n  30\n2\n 0\n10\n0.5\n           \n\n)",
       24},
  };
  for (const Case& c : cases) {
    for (const char* paper : {"a4", "letter"}) {
      const fs::path pdf = dir_ / "sheet.pdf", key = dir_ / "key.pdf";
      const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", c.keys, "--worksheet", pdf.string(), "--answers",
                                             key.string(), "--paper", paper});
      ASSERT_EQ(r.status, 0) << r.err;
      const std::string info = tool("pdfinfo", {pdf.string()}).out;
      const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
      EXPECT_LE(pages, c.most) << paper << " " << c.keys;
      const ChildRun first = tool("pdftotext", {"-f", "1", "-l", "1", pdf.string(), "-"});
      for (const char* words : {"Name:", "Class:", "Date:", "Goal:", "1. "})
        EXPECT_NE(first.out.find(words), std::string::npos) << words << "\n" << first.out;
      EXPECT_EQ(tableRows(tool("pdfimages", {"-f", "1", "-l", "1", "-list", pdf.string()}).out).size(), 0u)
          << "a picture on page 1";
      EXPECT_EQ(diagrams(pdf, 1, 1), 0u) << "a diagram on page 1";
      EXPECT_NE(text(key).find("Answers, for the teacher"), std::string::npos);
    }
  }
}

// The lines of one picture of a --sheet-drawing listing (picture 1 first), without its header.
std::vector<std::string> listedPicture(const std::string& listing, int number) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  int at = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("picture ")) ++at;
    else if (at == number) lines.push_back(line);
  }
  return lines;
}

// A light pulse that leaves a point at every frame traces its path: on paper the trail is a dashed
// line (as light is), not a row of dots, and it runs where the screen shows it, never where the
// item erased it (item 7's strip is wiped when clock 2 starts again at the left).
TEST_F(Worksheet, ALightTrailPrintsAsTheDashedLineItTracesWhereTheScreenShowsIt) {
  struct Case {
    std::string keys;
    int picture;           // of the listing
    std::string dumpName;  // the screen that picture shows, or none
  };
  const std::vector<Case> cases = {
      {R"(6\n0.5\n        \n\n)", 1, "0003.png"},
      {R"(7\n0.47\n{frames 300}{shot} 0\n0\n0\n\n)", 1, "0003.png"},
      {R"(7\n0.9\n{frames 500} 0\n0\n0\n\n)", 1, ""},
  };
  for (const Case& c : cases) {
    const fs::path pdf = dir_ / "sheet.pdf", listing = dir_ / "drawing.txt", dump = dir_ / "dump";
    fs::remove_all(dump);
    const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", c.keys, "--dump", dump.string(), "--worksheet",
                                           pdf.string(), "--sheet-drawing", listing.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = slurp(listing);
    ASSERT_TRUE(text.starts_with("picture 1 page ")) << text.substr(0, 200);
    double pixelWidth = 0, pixelHeight = 0;
    {
      std::istringstream in(text);
      std::string header;
      for (int n = 0; n < c.picture; ++n) {
        std::getline(in, header);
        while (!header.starts_with("picture ")) std::getline(in, header);
      }
      const std::size_t size = header.find(" size ") + 6;
      pixelWidth = std::stod(header.substr(size)) / 640;
      pixelHeight = std::stod(header.substr(header.find(',', size) + 1)) / 480;
    }
    int dots = 0, traced = 0;
    // The corners of the light paths, and where paper was laid over them afterwards.
    std::vector<std::pair<double, double>> points;
    struct Paper {
      double x, y, w, h;
      std::size_t after;  // the corners listed before it lie under it
    };
    std::vector<Paper> papers;
    for (const std::string& line : listedPicture(text, c.picture)) {
      if (line.starts_with("dot yellow")) ++dots;
      if (line.starts_with("filled-box paper ")) {
        Paper paper{};
        std::sscanf(line.c_str(), "filled-box paper %lf,%lf %lf,%lf", &paper.x, &paper.y, &paper.w, &paper.h);
        paper.after = points.size();
        papers.push_back(paper);
      }
      if (!line.starts_with("path yellow ")) continue;
      EXPECT_TRUE(line.starts_with("path yellow dashed ") || line.starts_with("path yellow long-dash ")) << line;
      std::istringstream words(line);
      std::string word;
      int corners = 0;
      for (int skip = 0; skip < 4 && words >> word; ++skip) {}
      while (words >> word) {
        points.emplace_back(std::stod(word), std::stod(word.substr(word.find(',') + 1)));
        ++corners;
      }
      if (corners >= 4) ++traced;
    }
    EXPECT_GE(traced, 1) << c.keys << ": no trail drawn as a line";
    EXPECT_LE(dots, 2) << c.keys << ": the trail is printed as dots";
    if (c.dumpName.empty()) continue;
    // Each corner of a light path lies on light on the screen (within a pixel and a half), or
    // under a line drawn over it; never on the dark background.
    const PngPicture screen = ReadPng((dump / c.dumpName).string());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double x = points[i].first, y = points[i].second;
      const bool covered = std::any_of(papers.begin(), papers.end(), [&](const Paper& p) {
        return i < p.after && x >= p.x && x <= p.x + p.w && y >= p.y && y <= p.y + p.h;
      });
      if (covered) continue;
      const int px = static_cast<int>(std::lround(x / pixelWidth - 0.5)), py = static_cast<int>(std::lround(y / pixelHeight - 0.5));
      bool lit = false;
      for (int dy = -1; dy <= 1 && !lit; ++dy)
        for (int dx = -1; dx <= 1 && !lit; ++dx) {
          const int qx = std::clamp(px + dx, 0, 639), qy = std::clamp(py + dy, 0, 479);
          lit = screen.pixels[qy * 640 + qx] == 14 || (dx == 0 && dy == 0 && screen.pixels[qy * 640 + qx] != 0);
        }
      EXPECT_TRUE(lit) << c.keys << ": a light path runs through (" << px << ", " << py << "), where the screen shows no light";
    }
  }
}

// Every word of every page where the reader finds it alone: the check bar's label under a narrow
// picture ("50 mm als het op ware grootte is afgedrukt") kept out of the words beside it, in
// every edition and on both papers, the essays too. Words whose boxes (as pdftotext -bbox gives them) overlap by
// more than a hair ran into each other.
TEST_F(Worksheet, NoWordRunsIntoAnotherOnAnyPageOfAnyEdition) {
  struct Word {
    double x0, y0, x1, y1;
    std::string text;
  };
  const std::string lesson =
      R"(1\n   2\n   3\n    4\n  5\n0.47\n   6\n0.47\n        7\n0.47\n{frames 300} 0\n0.47\n{frames 300} 0\n8\n0.47\n             9\n0.47\n  30\n2\n 0\n10\n0.47\n           \n\n)";
  std::vector<std::pair<std::string, std::string>> runs = {{ORVELTEN_PATH, "a4"}, {ORVELTNL_PATH, "a4"},
                                                           {ORVELTNL_PATH, "letter"}};
#ifdef ORVELTDE_PATH
  runs.emplace_back(ORVELTDE_PATH, "a4");
#endif
  for (const auto& edition : runs) {
    const std::string &program = edition.first, &paper = edition.second;
    const fs::path pdf = dir_ / "sheet.pdf";
    const ChildRun r = run(program, {"--headless", "--keys", lesson, "--worksheet", pdf.string(), "--paper", paper});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string boxes = tool("pdftotext", {"-bbox", pdf.string(), "-"}).out;
    int page = 0;
    std::vector<Word> words;
    const auto checkPage = [&] {
      for (std::size_t a = 0; a < words.size(); ++a)
        for (std::size_t b = a + 1; b < words.size(); ++b) {
          const Word &u = words[a], &v = words[b];
          const double across = std::fmin(u.x1, v.x1) - std::fmax(u.x0, v.x0);
          const double down = std::fmin(u.y1, v.y1) - std::fmax(u.y0, v.y0);
          EXPECT_FALSE(across > 0.5 && down > 0.5)
              << program << " " << paper << " page " << page << ": \"" << u.text << "\" runs into \"" << v.text << "\"";
        }
      words.clear();
    };
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("<page ") != std::string::npos) {
        checkPage();
        ++page;
      }
      const std::size_t at = line.find("<word ");
      if (at == std::string::npos) continue;
      Word w{};
      const auto number = [&](const char* name) {
        const std::size_t from = line.find(std::string(name) + "=\"", at) + std::strlen(name) + 2;
        return std::stod(line.substr(from));
      };
      w.x0 = number("xMin"), w.y0 = number("yMin"), w.x1 = number("xMax"), w.y1 = number("yMax");
      const std::size_t from = line.find('>', at) + 1;
      w.text = line.substr(from, line.find("</word>", from) - from);
      words.push_back(w);
    }
    checkPage();
    EXPECT_GT(page, 20) << program << " " << paper;
  }
}

// Going back shows a wait again: on the sheet it stays one screen, in its place, as last shown,
// also when the step back leads from item 8 into item 6's pass.
TEST_F(Worksheet, AScreenShownAgainAfterGoingBackAppearsOnce) {
  for (const std::string& keys : {std::string(R"(6\n0.5\n   {pgup}      \n\n)"),
                                  std::string(R"(6\n0.5\n        8\n0.5\n{pgup}{pgup}{pgup} \n\n)"),
                                  std::string(R"(6\n0.5\n  {pgup}{pgup}{pgup}0.5\n        \n\n)")}) {
    const fs::path pdf = dir_ / "back.pdf";
    const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--worksheet", pdf.string()});
    ASSERT_EQ(r.status, 0) << keys << r.err;
    const std::string sheet = text(pdf);
    const std::size_t six = sheet.find("Item 6, light clocks");
    EXPECT_NE(six, std::string::npos) << sheet;
    const std::size_t predictions = sheet.find("Item 6, light clocks", six + 1);
    EXPECT_EQ(sheet.find("Item 6, light clocks", predictions + 1),
              sheet.find("Item 6, light clocks and simultaneity: v/c = 0.50 Screen 1"))
        << "item 6 once in the contents, once with its predictions, once as its part";
    EXPECT_EQ(sheet.find("Screen 9"), std::string::npos) << keys;
    EXPECT_EQ(diagrams(pdf), keys.find("8\\n") == std::string::npos ? 8u : 9u) << keys;
  }
}

// Going back over item 7's long animation plays it again from a restart point, publishing
// nothing; the sheet takes up from the wait shown again. Back and Next at each kind of place
// (the prompt after the animation, during the next animation, twice from a later prompt, an
// essay's page) give the sheet of the lesson walked straight on, page for page, and the same
// dumps as without a sheet.
TEST_F(Worksheet, GoingBackGivesTheSheetOfTheLessonWalkedStraightOn) {
  const auto sheetOf = [&](const std::string& keys, const std::string& name) {
    const fs::path pdf = dir_ / (name + ".pdf"), dump = dir_ / name;
    const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--worksheet", pdf.string(), "--dump", dump.string()});
    EXPECT_EQ(r.status, 0) << keys << r.err;
    const ChildRun pages = tool("pdftoppm", {"-r", "30", "-gray", pdf.string()});
    EXPECT_EQ(pages.status, 0) << pages.err;
    return text(pdf) + "\n" + std::to_string(std::hash<std::string>{}(pages.out));
  };
  const std::string item7 = R"(7\n0.5\n{frames 4500} 0\n0.5\n{frames 300} 0\n0\n\n)";
  struct Case {
    std::string straight, back;
  };
  const Case cases[] = {
      {item7, R"(7\n0.5\n{frames 4500} 0\n{pgup}{pgdn}0.5\n{frames 300} 0\n0\n\n)"},
      {item7, R"(7\n0.5\n{frames 4500} 0\n0.5\n{frames 100}{pgup}{pgdn}{frames 300} 0\n0\n\n)"},
      {item7, R"(7\n0.5\n{frames 4500} 0\n0.5\n{frames 300} 0\n{pgup}{pgup}{pgdn}{pgdn}{frames 300} 0\n0\n\n)"},
      {R"(2\n   0\n\n)", R"(2\n  {pgup}{pgdn} 0\n\n)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "back" + std::to_string(++n);
    EXPECT_EQ(sheetOf(c.back, name), sheetOf(c.straight, name + "-straight")) << c.back;
    const fs::path plain = dir_ / (name + "-plain");
    ASSERT_EQ(run(ORVELTEN_PATH, {"--headless", "--keys", c.back, "--dump", plain.string()}).status, 0);
    for (const auto& file : fs::directory_iterator(plain))
      EXPECT_EQ(tool("cmp", {file.path().string(), (dir_ / name / file.path().filename()).string()}).status, 0)
          << c.back << " " << file.path().filename();
    EXPECT_NE(tool("grep", {"-c", "^back", (dir_ / name / "trace.txt").string()}).out, "0\n") << c.back;
  }
}

// CIEDE2000, after Sharma, Wu and Dalal (2005), from sRGB through CIELAB (D65).
struct Lab {
  double L, a, b;
};
Lab LabOf(std::uint32_t rgb) {
  // Undoes the sRGB curve: a straight line near black, a power above it, with 0 and 1 mapped to
  // themselves.
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  // The shift binds tighter than the mask, so 0x123456 splits into 0x12, 0x34 and 0x56.
  const double r = linear((rgb >> 16 & 255) / 255.0), g = linear((rgb >> 8 & 255) / 255.0), b = linear((rgb & 255) / 255.0);
  // X and Z are divided by the values of D65 white, whose Y is 1. White thus comes out near 1 in
  // all three, giving L = 100 and a and b close to 0.
  const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, Y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
               Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The straight piece replaces the cube root near zero, where that is too steep. They meet at
  // 216/24389, where both give 6/29, and f(0) = 16/116 makes L of black 0.
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}
double Ciede2000(Lab p, Lab q) {
  const double deg = M_PI / 180;
  const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b), Cm = (C1 + C2) / 2;
  // G is near 0.5 for greyish colours and falls towards 0 for vivid ones, so the a axis is
  // stretched mainly close to grey.
  const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
  const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  // Hue in degrees from 0 up to 360: an atan2 of -90 becomes 270. A pure grey has no direction and
  // gets 0.
  const auto hue = [&](double b, double a) { return (a == 0 && b == 0) ? 0 : std::fmod(std::atan2(b, a) / deg + 360, 360); };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  double dh = c1 * c2 == 0 ? 0 : h2 - h1;
  // Takes the short way round the circle: from hue 350 to hue 10 the plain difference is -340,
  // which becomes 20.
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  // The hue angle is turned into a length scaled by both chromas, so that it can be added to the
  // lightness and chroma differences.
  const double dL = q.L - p.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * deg);
  const double Lm = (p.L + q.L) / 2, cm = (c1 + c2) / 2;
  double hm = h1 + h2;
  // The mean also follows the shorter arc: 340 and 10 sum to 350, and (350 + 360) / 2 = 355. If
  // one colour is grey its hue is 0, so the plain sum is the other one's hue.
  if (c1 * c2 != 0) hm = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  const double T = 1 - 0.17 * std::cos((hm - 30) * deg) + 0.24 * std::cos(2 * hm * deg) +
                   0.32 * std::cos((3 * hm + 6) * deg) - 0.20 * std::cos((4 * hm - 63) * deg);
  const double SL = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
  const double SC = 1 + 0.045 * cm, SH = 1 + 0.015 * cm * T;
  // This term ties chroma and hue differences together around hue 275, in the blues, and fades to
  // nothing away from it. It can be negative, so the product in the result keeps its sign.
  const double RT = -2 * std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))) *
                    std::sin(60 * std::exp(-std::pow((hm - 275) / 25, 2)) * deg);
  return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * dC / SC * dH / SH);
}
double Luminance(std::uint32_t rgb) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear((rgb >> 16 & 255) / 255.0) + 0.7152 * linear((rgb >> 8 & 255) / 255.0) +
         0.0722 * linear((rgb & 255) / 255.0);
}

TEST(WorksheetColours, EveryDiagramColourIsToldApartAndStandsOutOnThePaper) {
  // The published worked example of the formula: 2.0425.
  EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  const double paper = Luminance(kPrintPalette[0]);
  EXPECT_GT(paper, 0.9);  // a light background
  // Entry 0 is the paper itself, so the drawing colours start at 1.
  for (std::size_t i = 1; i < 16; ++i) {
    // The contrast ratio with the paper as the lighter side. For paper of luminance 1 a colour may
    // reach at most 1.05 / 3 - 0.05 = 0.30.
    EXPECT_GE((paper + 0.05) / (Luminance(kPrintPalette[i]) + 0.05), 3.0) << "colour " << i;
    // Starting above i takes each pair once and never compares a colour with itself, which would
    // give 0.
    for (std::size_t j = i + 1; j < 16; ++j)
      EXPECT_GE(Ciede2000(LabOf(kPrintPalette[i]), LabOf(kPrintPalette[j])), 10.0) << i << " and " << j;
  }
}

}  // namespace
}  // namespace orvelt::testing
