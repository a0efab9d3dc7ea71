#include "klavut_project.h"

int main(int argc, char** argv) {
  rt::Start(kKlavutProject, argc, argv);
}
