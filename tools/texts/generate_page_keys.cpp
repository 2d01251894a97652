// Writes the page's key codes (the browser edition's web_keys.js) from the program's one key
// table: each key without a character that the page hands over by its KeyboardEvent.key (or the
// page's own name, for a click on the picture), with the scan code the program reads for it. The
// page keeps no codes of its own, so adding a key is one row of the table.
//
//   orvelt_generate_page_keys OUTPUT.js
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/key_table.h"

namespace {

// A JavaScript string literal of `text` (the table's names are plain ASCII; quote what could end it).
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.js\n", argv[0]);
    return 2;
  }
  std::string codes;
  for (const orvelt::keys::KeyRow& row : orvelt::keys::kKeyTable) {
    // The keys typed as themselves (e, b, ".") reach the program as their characters.
    if (row.key.size() != 2 || row.key[0] != '\0' || row.browserKey.empty()) continue;
    if (!codes.empty()) codes += ", ";
    codes += quoted(row.browserKey) + ": " + std::to_string(static_cast<unsigned char>(row.key[1]));
  }
  const std::string path = argv[1];
  std::ofstream out(path, std::ios::binary);
  out << "// The keys without a character by their KeyboardEvent.key, each with the scan code the program\n"
         "// reads for it: made by the build from the program's key table (src/platform/key_table.h).\n"
         "const ORVELT_SCAN_CODES = {" << codes << "};\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
