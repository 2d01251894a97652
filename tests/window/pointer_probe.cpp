// What the window test cannot photograph: screenshots leave the mouse pointer out, so the pointer
// is read through the XFixes extension, and the window's icon from its _NET_WM_ICON property.
//   pointer_probe pointer          prints "shown", or "hidden" when the pointer has no visible pixel
//   pointer_probe icon WINDOW_ID   prints the icon's "WIDTHxHEIGHT", or "none"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Pointer(Display* display) {
  int events = 0, errors = 0;
  if (!XFixesQueryExtension(display, &events, &errors)) {
    std::fprintf(stderr, "pointer_probe: no XFixes extension\n");
    return 2;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 2;
  bool visible = false;
  for (int i = 0; i < image->width * image->height; ++i)
    if ((image->pixels[i] >> 24) & 0xFF) visible = true;
  XFree(image);
  std::printf("%s\n", visible ? "shown" : "hidden");
  return 0;
}

int Icon(Display* display, Window window) {
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      count < 2) {
    std::printf("none\n");
    return 0;
  }
  const auto* size = reinterpret_cast<const unsigned long*>(data);
  std::printf("%lux%lu\n", size[0], size[1]);
  XFree(data);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "pointer_probe: no display\n");
    return 2;
  }
  int status = 2;
  if (argc == 2 && std::strcmp(argv[1], "pointer") == 0) status = Pointer(display);
  if (argc == 3 && std::strcmp(argv[1], "icon") == 0) status = Icon(display, std::strtoul(argv[2], nullptr, 0));
  XCloseDisplay(display);
  return status;
}
