#include <cstdio>
#include <cstdlib>

#include "form.h"
#include "project.h"
#include "runtime.h"

namespace rt {

void Start(const ProjectHeader& project) {
  std::unique_ptr<Backend> backend = MakeBackend();
  Runtime runtime(*backend);
  Ref<Form> startup;
  OpenStartupForm(runtime, project, startup);
  const int exit_status = runtime.Ended() ? runtime.ExitStatus() : backend->Run();
  // Windows and forms are not torn down one by one: the process ends here.
  std::fflush(nullptr);
  std::_Exit(exit_status);
}

}  // namespace rt
