#include "klavut_project.h"

// The program takes no command line: whatever it is given is left unread.
int main() {
  rt::Start(kKlavutProject);
}
