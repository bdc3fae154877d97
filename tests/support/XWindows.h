#pragma once
// A look at the windows of an X display, for the tests and benchmarks that watch the real game
// in a virtual display.
#include <X11/Xlib.h>

#include <string>

namespace kvtest {

// The shown top-level window of this title on `dpy`; 0 when there is none.
inline Window ShownWindowTitled(Display* dpy, const std::string& title) {
  Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(dpy, root, &root, &parent, &children, &n) != 0) {
    for (unsigned int i = 0; i < n && found == 0; ++i) {
      char* name = nullptr;
      XWindowAttributes a;
      if (XFetchName(dpy, children[i], &name) != 0 && name != nullptr) {
        if (title == name && XGetWindowAttributes(dpy, children[i], &a) != 0 && a.map_state == IsViewable)
          found = children[i];
        XFree(name);
      }
    }
    if (children != nullptr) XFree(children);
  }
  return found;
}

}  // namespace kvtest
