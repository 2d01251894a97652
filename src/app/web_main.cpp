// The entry of the browser edition: the same program as the windowed one, on the page's backend.
#include <exception>
#include <string>

#include "platform/web/web_backend.h"
#include "shell/program.h"
#include "text/catalogue.h"

int main() {
  using namespace orvelt;
  WebBackend backend("ORVELT (" + std::string(catalogue().editionName) + ")");
  try {
    RunProgram(backend);
    backend.programEnded("");
  } catch (const std::exception& e) {
    backend.programEnded(e.what());
  }
  return 0;
}
